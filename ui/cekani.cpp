// The two network waiting screens: a caption, the moving bar in its sunken frame and "Zrušit".

#include "ui/u_tavrela_main.h"

namespace {
// The bar of a waiting screen, sky blue until it starts moving.
Obrazek* pruh(Panel* panel)
{
    auto* obrazek = new Obrazek(panel, {353, 41});
    obrazek->move(24, 72);
    obrazek->platno.fill(barvy::nebeska);
    return obrazek;
}

// The frame lies over the bar's edge, as a sunken line around it.
QFrame* ramecek_kolem(Obrazek* pruh)
{
    auto* ramecek = new Ramecek(pruh->parentWidget());
    ramecek->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ramecek->setGeometry(pruh->geometry());
    ramecek->setAttribute(Qt::WA_TransparentForMouseEvents);
    return ramecek;
}

QLabel* nadpis(Panel* panel, const QString& text)
{
    return popisek(panel, text, {8, 24, 385, 49}, tahoma(27), Qt::white, Qt::AlignCenter);
}
} // namespace

void TMain::vytvor_cekani()
{
    const QRect misto_zrusit(128, 128, 145, 41);
    Label11 = nadpis(Panel4, QStringLiteral("Čekám na připojení klienta..."));
    Image10 = pruh(Panel4);
    Bevel1 = ramecek_kolem(Image10);
    SpeedButton11 = tlacitko(Panel4, QStringLiteral("Zrušit"), QStringLiteral("zrusit"), misto_zrusit,
                             &TMain::SpeedButton11Click);

    Label12 = nadpis(Panel5, QStringLiteral("Připojuji se k serveru..."));
    Image9 = pruh(Panel5);
    Bevel2 = ramecek_kolem(Image9);
    SpeedButton12 = tlacitko(Panel5, QStringLiteral("Zrušit"), QStringLiteral("zrusit"), misto_zrusit,
                             &TMain::SpeedButton12Click);
}
