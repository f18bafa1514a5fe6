#include <QtTest>

#include <bit>
#include <string>
#include <vector>

#include "ai/motor/deska.h"
#include "ai/motor/zapis.h"
#include "rules/pravidla.h"

using zapis::Chyba;
using zapis::Partie;

Q_DECLARE_METATYPE(std::string)

namespace {

// A whole game by the game's own rules module (not the engine's bitboards the records use):
// from the start, each side playing the first legal move in the order given by `klic`, a pass
// when it has none, until neither has a move. Returns the squares 0..63 and motor::PAS.
std::vector<int> odehraj(int klic, int nejvic = 200)
{
    inicializuj_pole();
    std::vector<int> tahy;
    Bunka na_tahu = CERNY;
    int pasy = 0;
    while (pasy < 2 && int(tahy.size()) < nejvic) {
        int zahrano = -1;
        for (int k = 0; k < 64 && zahrano < 0; ++k) {
            const int i = (k * klic + klic / 2) % 64;
            const int x = i % 8 + 1, y = i / 8 + 1;
            if (spravny_tah(x, y, na_tahu)) {
                otoc_kameny(x, y, na_tahu);
                pole[x][y] = na_tahu;
                zahrano = i;
            }
        }
        if (zahrano < 0) {
            ++pasy;
            tahy.push_back(motor::PAS);
        } else {
            pasy = 0;
            tahy.push_back(zahrano);
        }
        na_tahu = souper(na_tahu);
    }
    // The game's end leaves two passes the records do not hold.
    while (!tahy.empty() && tahy.back() == motor::PAS)
        tahy.pop_back();
    return tahy;
}

std::vector<int> bez_pasu(std::vector<int> t)
{
    std::erase(t, motor::PAS);
    return t;
}

} // namespace

class TestZapis : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Games of the game's own rules, written as a transcript and read back: the same moves,
    // the forced passes put back where they were.
    void prepis_tam_a_zpet()
    {
        int s_pasem = 0;
        for (const int klic : {1, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61}) {
            const std::vector<int> hra = odehraj(klic);
            s_pasem += std::count(hra.begin(), hra.end(), motor::PAS) > 0;
            const std::string text = zapis::prepis(hra);
            QCOMPARE(text.size(), 2 * bez_pasu(hra).size());
            std::vector<int> precteno;
            const std::optional<Chyba> ch = zapis::precti_prepis(text, precteno);
            QVERIFY2(!ch, ch ? ch->zprava.c_str() : "");
            QCOMPARE(precteno, hra);
        }
        QVERIFY(s_pasem > 0);
    }

    void prepis_zname_hodnoty()
    {
        QCOMPARE(zapis::prepis({37, 43, 18, motor::PAS, 19}), std::string("f5d6c3d3"));
        std::vector<int> t;
        QVERIFY(!zapis::precti_prepis(" F5 d6\r\nC3d3\n", t));
        QCOMPARE(t, (std::vector<int>{37, 43, 18, 19}));
    }

    void prepis_chyby_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<int>("cislo");
        QTest::addColumn<std::string>("tah");
        QTest::addColumn<int>("znak");
        QTest::addColumn<QString>("zprava");
        QTest::newRow("mimo desku") << std::string("f5d6c9") << 3 << std::string("c9") << 5
                                    << QStringLiteral("Tah 3 (c9) není pole desky.");
        QTest::newRow("sloupec i") << std::string("f5 i4") << 2 << std::string("i4") << 4
                                   << QStringLiteral("Tah 2 (i4) není pole desky.");
        QTest::newRow("a10") << std::string("f5a10") << 2 << std::string("a10") << 3
                             << QStringLiteral("Tah 2 (a10) není pole desky.");
        QTest::newRow("obsazene") << std::string("f5d6f5") << 3 << std::string("f5") << 5
                                  << QStringLiteral("Tah 3 (f5) není možný: pole je obsazené.");
        QTest::newRow("neplatny") << std::string("f5a1") << 2 << std::string("a1") << 3
                                  << QStringLiteral("Tah 2 (a1) není platný: neotočí žádný kámen.");
        QTest::newRow("prvni") << std::string("D6") << 1 << std::string("d6") << 1
                               << QStringLiteral("Tah 1 (d6) není platný");
        QTest::newRow("pomlcky") << std::string("f5-d6") << 2 << std::string("-d") << 3
                                 << QStringLiteral("Místo 2. tahu stojí „-d“ (3. znak zápisu)");
        QTest::newRow("pismeno na konci") << std::string("f5d6c") << 3 << std::string("c") << 5
                                          << QStringLiteral("Místo 3. tahu stojí „c“");
        QTest::newRow("cestina") << std::string("f5 čd6") << 2 << std::string("čd") << 4
                                 << QStringLiteral("stojí „čd“ (4. znak zápisu)");
        QTest::newRow("prazdny") << std::string(" \n ") << 0 << std::string() << 1
                                 << QStringLiteral("Zápis neobsahuje žádný tah.");
    }
    void prepis_chyby()
    {
        QFETCH(std::string, text);
        QFETCH(int, cislo);
        QFETCH(std::string, tah);
        QFETCH(int, znak);
        QFETCH(QString, zprava);
        std::vector<int> t{1, 2, 3};
        const std::optional<Chyba> ch = zapis::precti_prepis(text, t);
        QVERIFY(ch);
        QCOMPARE(ch->cislo_tahu, cislo);
        QCOMPARE(ch->tah, tah);
        QCOMPARE(int(ch->znak), znak);
        QVERIFY2(QString::fromStdString(ch->zprava).contains(zprava), ch->zprava.c_str());
        QCOMPARE(t, (std::vector<int>{1, 2, 3}));
    }

    // A move after both sides are out of moves is refused as such.
    void prepis_po_konci()
    {
        const std::vector<int> hra = odehraj(7);
        std::vector<int> t;
        const std::optional<Chyba> ch = zapis::precti_prepis(zapis::prepis(hra) + "a1", t);
        QVERIFY(ch);
        QCOMPARE(ch->cislo_tahu, int(bez_pasu(hra).size()) + 1);
        QVERIFY2(ch->zprava.find("hra už skončila") != std::string::npos, ch->zprava.c_str());
    }

    void ggf_tam_a_zpet()
    {
        for (const int klic : {3, 13, 29, 41}) {
            Partie p;
            p.cerny = "Eva Černá";
            p.bily = "Žluťoučký kůň [u] \\ konec";
            p.tahy = odehraj(klic);
            p.vysledek = -12;
            p.misto = "Tavrela";
            p.datum = "2027-01-04 13:30:00";
            p.cas = "05:00";
            const std::string text = zapis::ggf(p);
            QVERIFY(text.starts_with("(;GM[Othello]PC[Tavrela]DT[2027-01-04 13:30:00]PB[Eva Černá]"));
            QVERIFY(text.find("TY[8]BO[8 ---------------------------O*------*O--------------------------- *]B[")
                    != std::string::npos);
            QVERIFY(text.ends_with(";)"));
            Partie zpet;
            const std::optional<Chyba> ch = zapis::precti_ggf(text, zpet);
            QVERIFY2(!ch, ch ? ch->zprava.c_str() : "");
            QVERIFY(zpet == p);
        }
    }
};

QTEST_GUILESS_MAIN(TestZapis)
#include "test_zapis.moc"
