#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>
#include <cstring>
#include <set>

#include "ai/motor/deska.h"
#include "ai/motor/hledani.h"
#include "ai/motor/koncovka.h"
#include "ai/motor/kontext.h"
#include "ai/motor/vahy_soubor.h"
#include "ai/motor/vzory.h"
#include "tools/trenink/fit.h"
#include "tools/trenink/proces.h"
#include "tools/trenink/oznaceni.h"
#include "tools/trenink/zaznamy.h"

using namespace motor;
using namespace motor::vzory;

namespace {

// A game of random moves: its positions (the game over at the end) and its move list.
std::vector<Pozice> nahodna_hra(std::uint64_t seed, trenink::Hra* hra = nullptr)
{
    Nahoda n(seed);
    std::vector<Pozice> r;
    Pozice p = zacatek();
    for (;;) {
        r.push_back(p);
        Bitboard m = tahy(p.hrac, p.souper);
        if (!m) {
            if (!tahy(p.souper, p.hrac))
                return r;
            p = pas(p);
            continue;
        }
        for (int k = n.pod(pocet(m)); k > 0; --k)
            m &= m - 1;
        const int pole = std::countr_zero(m);
        if (hra)
            hra->tahy.push_back(std::uint8_t(pole));
        p = zahraj(p, pole, otocene(pole, p.hrac, p.souper));
    }
}

// Random weights, equal over the entries the patterns' symmetries make one; some zero, in
// runs, as the configurations never met in training are.
Vahy_vzoru nahodne_vahy(std::uint64_t seed)
{
    Nahoda n(seed);
    Vahy_vzoru v = prazdne_vahy();
    const Popis& d = popis();
    for (int f = 0; f < POCET_FAZI; ++f)
        for (int t = 0; t < POCET_TABULEK; ++t) {
            std::int16_t* w = v.vahy.data() + std::size_t(f) * std::size_t(d.na_fazi) + d.posun[std::size_t(t)];
            const bool nulova = f == 3 && t == HRANA_X; // a run of zeros longer than one marker holds
            for (int i = 0; i < d.velikost[std::size_t(t)]; ++i)
                w[i] = nulova || n.pod(3) == 0 ? 0 : std::int16_t(n.pod(2001) - 1000);
            for (int i = 0; i < d.velikost[std::size_t(t)]; ++i)
                w[i] = w[kanonicky(t, i)];
        }
    return v;
}

std::vector<std::uint8_t> soubor(const QString& cesta)
{
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    return std::vector<std::uint8_t>(b.begin(), b.end());
}

void prepis_crc(std::vector<std::uint8_t>& d)
{
    const std::uint32_t c = crc32(d.data(), d.size() - 4);
    for (int i = 0; i < 4; ++i)
        d[d.size() - 4 + std::size_t(i)] = std::uint8_t(c >> (8 * i));
}

} // namespace

class TestVzory : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void kopie_vzoru_data();
    void kopie_vzoru();
    void indexy_jako_po_polich();
    void symetrie_pozice();
    void soubor_tam_a_zpet();
    void soubor_poskozeny_data();
    void soubor_poskozeny();
    void soubor_na_disku();
    void pamet();
    void fit_snizi_ztratu();
    void znacky_hry();
    void shardy();
    void urovne_se_vzory();
    void primka_statistik();
    void hrac_programem();
};

void TestVzory::kopie_vzoru_data()
{
    QTest::addColumn<int>("vzor");
    QTest::addColumn<int>("kopii");
    QTest::addColumn<int>("poli");
    QTest::newRow("hrana s X") << int(HRANA_X) << 4 << 10;
    QTest::newRow("roh 2x5") << int(ROH_2X5) << 8 << 10;
    QTest::newRow("roh 3x3") << int(ROH_3X3) << 4 << 9;
    QTest::newRow("rada 2") << int(RADA_2) << 4 << 8;
    QTest::newRow("rada 3") << int(RADA_3) << 4 << 8;
    QTest::newRow("rada 4") << int(RADA_4) << 4 << 8;
    QTest::newRow("diagonala 8") << int(DIAG_8) << 2 << 8;
    QTest::newRow("diagonala 7") << int(DIAG_7) << 4 << 7;
    QTest::newRow("diagonala 6") << int(DIAG_6) << 4 << 6;
    QTest::newRow("diagonala 5") << int(DIAG_5) << 4 << 5;
    QTest::newRow("diagonala 4") << int(DIAG_4) << 4 << 4;
}

// Each pattern on the board in each of its symmetric copies once, over distinct squares.
void TestVzory::kopie_vzoru()
{
    QFETCH(int, vzor);
    QFETCH(int, kopii);
    QFETCH(int, poli);
    std::set<std::set<int>> mnoziny;
    for (const Vyskyt& v : popis().vyskyty) {
        if (v.vzor != vzor)
            continue;
        QCOMPARE(v.poli, poli);
        std::set<int> m(v.pole.begin(), v.pole.begin() + v.poli);
        QCOMPARE(int(m.size()), poli);
        mnoziny.insert(m);
    }
    QCOMPARE(int(mnoziny.size()), kopii);
}

// The fast indices are those read square by square, on positions of every stage.
void TestVzory::indexy_jako_po_polich()
{
    int pozic = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed)
        for (const Pozice& p : nahodna_hra(seed)) {
            QCOMPARE(prvky(p), prvky_po_polich(p));
            ++pozic;
        }
    QVERIFY(pozic > 2000);
    // The entries land inside their tables.
    const Pozice plna{~Bitboard(0) << 1, 1};
    for (std::uint32_t e : prvky(plna))
        QVERIFY(e < std::uint32_t(popis().na_fazi));
}

// With weights equal over symmetric entries, a position and its seven images are worth the same.
void TestVzory::symetrie_pozice()
{
    const Vahy_vzoru v = nahodne_vahy(7);
    int ruznych = 0;
    for (std::uint64_t seed = 100; seed < 130; ++seed)
        for (const Pozice& p : nahodna_hra(seed)) {
            const int h = ohodnot(p, v);
            for (int s = 1; s < 8; ++s) {
                const Pozice q = symetrie(p, s);
                QCOMPARE(pocet(q.hrac), pocet(p.hrac));
                QCOMPARE(ohodnot(q, v), h);
                ruznych += !(q == p);
            }
        }
    QVERIFY(ruznych > 1000);
}

void TestVzory::soubor_tam_a_zpet()
{
    const Vahy_vzoru v = nahodne_vahy(3);
    const std::vector<std::uint8_t> d = zakoduj_vahy(v);
    std::string chyba;
    const auto zpet = dekoduj_vahy(d, chyba);
    QVERIFY2(zpet.has_value(), chyba.c_str());
    QVERIFY(zpet->vahy == v.vahy);
    // Only the canonical entries are kept, so the file is far smaller than the weights.
    QVERIFY2(d.size() < v.vahy.size() * 2, QByteArray::number(qulonglong(d.size())));
    // All zero: a few markers.
    QVERIFY(zakoduj_vahy(prazdne_vahy()).size() < 1000);
    const auto nuly = dekoduj_vahy(zakoduj_vahy(prazdne_vahy()), chyba);
    QVERIFY(nuly && nuly->vahy == prazdne_vahy().vahy);
}

void TestVzory::soubor_poskozeny_data()
{
    QTest::addColumn<int>("druh");
    QTest::addColumn<QString>("zprava");
    QTest::newRow("otočený bajt v hlavičce") << 0 << "kontrolní součet";
    QTest::newRow("otočený bajt ve vahách") << 1 << "kontrolní součet";
    QTest::newRow("otočený bajt v součtu") << 2 << "kontrolní součet";
    QTest::newRow("zkrácený") << 3 << "kontrolní součet";
    QTest::newRow("zkrácený na hlavičku") << 4 << "zkrácený";
    QTest::newRow("jiná verze") << 5 << "verzi 2";
    QTest::newRow("jiný soubor") << 6 << "není to soubor vah";
    QTest::newRow("jiné vzory") << 7 << "jiné vzory";
    QTest::newRow("vah méně") << 8 << "méně vah";
    QTest::newRow("prázdný") << 9 << "není to soubor vah";
}

// A damaged file, or one of another version or for other patterns, is refused with its reason.
void TestVzory::soubor_poskozeny()
{
    QFETCH(int, druh);
    QFETCH(QString, zprava);
    Vahy_vzoru v = nahodne_vahy(5);
    // The last weight not zero, so that the payload ends in a weight and not a run of zeros.
    v.vahy.back() = 5;
    std::vector<std::uint8_t> d = zakoduj_vahy(v);
    switch (druh) {
    case 0: d[14] ^= 0x01; break;
    case 1: d[d.size() / 2] ^= 0x40; break;
    case 2: d[d.size() - 2] ^= 0x80; break;
    case 3: d.resize(d.size() - 100); break;
    case 4: d.resize(6); break;
    case 5: d[4] = 2; prepis_crc(d); break;
    case 6: d[0] = 'X'; break;
    case 7: d[20] ^= 1; prepis_crc(d); break; // the second table's size
    case 8: {
        // A payload one weight short, its length and checksum made to agree.
        const std::size_t delka_na = 4 + 4 + 8 + 4 * POCET_TABULEK;
        std::uint32_t delka = std::uint32_t(d[delka_na]) | std::uint32_t(d[delka_na + 1]) << 8
                              | std::uint32_t(d[delka_na + 2]) << 16 | std::uint32_t(d[delka_na + 3]) << 24;
        // The payload's end is a run of zeros or a weight: both are a multiple of 2 bytes.
        delka -= 2;
        for (int i = 0; i < 4; ++i)
            d[delka_na + std::size_t(i)] = std::uint8_t(delka >> (8 * i));
        d.erase(d.end() - 6, d.end() - 4);
        prepis_crc(d);
        break;
    }
    default: d.clear(); break;
    }
    std::string chyba;
    QVERIFY(!dekoduj_vahy(d, chyba).has_value());
    QVERIFY2(QString::fromStdString(chyba).contains(zprava), chyba.c_str());
}

void TestVzory::soubor_na_disku()
{
    QTemporaryDir adresar;
    QVERIFY(adresar.isValid());
    const std::string cesta = adresar.filePath("vahy.tvz").toStdString();
    const Vahy_vzoru v = nahodne_vahy(11);
    std::string chyba;
    QVERIFY2(uloz_vahy(cesta, v, chyba), chyba.c_str());
    QVERIFY(!QFile::exists(adresar.filePath("vahy.tvz.tmp")));
    const auto zpet = nacti_vahy(cesta, chyba);
    QVERIFY2(zpet.has_value(), chyba.c_str());
    QVERIFY(zpet->vahy == v.vahy);

    // A missing file and a damaged one name the file.
    QVERIFY(!nacti_vahy(adresar.filePath("neni.tvz").toStdString(), chyba));
    QVERIFY(QString::fromStdString(chyba).contains("neni.tvz"));
    std::vector<std::uint8_t> d = soubor(adresar.filePath("vahy.tvz"));
    d[d.size() / 3] ^= 0x10;
    QFile f(adresar.filePath("vahy.tvz"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(d.data()), qint64(d.size()));
    f.close();
    QVERIFY(!nacti_vahy(cesta, chyba));
    QVERIFY(QString::fromStdString(chyba).contains("vahy.tvz"));
    QVERIFY(QString::fromStdString(chyba).contains("poškozený"));
}

// The weights beside the game's search table and the small one of a search beside it (the
// values of the moves, the rozbor) stay within 64 MiB.
void TestVzory::pamet()
{
    const std::size_t bajtu = prazdne_vahy().vahy.size() * sizeof(std::int16_t);
    QVERIFY2(bajtu + TABULKA_BAJTU + MALA_TABULKA_BAJTU < (std::size_t(64) << 20), QByteArray::number(qulonglong(bajtu)));
}

// On a small fixture whose margins a few features decide, the fitting lowers the error on
// the positions it fits and on the ones held out, and the weights it returns are symmetric.
void TestVzory::fit_snizi_ztratu()
{
    std::vector<Prvky> x;
    std::vector<float> y;
    for (std::uint64_t seed = 1; x.size() < 3000; ++seed)
        for (const Pozice& p : nahodna_hra(seed)) {
            const int prazdnych = 64 - pocet(p.hrac | p.souper);
            if (faze(prazdnych) != 5)
                continue;
            x.push_back(prvky(p));
            y.push_back(float(8 * (pocet(p.hrac & ROHY) - pocet(p.souper & ROHY))
                              + (pocet(tahy(p.hrac, p.souper)) - pocet(tahy(p.souper, p.hrac)))));
        }
    const std::size_t m = x.size() * 9 / 10;
    trenink::Prubeh_fitu pr;
    trenink::Nastaveni_fitu n;
    n.kroku = 30;
    const std::vector<float> w = trenink::fituj_fazi(x, y, m, n, &pr);
    QVERIFY(pr.ztrata.size() >= 2);
    // Enough positions of the few features for the fit to match them almost exactly.
    QVERIFY2(pr.ztrata.back() < 0.02 * pr.ztrata.front(), qPrintable(QString("%1 -> %2").arg(pr.ztrata.front()).arg(pr.ztrata.back())));
    QVERIFY(pr.overeni[std::size_t(pr.nejlepsi_krok)] < 0.5 * pr.overeni.front());
    QCOMPARE(int(w.size()), popis().na_fazi);
    for (int t = 0; t < POCET_TABULEK; ++t)
        for (int i = 0; i < popis().velikost[std::size_t(t)]; ++i)
            QCOMPARE(w[std::size_t(popis().posun[std::size_t(t)] + i)],
                     w[std::size_t(popis().posun[std::size_t(t)] + kanonicky(t, i))]);
    // The weights as the file keeps them (hundredths) evaluate as the fitted ones (discs).
    Vahy_vzoru v = prazdne_vahy();
    trenink::zapis_fazi(v, 5, w);
    for (std::size_t i = m; i < x.size(); ++i) {
        int s = 0;
        double f = 0;
        for (std::uint32_t e : x[i]) {
            s += v.faze(5)[e];
            f += w[e];
        }
        QVERIFY(std::fabs(s / 100.0 - f) < 0.01 * POCET_PRVKU);
    }
}

// A game's labels: exact from the given number of empty squares, before that the first
// exact one as seen by each position's own side to move.
void TestVzory::znacky_hry()
{
    trenink::Hra hra;
    const std::vector<Pozice> pozice = nahodna_hra(77, &hra);
    Tabulka tabulka(std::size_t(1) << 20);
    trenink::Nastaveni_znacek n;
    n.resit_od = 12;
    std::vector<trenink::Oznacena> znacky;
    trenink::oznac_hru(hra, n, tabulka, znacky);
    const std::vector<trenink::Krok> kroky = trenink::prehraj(hra);
    QCOMPARE(znacky.size(), kroky.size() - 1);
    int prvni = -1;
    for (std::size_t i = 0; i < znacky.size(); ++i) {
        QCOMPARE(znacky[i].p, kroky[i].p);
        const int prazdnych = 64 - pocet(znacky[i].p.hrac | znacky[i].p.souper);
        QCOMPARE(bool(znacky[i].presne), prazdnych <= 12);
        if (prazdnych <= 12) {
            Kontext k;
            QCOMPARE(int(znacky[i].skore), vyres(znacky[i].p, k).skore);
            if (prvni < 0)
                prvni = int(i);
        }
    }
    QVERIFY(prvni > 0);
    for (int i = 0; i < prvni; ++i) {
        const int v = znacky[std::size_t(prvni)].skore;
        QCOMPARE(int(znacky[std::size_t(i)].skore), kroky[std::size_t(i)].cerny == kroky[std::size_t(prvni)].cerny ? v : -v);
    }
    // A move list that is not a whole legal game gets no labels.
    trenink::Hra kratka = hra;
    kratka.tahy.resize(20);
    znacky.clear();
    trenink::oznac_hru(kratka, n, tabulka, znacky);
    QVERIFY(znacky.empty());
    trenink::Hra spatna = hra;
    spatna.tahy[0] = 0; // a1: not a legal first move
    QVERIFY(trenink::prehraj(spatna).empty());
}

// The shards come back as written; a damaged one is refused; only whole shards are listed.
void TestVzory::shardy()
{
    QTemporaryDir adresar;
    const std::string a = adresar.path().toStdString();
    std::vector<trenink::Hra> hry(3);
    nahodna_hra(1, &hry[0]);
    nahodna_hra(2, &hry[1]);
    QVERIFY(trenink::zapis_hry(trenink::jmeno_hry(a, 4), hry));
    const auto zpet = trenink::cti_hry(trenink::jmeno_hry(a, 4));
    QVERIFY(zpet && zpet->size() == 3);
    for (std::size_t i = 0; i < 3; ++i)
        QVERIFY((*zpet)[i].tahy == hry[i].tahy);
    const std::vector<trenink::Oznacena> o = {{Pozice{1, 2}, -17, 1}, {Pozice{~Bitboard(0) - 1, 1}, 64, 0}};
    QVERIFY(trenink::zapis_oznacene(trenink::jmeno_oznacenych(a, 0), o));
    const auto o2 = trenink::cti_oznacene(trenink::jmeno_oznacenych(a, 0));
    QVERIFY(o2 && o2->size() == 2);
    QCOMPARE((*o2)[0].p, o[0].p);
    QCOMPARE(int((*o2)[0].skore), -17);
    QCOMPARE((*o2)[1].p, o[1].p);
    QCOMPARE(int((*o2)[1].presne), 0);

    QFile f(QString::fromStdString(trenink::jmeno_oznacenych(a, 0)));
    QVERIFY(f.open(QIODevice::ReadWrite));
    f.resize(f.size() - 1);
    f.close();
    QVERIFY(!trenink::cti_oznacene(trenink::jmeno_oznacenych(a, 0)));
    // A shard being written (its temporary file) is not one of the folder's.
    QFile(QString::fromStdString(trenink::jmeno_hry(a, 9) + ".tmp")).open(QIODevice::WriteOnly);
    QCOMPARE(trenink::shardy(a, "hry"), std::vector<int>{4});
}

// Every level above 1 plays by the built-in weights, or by the file TAVRELA_VAHY names; a
// file that cannot be read is reported and the level plays on by the hand-weighted
// evaluation. Level 1 keeps its rule.
void TestVzory::urovne_se_vzory()
{
    QTemporaryDir adresar;
    // Weights that give the side to move 20 discs in every position: the search's value is
    // then +20 or -20 whatever it finds, as no other evaluation would say of the start.
    Vahy_vzoru dvacet = prazdne_vahy();
    for (int f = 0; f < POCET_FAZI; ++f)
        for (int i = 0; i < 2; ++i)
            dvacet.vahy[std::size_t(f) * std::size_t(popis().na_fazi) + std::size_t(popis().posun[PARITA] + i)] = 2000;
    const QString dobre = adresar.filePath("dvacet.tvz"), spatne = adresar.filePath("poskozene.tvz");
    std::string chyba;
    QVERIFY(uloz_vahy(dobre.toStdString(), dvacet, chyba));
    std::vector<std::uint8_t> d = zakoduj_vahy(dvacet);
    d[d.size() / 2] ^= 1;
    QFile f(spatne);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(d.data()), qint64(d.size()));
    f.close();

    struct Odpoved {
        QString tah, hlaseni;
        int skore;
    };
    const auto zeptej = [](const QString& vahy, int uroven) {
        QProcess pr;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (vahy.isEmpty())
            env.remove("TAVRELA_VAHY");
        else
            env.insert("TAVRELA_VAHY", vahy);
        pr.setProcessEnvironment(env);
        pr.start(QStringLiteral(TAVRELA_ENGINE), {"--level", QString::number(uroven), "--time", "100"});
        pr.write("---------------------------OX------XO--------------------------- X\n");
        pr.closeWriteChannel();
        if (!pr.waitForFinished(60000) || pr.exitCode() != 0)
            return Odpoved{};
        const QStringList casti = QString::fromUtf8(pr.readAllStandardOutput()).trimmed().split(u' ');
        return Odpoved{casti.value(0), QString::fromUtf8(pr.readAllStandardError()), casti.value(1).toInt()};
    };
    const QStringList prvni_tahy = {"d3", "c4", "f5", "e6"};

    const Odpoved vestavene = zeptej({}, pocet_urovni());
    QVERIFY(prvni_tahy.contains(vestavene.tah));
    QVERIFY2(vestavene.hlaseni.isEmpty(), qPrintable(vestavene.hlaseni));
    QVERIFY(std::abs(vestavene.skore) < 10);

    const Odpoved ze_souboru = zeptej(dobre, pocet_urovni());
    QVERIFY(prvni_tahy.contains(ze_souboru.tah));
    QVERIFY2(ze_souboru.hlaseni.isEmpty(), qPrintable(ze_souboru.hlaseni));
    QCOMPARE(std::abs(ze_souboru.skore), 20);

    for (int u = 2; u < pocet_urovni(); ++u) {
        const Odpoved nizsi = zeptej(dobre, u);
        QVERIFY(prvni_tahy.contains(nizsi.tah));
        QCOMPARE(std::abs(nizsi.skore), 20);
    }
    const Odpoved zacatecnik = zeptej(dobre, 1);
    QVERIFY(prvni_tahy.contains(zacatecnik.tah));
    QVERIFY(std::abs(zacatecnik.skore) < 10);

    const Odpoved poskozene = zeptej(spatne, pocet_urovni());
    QVERIFY(prvni_tahy.contains(poskozene.tah));
    QVERIFY2(poskozene.hlaseni.contains("poskozene.tvz") && poskozene.hlaseni.contains("poškozený")
                 && poskozene.hlaseni.contains("postaru"),
             qPrintable(poskozene.hlaseni));
    QVERIFY(std::abs(poskozene.skore) < 10);
}

// The selective search's statistics: the line and the spread of points scattered about a
// known line, and nothing from points that give no line.
void TestVzory::primka_statistik()
{
    std::vector<std::pair<double, double>> body;
    motor::Nahoda n(5);
    for (int i = 0; i < 4000; ++i) {
        const double x = double(n.pod(4001));
        const double sum = (double(n.pod(2001)) - 1000.0) * 0.3; // uniform in [-300, 300]
        body.emplace_back(x, 1.2 * x + 50 + sum);
    }
    const trenink::Primka p = trenink::proloz(body);
    QCOMPARE(p.n, body.size());
    QVERIFY2(std::abs(p.a - 1.2) < 0.01, qPrintable(QString::number(p.a)));
    QVERIFY2(std::abs(p.b - 50) < 10, qPrintable(QString::number(p.b)));
    const double sigma = 300 / std::sqrt(3.0);
    QVERIFY2(std::abs(p.sigma - sigma) < 0.05 * sigma, qPrintable(QString::number(p.sigma)));

    QCOMPARE(trenink::proloz({{1, 2}, {3, 4}}).n, std::size_t(0));
    QCOMPARE(trenink::proloz({{1, 2}, {1, 4}, {1, 7}}).n, std::size_t(0));
}

// Another engine's program as a player: its answer when legal, and no answer (not a hang)
// from one that answers nonsense, a move that is not legal, or nothing at all.
void TestVzory::hrac_programem()
{
    const Pozice start = zacatek();
    {
        trenink::Proces engine(TAVRELA_ENGINE " --level 2");
        for (int i = 0; i < 3; ++i) {
            const int t = engine.tah(start);
            QVERIFY2(t >= 0 && (tahy(start.hrac, start.souper) & bit(t)), qPrintable(QString::number(t)));
        }
    }
    QCOMPARE(trenink::radek_pozice(start),
             std::string("---------------------------OX------XO--------------------------- X\n"));
    for (const char* prikaz : {"cat", "true", "while read r; do echo a1 +3; done", "while read r; do echo pass 0; done"}) {
        trenink::Proces p(prikaz);
        QVERIFY2(p.tah(start) == -2, prikaz);
    }
}

QTEST_GUILESS_MAIN(TestVzory)
#include "test_vzory.moc"
