// What the board draws over its picture: the stones of a move turning one after another,
// the legal moves marked, and the flash of a click where no move can be made.

#include "flow/stav.h"
#include "prostredi.h"
#include "ui/animace.h"

#include <QTest>

namespace {
const QColor nebeska(166, 202, 240), namornicka(0, 0, 128), cervena(255, 0, 0);

QPoint stred(QPoint b) { return {(b.x() - 1) * 70 + 35, (b.y() - 1) * 70 + 35}; }
bool svetly(const QImage& obraz, QPoint bod) { return obraz.pixelColor(bod).lightness() > 180; }
bool tmavy(const QImage& obraz, QPoint bod) { return obraz.pixelColor(bod).lightness() < 100; }

// Black's D1 turns D4, D3 and D2 (in that order: from the bracketing D5 back); both have moves at F8..G8 after it.
const std::array<const char*, 8> sloupec = {"........", "...W....", "...W....", "...W....",
                                            "...B....", "........", "........", ".....BW."};

// A two-player game with the position set and the animation's clock in the test's hands.
struct Hra {
    std::unique_ptr<TMain> main;
    qint64 cas = 0;
    explicit Hra(Prostredi& p, int delka)
    {
        main = p.okno();
        main->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        rozestav(*main, sloupec);
        main->animace->nastav_delku(delka);
        main->animace->hodiny = [this] { return cas; };
    }
    QImage obraz() const { return main->Image1->grab().toImage(); }
};
} // namespace

class TestAnimace : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stones_turn_one_after_another()
    {
        Prostredi p({1024, 768});
        Hra h(p, 300);
        QCOMPARE(h.main->Image1->devicePixelRatioF(), 1.0);
        klikni(*h.main, 4, 1);
        // The game has the move at once; only the drawing waits.
        QCOMPARE(pole[4][2], CERNY);
        QCOMPARE(pole[4][4], CERNY);
        QCOMPARE(hrac, BILY);
        QVERIFY(h.main->animace->bezi());

        // Three stones, each turning in 150 ms, starting 0, 75 and 150 ms in.
        h.cas = 0;
        QImage o = h.obraz();
        for (int y = 2; y <= 4; ++y)
            QVERIFY2(svetly(o, stred({4, y})), qPrintable(QString::number(y)));

        h.cas = 100;
        o = h.obraz();
        // D4 past its edge: narrow and black, the sky blue where its rim was.
        QVERIFY(tmavy(o, stred({4, 4})));
        QCOMPARE(o.pixelColor(stred({4, 4}) - QPoint(25, 0)), nebeska);
        // D3 narrowing, still white; D2 not begun, whole and white.
        QVERIFY(svetly(o, stred({4, 3})));
        QCOMPARE(o.pixelColor(stred({4, 3}) - QPoint(25, 0)), nebeska);
        QVERIFY(svetly(o, stred({4, 2}) - QPoint(25, 0)));
        // The cells' lines stay through the turning.
        QCOMPARE(o.pixelColor(stred({4, 3}) - QPoint(35, 0)), namornicka);
        QCOMPARE(o.pixelColor(stred({4, 3}) - QPoint(0, 35)), namornicka);

        // Once the time is up the frames stop and the picture is the move's: the same as
        // with the animation off.
        h.cas = 300;
        QTRY_VERIFY_WITH_TIMEOUT(!h.main->animace->bezi(), 2000);
        const QImage konec = h.obraz();
        h.main->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        rozestav(*h.main, sloupec);
        h.main->animace->nastav_delku(0);
        klikni(*h.main, 4, 1);
        QVERIFY(!h.main->animace->bezi());
        QCOMPARE(h.obraz(), konec);
    }

    void a_take_back_during_the_turning_ends_it()
    {
        Prostredi p({1024, 768});
        auto main = p.okno();
        main->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        main->animace->nastav_delku(600);
        main->animace->hodiny = [] { return qint64(100); };
        const QList<Bunka> pred = deska_ted();
        const QPoint tah = *prvni_tah();
        klikni(*main, tah.x(), tah.y());
        QVERIFY(main->animace->bezi());
        main->vrat_tah();
        QVERIFY(!main->animace->bezi());
        QCOMPARE(deska_ted(), pred);
        const QImage o = main->Image1->grab().toImage();
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) {
                const QPoint s = stred({x, y}) - QPoint(25, 0);
                if (pole[x][y] == PRAZDNO)
                    QCOMPARE(o.pixelColor(s), nebeska);
                else
                    QVERIFY(pole[x][y] == CERNY ? tmavy(o, s) : svetly(o, s));
            }
    }

    void a_new_move_finishes_the_last_ones_turning()
    {
        Prostredi p({1024, 768});
        auto main = p.okno();
        main->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        qint64 cas = 10;
        main->animace->nastav_delku(300);
        main->animace->hodiny = [&] { return cas; };
        // Black's D3 turns D4; white's E3 answers (turning E4) before D4 has turned.
        klikni(*main, 4, 3);
        QVERIFY(main->animace->bezi());
        const QList<Bunka> po_prvnim = deska_ted();
        QVERIFY(spravny_tah(5, 3, BILY));
        klikni(*main, 5, 3);
        QCOMPARE(pole[4][4], CERNY);
        cas = 0;
        const QImage o = main->Image1->grab().toImage();
        // Every stone but those white's move turned is drawn as it stands.
        const QList<Bunka> ted = deska_ted();
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) {
                const Bunka b = ted[(x - 1) * 8 + y - 1];
                if (b == PRAZDNO || b != po_prvnim[(x - 1) * 8 + y - 1])
                    continue;
                QVERIFY(b == CERNY ? tmavy(o, stred({x, y})) : svetly(o, stred({x, y})));
            }
    }

    void legal_moves_marked_only_when_asked()
    {
        Prostredi p({1024, 768});
        auto main = p.okno();
        main->volby_.znacky = true;
        main->start_proti_pc();
        const auto znaceno = [&](QPoint b) {
            const QImage o = main->Image1->grab(znacka_tahu(b)).toImage();
            for (int x = 0; x < o.width(); ++x)
                for (int y = 0; y < o.height(); ++y)
                    if (o.pixelColor(x, y) == namornicka)
                        return true;
            return false;
        };
        const auto kontroluj = [&](bool zapnuto) {
            for (int x = 1; x <= 8; ++x)
                for (int y = 1; y <= 8; ++y)
                    if (pole[x][y] == PRAZDNO)
                        QVERIFY2(znaceno({x, y}) == (zapnuto && spravny_tah(x, y, hrac)),
                                 qPrintable(nazev_pole(x, y)));
        };
        kontroluj(true);
        QCOMPARE(main->znacene_tahy().size(), 4);
        // While the computer thinks there is nothing for the player to choose.
        const QPoint tah = *prvni_tah();
        klikni(*main, tah.x(), tah.y());
        QCOMPARE(hrac, BILY);
        kontroluj(false);
        main->Timer3Timer();
        QCOMPARE(hrac, CERNY);
        kontroluj(true);
        main->volby_.znacky = false;
        main->Image1->update();
        kontroluj(false);
    }

    // With the marks on, the mouse lights the legal square it is over, inside the cell's
    // lines; nothing lights on another square, off the board, with the marks off, or on the
    // computer's turn.
    void the_legal_square_under_the_mouse_is_lit()
    {
        Prostredi p({1920, 1080});
        auto main = otevri(p);
        main->volby_.znacky = true;
        main->start_proti_pc();
        const auto mys = [&](QPoint b) { QTest::mouseMove(main->Image1, stred(b)); };
        const auto pryc = [&] { QTest::mouseMove(main->Panel3, {10, 10}); };
        // The empty cells whose pixels inside the lines are not the board's sky blue.
        const auto osvetlene = [&] {
            const QImage o = main->Image1->grab().toImage();
            QList<QPoint> bunky;
            for (int x = 1; x <= 8; ++x)
                for (int y = 1; y <= 8; ++y) {
                    const QPoint roh = misto_bunky({x, y}).topLeft();
                    if (pole[x][y] == PRAZDNO && o.pixelColor(roh + QPoint(10, 10)) != nebeska) {
                        bunky << QPoint(x, y);
                        // The whole cell up to its neighbours' lines, its own lines kept.
                        for (QPoint bod : {QPoint(1, 1), QPoint(69, 69), QPoint(1, 69), QPoint(69, 1)})
                            if (o.pixelColor(roh + bod) != o.pixelColor(roh + QPoint(10, 10)))
                                bunky << QPoint(-1, -1);
                        if (o.pixelColor(roh + QPoint(0, 35)) != namornicka ||
                            o.pixelColor(roh + QPoint(35, 0)) != namornicka)
                            bunky << QPoint(-2, -2);
                    }
                }
            return bunky;
        };
        QCOMPARE(osvetlene(), QList<QPoint>());
        const QPoint d3(4, 3);
        QVERIFY(spravny_tah(4, 3, CERNY));
        mys(d3);
        QTRY_COMPARE(osvetlene(), QList<QPoint>{d3});
        QVERIFY(main->Image1->grab().toImage().pixelColor(stred(d3) - QPoint(20, 20)).lightness() > nebeska.lightness());
        // The ring of the mark stays on it.
        QCOMPARE(main->Image1->grab().toImage().pixelColor(znacka_tahu(d3).topLeft() + QPoint(7, 1)), namornicka);
        // An illegal empty square, an occupied one, off the board: none.
        for (QPoint b : {QPoint(1, 1), QPoint(4, 4)}) {
            mys(b);
            QTRY_COMPARE(osvetlene(), QList<QPoint>());
        }
        mys(d3);
        QTRY_COMPARE(osvetlene(), QList<QPoint>{d3});
        pryc();
        QTRY_COMPARE(osvetlene(), QList<QPoint>());
        // The board switched off under the help (F1 with the mouse where the help leaves the
        // board uncovered) takes no click, and lights again when the help closes.
        mys(d3);
        QTRY_COMPARE(osvetlene(), QList<QPoint>{d3});
        main->zobraz_help();
        QVERIFY(!main->help->geometry().contains(main->Image1->mapTo(main.get(), stred(d3))));
        QTRY_COMPARE(osvetlene(), QList<QPoint>());
        main->SpeedButton8Click();
        QTRY_COMPARE(osvetlene(), QList<QPoint>{d3});
        pryc();
        // The marks switched off take the light with them.
        main->volby_.znacky = false;
        mys(d3);
        QTRY_VERIFY(main->bunka_pod_mysi() == d3);
        QCOMPARE(osvetlene(), QList<QPoint>());
        main->volby_.znacky = true;
        main->Image1->update();
        QTRY_COMPARE(osvetlene(), QList<QPoint>{d3});
        // The computer's turn: its legal squares are no clicks of the player.
        klikni(*main, 4, 3);
        QCOMPARE(hrac, BILY);
        const QPoint bily = *prvni_tah();
        mys(bily);
        QTRY_VERIFY(main->bunka_pod_mysi() == bily);
        QCOMPARE(osvetlene(), QList<QPoint>());
        main->Timer3Timer();
        QCOMPARE(hrac, CERNY);
        const QPoint cerny = *prvni_tah();
        mys(cerny);
        QTRY_COMPARE(osvetlene(), QList<QPoint>{cerny});
        // The game left for the new-game screen with the mouse still there, and a new game:
        // no light until the mouse comes back.
        main->opust_hru();
        main->start_proti_pc();
        QCOMPARE(main->bunka_pod_mysi(), QPoint());
        QCOMPARE(osvetlene(), QList<QPoint>());
    }

    void a_click_where_no_move_can_be_made_flashes_the_square()
    {
        Prostredi p({1024, 768});
        auto main = p.okno();
        main->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        const QList<Bunka> pred = deska_ted();
        const auto cervene = [&](QPoint b) {
            return main->Image1->grab().toImage().pixelColor(misto_bunky(b).topLeft() + QPoint(2, 35)) == cervena;
        };
        QVERIFY(!cervene({1, 1}));
        for (const QPoint b : {QPoint(1, 1), QPoint(4, 4)}) {   // an empty square, an occupied one
            klikni(*main, b.x(), b.y());
            QVERIFY(cervene(b));
            QCOMPARE(deska_ted(), pred);
            QCOMPARE(hrac, CERNY);
        }
        QVERIFY(!cervene({1, 1}));   // one flash at a time
        QVERIFY(p.zvuky.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!cervene({4, 4}), 3000);
        // A legal move makes no flash.
        const QPoint tah = *prvni_tah();
        klikni(*main, tah.x(), tah.y());
        QVERIFY(!main->animace->blika());
        QCOMPARE(p.zvuky.size(), 1);
    }
};

QTEST_MAIN(TestAnimace)
#include "test_animace.moc"
