// The result box's controls; what they show and do is the game flow's.

#include "assets/artwork.h"
#include "platform/platforma.h"
#include "ui/u_tavrela_main.h"

void TMain::vytvor_vysledky()
{
    Image12 = new Obrazek(vysledky, {70, 70});
    Image12->move(24, 24);
    Image12->nastav_pruhlednou(barvy::nebeska);
    Label10 = popisek(vysledky, {}, {112, 24, 305, 97}, tahoma(20), Qt::white);
    Label10->setWordWrap(true);
    const std::tuple<Tlacitko**, const char*, const char*, void (TMain::*)()> tlacitka[] = {
        {&SpeedButton13, "Zavřít", "zavrit", &TMain::SpeedButton13Click},
        {&SpeedButton14, "Odveta", "odveta", &TMain::SpeedButton14Click},
        {&SpeedButton15, "Konec", "konec", &TMain::SpeedButton15Click}};
    for (auto [tlacitko, text, ikona, handler] : tlacitka) {
        *tlacitko = new Tlacitko(vysledky, QString::fromUtf8(text), artwork::obrazek(QString::fromLatin1(ikona), {32, 32}),
                                 {0, 128, 129, 41});
        connect(*tlacitko, &QAbstractButton::clicked, this, obsluha([this, h = handler] { (this->*h)(); }));
    }
}
