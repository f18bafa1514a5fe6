#include "ai/motor/tabulka.h"

#include <bit>

namespace motor {

namespace {

constexpr auto volne = std::memory_order_relaxed;

// The entry's data in one word; never 0 for a stored entry, whose depth is at least 0.
std::uint64_t zabal(int dolni, int horni, int hloubka, int tah, std::uint8_t generace, bool koncovka)
{
    return std::uint64_t(std::uint16_t(dolni)) | std::uint64_t(std::uint16_t(horni)) << 16
           | std::uint64_t(std::uint8_t(hloubka + 1)) << 32 | std::uint64_t(std::uint8_t(tah + 1)) << 40
           | std::uint64_t(generace) << 48 | std::uint64_t(koncovka ? 1 : 0) << 56;
}
int hloubka_z(std::uint64_t d) { return int((d >> 32) & 0xFF) - 1; }
std::uint8_t generace_z(std::uint64_t d) { return std::uint8_t(d >> 48); }
bool koncovka_z(std::uint64_t d) { return (d >> 56) & 1; }

thread_local Zaznam nalez;

} // namespace

Tabulka::Tabulka(std::size_t bajtu)
{
    std::size_t n = std::bit_floor(bajtu / sizeof(Slot));
    if (n < 2)
        n = 2;
    zaznamu_ = n;
    sloty_ = std::make_unique<Slot[]>(n);
}

void Tabulka::vymaz()
{
    for (std::size_t i = 0; i < zaznamu_; ++i) {
        sloty_[i].data.store(0, volne);
        sloty_[i].hrac.store(0, volne);
        sloty_[i].souper.store(0, volne);
    }
}

std::size_t Tabulka::index(const Pozice& p) const
{
    std::uint64_t h = p.hrac * 0x9E3779B97F4A7C15ULL;
    h ^= std::rotl(p.souper, 29) * 0xC2B2AE3D27D4EB4FULL;
    h ^= h >> 31;
    h *= 0xD6E8FEB86659FD93ULL;
    h ^= h >> 32;
    return std::size_t(h) & (zaznamu_ - 2); // the first of the bucket's two entries
}

const Zaznam* Tabulka::najdi(const Pozice& p, bool koncovka) const
{
    const std::size_t i = index(p);
    for (std::size_t j = i; j < i + 2; ++j) {
        const Slot& s = sloty_[j];
        const std::uint64_t d = s.data.load(volne);
        if (d == 0 || koncovka_z(d) != koncovka || (s.hrac.load(volne) ^ d) != p.hrac
            || (s.souper.load(volne) ^ d) != p.souper)
            continue;
        nalez.hrac = p.hrac;
        nalez.souper = p.souper;
        nalez.dolni = std::int16_t(d & 0xFFFF);
        nalez.horni = std::int16_t((d >> 16) & 0xFFFF);
        nalez.hloubka = std::int8_t(hloubka_z(d));
        nalez.tah = std::int8_t(int((d >> 40) & 0xFF) - 1);
        nalez.generace = generace_z(d);
        nalez.koncovka = koncovka ? 1 : 0;
        return &nalez;
    }
    return nullptr;
}

void Tabulka::uloz(const Pozice& p, bool koncovka, int hloubka, int dolni, int horni, int tah)
{
    const std::size_t i = index(p);
    const std::uint8_t generace = generace_.load(volne);
    Slot* cil = nullptr;
    std::uint64_t data[2];
    for (std::size_t j = 0; j < 2; ++j) {
        Slot& s = sloty_[i + j];
        const std::uint64_t d = s.data.load(volne);
        data[j] = d;
        if (d != 0 && koncovka_z(d) == koncovka && (s.hrac.load(volne) ^ d) == p.hrac
            && (s.souper.load(volne) ^ d) == p.souper) {
            cil = &s;
            break;
        }
    }
    if (!cil) {
        // The older entry goes, or else the shallower one.
        const bool a_prazdna = data[0] == 0, b_prazdna = data[1] == 0;
        const bool a_stara = generace_z(data[0]) != generace, b_stara = generace_z(data[1]) != generace;
        if (a_prazdna || (a_stara && !b_stara))
            cil = &sloty_[i];
        else if (b_prazdna || (b_stara && !a_stara))
            cil = &sloty_[i + 1];
        else
            cil = hloubka_z(data[0]) <= hloubka_z(data[1]) ? &sloty_[i] : &sloty_[i + 1];
    }
    const std::uint64_t d = zabal(dolni, horni, hloubka, tah, generace, koncovka);
    cil->data.store(d, volne);
    cil->hrac.store(p.hrac ^ d, volne);
    cil->souper.store(p.souper ^ d, volne);
}

} // namespace motor
