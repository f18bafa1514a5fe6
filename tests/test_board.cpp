// The board view: its pixels, its labels and the mouse; and the player panel beside it.

#include "flow/stav.h"
#include "prostredi.h"

#include <QTest>

namespace {
const QColor nebeska(166, 202, 240), namornicka(0, 0, 128);

// Black can take H8 (bracketing G8 from F8) and A1 (bracketing B1 from C1).
const std::array<const char*, 8> rohy = {".WB.....", "........", "........", "........",
                                         "........", "........", "........", ".....BW."};

std::unique_ptr<TMain> hra(Prostredi& p)
{
    auto main = p.okno();
    main->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
    return main;
}
// How wide the drawn text of a label is, on the background it stands on: from the first to
// the last column with a pixel unlike its top left corner, which is background.
int sirka_textu(QWidget* w)
{
    const QImage obraz = w->parentWidget()->grab(w->geometry()).toImage();
    int prvni = -1, posledni = -1;
    for (int x = 0; x < obraz.width(); ++x)
        for (int y = 0; y < obraz.height(); ++y)
            if (obraz.pixel(x, y) != obraz.pixel(0, 0)) {
                if (prvni < 0)
                    prvni = x;
                posledni = x;
                break;
            }
    return prvni < 0 ? 0 : posledni - prvni + 1;
}
} // namespace

class TestBoard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void board_pixels_on_a_600_pixel_screen()
    {
        Prostredi p({800, 600});
        auto main = hra(p);
        QCOMPARE(main->Image1->geometry(), QRect(19, 19, 561, 561));
        const QImage obraz = main->Image1->grab().toImage();
        QCOMPARE(obraz.size(), QSize(561, 561));
        QCOMPARE(main->Image1->devicePixelRatioF(), 1.0);
        for (int i = 0; i <= 8; ++i) {
            QCOMPARE(obraz.pixelColor(70 * i, 33), namornicka);   // vertical lines
            QCOMPARE(obraz.pixelColor(33, 70 * i), namornicka);   // horizontal lines
        }
        QCOMPARE(obraz.pixelColor(560, 560), namornicka);
        // The frame is one pixel wide: the last pixels of the H column and the 8th row are the cells'.
        QCOMPARE(obraz.pixelColor(559, 35), nebeska);
        QCOMPARE(obraz.pixelColor(35, 559), nebeska);
        QCOMPARE(obraz.pixelColor(559, 559), nebeska);
        QCOMPARE(obraz.pixelColor(35, 35), nebeska);
        QCOMPARE(obraz.pixelColor(69, 69), nebeska);
        QCOMPARE(obraz.pixelColor(71, 71), nebeska);
        // D4 white, E4 black; their top and left lines show through the stone's margin.
        QVERIFY(obraz.pixelColor(3 * 70 + 35, 3 * 70 + 35).lightness() > 180);
        QVERIFY(obraz.pixelColor(4 * 70 + 35, 3 * 70 + 35).lightness() < 100);
        QCOMPARE(obraz.pixelColor(3 * 70 + 35, 3 * 70), namornicka);
        QCOMPARE(obraz.pixelColor(3 * 70, 3 * 70 + 35), namornicka);
        QCOMPARE(obraz.pixelColor(3 * 70 + 1, 3 * 70 + 1), nebeska);

        // On screen the board stands on the black board screen.
        const QImage deska = main->deska->grab().toImage();
        QCOMPARE(deska.pixelColor(19, 19), namornicka);
        QCOMPARE(deska.pixelColor(579, 579), namornicka);
        QCOMPARE(deska.pixelColor(18, 300), QColor(Qt::black));
        QCOMPARE(deska.pixelColor(580, 300), QColor(Qt::black));
    }

    void coordinate_labels()
    {
        Prostredi p({800, 600});
        auto main = hra(p);
        for (int n = 1; n <= 8; ++n) {
            QLabel* pismeno = main->souradnice[2 * (n - 1)];
            QLabel* cislo = main->souradnice[2 * (n - 1) + 1];
            QCOMPARE(pismeno->text(), QString(QChar(u'A' + n - 1)));
            QCOMPARE(pismeno->geometry(), QRect(19 + (n - 1) * 70, 2, 70, 17));
            QCOMPARE(cislo->text(), QString::number(n));
            QCOMPARE(cislo->geometry(), QRect(4, 19 + (n - 1) * 70, 10, 70));
            QVERIFY(pismeno->isVisible() && cislo->isVisible());
            QVERIFY(pismeno->font().bold());
        }
    }

    void a_stone_replaces_the_old_one_cleanly()
    {
        Prostredi p;
        auto main = hra(p);
        main->vykresli_kamen(1, 1, CERNY);
        main->vykresli_kamen(1, 1, BILY);
        main->vykresli_kamen(2, 1, BILY);
        QCOMPARE(main->Image1->grab().toImage().copy(0, 0, 70, 70), main->Image1->grab().toImage().copy(70, 0, 70, 70));
        // Drawing "empty" only renews the lines: the stone stays.
        main->vykresli_kamen(1, 1, PRAZDNO);
        QVERIFY(main->Image1->grab().toImage().pixelColor(35, 35).lightness() > 180);
        main->zobraz_pole();
        QCOMPARE(main->Image1->grab().toImage().pixelColor(35, 35), nebeska);
    }

    void click_position_to_square_data()
    {
        QTest::addColumn<QPoint>("bod");
        QTest::addColumn<QPoint>("ctverec");
        QTest::newRow("closing corner 560, 560") << QPoint(560, 560) << QPoint(8, 8);
        QTest::newRow("last pixels of H8") << QPoint(559, 559) << QPoint(8, 8);
        QTest::newRow("inner grid line 70 belongs right/below") << QPoint(70, 0) << QPoint(2, 1);
        QTest::newRow("A1 top-left pixel") << QPoint(0, 0) << QPoint(1, 1);
    }
    void click_position_to_square()
    {
        QFETCH(QPoint, bod);
        QFETCH(QPoint, ctverec);
        Prostredi p;
        auto main = hra(p);
        rozestav(*main, ctverec != QPoint(2, 1) ? rohy : std::array<const char*, 8>{"..WB....", "........", "........", "........", "........", "........", "........", "........"});
        const int pred = main->ListBox1->count();
        // Straight to the handler: QTest would take the point (0, 0) for the widget's centre.
        main->Image1MouseDown(Qt::LeftButton, bod.x(), bod.y());
        QCOMPARE(main->ListBox1->count(), pred + 1);
        QCOMPARE(pole[ctverec.x()][ctverec.y()], CERNY);
    }

    void clicks_that_do_nothing()
    {
        Prostredi p;
        auto main = hra(p);
        klikni(*main, 3, 4, Qt::RightButton);
        klikni(*main, 3, 4, Qt::MiddleButton);
        klikni(*main, 4, 4);   // occupied
        klikni(*main, 1, 1);   // brackets nothing
        QCOMPARE(main->ListBox1->count(), 0);
        QCOMPARE(pocet_kamenu(PRAZDNO), 60);
        QVERIFY(p.zpravy.isEmpty());
        QVERIFY(p.zvuky.isEmpty());
        konec = true;
        klikni(*main, 3, 4);
        QCOMPARE(pole[3][4], PRAZDNO);
    }

    void who_may_click_data()
    {
        QTest::addColumn<std::uint8_t>("typ");
        QTest::addColumn<int>("na_tahu");
        QTest::addColumn<bool>("spojeno");
        QTest::addColumn<bool>("prijato");
        QTest::newRow("computer game, black") << proti_pc << 0 << false << true;
        QTest::newRow("computer game, white (the delay)") << proti_pc << 1 << false << false;
        QTest::newRow("two players, white") << lokalni << 1 << false << true;
        QTest::newRow("server, black") << sit_server << 0 << true << true;
        QTest::newRow("server, black, not connected") << sit_server << 0 << false << false;
        QTest::newRow("server, white") << sit_server << 1 << true << false;
        QTest::newRow("client, white") << sit_klient << 1 << true << true;
        QTest::newRow("client, white, not connected") << sit_klient << 1 << false << false;
        QTest::newRow("client, black") << sit_klient << 0 << true << false;
        QTest::newRow("unknown mode") << std::uint8_t(7) << 0 << true << false;
    }
    void who_may_click()
    {
        QFETCH(std::uint8_t, typ);
        QFETCH(int, na_tahu);
        QFETCH(bool, spojeno);
        QFETCH(bool, prijato);
        Prostredi p;
        auto main = hra(p);
        typ_hry = typ;
        hrac = Bunka(na_tahu);
        pripojeno = spojeno;
        // C4 is legal for black, C5 for white, in the opening.
        const int radek = na_tahu == 0 ? 4 : 5;
        klikni(*main, 3, radek);
        main->Timer3->stop();
        pripojeno = false;
        QCOMPARE(pole[3][radek] != PRAZDNO, prijato);
    }

    void panel_beside_the_board()
    {
        Prostredi p({800, 600});
        auto main = hra(p);
        QCOMPARE(main->Panel3->geometry(), QRect(590, 19, 209, 561));
        QVERIFY(main->Panel3->isVisible());
        QCOMPARE(main->ListBox1->height(), 129);
        QVERIFY(main->GroupBox4->isHidden());
        QCOMPARE(main->SpeedButton9->text(), QStringLiteral("Vzdát tah"));
        QCOMPARE(main->SpeedButton10->text(), QStringLiteral("Menu"));
        QCOMPARE(main->SpeedButton9->geometry(), QRect(16, 456, 177, 41));
        QCOMPARE(main->SpeedButton10->geometry(), QRect(16, 504, 177, 41));
        QCOMPARE(main->Label22->text(), QStringLiteral("Historie tahů:"));

        typ_hry = proti_pc;
        radit = true;
        main->zobraz_panel();
        QCOMPARE(main->ListBox1->height(), 56);
        QVERIFY(main->GroupBox4->isVisible());
        radit = false;
        main->zobraz_panel();
        QCOMPARE(main->ListBox1->height(), 129);
        QVERIFY(main->GroupBox4->isHidden());
    }

    void the_box_of_the_player_on_turn_is_lit()
    {
        Prostredi p;
        auto main = hra(p);
        for (int tah = 0; tah < 3; ++tah) {
            const bool cerny = hrac == 0;
            QCOMPARE(main->Panel1->barva(), cerny ? nebeska : namornicka);
            QCOMPARE(main->Panel2->barva(), cerny ? namornicka : nebeska);
            QCOMPARE(main->Panel1->vnejsi(), cerny ? Bevel::vmackly : Bevel::vystouply);
            QCOMPARE(main->Panel2->vnejsi(), cerny ? Bevel::vystouply : Bevel::vmackly);
            QCOMPARE(main->Label18->palette().color(QPalette::WindowText), cerny ? QColor(Qt::black) : QColor(Qt::white));
            QCOMPARE(main->Label21->palette().color(QPalette::WindowText), cerny ? QColor(Qt::white) : QColor(Qt::black));
            QCOMPARE(main->Label23->text(), QStringLiteral("Na tahu je ") + jmena[hrac]);
            QCOMPARE(main->Label18->text(), QStringLiteral("Alena"));
            QCOMPARE(main->Label19->text(), QStringLiteral("Jakub"));
            for (int x = 1; x <= 8; ++x)
                for (int y = 1; y <= 8; ++y)
                    if (spravny_tah(x, y, hrac)) {
                        klikni(*main, x, y);
                        x = y = 9;
                    }
        }
        // The stones of the boxes stand on the box colour.
        const QImage box = main->Panel1->grab().toImage();
        QCOMPARE(box.pixelColor(main->Image7->pos() + QPoint(0, 0)), main->Panel1->barva());
        QVERIFY(box.pixelColor(main->Image7->pos() + QPoint(35, 35)).lightness() < 100);
    }

    void names_with_markup_drawn_as_characters()
    {
        // Markup in a name is its characters: as rich text "<h1>J" would be one large J.
        Prostredi p;
        auto main = p.okno();
        const QString jmeno = QStringLiteral("<h1>J");
        main->start(jmeno, jmeno);
        for (QLabel* label : {main->Label18, main->Label19, main->Label23}) {
            QVERIFY(label->text().endsWith(jmeno));
            const int sirka = QFontMetrics(label->font()).horizontalAdvance(label->text());
            QVERIFY2(sirka_textu(label) > sirka * 4 / 5,
                     qPrintable(QStringLiteral("%1: %2 of %3 pixels").arg(label->text()).arg(sirka_textu(label)).arg(sirka)));
        }
    }

    void counts_add_up()
    {
        Prostredi p;
        auto main = hra(p);
        rozestav(*main, {"BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW"});
        QCOMPARE(main->Label15->text(), QStringLiteral("37"));
        QCOMPARE(main->Label13->text(), QStringLiteral("27"));
    }
};

QTEST_MAIN(TestBoard)
#include "test_board.moc"
