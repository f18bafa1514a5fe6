// The computer's higher levels in the game: its move and the advice come from the engine,
// searched on a worker thread while the clocks tick and the window answers. Level 1 never
// comes here: it is the rule of pocitac.cpp, unchanged.
//
// A search is asked for the board as it stands and its result is taken only for that board:
// when it comes, the game, the player on turn and every stone must still be what they were,
// or it is dropped. Whatever changes the board by other means than the search's own move
// (take-back, a new or resumed game, leaving, quitting) stops the search first.

#include "ai/kandidati.h"
#include "ai/motor/motor.h"
#include "ai/pozice_hrace.h"
#include "ai/premysleni.h"
#include "ai/rada.h"
#include "flow/stav.h"
#include "platform/platforma.h"
#include "ui/u_tavrela_main.h"

#include <algorithm>

namespace {
// The advice is shown within a second even at the top level.
constexpr int cas_rady_ms = 900;
// A search started only once the delay is over (none could start with the turn).
constexpr int cas_pozde_ms = 50;

// A square of the engine's as a cell of the board, if it is a legal move of p there.
std::optional<QPoint> tah_na_desce(int ctverec, Bunka p)
{
    if (ctverec < 0 || ctverec > 63)
        return std::nullopt;
    const int x = ctverec % 8 + 1, y = ctverec / 8 + 1;
    if (!spravny_tah(x, y, p))
        return std::nullopt;
    return QPoint(x, y);
}
} // namespace

int TMain::uroven() const { return std::max(1, ComboBox3->currentIndex() + 1); }

bool TMain::premysli() const { return premysleni_ && premysleni_->bezi(); }

bool TMain::tabulka_motoru() const { return premysleni_ && premysleni_->ma_tabulku(); }

Premysleni* TMain::premysleni()
{
    if (!premysleni_)
        premysleni_ = new Premysleni(this);
    return premysleni_;
}

void TMain::zastav_hledani()
{
    if (premysleni_)
        premysleni_->zastav();
    tah_motoru_.reset();
    hleda_tah_ = false;
    ceka_na_tah_ = false;
}

void TMain::zrus_tah_pocitace()
{
    Timer3->stop();
    zastav_hledani();
}

void TMain::zacni_tah_pocitace()
{
    Timer3->start();
    if (uroven() <= 1)
        return;
    zastav_hledani();
    // A computer without a move passes when the delay is over; nothing to search.
    if (moznych_tahu(BILY) > 0)
        hledej_tah(-1);
}

void TMain::hledej_tah(int cas_ms)
{
    const motor::Pozice pozice = pozice_pro(BILY);
    motor::Zadani zadani;
    zadani.uroven = uroven();
    zadani.cas_ms = cas_ms;
    hleda_tah_ = true;
    premysleni()->hledej(pozice, zadani, [this, pozice](const std::optional<motor::Vysledek>& vysledek) {
        platforma::osetri([&] {
            hleda_tah_ = false;
            if (typ_hry != proti_pc || hrac != BILY || konec || pozice_pro(BILY) != pozice)
                return;
            // A failed search leaves the move to the first level's rule.
            tah_motoru_ = TahMotoru{pozice, vysledek ? vysledek->tah : motor::PAS};
            if (ceka_na_tah_)
                zahraj_tah_motoru();
        });
    });
}

void TMain::tah_motoru()
{
    if (moznych_tahu(BILY) == 0)
        return vzdat_tah(BILY);
    if (tah_motoru_)
        return zahraj_tah_motoru();
    // The search has used its budget up to the delay's end or beyond (a slow machine): it
    // ends now with the best move it has, which is played as it comes.
    ceka_na_tah_ = true;
    if (hleda_tah_)
        premysleni()->pospes();
    else
        hledej_tah(cas_pozde_ms);
}

void TMain::zahraj_tah_motoru()
{
    const TahMotoru tah = *std::exchange(tah_motoru_, std::nullopt);
    ceka_na_tah_ = false;
    if (typ_hry != proti_pc || hrac != BILY || konec)
        return;
    if (pozice_pro(BILY) == tah.pozice)
        if (const std::optional<QPoint> bunka = tah_na_desce(tah.pole, BILY))
            return hraj(bunka->x(), bunka->y(), BILY);
    // No legal move from the engine where there is one (its search failed): the rule of the
    // first level plays this one.
    generuj_tah(BILY);
}

void TMain::porad_motorem(Bunka hrac_tahu)
{
    const int n = moznych_tahu(hrac_tahu);
    if (n == 0) {
        Label17->setText(text_rady(0, {}));
        return;
    }
    // The box stays empty while the advice is worked out; a single move is named at once.
    QString jediny;
    if (n == 1)
        for (int x = 1; x <= 8 && jediny.isEmpty(); ++x)
            for (int y = 1; y <= 8 && jediny.isEmpty(); ++y)
                if (spravny_tah(x, y, hrac_tahu))
                    jediny = nazev_pole(x, y);
    Label17->setText(n == 1 ? text_rady(1, jediny) : QString());

    const motor::Pozice pozice = pozice_pro(hrac_tahu);
    motor::Zadani zadani;
    zadani.uroven = uroven();
    zadani.cas_ms = std::min(motor::cas_urovne(zadani.uroven), cas_rady_ms);
    hleda_tah_ = false;
    premysleni()->hledej(pozice, zadani, [this, hrac_tahu, n, pozice](const std::optional<motor::Vysledek>& vysledek) {
        platforma::osetri([&] {
            if (typ_hry != proti_pc || !radit || hrac != hrac_tahu || konec || pozice_pro(hrac_tahu) != pozice)
                return;
            std::optional<QPoint> bunka = vysledek ? tah_na_desce(vysledek->tah, hrac_tahu) : std::nullopt;
            const bool od_motoru = bunka.has_value();
            if (!bunka)   // the search failed: the first level's advice
                bunka = tah_prvni_urovne(hrac_tahu);
            QString text = text_rady(n, nazev_pole(bunka->x(), bunka->y()));
            // What the advised move is worth: exact when solved, else the search's estimate.
            if (od_motoru)
                text += u'\n' + (vysledek->presne ? text_vysledku_rady(vysledek->skore)
                                                   : text_odhadu_rady(vysledek->skore));
            Label17->setText(text);
            kurzor_na_radu(bunka->x(), bunka->y());
            ohlas_deni();
        });
    });
}
