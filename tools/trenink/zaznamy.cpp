/*
 * Stores games and labelled positions as byte files and replays a game's move list into positions.
 * Both kinds begin with a four-byte mark that the matching reader checks, so a file of the other
 * kind is refused. The writers build the whole file in memory and pass it to one routine that puts
 * it on disk; the readers load it whole before decoding. The replay works on the decoded moves
 * alone and restores the passes that the list leaves out.
 */
#include "tools/trenink/zaznamy.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "ai/motor/deska.h"

namespace trenink {

namespace {

constexpr char ZNAK_HER[4] = {'T', 'V', 'H', '1'};
constexpr char ZNAK_POZIC[4] = {'T', 'V', 'P', '1'};

std::string jmeno(const std::string& slozka, const char* druh, int shard)
{
    char s[32];
    std::snprintf(s, sizeof s, "%s-%05d.bin", druh, shard);
    return slozka + "/" + s;
}

bool zapis(const std::string& cesta, const std::vector<std::uint8_t>& data)
{
    const std::string docasny = cesta + ".tmp";
    std::FILE* f = std::fopen(docasny.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    // fclose runs first in the test, so the file is closed even after a short write; it also
    // flushes the buffer, so a full disk may show up only here.
    if (std::fclose(f) != 0 || !ok) {
        std::remove(docasny.c_str());
        return false;
    }
    return std::rename(docasny.c_str(), cesta.c_str()) == 0;
}

std::optional<std::vector<std::uint8_t>> cti(const std::string& cesta)
{
    std::FILE* f = std::fopen(cesta.c_str(), "rb");
    if (!f)
        return std::nullopt;
    std::vector<std::uint8_t> data;
    std::uint8_t buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        data.insert(data.end(), buf, buf + n);
    std::fclose(f);
    return data;
}

void pridej64(std::vector<std::uint8_t>& d, std::uint64_t v)
{
    // Low byte first whatever the machine's own order: 0x0102 is stored as 02 01 and six zeros.
    for (int i = 0; i < 8; ++i)
        d.push_back(std::uint8_t(v >> (8 * i)));
}
std::uint64_t cti64(const std::uint8_t* p)
{
    std::uint64_t v = 0;
    // Widened before the shift, since a byte promotes to int and could not be shifted by up to 56
    // bits.
    for (int i = 0; i < 8; ++i)
        v |= std::uint64_t(p[i]) << (8 * i);
    return v;
}

} // namespace

std::string jmeno_hry(const std::string& slozka, int shard) { return jmeno(slozka, "hry", shard); }
std::string jmeno_oznacenych(const std::string& slozka, int shard) { return jmeno(slozka, "pozice", shard); }

bool zapis_hry(const std::string& cesta, const std::vector<Hra>& hry)
{
    std::vector<std::uint8_t> d(ZNAK_HER, ZNAK_HER + 4);
    for (const Hra& h : hry) {
        d.push_back(std::uint8_t(h.tahy.size()));
        d.insert(d.end(), h.tahy.begin(), h.tahy.end());
    }
    return zapis(cesta, d);
}

std::optional<std::vector<Hra>> cti_hry(const std::string& cesta)
{
    const auto d = cti(cesta);
    if (!d || d->size() < 4 || std::memcmp(d->data(), ZNAK_HER, 4) != 0)
        return std::nullopt;
    std::vector<Hra> hry;
    for (std::size_t i = 4; i < d->size();) {
        const std::size_t n = (*d)[i++];
        // One record that is too long or runs past the end rejects the whole file; a file of just
        // the mark gives an empty list.
        if (n > 60 || i + n > d->size())
            return std::nullopt;
        hry.push_back(Hra{std::vector<std::uint8_t>(d->begin() + long(i), d->begin() + long(i + n))});
        i += n;
    }
    return hry;
}

bool zapis_oznacene(const std::string& cesta, const std::vector<Oznacena>& pozice)
{
    std::vector<std::uint8_t> d(ZNAK_POZIC, ZNAK_POZIC + 4);
    d.reserve(4 + 18 * pozice.size());
    for (const Oznacena& o : pozice) {
        pridej64(d, o.p.hrac);
        pridej64(d, o.p.souper);
        d.push_back(std::uint8_t(o.skore));
        d.push_back(o.presne);
    }
    return zapis(cesta, d);
}

std::optional<std::vector<Oznacena>> cti_oznacene(const std::string& cesta)
{
    const auto d = cti(cesta);
    // A record is 8 + 8 + 1 + 1 = 18 bytes, so three positions make 58 bytes and any remainder
    // means a damaged file.
    if (!d || d->size() < 4 || std::memcmp(d->data(), ZNAK_POZIC, 4) != 0 || (d->size() - 4) % 18 != 0)
        return std::nullopt;
    std::vector<Oznacena> r((d->size() - 4) / 18);
    const std::uint8_t* p = d->data() + 4;
    for (Oznacena& o : r) {
        o.p.hrac = cti64(p);
        o.p.souper = cti64(p + 8);
        // The signed type brings negative margins back: -10 is stored as 246.
        o.skore = std::int8_t(p[16]);
        o.presne = p[17];
        p += 18;
    }
    return r;
}

bool existuje(const std::string& cesta)
{
    std::error_code e;
    return std::filesystem::exists(cesta, e);
}

std::vector<int> shardy(const std::string& slozka, const std::string& druh)
{
    std::vector<int> r;
    std::error_code e;
    // With the error code, a folder that cannot be opened yields an empty list instead of an
    // exception.
    for (const auto& f : std::filesystem::directory_iterator(slozka, e)) {
        const std::string n = f.path().filename().string();
        int cislo = 0;
        char konec[8] = {};
        // The ten characters are the dash, five digits and ".bin"; the length test also drops
        // leftover ".tmp" files.
        if (n.size() == druh.size() + 10 && n.compare(0, druh.size() + 1, druh + "-") == 0
            && std::sscanf(n.c_str() + druh.size() + 1, "%5d%7s", &cislo, konec) == 2
            && std::strcmp(konec, ".bin") == 0)
            r.push_back(cislo);
    }
    std::sort(r.begin(), r.end());
    return r;
}

std::vector<Krok> prehraj(const Hra& h)
{
    using namespace motor;
    std::vector<Krok> r;
    Pozice p = zacatek();
    bool cerny = true;
    for (std::uint8_t t : h.tahy) {
        // One pass at most: if the other side cannot move either, the game was over and the extra
        // move fails below.
        if (!tahy(p.hrac, p.souper)) {
            p = pas(p);
            cerny = !cerny;
        }
        const Bitboard o = t < 64 ? otocene(t, p.hrac, p.souper) : 0;
        // A move must turn something and land on an empty square; values of 64 and up got 0 above,
        // so they stop before the shift in bit(t).
        if (!o || ((p.hrac | p.souper) & bit(t)))
            return {};
        r.push_back(Krok{p, cerny});
        p = zahraj(p, t, o);
        cerny = !cerny;
    }
    if (tahy(p.hrac, p.souper) || tahy(p.souper, p.hrac))
        return {}; // the game was not played to its end
    r.push_back(Krok{p, cerny});
    return r;
}

} // namespace trenink
