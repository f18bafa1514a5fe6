#include "ai/motor/nboard.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ai/motor/deska.h"
#include "ai/motor/zapis.h"

namespace nboard {

namespace {

// A longer line is no command the protocol sends (a whole game in GGF is a few kB): the rest
// of it is skipped rather than held.
constexpr std::size_t NEJDELSI_RADEK = 1 << 20;

std::optional<int> cislo(std::string_view s)
{
    int v = 0;
    const auto [konec, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || konec != s.data() + s.size())
        return std::nullopt;
    return v;
}

std::string_view orez(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The first word of s, and s after it.
std::string_view slovo(std::string_view& s)
{
    s = orez(s);
    const std::size_t konec = std::min(s.find_first_of(" \t"), s.size());
    const std::string_view w = s.substr(0, konec);
    s = orez(s.substr(konec));
    return w;
}

std::string velkymi(int pole)
{
    std::string t = zapis::nazev_pole(pole);
    for (char& c : t)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return t;
}

struct Prikaz {
    std::string radek;
    long cislo;       // the line's number, from 1
    long pingu_pred;  // the pings read before it
    bool konec = false;
    bool prilis_dlouhy = false;
};

// The commands read, handed from the reading thread to the one that answers them.
struct Fronta {
    std::mutex m;
    std::condition_variable cv;
    std::deque<Prikaz> prikazy;
    long pingu = 0;                  // pings (and quits) read so far
    std::atomic<bool> stop{false};   // set when one is read: the search running stops
};

class Relace {
public:
    Relace(Fronta& f, const motor::Zadani& vychozi, std::uint64_t seed)
        : fronta_(f), hledani_(seed), zadani_(vychozi)
    {
        zadani_.stop = &fronta_.stop;
        // A front end asks for analysis and moves in the middle game too: no search without
        // a limit.
        zadani_.vyresit = false;
    }

    // Answers the commands until the input's end or quit; false when the output failed.
    bool bez()
    {
        for (;;) {
            Prikaz p;
            {
                std::unique_lock<std::mutex> z(fronta_.m);
                fronta_.cv.wait(z, [&] { return !fronta_.prikazy.empty(); });
                p = std::move(fronta_.prikazy.front());
                fronta_.prikazy.pop_front();
                // Only a ping read after this command stops its search.
                fronta_.stop = fronta_.pingu > p.pingu_pred;
            }
            if (p.konec)
                return true;
            cislo_ = p.cislo;
            if (p.prilis_dlouhy) {
                chyba("řádek je delší než " + std::to_string(NEJDELSI_RADEK) + " bajtů, přeskočen");
                continue;
            }
            if (!proved(p.radek))
                return true;
            if (!vystup_v_poradku_)
                return false;
        }
    }

private:
    void chyba(const std::string& text)
    {
        std::fprintf(stderr, "tavrela-engine: řádek %ld: %s\n", cislo_, text.c_str());
        std::fflush(stderr);
    }

    void odpovez(const std::string& radek)
    {
        std::fputs(radek.c_str(), stdout);
        std::fputc('\n', stdout);
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            if (vystup_v_poradku_)
                std::fprintf(stderr, "tavrela-engine: na standardní výstup nelze zapisovat: %s\n", std::strerror(errno));
            vystup_v_poradku_ = false;
        }
    }

    // One command; false for quit.
    bool proved(std::string_view radek)
    {
        std::string_view zbytek = radek;
        const std::string_view prikaz = slovo(zbytek);
        if (prikaz.empty())
            return true;
        if (prikaz == "nboard") {
            if (zbytek != "2")
                chyba("protokol NBoard verze „" + std::string(zbytek) + "“ neznám, mluvím verzí 2");
            odpovez("set myname Tavrela");
        } else if (prikaz == "set") {
            nastav(zbytek);
        } else if (prikaz == "move") {
            tah(zbytek);
        } else if (prikaz == "hint") {
            const std::optional<int> n = cislo(zbytek);
            if (!n || *n < 1)
                chyba("hint chce počet tahů, ne „" + std::string(zbytek) + "“");
            else
                rada(*n);
        } else if (prikaz == "go") {
            hraj();
        } else if (prikaz == "ping") {
            if (!cislo(zbytek))
                chyba("ping chce číslo, ne „" + std::string(zbytek) + "“");
            else
                odpovez("pong " + std::string(zbytek));
        } else if (prikaz == "learn") {
            // Nothing to learn into: the engine keeps no book.
            odpovez("learned");
        } else if (prikaz == "quit") {
            return false;
        } else {
            chyba("neznámý příkaz „" + std::string(prikaz) + "“");
        }
        return true;
    }

    void nastav(std::string_view zbytek)
    {
        const std::string_view co = slovo(zbytek);
        if (co == "depth") {
            const std::optional<int> h = cislo(zbytek);
            if (!h || *h < 1 || *h > 60) {
                chyba("hloubka musí být číslo od 1 do 60, ne „" + std::string(zbytek) + "“");
                return;
            }
            const Sila s = sila_hloubky(*h);
            zadani_.uroven = s.uroven;
            zadani_.cas_ms = s.cas_ms;
        } else if (co == "game") {
            zapis::Partie partie;
            if (const auto ch = zapis::precti_ggf(zbytek, partie, true)) {
                chyba("set game: " + ch->zprava);
                return;
            }
            zapis::Hra hra(partie.zacatek.value_or(zapis::standardni_zacatek()));
            for (const int t : partie.tahy)
                hra.zahraj(t);
            hra_ = hra;
        } else if (co == "contempt") {
            // Draws are worth what the margin says: the engine has no book draws to weigh.
            if (!cislo(zbytek))
                chyba("contempt chce celé číslo, ne „" + std::string(zbytek) + "“");
        } else {
            chyba("neznámé nastavení „" + std::string(co) + "“");
        }
    }

    void tah(std::string_view zbytek)
    {
        const std::string_view jak = orez(zbytek.substr(0, zbytek.find('/')));
        const std::optional<int> pole = zapis::pole_z_nazvu(jak);
        if (!pole) {
            chyba("„" + std::string(jak) + "“ není tah");
            return;
        }
        zapis::Hra hra = hra_;
        // A front end that leaves out a forced pass means it.
        if (*pole != motor::PAS && hra.musi_pasovat())
            hra.zahraj(motor::PAS);
        const zapis::Hra::Tah t = hra.zahraj(*pole);
        switch (t) {
        case zapis::Hra::Tah::zahran:
            hra_ = hra;
            return;
        case zapis::Hra::Tah::obsazene:
            chyba("tah " + std::string(jak) + " není možný: pole je obsazené");
            return;
        case zapis::Hra::Tah::neplatny:
            chyba("tah " + std::string(jak) + " není platný: neotočí žádný kámen");
            return;
        case zapis::Hra::Tah::nelze_pas:
            chyba("pas není možný: hráč na tahu může táhnout");
            return;
        case zapis::Hra::Tah::konec:
            chyba("tah " + std::string(jak) + " není možný: hra už skončila");
            return;
        }
    }

    static std::string hodnota(double v)
    {
        char t[32];
        std::snprintf(t, sizeof t, "%.2f", v);
        return t;
    }

    // The move NBoard would play: the status, the move with its value and time, the status
    // cleared.
    void hraj()
    {
        if (hra_.skoncila()) {
            chyba("go: hra už skončila, není co hrát");
            return;
        }
        odpovez("status Tavrela přemýšlí…");
        const auto od = std::chrono::steady_clock::now();
        std::string odpoved;
        if (hra_.musi_pasovat()) {
            odpoved = "=== PA";
        } else {
            const motor::Vysledek v = hledani_.hledej(hra_.pozice(), zadani_);
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - od).count();
            char cas[32];
            std::snprintf(cas, sizeof cas, "%.1f", s);
            odpoved = "=== " + velkymi(v.tah) + "/" + hodnota(v.skore) + "/" + cas;
        }
        odpovez(odpoved);
        odpovez("status");
    }

    struct Hodnota {
        int tah;
        int skore;
        bool presne;
        int hloubka;
    };

    // The values of the n best moves, best first: each move searched on its own, the budget
    // shared among them.
    void rada(int n)
    {
        if (hra_.skoncila()) {
            chyba("hint: hra už skončila, není co radit");
            return;
        }
        odpovez("status Tavrela rozebírá pozici…");
        const motor::Pozice& p = hra_.pozice();
        std::vector<Hodnota> hodnoty;
        if (hra_.musi_pasovat()) {
            const motor::Vysledek v = hledani_.hledej(p, zadani_);
            hodnoty.push_back({motor::PAS, v.skore, v.presne, v.hloubka});
        } else {
            motor::Bitboard m = motor::tahy(p.hrac, p.souper);
            motor::Zadani z = zadani_;
            const int cas = z.cas_ms >= 0 ? z.cas_ms : motor::cas_urovne(z.uroven);
            z.cas_ms = std::max(50, 2 * cas / motor::pocet(m));
            while (m) {
                const int pole = std::countr_zero(m);
                m &= m - 1;
                const motor::Vysledek v = hledani_.hledej(motor::zahraj(p, pole, motor::otocene(pole, p.hrac, p.souper)), z);
                hodnoty.push_back({pole, -v.skore, v.presne, v.hloubka + 1});
            }
            std::stable_sort(hodnoty.begin(), hodnoty.end(),
                             [](const Hodnota& a, const Hodnota& b) { return a.skore > b.skore; });
        }
        for (int i = 0; i < n && i < int(hodnoty.size()); ++i) {
            const Hodnota& h = hodnoty[std::size_t(i)];
            // "100%" is the protocol's mark of an exact solve.
            odpovez("search " + velkymi(h.tah) + " " + hodnota(h.skore) + " 0 "
                    + (h.presne ? std::string("100%") : std::to_string(h.hloubka)));
        }
    }

    Fronta& fronta_;
    motor::Hledani hledani_;
    motor::Zadani zadani_;
    zapis::Hra hra_;
    long cislo_ = 0;
    bool vystup_v_poradku_ = true;
};

// Reads a line of at most NEJDELSI_RADEK bytes; false at the input's end with nothing read.
bool cti_radek(std::istream& vstup, std::string& radek, bool& prilis_dlouhy)
{
    radek.clear();
    prilis_dlouhy = false;
    std::streambuf* b = vstup.rdbuf();
    bool neco = false;
    for (;;) {
        const int c = b->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            vstup.setstate(std::ios::eofbit);
            return neco;
        }
        neco = true;
        if (c == '\n')
            return true;
        if (radek.size() < NEJDELSI_RADEK)
            radek += char(c);
        else
            prilis_dlouhy = true;
    }
}

} // namespace

Sila sila_hloubky(int hloubka)
{
    if (hloubka <= 3)
        return {std::max(hloubka, 1), -1};
    if (hloubka <= 5)
        return {4, -1};
    if (hloubka <= 7)
        return {5, -1};
    const int nejvyssi = motor::pocet_urovni();
    return {nejvyssi, std::max(motor::cas_urovne(nejvyssi), 100 * hloubka)};
}

int relace(std::istream& vstup, const motor::Zadani& vychozi, std::uint64_t seed)
{
    Fronta fronta;
    bool vystup_v_poradku = true;
    // The answers come from a thread of their own, so that a ping can stop a search while it runs.
    std::thread odpovedi([&] {
        Relace r(fronta, vychozi, seed);
        vystup_v_poradku = r.bez();
    });
    std::string radek;
    long cislo = 0;
    bool prilis_dlouhy = false;
    while (cti_radek(vstup, radek, prilis_dlouhy)) {
        const std::string_view prvni = orez(radek).substr(0, orez(radek).find_first_of(" \t"));
        const bool zastavi = prvni == "ping" || prvni == "quit";
        {
            std::lock_guard<std::mutex> z(fronta.m);
            fronta.prikazy.push_back({radek, ++cislo, fronta.pingu, false, prilis_dlouhy});
            if (zastavi) {
                ++fronta.pingu;
                fronta.stop = true;
            }
        }
        fronta.cv.notify_one();
        if (prvni == "quit")
            break;
    }
    {
        std::lock_guard<std::mutex> z(fronta.m);
        fronta.prikazy.push_back({{}, cislo, fronta.pingu, true, false});
    }
    fronta.cv.notify_one();
    odpovedi.join();
    return vystup_v_poradku ? 0 : 3;
}

} // namespace nboard
