/*
 * Checks that Othello games survive being written and read back, both as a bare transcript of
 * squares and as GGF, and that damaged records are refused. Games are lists of squares 0..63, with
 * motor::PAS for a pass. They are played out on the rules module's board, turned into text by the
 * writers and parsed again by the readers. A reader returns nothing on success; otherwise it
 * returns a Chyba with the move number, the character position and a message. The transcript
 * leaves passes out and its reader has to work them out again, while GGF writes them as [pa].
 */
#include <QtTest>

#include <bit>
#include <string>
#include <vector>

#include "ai/motor/deska.h"
#include "ai/motor/zapis.h"
#include "rules/pravidla.h"

using zapis::Chyba;
using zapis::Partie;

// Makes std::string known to Qt's meta-type system, through which addColumn and QFETCH pass the
// values of the data tables.
Q_DECLARE_METATYPE(std::string)

namespace {

// A whole game by the game's own rules module (not the engine's bitboards the records use):
// from the start, each side playing the first legal move in the order given by `klic`, a pass
// when it has none, until neither has a move. Returns the squares 0..63 and motor::PAS.
std::vector<int> odehraj(int klic, int nejvic = 200)
{
    // The board pole is global to the rules module, so it is reset on each call. Without this a
    // game would continue from the last position of the one before.
    inicializuj_pole();
    std::vector<int> tahy;
    Bunka na_tahu = CERNY;
    int pasy = 0;
    while (pasy < 2 && int(tahy.size()) < nejvic) {
        int zahrano = -1;
        for (int k = 0; k < 64 && zahrano < 0; ++k) {
            // An odd klic shares no factor with 64, so k = 0..63 reaches every square exactly
            // once; an even one would skip squares and could report a pass where a move exists.
            // With klic 7 the order starts 3, 10, 17.
            const int i = (k * klic + klic / 2) % 64;
            // Squares count from 0 by rows, while the rules' board counts columns and rows from 1:
            // 37 gives x = 6, y = 5, which is f5.
            const int x = i % 8 + 1, y = i / 8 + 1;
            if (spravny_tah(x, y, na_tahu)) {
                otoc_kameny(x, y, na_tahu);
                pole[x][y] = na_tahu;
                zahrano = i;
            }
        }
        // Only passes in a row count towards the end, as any move sets the counter back to 0. The
        // turn changes after a pass too.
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

// Takes its own copy, so the caller's game keeps its passes.
std::vector<int> bez_pasu(std::vector<int> t)
{
    std::erase(t, motor::PAS);
    return t;
}

} // namespace

// The tests share no members. What carries over between them is the rules module's board, which
// odehraj resets.
class TestZapis : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Games of the game's own rules, written as a transcript and read back: the same moves,
    // the forced passes put back where they were.
    void prepis_tam_a_zpet()
    {
        int s_pasem = 0;
        // All the keys are odd, as odehraj needs to try every square.
        for (const int klic : {1, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61}) {
            const std::vector<int> hra = odehraj(klic);
            s_pasem += std::count(hra.begin(), hra.end(), motor::PAS) > 0;
            const std::string text = zapis::prepis(hra);
            // Two characters for each stone played and none for a pass.
            QCOMPARE(text.size(), 2 * bez_pasu(hra).size());
            std::vector<int> precteno;
            const std::optional<Chyba> ch = zapis::precti_prepis(text, precteno);
            QVERIFY2(!ch, ch ? ch->zprava.c_str() : "");
            QCOMPARE(precteno, hra);
        }
        // Guards the test itself: if none of the games had a pass, the loop would succeed without
        // ever checking that passes are put back.
        QVERIFY(s_pasem > 0);
    }

    void prepis_zname_hodnoty()
    {
        // Squares are row times 8 plus column: 37 = 4 * 8 + 5 is f5 and 43 = 5 * 8 + 3 is d6. The
        // pass here is not a forced one, since white can play d3. It vanishes from the text, and
        // the reader below does not bring it back.
        QCOMPARE(zapis::prepis({37, 43, 18, motor::PAS, 19}), std::string("f5d6c3d3"));
        std::vector<int> t;
        // Letter case, spaces and line breaks between moves make no difference to the reader.
        QVERIFY(!zapis::precti_prepis(" F5 d6\r\nC3d3\n", t));
        QCOMPARE(t, (std::vector<int>{37, 43, 18, 19}));
    }

    void prepis_chyby_data()
    {
        // cislo is the number of the offending move from 1, or 0 when no single move is to blame.
        // znak is where the trouble starts, also from 1 and with spaces counted: in "f5 i4" the
        // bad move begins at 4.
        QTest::addColumn<std::string>("text");
        QTest::addColumn<int>("cislo");
        QTest::addColumn<std::string>("tah");
        QTest::addColumn<int>("znak");
        QTest::addColumn<QString>("zprava");
        QTest::newRow("mimo desku") << std::string("f5d6c9") << 3 << std::string("c9") << 5
                                    << QStringLiteral("Tah 3 (c9) není pole desky.");
        QTest::newRow("sloupec i") << std::string("f5 i4") << 2 << std::string("i4") << 4
                                   << QStringLiteral("Tah 2 (i4) není pole desky.");
        // All the digits after the letter belong to the move. Otherwise "a10" would be reported as
        // a1 followed by a stray 0.
        QTest::newRow("a10") << std::string("f5a10") << 2 << std::string("a10") << 3
                             << QStringLiteral("Tah 2 (a10) není pole desky.");
        QTest::newRow("obsazene") << std::string("f5d6f5") << 3 << std::string("f5") << 5
                                  << QStringLiteral("Tah 3 (f5) není možný: pole je obsazené.");
        QTest::newRow("neplatny") << std::string("f5a1") << 2 << std::string("a1") << 3
                                  << QStringLiteral("Tah 2 (a1) není platný: neotočí žádný kámen.");
        // The text is in upper case but the error names the move in lower case.
        QTest::newRow("prvni") << std::string("D6") << 1 << std::string("d6") << 1
                               << QStringLiteral("Tah 1 (d6) není platný");
        QTest::newRow("pomlcky") << std::string("f5-d6") << 2 << std::string("-d") << 3
                                 << QStringLiteral("Místo 2. tahu stojí „-d“ (3. znak zápisu)");
        QTest::newRow("pismeno na konci") << std::string("f5d6c") << 3 << std::string("c") << 5
                                          << QStringLiteral("Místo 3. tahu stojí „c“");
        // "č" takes two bytes in UTF-8. The message must quote the whole letter, not half of it,
        // which would be invalid text.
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
        // Filled beforehand so that the last check can show that a refused transcript leaves the
        // caller's list alone, even when its first moves were good.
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
        // Passes are not in the text, so they do not count: after n stones played, the extra move
        // is number n + 1.
        QCOMPARE(ch->cislo_tahu, int(bez_pasu(hra).size()) + 1);
        QVERIFY2(ch->zprava.find("hra už skončila") != std::string::npos, ch->zprava.c_str());
    }

    void ggf_tam_a_zpet()
    {
        int s_pasem = 0;
        for (const int klic : {1, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61}) {
            Partie p;
            p.cerny = "Eva Černá";
            // A "]" ends a GGF value and a backslash escapes, so this name comes back whole only
            // if the writer escapes both and the reader undoes it. The accented letters check that
            // bytes beyond ASCII pass through.
            p.bily = "Žluťoučký kůň [u] \\ konec";
            p.tahy = odehraj(klic);
            // The same result is set for every game, so it has to be carried through the text and
            // not counted again from the final board.
            p.vysledek = -12;
            p.misto = "Tavrela";
            p.datum = "2027-01-04 13:30:00";
            p.cas = "05:00";
            const std::string text = zapis::ggf(p);
            QVERIFY(text.starts_with("(;GM[Othello]PC[Tavrela]DT[2027-01-04 13:30:00]PB[Eva Černá]"));
            // Row by row from a1, "*" is black, "O" white and "-" empty: 27 dashes put the first
            // "O" on square 27, which is d4. The last "*" says that black moves first.
            QVERIFY(text.find("TY[8]BO[8 ---------------------------O*------*O--------------------------- *]B[")
                    != std::string::npos);
            QVERIFY(text.ends_with(";)"));
            Partie zpet;
            const std::optional<Chyba> ch = zapis::precti_ggf(text, zpet);
            QVERIFY2(!ch, ch ? ch->zprava.c_str() : "");
            QVERIFY(zpet == p);
            s_pasem += text.find("[pa]") != std::string::npos;
        }
        QVERIFY(s_pasem > 0);
    }

    // What other programs write: properties in another order, unknown ones, upper case, values
    // and times after the move, a flag after the result, a forced pass left out.
    void ggf_cizi()
    {
        // f5 d6 c3 d3 c4 f4 f6 f3 e6 e7 … is no passing game; a pass is planted by a game of the
        // rules that has one.
        std::vector<int> hra;
        // Takes the first game that contains a pass; the check after the loop fails if none of the
        // keys gives one.
        for (const int klic : {1, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61}) {
            hra = odehraj(klic);
            if (std::count(hra.begin(), hra.end(), motor::PAS) > 0)
                break;
        }
        QVERIFY(std::count(hra.begin(), hra.end(), motor::PAS) > 0);
        std::string tahy;
        bool cerny = true;
        for (const int t : hra) {
            if (t != motor::PAS) {
                std::string jak = zapis::nazev_pole(t);
                jak[0] = char(jak[0] - 'a' + 'A');
                tahy += std::string(cerny ? "B[" : "W[") + jak + "/1.50/0.2]\n";
            }
            // The turn changes on a pass as well, although nothing is written for it. The text
            // then has two moves of the same colour in a row, from which the reader must infer the
            // missing pass.
            cerny = !cerny;
        }
        // Starts with a UTF-8 byte order mark and blanks, has a space before a bracket and spaces
        // between the board's rows, and ends with a second game that must not affect the first.
        // The backslash in PB keeps the "]" inside the name.
        const std::string text = "\xEF\xBB\xBF  (;GM[othello]PW[Kůň]RB[1800.5]TY[8r]PB[a\\]b]RE[+64.00:r]XX[]"
                                 "BO [8 -------- -------- -------- ---O*--- ---*O--- -------- -------- -------- *]\n"
                                 + tahy + ";)(;GM[Othello]PB[další];)";
        Partie p;
        const std::optional<Chyba> ch = zapis::precti_ggf(text, p);
        QVERIFY2(!ch, ch ? ch->zprava.c_str() : "");
        QCOMPARE(p.tahy, hra);
        QCOMPARE(p.cerny, std::string("a]b"));
        QCOMPARE(p.bily, std::string("Kůň"));
        QCOMPARE(p.vysledek, std::optional<int>(64));
        // The BO given here is the standard position, so it is not stored as a special start.
        QVERIFY(!p.zacatek);
        QVERIFY(p.misto.empty());

        // A flag after the colon, blanks and a zero fraction are dropped. "+99" lies outside
        // -64..64 and counts as no result, like "?" or "x", but the game is still read. As p is
        // reused, "?" following -64 also shows that an old result is cleared.
        for (const auto& [re, cislo] : std::vector<std::pair<std::string, std::optional<int>>>{
                 {"-4", -4}, {"0", 0}, {"+12.000", 12}, {" -64.00:t ", -64}, {"?", std::nullopt}, {"", std::nullopt},
                 {"+99", std::nullopt}, {"x", std::nullopt}}) {
            QVERIFY(!zapis::precti_ggf("(;RE[" + re + "]B[f5];)", p));
            QCOMPARE(p.vysledek, cislo);
            QCOMPARE(p.tahy, std::vector<int>{37});
        }
    }

    // A game that ended before the board was full (neither side has a move), and one stopped in
    // the middle (a resignation): both come back as they were, the result as written.
    void ggf_konec_pred_plnou_deskou()
    {
        Partie cela;
        cela.tahy = {19, 18, 17, 11, 4, 43, 51, 20, 29}; // d3c3b3d2e1d6d7e3f4: black has every stone
        zapis::Hra h;
        for (const int tah : cela.tahy)
            QCOMPARE(h.zahraj(tah), zapis::Hra::Tah::zahran);
        QVERIFY(h.skoncila());
        cela.vysledek = h.skore_cerneho();
        // Only 13 stones are on the board, 4 from the start and 9 played, all black. The score is
        // 64 and not 13 because the empty squares go to the winner.
        QCOMPARE(*cela.vysledek, 64);
        Partie vzdana;
        vzdana.tahy = {37, 43, 18};
        // The position after three moves does not give -64, so the reader must keep the written
        // result and accept a game that stops while moves remain.
        vzdana.vysledek = -64;
        for (const Partie& p : {cela, vzdana}) {
            Partie zpet;
            QVERIFY(!zapis::precti_ggf(zapis::ggf(p), zpet));
            QVERIFY(zpet.tahy == p.tahy);
            QCOMPARE(zpet.vysledek, p.vysledek);
            std::vector<int> z_prepisu;
            QVERIFY(!zapis::precti_prepis(zapis::prepis(p.tahy), z_prepisu));
            QVERIFY(z_prepisu == p.tahy);
        }
    }

    // Another start: written as BO and read back when asked for, refused otherwise.
    void ggf_jiny_zacatek()
    {
        Partie p;
        zapis::Zacatek z;
        // Bit n stands for square n: black on a1 and white on b1, written as "*O" at the start of
        // BO. Playing c1 (2) encloses b1.
        z.cerne = motor::bit(0);
        z.bile = motor::bit(1);
        z.cerny_na_tahu = false;
        p.zacatek = z;
        p.tahy = {motor::PAS, 2};   // white cannot move: it passes, then black takes b1 from c1
        p.cerny = "X";
        Partie zpet;
        // The last argument allows a start other than the standard one. The call without it below
        // refuses the same kind of record.
        std::optional<Chyba> ch = zapis::precti_ggf(zapis::ggf(p), zpet, true);
        QVERIFY2(!ch, ch ? ch->zprava.c_str() : "");
        // p had no place when it was written, and the writer then fills in "Tavrela". The expected
        // game must have it too before the two are compared.
        p.misto = "Tavrela";
        QVERIFY(zpet == p);
        QVERIFY(zapis::ggf(p).find("BO[8 *O-------") != std::string::npos);
        QVERIFY(zapis::ggf(p).find(" O]W[pa]B[c1];)") != std::string::npos);
        ch = zapis::precti_ggf(zapis::ggf(p), zpet);
        QVERIFY(ch);
        QVERIFY2(ch->zprava.find("základního postavení") != std::string::npos, ch->zprava.c_str());
    }

    // Damaged records are refused with a message, the game given in left alone, and nothing
    // read past the end of the text.
    void ggf_poskozene_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<int>("cislo");
        QTest::addColumn<QString>("zprava");
        const std::string dobry = "(;GM[Othello]PB[Eva]PW[Jan]RE[?]TY[8]BO[8 ---------------------------O*------*O"
                                  "--------------------------- *]B[f5]W[d6]B[c3];)";
        // Cuts the good record at points inside the opening, names, board and moves. The guard
        // skips lengths that reach its last character or go beyond it, so each row really is
        // incomplete.
        for (std::size_t n : {0, 1, 2, 5, 12, 40, 60, 100, 140, 150, 151})
            if (n < dobry.size() - 1)
                QTest::newRow(qPrintable(QStringLiteral("zkraceny %1").arg(n))) << dobry.substr(0, n) << 0
                                                                                << QStringLiteral("GGF");
        QTest::newRow("prazdny") << std::string() << 0 << QStringLiteral("nezačíná „(;“");
        QTest::newRow("jen text") << std::string("f5d6c3") << 0 << QStringLiteral("nezačíná „(;“");
        QTest::newRow("bez ]") << std::string("(;PB[Eva;)") << 0 << QStringLiteral("vlastnost PB nemá konec");
        // The backslash is the last character, so the one it should escape does not exist. The
        // reader must stop there and report the unfinished value.
        QTest::newRow("lomitko na konci") << std::string("(;PB[Eva\\") << 0 << QStringLiteral("vlastnost PB nemá konec");
        QTest::newRow("dve [") << std::string("(;PB[Eva][x];)") << 0 << QStringLiteral("stojí „[“ místo vlastnosti");
        QTest::newRow("vnorena") << std::string("(;PB[Eva](;B[f5];);)") << 0 << QStringLiteral("stojí „(“");
        QTest::newRow("bez hodnoty") << std::string("(;PB;)") << 0 << QStringLiteral("stojí „;“ místo vlastnosti");
        QTest::newRow("bez konce") << std::string("(;PB[Eva]B[f5]") << 0 << QStringLiteral("chybí jeho konec");
        QTest::newRow("sachy") << std::string("(;GM[Chess];)") << 0 << QStringLiteral("není partie Othella");
        QTest::newRow("deska 10") << std::string("(;TY[10];)") << 0 << QStringLiteral("8 × 8");
        QTest::newRow("BO kratka") << std::string("(;BO[8 ---O* *];)") << 0 << QStringLiteral("poškozenou výchozí");
        QTest::newRow("BO 6") << std::string("(;BO[6 ------------------------------------ *];)") << 0
                              << QStringLiteral("poškozenou výchozí");
        QTest::newRow("neplatny tah") << std::string("(;B[f5]W[d6]B[a1];)") << 3
                                      << QStringLiteral("Tah 3 (a1) není platný");
        QTest::newRow("mimo desku") << std::string("(;B[f5]W[z9];)") << 2 << QStringLiteral("Tah 2 (z9) není pole");
        // After f5 white has a move, so a second black move cannot mean a forced pass left out, as
        // it does in ggf_cizi; it is an error.
        QTest::newRow("spatna barva") << std::string("(;B[f5]B[d6];)") << 2
                                      << QStringLiteral("Tah 2 (d6) není možný: na tahu je bílý.");
        // A written pass is accepted only when the side has no move, and it counts as a move in
        // the numbering.
        QTest::newRow("zbytecny pas") << std::string("(;B[pa];)") << 1 << QStringLiteral("pasovat nesmí");
        // Millions of characters without a closing bracket must end in the ordinary error.
        QTest::newRow("obrovsky") << "(;PB[" + std::string(3'000'000, 'x') << 0
                                  << QStringLiteral("vlastnost PB nemá konec");
        std::string tahy = "(;";
        for (int i = 0; i < 100000; ++i)
            tahy += "B[f5]";
        QTest::newRow("mnoho tahu") << tahy + ";)" << 2 << QStringLiteral("Tah 2 (f5) není možný: na tahu je bílý.");
        // A reader that called itself for each bracket could run out of stack here. The text is
        // refused at its start, because "((" is not "(;".
        QTest::newRow("samé závorky") << std::string(100000, '(') << 0 << QStringLiteral("nezačíná");
        QTest::newRow("samé [") << "(;B" + std::string(100000, '[') << 0 << QStringLiteral("vlastnost B nemá konec");
    }
    void ggf_poskozene()
    {
        QFETCH(std::string, text);
        QFETCH(int, cislo);
        QFETCH(QString, zprava);
        Partie p;
        p.cerny = "beze změny";
        // Other starts are allowed here, so no row can be refused merely for having one.
        const std::optional<Chyba> ch = zapis::precti_ggf(text, p, true);
        QVERIFY(ch);
        QCOMPARE(ch->cislo_tahu, cislo);
        QVERIFY2(QString::fromStdString(ch->zprava).contains(zprava), ch->zprava.c_str());
        // Positions count from 1, and size + 1 means just past the end, where something missing
        // can be reported. For an empty text only 1 is possible.
        QVERIFY(ch->znak >= 1 && ch->znak <= text.size() + 1);
        QCOMPARE(p.cerny, std::string("beze změny"));
    }
};

// Nothing here draws, so the tests run with a QCoreApplication and need no display.
QTEST_GUILESS_MAIN(TestZapis)
#include "test_zapis.moc"
