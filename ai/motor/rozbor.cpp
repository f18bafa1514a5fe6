#include "ai/motor/rozbor.h"

#include <algorithm>

#include "ai/motor/deska.h"

namespace motor {

namespace {

// The positions before each entry and after the last, each from its side to move's view;
// none when an entry cannot be played.
std::optional<std::vector<Pozice>> prehraj(const std::vector<int>& zapis)
{
    std::vector<Pozice> pozice{zacatek()};
    for (const int t : zapis) {
        const Pozice& p = pozice.back();
        const Bitboard m = tahy(p.hrac, p.souper);
        if (t == PAS) {
            // Only a player with no move passes, and not once the game is over.
            if (m || !tahy(p.souper, p.hrac))
                return std::nullopt;
            pozice.push_back(pas(p));
        } else {
            if (t < 0 || t > 63 || !(m & bit(t)))
                return std::nullopt;
            pozice.push_back(zahraj(p, t, otocene(t, p.hrac, p.souper)));
        }
    }
    return pozice;
}

} // namespace

std::optional<Rozbor> rozeber(Hledani& hledani, const std::vector<int>& zapis, Zadani zadani,
                              const std::function<void(int, int)>& postup, const std::atomic<bool>* stop)
{
    const auto pozice = prehraj(zapis);
    if (!pozice)
        return std::nullopt;
    zadani.stop = stop;
    const auto zastaveno = [stop] { return stop && stop->load(std::memory_order_relaxed); };

    const int n = int(zapis.size());
    Rozbor r;
    r.tahy.resize(std::size_t(n));
    int hotovo = 0, prvni = n; // entries prvni..n-1 are done
    for (int i = n - 1; i >= 0 && !zastaveno(); --i) {
        Tah_rozboru& t = r.tahy[std::size_t(i)];
        const Pozice& p = (*pozice)[std::size_t(i)];
        t.cislo = i + 1;
        // Black opens; each entry, a pass too, hands the turn over.
        t.cerny = i % 2 == 0;
        t.tah = zapis[std::size_t(i)];
        if (t.tah == PAS) {
            // No choice: worth what the position after it is worth to the other side.
            const Pozice& po = (*pozice)[std::size_t(i) + 1];
            if (i + 1 < n) {
                const Tah_rozboru& dalsi = r.tahy[std::size_t(i) + 1];
                t.hodnota = -dalsi.nejlepsi;
                t.presne = dalsi.presne;
            } else {
                const Vysledek v = hledani.hledej(po, zadani);
                t.hodnota = -v.skore;
                t.presne = v.presne;
            }
            t.nejlepsi = t.hodnota;
        } else {
            const Vysledek nej = hledani.hledej(p, zadani);
            if (zastaveno())
                break;
            t.nejlepsi_tah = nej.tah;
            t.nejlepsi = nej.skore;
            if (nej.tah == t.tah) {
                t.hodnota = nej.skore;
                t.presne = nej.presne;
            } else {
                const Vysledek po = hledani.hledej((*pozice)[std::size_t(i) + 1], zadani);
                if (zastaveno())
                    break;
                t.hodnota = -po.skore;
                t.presne = nej.presne && po.presne;
                // The move played proved better than the first search thought the best was.
                if (t.hodnota > t.nejlepsi) {
                    t.nejlepsi = t.hodnota;
                    t.nejlepsi_tah = t.tah;
                }
            }
            t.ztrata = t.nejlepsi - t.hodnota;
        }
        prvni = i;
        ++hotovo;
        if (postup)
            postup(hotovo, n);
    }
    r.tahy.erase(r.tahy.begin(), r.tahy.begin() + prvni);
    r.dokonceno = prvni == 0;
    return r;
}

std::vector<int> nejvetsi_chyby(const Rozbor& rozbor, bool cerny, int kolik)
{
    std::vector<int> chyby;
    for (int i = 0; i < int(rozbor.tahy.size()); ++i) {
        const Tah_rozboru& t = rozbor.tahy[std::size_t(i)];
        if (t.cerny == cerny && t.ztrata > 0)
            chyby.push_back(i);
    }
    std::stable_sort(chyby.begin(), chyby.end(), [&](int a, int b) {
        return rozbor.tahy[std::size_t(a)].ztrata > rozbor.tahy[std::size_t(b)].ztrata;
    });
    if (int(chyby.size()) > kolik)
        chyby.resize(std::size_t(std::max(0, kolik)));
    return chyby;
}

} // namespace motor
