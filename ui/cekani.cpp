// The two network waiting screens: a caption, the moving bar in its sunken frame and "Zrušit".

#include "assets/artwork.h"
#include "ui/u_tavrela_main.h"

void TMain::vytvor_cekani()
{
    const std::tuple<Panel*, QLabel**, const char*, Obrazek**, QFrame**, Tlacitko**, void (TMain::*)()> obrazovky[] = {
        {Panel4, &Label11, "Čekám na připojení klienta...", &Image10, &Bevel1, &SpeedButton11,
         &TMain::SpeedButton11Click},
        {Panel5, &Label12, "Připojuji se k serveru...", &Image9, &Bevel2, &SpeedButton12, &TMain::SpeedButton12Click}};
    for (auto [panel, popis, text, pruh, ramecek, zrusit, handler] : obrazovky) {
        *popis = popisek(panel, QString::fromUtf8(text), {8, 24, 385, 49}, tahoma(27), Qt::white, Qt::AlignCenter);
        *pruh = new Obrazek(panel, {353, 41});
        (*pruh)->move(24, 72);
        (*pruh)->platno.fill(barvy::nebeska);
        // The frame lies over the bar's edge, as a sunken line around it.
        *ramecek = new Ramecek(panel);
        (*ramecek)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        (*ramecek)->setGeometry((*pruh)->geometry());
        (*ramecek)->setAttribute(Qt::WA_TransparentForMouseEvents);
        *zrusit = new Tlacitko(panel, QStringLiteral("Zrušit"), artwork::obrazek(QStringLiteral("zrusit"), {32, 32}),
                               {128, 128, 145, 41});
        connect(*zrusit, &QAbstractButton::clicked, this, obsluha([this, h = handler] { (this->*h)(); }));
    }
}
