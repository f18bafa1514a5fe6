#include "ai/motor/vahy_soubor.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace motor::vzory {

namespace {

constexpr char ZNAK[4] = {'T', 'V', 'Z', 'R'};
constexpr std::int16_t NULY = -32768;

std::array<std::uint32_t, 256> crc_tabulka()
{
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}

void pridej16(std::vector<std::uint8_t>& d, std::uint16_t v)
{
    d.push_back(std::uint8_t(v));
    d.push_back(std::uint8_t(v >> 8));
}
void pridej32(std::vector<std::uint8_t>& d, std::uint32_t v)
{
    pridej16(d, std::uint16_t(v));
    pridej16(d, std::uint16_t(v >> 16));
}

class Ctenar {
public:
    Ctenar(const std::uint8_t* d, std::size_t n) : d_(d), n_(n) {}
    bool cti16(std::uint16_t& v)
    {
        if (n_ - i_ < 2)
            return false;
        v = std::uint16_t(d_[i_] | d_[i_ + 1] << 8);
        i_ += 2;
        return true;
    }
    bool cti32(std::uint32_t& v)
    {
        std::uint16_t a, b;
        if (!cti16(a) || !cti16(b))
            return false;
        v = a | std::uint32_t(b) << 16;
        return true;
    }
    std::size_t pozice() const { return i_; }

private:
    const std::uint8_t* d_;
    std::size_t n_, i_ = 0;
};

// Each table's canonical entries, in order: the ones the file holds.
const std::vector<std::vector<int>>& kanonicke()
{
    static const std::vector<std::vector<int>> k = [] {
        std::vector<std::vector<int>> r(POCET_TABULEK);
        for (int t = 0; t < POCET_TABULEK; ++t)
            for (int i = 0; i < popis().velikost[std::size_t(t)]; ++i)
                if (kanonicky(t, i) == i)
                    r[std::size_t(t)].push_back(i);
        return r;
    }();
    return k;
}

} // namespace

std::uint32_t crc32(const std::uint8_t* data, std::size_t n)
{
    static const std::array<std::uint32_t, 256> t = crc_tabulka();
    std::uint32_t c = 0xFFFFFFFFU;
    for (std::size_t i = 0; i < n; ++i)
        c = t[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFU;
}

std::vector<std::uint8_t> zakoduj_vahy(const Vahy_vzoru& v)
{
    const Popis& d = popis();
    std::vector<std::uint8_t> payload;
    std::uint32_t nul = 0;
    const auto dopis_nuly = [&] {
        while (nul > 0) {
            const std::uint32_t n = std::min<std::uint32_t>(nul, 65535);
            pridej16(payload, std::uint16_t(NULY));
            pridej16(payload, std::uint16_t(n));
            nul -= n;
        }
    };
    for (int f = 0; f < POCET_FAZI; ++f) {
        const std::int16_t* w = v.faze(f);
        for (int t = 0; t < POCET_TABULEK; ++t)
            for (int i : kanonicke()[std::size_t(t)]) {
                const std::int16_t x = w[d.posun[std::size_t(t)] + i];
                if (x == 0) {
                    ++nul;
                    continue;
                }
                dopis_nuly();
                pridej16(payload, std::uint16_t(x == NULY ? NULY + 1 : x));
            }
    }
    dopis_nuly();

    std::vector<std::uint8_t> r(ZNAK, ZNAK + 4);
    pridej16(r, VERZE_VAH);
    pridej16(r, 0);
    pridej16(r, POCET_FAZI);
    pridej16(r, SIRKA_FAZE);
    pridej16(r, POCET_TABULEK);
    pridej16(r, 0);
    for (int t = 0; t < POCET_TABULEK; ++t)
        pridej32(r, std::uint32_t(d.velikost[std::size_t(t)]));
    pridej32(r, std::uint32_t(payload.size()));
    r.insert(r.end(), payload.begin(), payload.end());
    pridej32(r, crc32(r.data(), r.size()));
    return r;
}

std::optional<Vahy_vzoru> dekoduj_vahy(const std::vector<std::uint8_t>& data, std::string& chyba)
{
    const Popis& d = popis();
    if (data.size() < 4 || std::memcmp(data.data(), ZNAK, 4) != 0) {
        chyba = "není to soubor vah hodnocení";
        return std::nullopt;
    }
    Ctenar c(data.data() + 4, data.size() - 4);
    std::uint16_t verze = 0, rezerva = 0, fazi = 0, sirka = 0, tabulek = 0, rezerva2 = 0;
    if (!c.cti16(verze) || !c.cti16(rezerva)) {
        chyba = "soubor vah je zkrácený";
        return std::nullopt;
    }
    if (verze != VERZE_VAH) {
        chyba = "soubor vah má verzi " + std::to_string(verze) + ", program čte verzi "
                + std::to_string(VERZE_VAH);
        return std::nullopt;
    }
    // The checksum before anything else is believed.
    if (data.size() < 4 + 4 + 4) {
        chyba = "soubor vah je zkrácený";
        return std::nullopt;
    }
    const std::size_t konec = data.size() - 4;
    const std::uint32_t ulozeny = std::uint32_t(data[konec]) | std::uint32_t(data[konec + 1]) << 8
                                  | std::uint32_t(data[konec + 2]) << 16 | std::uint32_t(data[konec + 3]) << 24;
    if (crc32(data.data(), konec) != ulozeny) {
        chyba = "soubor vah je poškozený (nesouhlasí kontrolní součet)";
        return std::nullopt;
    }
    if (!c.cti16(fazi) || !c.cti16(sirka) || !c.cti16(tabulek) || !c.cti16(rezerva2)) {
        chyba = "soubor vah je zkrácený";
        return std::nullopt;
    }
    bool sedi = fazi == POCET_FAZI && sirka == SIRKA_FAZE && tabulek == POCET_TABULEK;
    for (int t = 0; sedi && t < POCET_TABULEK; ++t) {
        std::uint32_t n = 0;
        sedi = c.cti32(n) && n == std::uint32_t(d.velikost[std::size_t(t)]);
    }
    std::uint32_t delka = 0;
    if (!sedi || !c.cti32(delka)) {
        chyba = "soubor vah je pro jiné vzory, než program čte";
        return std::nullopt;
    }
    if (4 + c.pozice() + delka != konec) {
        chyba = "soubor vah má špatnou délku";
        return std::nullopt;
    }
    Ctenar p(data.data() + 4 + c.pozice(), delka);
    Vahy_vzoru v = prazdne_vahy();
    std::uint32_t nul = 0;
    for (int f = 0; f < POCET_FAZI; ++f) {
        std::int16_t* w = v.vahy.data() + std::size_t(f) * std::size_t(d.na_fazi);
        for (int t = 0; t < POCET_TABULEK; ++t) {
            const int posun = d.posun[std::size_t(t)];
            for (int i : kanonicke()[std::size_t(t)]) {
                std::int16_t x = 0;
                if (nul > 0) {
                    --nul;
                } else {
                    std::uint16_t u = 0;
                    if (!p.cti16(u)) {
                        chyba = "soubor vah má méně vah, než má mít";
                        return std::nullopt;
                    }
                    if (std::int16_t(u) == NULY) {
                        std::uint16_t n = 0;
                        if (!p.cti16(n) || n == 0) {
                            chyba = "soubor vah má chybný úsek nul";
                            return std::nullopt;
                        }
                        nul = n - 1u;
                    } else {
                        x = std::int16_t(u);
                    }
                }
                w[posun + i] = x;
            }
            // The entries the pattern's symmetries make of each canonical one.
            for (int i = 0; i < d.velikost[std::size_t(t)]; ++i)
                w[posun + i] = w[posun + kanonicky(t, i)];
        }
    }
    if (nul > 0 || p.pozice() != delka) {
        chyba = "soubor vah má víc vah, než má mít";
        return std::nullopt;
    }
    return v;
}

bool uloz_vahy(const std::string& cesta, const Vahy_vzoru& v, std::string& chyba)
{
    const std::vector<std::uint8_t> data = zakoduj_vahy(v);
    const std::string docasny = cesta + ".tmp";
    std::FILE* f = std::fopen(docasny.c_str(), "wb");
    if (!f) {
        chyba = std::strerror(errno);
        return false;
    }
    const bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    if (std::fclose(f) != 0 || !ok || std::rename(docasny.c_str(), cesta.c_str()) != 0) {
        chyba = std::strerror(errno);
        std::remove(docasny.c_str());
        return false;
    }
    return true;
}

std::optional<Vahy_vzoru> nacti_vahy(const std::string& cesta, std::string& chyba)
{
    std::FILE* f = std::fopen(cesta.c_str(), "rb");
    if (!f) {
        chyba = "soubor vah „" + cesta + "“ nelze otevřít: " + std::strerror(errno);
        return std::nullopt;
    }
    std::vector<std::uint8_t> data;
    std::uint8_t buf[65536];
    std::size_t n;
    // A file of the right kind is a few MB at most: anything far larger is not one.
    constexpr std::size_t NEJVIC = std::size_t(64) << 20;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && data.size() <= NEJVIC)
        data.insert(data.end(), buf, buf + n);
    const bool chyba_cteni = std::ferror(f) != 0;
    std::fclose(f);
    if (chyba_cteni || data.size() > NEJVIC) {
        chyba = "soubor vah „" + cesta + "“ nelze přečíst";
        return std::nullopt;
    }
    auto v = dekoduj_vahy(data, chyba);
    if (!v)
        chyba = "soubor vah „" + cesta + "“: " + chyba;
    return v;
}

} // namespace motor::vzory
