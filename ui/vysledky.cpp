// The result box's controls; what they show and do is the game flow's.

#include "platform/platforma.h"
#include "ui/u_tavrela_main.h"

void TMain::vytvor_vysledky()
{
    Image12 = new Obrazek(vysledky, {70, 70});
    Image12->move(24, 24);
    Image12->nastav_pruhlednou(barvy::nebeska);
    Label10 = popisek(vysledky, {}, {112, 24, 305, 97}, tahoma(20), Qt::white);
    Label10->setWordWrap(true);
    // All three at one place; the result decides which show and where.
    const QRect misto(0, 128, 129, 41);
    SpeedButton13 = tlacitko(vysledky, QStringLiteral("Zavřít"), QStringLiteral("zavrit"), misto, &TMain::SpeedButton13Click);
    SpeedButton14 = tlacitko(vysledky, QStringLiteral("Odveta"), QStringLiteral("odveta"), misto, &TMain::SpeedButton14Click);
    SpeedButton15 = tlacitko(vysledky, QStringLiteral("Konec"), QStringLiteral("konec"), misto, &TMain::SpeedButton15Click);
    // The rozbor on a row of its own under the three: the row holds no fourth.
    vysledky->resize(vysledky->width(), 233);
    rozbor_z_vysledku = tlacitko(vysledky, QStringLiteral("Rozbor partie"), QStringLiteral("poradce"),
                                 {(vysledky->width() - 177) / 2, 176, 177, 41}, &TMain::zobraz_rozbor);
}
