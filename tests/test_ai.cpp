/*
 * Checks the move list, the choice among moves, the advice texts and the computer's name of a
 * board game played with black and white stones on eight by eight squares. Board tests draw a
 * position as text, copy it into the global `pole`, let `mozne_tahy` fill the global `tahy`, and
 * compare that list as one string. Choice and name tests need no board: they pass a scripted
 * source in place of chance, so each result and the number of draws can be predicted. Since `pole`
 * and `tahy` outlive a test, a board must be set before anything reads it.
 */
#include <QtTest>

#include "ai/jmena_pocitace.h"
#include "ai/kandidati.h"
#include "ai/rada.h"
#include "rules/pravidla.h"

namespace {

// A board as eight rows from the top: 'X' black, 'O' white, '.' empty.
using Deska = QStringList;

// Expects at least eight rows of eight characters, as `at` does not tolerate an index out of
// range. Each of the 64 squares is written, so nothing remains from the board of an earlier test.
void nastav_desku(const Deska& radky)
{
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x) {
            // Text counts from 0 and `pole` from 1, with the column first: the 'O' in the fourth
            // row, fourth character of `zacatek` lands in `pole[4][4]`, square D4.
            const QChar c = radky.at(y - 1).at(x - 1);
            // Any character other than the two capital letters counts as empty, so a typing slip
            // in a board raises no error here.
            pole[x][y] = c == u'X' ? CERNY : c == u'O' ? BILY : PRAZDNO;
        }
}

const Deska zacatek = {
    "........", "........", "........", "...OX...",
    "...XO...", "........", "........", "........",
};

// The candidate list as "C4:1:0 D3:1:0 …" (square, stones turned, bonus).
QString popis(const QList<TTah>& t)
{
    // The list is not sorted, so comparing the string also fixes the order of the candidates:
    // column by column, and from the top within a column, as in C4, D3, E6, F5.
    QStringList casti;
    for (const TTah& k : t)
        casti << nazev_pole(k.x, k.y) + u':' + QString::number(k.otocenych) + u':'
                     + QString::number(k.bonus);
    return casti.join(u' ');
}

// A scripted coin or index source that counts how often it was asked; once the script runs out
// it keeps answering `potom`, so a wrong number of draws shows as a failed count, not a hang.
struct Skript {
    QList<int> hodnoty;
    int potom = 0;
    int tazeno = 0;
    // `tazeno` is both the read position and the counter, and it keeps growing past the end of the
    // script. With one scripted value and three calls it ends at 3, which the count check then
    // reports.
    int dalsi() { return tazeno < hodnoty.size() ? hodnoty.at(tazeno++) : (++tazeno, potom); }
};

// Candidates given only by their scores; each is put on its own square so the result is traceable.
QList<TTah> kandidati_se_skore(const QList<QPair<int, int>>& otocenych_a_bonus)
{
    QList<TTah> t;
    int i = 0;
    for (const auto& [otocenych, bonus] : otocenych_a_bonus) {
        // Squares run down a column and then on to the next: index 0 is A1, 7 is A8, 8 is B1. They
        // stay on the board for up to 64 candidates.
        t.append(TTah{1 + i / 8, 1 + i % 8, otocenych, bonus});
        ++i;
    }
    return t;
}

using Skore = QList<QPair<int, int>>;

} // namespace

class TestAi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again for each data row, so no row sees
    // candidates left by the previous one. `pole` is not reset here.
    void init() { tahy.clear(); }

    void kandidati_data()
    {
        QTest::addColumn<Deska>("deska");
        QTest::addColumn<int>("hrac");
        QTest::addColumn<QString>("seznam");
        QTest::newRow("opening black") << zacatek << int(CERNY) << "C4:1:0 D3:1:0 E6:1:0 F5:1:0";
        QTest::newRow("opening white") << zacatek << int(BILY) << "C5:1:0 D6:1:0 E3:1:0 F4:1:0";
        QTest::newRow("no move")
            << Deska{"........", "........", "........", "...XX...",
                     "...XX...", "........", "........", "........"}
            << int(CERNY) << "";
        // B2 turns C3 and D4: minus four while A1 is not black's own.
        const Deska b2 = {"........", "........", "..O.....", "...O....",
                          "....X...", "........", "........", "........"};
        QTest::newRow("B2, A1 empty") << b2 << int(CERNY) << "B2:2:-4";
        // The copy is independent of `b2`, so changing its first character, square A1, leaves the
        // row above as it was.
        Deska b2_cizi = b2;
        b2_cizi[0][0] = u'O';
        QTest::newRow("B2, A1 white") << b2_cizi << int(CERNY) << "B2:2:-4";
        Deska b2_vlastni = b2;
        b2_vlastni[0][0] = u'X';
        QTest::newRow("B2, A1 black") << b2_vlastni << int(CERNY) << "B2:2:0";
        // Corners keep +4 even beside foreign stones; G2 beside the white H1 is penalised.
        QTest::newRow("corners")
            << Deska{".OOX...O", "OO......", "O.O..O..", "X..XX...",
                     "........", ".....X..", "......O.", "........"}
            << int(CERNY) << "A1:6:4 G2:1:-4 H8:1:4";
        // Two steps from a corner there is no penalty, even with the corner empty.
        QTest::newRow("two steps from corners")
            << Deska{"...OX...", "........", "........", "O..O...X",
                     "X...X..O", "........", "........", "........"}
            << int(CERNY) << "A3:1:0 C1:1:0 C3:1:0 H6:1:0";
    }
    void kandidati()
    {
        QFETCH(Deska, deska);
        QFETCH(int, hrac);
        QFETCH(QString, seznam);
        nastav_desku(deska);
        const int n = mozne_tahy(Bunka(hrac));
        QCOMPARE(popis(tahy), seznam);
        // The returned count must agree with the list, because the advice text is built from the
        // number and the square from the list.
        QCOMPARE(n, int(tahy.size()));
    }

    // A second call must replace the list rather than add to it, both for the same colour and
    // after a change of colour.
    void dve_volani_za_sebou()
    {
        nastav_desku(zacatek);
        mozne_tahy(CERNY);
        const QString prvni = popis(tahy);
        QCOMPARE(mozne_tahy(CERNY), 4);
        QCOMPARE(popis(tahy), prvni);
        QCOMPARE(mozne_tahy(BILY), 4);
        QCOMPARE(popis(tahy), QString("C5:1:0 D6:1:0 E3:1:0 F4:1:0"));
    }

    // Every square beside a corner against its own corner in each of the three states.
    void pred_rohem_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("rx");
        QTest::addColumn<int>("ry");
        QTest::addColumn<bool>("roh_obsazen");
        // Each entry holds the square's x and y, then the x and y of the corner it touches.
        const int ctverce[12][4] = {
            {1, 2, 1, 1}, {2, 1, 1, 1}, {2, 2, 1, 1}, {7, 1, 8, 1}, {7, 2, 8, 1}, {8, 2, 8, 1},
            {1, 7, 1, 8}, {2, 7, 1, 8}, {2, 8, 1, 8}, {7, 7, 8, 8}, {7, 8, 8, 8}, {8, 7, 8, 8},
        };
        for (const auto& c : ctverce)
            QTest::newRow(qPrintable(nazev_pole(c[0], c[1])))
                << c[0] << c[1] << c[2] << c[3] << true;
        QTest::newRow("C1, not beside") << 3 << 1 << 1 << 1 << false;
        QTest::newRow("C3, not beside") << 3 << 3 << 1 << 1 << false;
        QTest::newRow("F6, not beside") << 6 << 6 << 8 << 8 << false;
        QTest::newRow("A1, the corner") << 1 << 1 << 1 << 1 << false;
    }
    void pred_rohem()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, rx);
        QFETCH(int, ry);
        QFETCH(bool, roh_obsazen);
        // A square beside a corner is bad while that corner is empty or the opponent's, and
        // harmless once it is p's own. Rows with false expect no penalty in any of the three
        // states.
        for (Bunka p : {CERNY, BILY}) {
            // The other three corners hold p's own stone: only the right corner may matter.
            nastav_desku(Deska(8, "........"));
            for (int cx : {1, 8})
                for (int cy : {1, 8})
                    pole[cx][cy] = p;
            pole[rx][ry] = PRAZDNO;
            // The leading `::` is needed: inside the class the plain name means the test slot,
            // which hides the global function.
            QCOMPARE(::pred_rohem(x, y, p), roh_obsazen);
            pole[rx][ry] = souper(p);
            QCOMPARE(::pred_rohem(x, y, p), roh_obsazen);
            pole[rx][ry] = p;
            QVERIFY(!::pred_rohem(x, y, p));
        }
    }

    void rohy()
    {
        QStringList nalezene;
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y)
                if (roh(x, y))
                    nalezene << nazev_pole(x, y);
        QCOMPARE(nalezene.join(u' '), QString("A1 A8 H1 H8"));
    }

    void vyber_data()
    {
        QTest::addColumn<Skore>("skore");
        QTest::addColumn<QList<int>>("mince");
        QTest::addColumn<int>("vybrany");
        QTest::addColumn<int>("tazeno");
        QTest::newRow("one candidate, no coin") << Skore{{3, -4}} << QList<int>{1} << 0 << 0;
        // Candidates are taken in order, and at a tie heads moves the choice to the later one
        // while tails keeps the earlier. Four equal scores therefore cost three coins, and 1, 0, 0
        // ends on index 1.
        QTest::newRow("four tied, all heads") << Skore{{1, 0}, {1, 0}, {1, 0}, {1, 0}} << QList<int>{1, 1, 1} << 3 << 3;
        QTest::newRow("four tied, all tails") << Skore{{1, 0}, {1, 0}, {1, 0}, {1, 0}} << QList<int>{0, 0, 0} << 0 << 3;
        QTest::newRow("four tied, heads then tails") << Skore{{1, 0}, {1, 0}, {1, 0}, {1, 0}} << QList<int>{1, 0, 0} << 1 << 3;
        QTest::newRow("four tied, last coin wins") << Skore{{1, 0}, {1, 0}, {1, 0}, {1, 0}} << QList<int>{0, 0, 1} << 3 << 3;
        // The score is stones turned plus bonus, so 1 + 4 = 5 beats 4 + 0 = 4 without a coin.
        QTest::newRow("corner beats four flips") << Skore{{4, 0}, {1, 4}} << QList<int>{} << 1 << 0;
        QTest::newRow("corner first, kept") << Skore{{1, 4}, {4, 0}} << QList<int>{} << 0 << 0;
        QTest::newRow("penalised loses to one flip") << Skore{{3, -4}, {1, 0}, {3, -4}} << QList<int>{} << 1 << 0;
        // The totals are -3, -1 and -2. The best must start from a real candidate, since starting
        // from zero would choose none of these.
        QTest::newRow("all negative") << Skore{{1, -4}, {3, -4}, {2, -4}} << QList<int>{} << 1 << 0;
        // Only ties with the best so far draw a coin, not ties with a beaten score.
        QTest::newRow("tie after lower scores, heads") << Skore{{1, 0}, {3, 0}, {2, 0}, {2, 0}, {3, 0}} << QList<int>{1} << 4 << 1;
        QTest::newRow("tie after lower scores, tails") << Skore{{1, 0}, {3, 0}, {2, 0}, {2, 0}, {3, 0}} << QList<int>{0} << 1 << 1;
        // The first coin settles 2 against 2, then 5 wins outright, and the second coin is for 1 +
        // 4 = 5 against that 5; tails keeps index 2.
        QTest::newRow("higher score after a tie") << Skore{{2, 0}, {2, 0}, {5, 0}, {1, 4}} << QList<int>{1, 0} << 2 << 2;
    }
    void vyber()
    {
        QFETCH(Skore, skore);
        QFETCH(QList<int>, mince);
        QFETCH(int, vybrany);
        QFETCH(int, tazeno);
        Skript s{mince};
        // The lambda captures the script by reference, so the draws are still counted in `s` for
        // the next check.
        QCOMPARE(vyber_tah(kandidati_se_skore(skore), [&] { return s.dalsi(); }), vybrany);
        QCOMPARE(s.tazeno, tazeno);
    }

    void rada_pro_zacatek()
    {
        nastav_desku(zacatek);
        const int n = mozne_tahy(CERNY);
        // The four equal opening moves make the coins alone decide: 1, 1, 0 moves from C4 to D3 to
        // E6 and stays there. The list is computed once and reused for each script.
        for (const auto& [mince, ctverec] : QList<QPair<QList<int>, QString>>{
                 {{1, 1, 1}, "F5"}, {{1, 1, 0}, "E6"}, {{1, 0, 0}, "D3"}, {{0, 0, 0}, "C4"}}) {
            Skript s{mince};
            const TTah& t = tahy.at(vyber_tah(tahy, [&] { return s.dalsi(); }));
            QCOMPARE(text_rady(n, nazev_pole(t.x, t.y)),
                     QString("Máte 4 možné tahy.\nNejvýhodnější je na %1.").arg(ctverec));
        }
    }

    void texty_rady_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        // The rows sit on both sides of each change in Czech wording: none, one, two to four, five
        // and more. With no move the square passed in must not appear in the text.
        QTest::newRow("0") << 0 << QString("Nemůžete táhnout.\nVzdejte se tahu.");
        QTest::newRow("1") << 1 << QString("Máte 1 možný tah.\nHrajte na F5.");
        QTest::newRow("2") << 2 << QString("Máte 2 možné tahy.\nNejvýhodnější je na F5.");
        QTest::newRow("4") << 4 << QString("Máte 4 možné tahy.\nNejvýhodnější je na F5.");
        QTest::newRow("5") << 5 << QString("Máte 5 možných tahů.\nNejvýhodnější je na F5.");
        QTest::newRow("12") << 12 << QString("Máte 12 možných tahů.\nNejvýhodnější je na F5.");
    }
    void texty_rady()
    {
        QFETCH(int, n);
        QFETCH(QString, text);
        QCOMPARE(text_rady(n, "F5"), text);
    }

    void jmena()
    {
        generuj_jmena();
        // The second call checks that the names are not appended again, which would give 24
        // entries.
        generuj_jmena();
        QCOMPARE(jmena_pocitace,
                 QStringList({"Kristina", "Péťa", "Alena", "Venca", "Anička", "Mája", "Máca",
                              "Markéta", "Jakub", "Jirka", "Andrea", "Maruška"}));
    }

    void jmeno_pocitace_data()
    {
        QTest::addColumn<QString>("clovek");
        QTest::addColumn<QList<int>>("indexy");
        QTest::addColumn<QString>("pocitac");
        QTest::addColumn<int>("tazeno");
        QTest::newRow("different name") << "Kristina" << QList<int>{3} << "Venca" << 1;
        // Index 0 is the player's own name, so it is refused twice and the third draw, 11, is
        // accepted.
        QTest::newRow("same name redrawn") << "Kristina" << QList<int>{0, 0, 11} << "Maruška" << 3;
        QTest::newRow("diacritics redrawn") << "Péťa" << QList<int>{1, 2} << "Alena" << 2;
        // Only an exact match is refused: a difference in case or accents makes it another name.
        QTest::newRow("case differs, kept") << "kristina" << QList<int>{0} << "Kristina" << 1;
        QTest::newRow("unaccented, kept") << "Peta" << QList<int>{1} << "Péťa" << 1;
    }
    void jmeno_pocitace()
    {
        QFETCH(QString, clovek);
        QFETCH(QList<int>, indexy);
        QFETCH(QString, pocitac);
        QFETCH(int, tazeno);
        generuj_jmena();
        // Past the script the source answers 5, "Mája", which no row uses as the player's name.
        // The default 0 would be "Kristina" and could be refused without end.
        Skript s{indexy, 5};
        QList<int> rozsahy;
        QCOMPARE(vyber_jmeno_pocitace(clovek, [&](int n) { rozsahy << n; return s.dalsi(); }), pocitac);
        QCOMPARE(s.tazeno, tazeno);
        // Each draw must ask for the range of all 12 names, redraws included; the expected list is
        // `tazeno` copies of 12.
        QCOMPARE(rozsahy, QList<int>(tazeno, 12));
    }
};

// The guiless main creates no GUI application, so the tests run without a display. The moc file is
// included below because the `Q_OBJECT` class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestAi)
#include "test_ai.moc"
