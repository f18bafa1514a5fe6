// The value of every legal move, shown on the board for the player on turn at this computer:
// the engine's, searched on a worker thread of its own (so that it never stops the
// computer's search or the advisor's), one move at a time within the advisor's budget, and
// shown only for the board it was searched for. A move made, the end of the game or the
// setting switched off drops them.

#include "ai/motor/hodnoty.h"
#include "ai/pozice_hrace.h"
#include "ai/premysleni.h"
#include "flow/stav.h"
#include "platform/platforma.h"
#include "ui/u_tavrela_main.h"

namespace {
// The advisor's budget: all the moves' values within a second.
constexpr int cas_hodnot_ms = 900;
} // namespace

QString TMain::text_hodnoty(int skore, bool presne)
{
    const QString cislo = skore > 0 ? u'+' + QString::number(skore)
                        : skore < 0 ? QChar(0x2212) + QString::number(-skore)
                                    : QStringLiteral("0");
    return presne ? cislo : QChar(0x2248) + cislo;
}

bool TMain::pocita_hodnoty() const { return premysleni_hodnot_ && premysleni_hodnot_->bezi(); }

QList<TMain::HodnotaPole> TMain::hodnoty_na_desce() const
{
    if (!volby_.hodnoty || !hodnoty_ || !hraje_se_odsud() || hodnoty_->hrac != hrac ||
        pozice_pro(hrac) != hodnoty_->pozice)
        return {};
    return hodnoty_->hotove;
}

void TMain::prepni_hodnoty()
{
    // Through the settings screen's box, which remembers it and shows it.
    ukazovat_hodnoty->setChecked(!volby_.hodnoty);
    ohlas(volby_.hodnoty ? QStringLiteral("Hodnoty tahů zapnuty.") : QStringLiteral("Hodnoty tahů vypnuty."));
}

void TMain::obnov_hodnoty()
{
    if (!volby_.hodnoty || !hraje_se_odsud() || moznych_tahu(hrac) == 0) {
        const bool byly = hodnoty_ && !hodnoty_->hotove.isEmpty();
        hodnoty_.reset();
        ++kolo_hodnot_;
        if (premysleni_hodnot_) {
            // After a move the search only hurries, so that the move waits for no thread; its
            // result is dropped as it comes. No thread outlives the game or the setting.
            if (volby_.hodnoty && !konec)
                premysleni_hodnot_->pospes();
            else
                premysleni_hodnot_->zastav();
        }
        if (byly)
            Image1->update();
        return;
    }
    const motor::Pozice pozice = pozice_pro(hrac);
    if (hodnoty_ && hodnoty_->pozice == pozice && hodnoty_->hrac == hrac)
        return;
    const bool byly = hodnoty_ && !hodnoty_->hotove.isEmpty();
    hodnoty_ = HledaneHodnoty{pozice, hrac, motor::pozice_po_tazich(pozice), 0, {}};
    ++kolo_hodnot_;
    if (byly)
        Image1->update();
    hledej_dalsi_hodnotu();
}

void TMain::hledej_dalsi_hodnotu()
{
    if (!hodnoty_ || hodnoty_->dalsi >= hodnoty_->tahy.size())
        return;
    if (!premysleni_hodnot_)
        premysleni_hodnot_ = new Premysleni(this, motor::MALA_TABULKA_BAJTU);
    const motor::Po_tahu tah = hodnoty_->tahy[hodnoty_->dalsi++];
    // The strongest level, whose scores carry no chosen randomness, for every game type.
    motor::Zadani zadani;
    zadani.uroven = motor::pocet_urovni();
    zadani.cas_ms = cas_hodnot_ms;
    zadani = motor::zadani_tahu(zadani, int(hodnoty_->tahy.size()));
    const auto hotovo = [this, kolo = kolo_hodnot_, pole_tahu = tah.tah](const std::optional<motor::Vysledek>& v) {
        platforma::osetri([&] {
            if (kolo != kolo_hodnot_ || !hodnoty_)
                return;
            // The game left for the new-game screen: nothing more is searched for it.
            if (!deska->isVisible())
                return;
            // The board changed without a new turn telling: searched again for what it is now.
            if (hodnoty_->hrac != hrac || pozice_pro(hrac) != hodnoty_->pozice)
                return obnov_hodnoty();
            // A failed search (no memory for its table): the values stop there.
            if (!v)
                return;
            const motor::Hodnota_tahu h = motor::hodnota_z(pole_tahu, *v);
            const QPoint bunka(h.tah % 8 + 1, h.tah / 8 + 1);
            hodnoty_->hotove.append({bunka, h.skore, h.presne});
            Image1->update(misto_bunky(bunka));
            hledej_dalsi_hodnotu();
        });
    };
    premysleni_hodnot_->hledej(tah.pozice, zadani, hotovo);
}
