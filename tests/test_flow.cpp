// The game flow: starting, playing and passing, the move list and clocks, the end of the
// game with its result box, and the rematch.

#include "flow/stav.h"
#include "flow/zaznam.h"
#include "prostredi.h"

#include <QTest>

namespace {
// Black holds A1 and A8, white the squares beside them: black can take either, white
// can never move, so after black's first capture white must pass.
const std::array<const char*, 8> dvojice = {"BW......", "........", "........", "........",
                                            "........", "........", "........", "BW......"};

std::unique_ptr<TMain> hra_dvou(Prostredi& p, const QString& cerny = QStringLiteral("Alena"),
                                const QString& bily = QStringLiteral("Jakub"))
{
    auto main = p.okno();
    main->start(cerny, bily);
    return main;
}

QStringList radky(const QListWidget* seznam)
{
    QStringList r;
    for (int i = 0; i < seznam->count(); ++i)
        r << seznam->item(i)->text();
    return r;
}
} // namespace

class TestFlow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void clock_text_data()
    {
        QTest::addColumn<int>("sekundy");
        QTest::addColumn<QString>("text");
        const std::pair<int, const char*> pripady[] = {{0, "00:00"},    {9, "00:09"},    {59, "00:59"},
                                                       {60, "01:00"},   {599, "09:59"},  {600, "10:00"},
                                                       {3599, "59:59"}, {3600, "00:00"}, {3725, "02:05"}};
        for (auto [s, t] : pripady)
            QTest::newRow(t) << s << QString::fromLatin1(t);
    }
    void clock_text()
    {
        QFETCH(int, sekundy);
        QFETCH(QString, text);
        QCOMPARE(text_hodin(sekundy), text);
    }

    void move_records()
    {
        QCOMPARE(radek_tahu(QStringLiteral("Kristina"), 4, 3), QStringLiteral("Kristina táhne na D3"));
        QCOMPARE(radek_tahu(QStringLiteral("Kristina"), 0, 0), QStringLiteral("Kristina se vzdává tahu"));
        QCOMPARE(pridej_do_historie(QStringLiteral("43"), 3, 5), QStringLiteral("4335"));
        QCOMPARE(pridej_do_historie(QStringLiteral("4335"), 0, 0), QStringLiteral("433500"));
        const QString plna(128, u'1');
        QCOMPARE(pridej_do_historie(plna, 8, 8), plna);
        QCOMPARE(pridej_do_historie(plna.left(126), 8, 7), plna.left(126) + QStringLiteral("87"));
    }

    void name_trimming_data()
    {
        QTest::addColumn<QString>("jmeno");
        QTest::addColumn<QString>("oriznute");
        QTest::newRow("blanks") << QStringLiteral("  Petr  ") << QStringLiteral("Petr");
        QTest::newRow("control characters") << QStringLiteral("\t\x01" "Eva\r\n") << QStringLiteral("Eva");
        QTest::newRow("inner blank kept") << QStringLiteral(" Jan Novák ") << QStringLiteral("Jan Novák");
        QTest::newRow("only blanks") << QStringLiteral("   ") << QString();
    }
    void name_trimming()
    {
        QFETCH(QString, jmeno);
        QFETCH(QString, oriznute);
        QCOMPARE(orizni_jmeno(jmeno), oriznute);
    }

    void scoring_data()
    {
        QTest::addColumn<int>("cernych");
        QTest::addColumn<int>("bilych");
        QTest::addColumn<int>("kamen");
        QTest::addColumn<int>("skore");
        QTest::addColumn<QString>("text");
        QTest::newRow("black 40 : 24, full board") << 40 << 24 << 0 << 40
            << QStringLiteral("Hra skončila.\nVítězem je Alena,\ncelkem získává 40 kamenů.");
        QTest::newRow("black 13 : 0, empties to black") << 13 << 0 << 0 << 64
            << QStringLiteral("Hra skončila.\nVítězem je Alena,\ncelkem získává 64 kamenů.");
        QTest::newRow("white 30 : 20, empties to white") << 20 << 30 << 1 << 44
            << QStringLiteral("Hra skončila.\nVítězem je Jakub,\ncelkem získává 44 kamenů.");
        QTest::newRow("draw 30 : 30") << 30 << 30 << 3 << 32
            << QStringLiteral("Hra skončila remízou.\nAlena i Jakub získali shodně 32 kamenů.");
        QTest::newRow("draw 32 : 32, full board") << 32 << 32 << 3 << 32
            << QStringLiteral("Hra skončila remízou.\nAlena i Jakub získali shodně 32 kamenů.");
    }
    void scoring()
    {
        QFETCH(int, cernych);
        QFETCH(int, bilych);
        QFETCH(int, kamen);
        QFETCH(int, skore);
        QFETCH(QString, text);
        const Vysledek v = vyhodnot(cernych, bilych, QStringLiteral("Alena"), QStringLiteral("Jakub"));
        QCOMPARE(v.kamen, kamen);
        QCOMPARE(v.skore, skore);
        QCOMPARE(v.text, text);
    }

    void names_are_not_templates()
    {
        const Vysledek v = vyhodnot(10, 5, QStringLiteral("%2"), QStringLiteral("%1"));
        QCOMPARE(v.text, QStringLiteral("Hra skončila.\nVítězem je %2,\ncelkem získává 59 kamenů."));
    }

    void start_of_a_two_player_game()
    {
        Prostredi p;
        auto main = p.okno();
        main->ListBox1->addItem(QStringLiteral("stará hra"));
        historie = QStringLiteral("4433");
        konec = true;
        casy[0] = 77;
        main->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        QVERIFY(!konec);
        QCOMPARE(hrac, Bunka(0));
        QCOMPARE(typ_hry, lokalni);
        QVERIFY(historie.isEmpty());
        QCOMPARE(main->ListBox1->count(), 0);
        QCOMPARE(casy[0], 0);
        QVERIFY(main->Timer1->isActive());
        QVERIFY(main->nova->isHidden());
        QVERIFY(main->deska->isVisible());
        QCOMPARE(main->Label18->text(), QStringLiteral("Alena"));
        QCOMPARE(main->Label19->text(), QStringLiteral("Jakub"));
        QCOMPARE(main->Label23->text(), QStringLiteral("Na tahu je Alena"));
        QCOMPARE(main->Label15->text(), QStringLiteral("2"));
        QCOMPARE(main->Label13->text(), QStringLiteral("2"));
        QCOMPARE(main->Label20->text(), QStringLiteral("00:00"));
        QCOMPARE(pole[4][4], BILY);
        QCOMPARE(pole[4][5], CERNY);
    }

    // A start after a game whose clocks ran and whose moves were recorded begins afresh.
    void a_second_start_begins_afresh_data()
    {
        QTest::addColumn<bool>("proti_pocitaci");
        QTest::newRow("two players") << false;
        QTest::newRow("against the computer") << true;
    }
    void a_second_start_begins_afresh()
    {
        QFETCH(bool, proti_pocitaci);
        Prostredi p;
        auto main = hra_dvou(p);
        main->Edit1->setText(QStringLiteral("Alena"));
        for (int i = 0; i < 3; ++i)
            main->Timer1Timer();
        klikni(*main, 4, 3);
        for (int i = 0; i < 61; ++i)
            main->Timer1Timer();
        rozestav(*main, {"WB......", "........", "........", "........", "........", "........", "........", "........"});
        klikni(*main, 3, 1);   // white's move leaves no black stone
        QVERIFY(konec);
        QCOMPARE(main->Label20->text(), QStringLiteral("00:03"));
        QCOMPARE(main->Label21->text(), QStringLiteral("01:01"));
        main->SpeedButton13Click();

        if (proti_pocitaci)
            main->start_proti_pc();
        else
            main->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        QVERIFY(!konec);
        QCOMPARE(hrac, Bunka(0));
        QCOMPARE(typ_hry, proti_pocitaci ? proti_pc : lokalni);
        QCOMPARE(casy[0], 0);
        QCOMPARE(casy[1], 0);
        QCOMPARE(main->Label20->text(), QStringLiteral("00:00"));
        QCOMPARE(main->Label21->text(), QStringLiteral("00:00"));
        QVERIFY(historie.isEmpty());
        QCOMPARE(main->ListBox1->count(), 0);
        QVERIFY(main->Timer1->isActive());
        QCOMPARE(pocet_kamenu(CERNY), 2);
        QCOMPARE(pocet_kamenu(BILY), 2);
        main->Timer1Timer();   // the new game's clock starts from nothing
        QCOMPARE(main->Label20->text(), QStringLiteral("00:01"));
        QCOMPARE(main->Label21->text(), QStringLiteral("00:00"));
    }

    // Only a player without a legal move passes; anyone else's pass records nothing.
    void no_pass_while_a_move_is_possible()
    {
        Prostredi p;
        auto main = hra_dvou(p);
        main->vzdat_tah(0);
        QCOMPARE(hrac, Bunka(0));
        QVERIFY(historie.isEmpty());
        QCOMPARE(main->ListBox1->count(), 0);
        QCOMPARE(main->Label23->text(), QStringLiteral("Na tahu je Alena"));
        klikni(*main, 4, 3);
        main->vzdat_tah(1);
        QCOMPARE(hrac, Bunka(1));
        QCOMPARE(historie, QStringLiteral("43"));
        QCOMPARE(main->ListBox1->count(), 1);
        QVERIFY(p.zpravy.isEmpty());
    }

    // Plays a whole game with clicks, each player taking the first legal square in column
    // order and passing with the button when there is none, and checks every record.
    void whole_game_with_clicks()
    {
        Prostredi p;
        auto main = hra_dvou(p);
        QString ocekavana_historie;
        QStringList ocekavane_radky;
        int vzdani = 0;
        while (!konec) {
            const Bunka na_tahu = hrac;
            int tx = 0, ty = 0;
            for (int x = 1; x <= 8 && !tx; ++x)
                for (int y = 1; y <= 8 && !tx; ++y)
                    if (spravny_tah(x, y, na_tahu))
                        tx = x, ty = y;
            if (tx) {
                klikni(*main, tx, ty);
                QCOMPARE(pole[tx][ty], na_tahu);
                ocekavane_radky << jmena[na_tahu] + QStringLiteral(" táhne na ") + nazev_pole(tx, ty);
            } else {
                QTest::mouseClick(main->SpeedButton9, Qt::LeftButton);
                ++vzdani;
                ocekavane_radky << jmena[na_tahu] + QStringLiteral(" se vzdává tahu");
            }
            ocekavana_historie += QString::number(tx) + QString::number(ty);
            QVERIFY(konec || hrac != na_tahu);
            QCOMPARE(main->Label15->text(), QString::number(pocet_kamenu(CERNY)));
            QCOMPARE(main->Label13->text(), QString::number(pocet_kamenu(BILY)));
            QVERIFY(ocekavane_radky.size() < 100);
        }
        QVERIFY2(vzdani > 0, "this line of play includes a pass");
        QVERIFY(p.zpravy.isEmpty());
        QCOMPARE(radky(main->ListBox1), ocekavane_radky);
        QCOMPARE(main->ListBox1->currentRow(), main->ListBox1->count() - 1);
        QCOMPARE(historie, ocekavana_historie.left(128));
        QCOMPARE(p.zvuky.size(), ocekavane_radky.size() - vzdani);

        // The picture shows what the board holds, cell by cell.
        const QImage obraz = main->Image1->grab().toImage();
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) {
                // Above the centre, clear of the last move's mark.
                const QColor stred = obraz.pixelColor((x - 1) * 70 + 35, (y - 1) * 70 + 20);
                if (pole[x][y] == PRAZDNO)
                    QCOMPARE(stred, QColor(166, 202, 240));
                else
                    QCOMPARE(stred.lightness() > 128, pole[x][y] == BILY);
            }

        QVERIFY(nelze_hrat());
        QCOMPARE(main->Label23->text(), QStringLiteral("Hra skončila"));
        QVERIFY(!main->Timer1->isActive());
        QVERIFY(main->vysledky->isVisible());
        QVERIFY(!main->deska->isEnabled());
        const Vysledek v = vyhodnot(pocet_kamenu(CERNY), pocet_kamenu(BILY), jmena[0], jmena[1]);
        QCOMPARE(main->Label10->text(), v.text);
    }

    void pass_and_the_end_of_the_game()
    {
        Prostredi p;
        auto main = hra_dvou(p);
        rozestav(*main, dvojice);
        klikni(*main, 3, 1);   // black takes B1; white is left without a move
        QCOMPARE(hrac, Bunka(1));
        QCOMPARE(main->Label23->text(), QStringLiteral("Na tahu je Jakub"));
        klikni(*main, 3, 8);   // clicks cannot play for the player who must pass
        QCOMPARE(pole[3][8], PRAZDNO);
        QTest::mouseClick(main->SpeedButton9, Qt::LeftButton);
        QVERIFY(p.zpravy.isEmpty());
        QCOMPARE(hrac, Bunka(0));
        QCOMPARE(historie, QStringLiteral("3100"));
        QCOMPARE(main->ListBox1->item(1)->text(), QStringLiteral("Jakub se vzdává tahu"));

        klikni(*main, 3, 8);   // the last white stone goes: nobody can move
        QVERIFY(konec);
        QCOMPARE(hrac, Bunka(0));
        QCOMPARE(historie, QStringLiteral("310038"));
        QCOMPARE(main->Label23->text(), QStringLiteral("Hra skončila"));
        QCOMPARE(main->Label10->text(), QStringLiteral("Hra skončila.\nVítězem je Alena,\ncelkem získává 64 kamenů."));
    }

    void pass_button_refusals_data()
    {
        QTest::addColumn<std::uint8_t>("typ");
        QTest::addColumn<int>("na_tahu");
        QTest::addColumn<bool>("skoncila");
        QTest::addColumn<QString>("pozice");
        QTest::addColumn<QString>("zprava");
        const QString start = QStringLiteral("start");
        QTest::newRow("game over") << lokalni << 0 << true << start
                                   << QStringLiteral("Nemůžete se vzdát tahu.\nHra už totiž skončila.");
        QTest::newRow("computer on turn") << proti_pc << 1 << false << start
                                          << QStringLiteral("Nemůžete se vzdát tahu.\nNejste totiž na řadě.");
        QTest::newRow("server, white on turn") << sit_server << 1 << false << start
                                               << QStringLiteral("Nemůžete se vzdát tahu.\nNejste totiž na řadě.");
        QTest::newRow("client, black on turn") << sit_klient << 0 << false << start
                                               << QStringLiteral("Nemůžete se vzdát tahu.\nNejste totiž na řadě.");
        QTest::newRow("1 move") << lokalni << 0 << false << QStringLiteral("jeden")
                                << QStringLiteral("Nemůžete se vzdát tahu.\nMáte 1 možnost, kam umístit kámen.");
        QTest::newRow("2 moves") << lokalni << 0 << false << QStringLiteral("dva")
                                 << QStringLiteral("Nemůžete se vzdát tahu.\nMáte 2 možnosti, kam umístit kámen.");
        QTest::newRow("4 moves") << proti_pc << 0 << false << start
                                 << QStringLiteral("Nemůžete se vzdát tahu.\nMáte 4 možnosti, kam umístit kámen.");
        QTest::newRow("5 moves") << lokalni << 0 << false << QStringLiteral("pet")
                                 << QStringLiteral("Nemůžete se vzdát tahu.\nMáte 5 možností, kam umístit kámen.");
        QTest::newRow("4 moves of the client") << sit_klient << 1 << false << start
                                               << QStringLiteral("Nemůžete se vzdát tahu.\nMáte 4 možnosti, kam umístit kámen.");
    }
    void pass_button_refusals()
    {
        QFETCH(std::uint8_t, typ);
        QFETCH(int, na_tahu);
        QFETCH(bool, skoncila);
        QFETCH(QString, pozice);
        QFETCH(QString, zprava);
        Prostredi p;
        auto main = hra_dvou(p);
        if (pozice == QStringLiteral("jeden"))
            rozestav(*main, {"BW......", "........", "........", "........", "........", "........", "........", "........"});
        else if (pozice == QStringLiteral("dva"))
            rozestav(*main, dvojice);
        else if (pozice == QStringLiteral("pet"))
            rozestav(*main, {"BW....WB", "W.......", "........", "........", "........", "........", "........", "BW....WB"});
        typ_hry = typ;
        hrac = Bunka(na_tahu);
        konec = skoncila;
        const QString pred = historie;
        QTest::mouseClick(main->SpeedButton9, Qt::LeftButton);
        QCOMPARE(p.texty(), QStringList{zprava});
        QCOMPARE(p.zpravy[0].ikona, platforma::Ikona::informace);
        QCOMPARE(hrac, Bunka(na_tahu));
        QCOMPARE(historie, pred);
    }

    void clocks_count_for_the_player_on_turn()
    {
        Prostredi p;
        auto main = hra_dvou(p);
        main->Timer1Timer();
        main->Timer1Timer();
        QCOMPARE(casy[0], 2);
        QCOMPARE(casy[1], 0);
        QCOMPARE(main->Label20->text(), QStringLiteral("00:02"));
        QCOMPARE(main->Label21->text(), QStringLiteral("00:00"));
        klikni(*main, 4, 3);
        casy[1] = 3599;
        main->Timer1Timer();
        QCOMPARE(main->Label20->text(), QStringLiteral("00:02"));
        QCOMPARE(main->Label21->text(), QStringLiteral("00:00"));
        QCOMPARE(casy[1], 3600);
        QCOMPARE(main->Timer1->interval(), 1000);
    }

    void history_keeps_its_128_characters()
    {
        Prostredi p;
        auto main = hra_dvou(p);
        for (int i = 0; i < 64; ++i)
            main->zapis_tah(0, 0, Bunka(i % 2));
        QCOMPARE(historie.size(), 128);
        main->zapis_tah(4, 3, 0);
        QCOMPARE(historie, QString(128, u'0'));
        QCOMPARE(main->ListBox1->count(), 65);
        QCOMPARE(main->ListBox1->item(64)->text(), QStringLiteral("Alena táhne na D3"));
    }

    void result_box_buttons_by_mode_data()
    {
        QTest::addColumn<std::uint8_t>("typ");
        QTest::addColumn<bool>("odveta");
        QTest::newRow("two players") << lokalni << true;
        QTest::newRow("against the computer") << proti_pc << false;
        QTest::newRow("server") << sit_server << false;
        QTest::newRow("client") << sit_klient << false;
    }
    void result_box_buttons_by_mode()
    {
        QFETCH(std::uint8_t, typ);
        QFETCH(bool, odveta);
        Prostredi p({800, 600});
        auto main = hra_dvou(p);
        typ_hry = typ;
        main->zobraz_vysledky();
        QCOMPARE(main->vysledky->pos(), QPoint(183, 183));   // 433 × 233, "Rozbor partie" on a row of its own
        QVERIFY(main->vysledky->isVisible());
        QVERIFY(!main->deska->isEnabled());
        QCOMPARE(main->SpeedButton14->isVisible(), odveta);
        QCOMPARE(main->SpeedButton13->x(), odveta ? 16 : 64);
        QCOMPARE(main->SpeedButton15->x(), odveta ? 288 : 240);
        if (odveta)
            QCOMPARE(main->SpeedButton14->x(), 152);
        for (auto* tlacitko : {main->SpeedButton13, main->SpeedButton14, main->SpeedButton15})
            QCOMPARE(tlacitko->geometry().topLeft().y(), 128);
    }

    // The stone of the winner's colour, or the half-and-half one of a draw; the box stands
    // on navy around it.
    void result_stone_on_the_box_data()
    {
        QTest::addColumn<QString>("radek");   // the first row of the board, the rest empty
        QTest::addColumn<QString>("zacatek");
        QTest::addColumn<bool>("leva_svetla");
        QTest::addColumn<bool>("prava_svetla");
        QTest::newRow("black wins") << "BBBBBWWW" << "Hra skončila.\nVítězem je Alena" << false << false;
        QTest::newRow("white wins") << "BBBWWWWW" << "Hra skončila.\nVítězem je Jakub" << true << true;
        QTest::newRow("draw") << "BBBBWWWW" << "Hra skončila remízou." << false << true;
    }
    void result_stone_on_the_box()
    {
        QFETCH(QString, radek);
        QFETCH(QString, zacatek);
        QFETCH(bool, leva_svetla);
        QFETCH(bool, prava_svetla);
        Prostredi p;
        auto main = hra_dvou(p);
        const QByteArray prvni = radek.toLatin1();
        rozestav(*main, {prvni.constData(), "........", "........", "........", "........", "........", "........",
                         "........"});
        main->zobraz_vysledky();
        QVERIFY(main->Label10->text().startsWith(zacatek));
        const QImage box = main->vysledky->grab().toImage();
        const QPoint roh = main->Image12->pos();
        QCOMPARE(box.pixelColor(roh), QColor(0, 0, 128));   // the sky blue shows as transparent
        QCOMPARE(box.pixelColor(roh + QPoint(30, 35)).lightness() > 150, leva_svetla);
        QCOMPARE(box.pixelColor(roh + QPoint(40, 35)).lightness() > 150, prava_svetla);
        for (int x : {30, 40}) {
            const int jas = box.pixelColor(roh + QPoint(x, 35)).lightness();
            QVERIFY2(jas < 100 || jas > 150, "a clear black or white half");
        }
    }

    void closing_the_result_box_keeps_the_game_over()
    {
        Prostredi p;
        auto main = hra_dvou(p);
        rozestav(*main, {"BW......", "........", "........", "........", "........", "........", "........", "........"});
        klikni(*main, 3, 1);
        QVERIFY(konec);
        QTest::mouseClick(main->SpeedButton13, Qt::LeftButton);
        QVERIFY(!main->vysledky->isVisible());
        QVERIFY(main->deska->isEnabled());
        QVERIFY(konec);
        klikni(*main, 4, 1);
        QCOMPARE(main->ListBox1->count(), 1);
        QTest::mouseClick(main->SpeedButton9, Qt::LeftButton);
        QCOMPARE(p.texty(), QStringList{QStringLiteral("Nemůžete se vzdát tahu.\nHra už totiž skončila.")});
    }

    void rematch_swaps_colours()
    {
        Prostredi p;
        auto main = hra_dvou(p);
        rozestav(*main, {"BW......", "........", "........", "........", "........", "........", "........", "........"});
        klikni(*main, 3, 1);
        QTest::mouseClick(main->SpeedButton14, Qt::LeftButton);
        QVERIFY(!main->vysledky->isVisible());
        QVERIFY(main->deska->isEnabled());
        QCOMPARE(jmena[0], QStringLiteral("Jakub"));
        QCOMPARE(jmena[1], QStringLiteral("Alena"));
        QVERIFY(!konec);
        QCOMPARE(hrac, Bunka(0));
        QCOMPARE(main->ListBox1->count(), 0);
        QCOMPARE(pocet_kamenu(CERNY), 2);
        QCOMPARE(main->Label23->text(), QStringLiteral("Na tahu je Jakub"));

        klikni(*main, 4, 3);   // the former white player opens
        QCOMPARE(main->ListBox1->item(0)->text(), QStringLiteral("Jakub táhne na D3"));
        main->zobraz_vysledky();
        QTest::mouseClick(main->SpeedButton14, Qt::LeftButton);
        QCOMPARE(jmena[0], QStringLiteral("Alena"));
        QCOMPARE(jmena[1], QStringLiteral("Jakub"));
    }

    void leaving_for_the_new_game_screen()
    {
        Prostredi p;
        auto main = hra_dvou(p);
        main->zobraz_vysledky();
        QTest::mouseClick(main->SpeedButton15, Qt::LeftButton);
        QVERIFY(!main->vysledky->isVisible());
        QVERIFY(main->deska->isHidden());
        QVERIFY(main->deska->isEnabled());
        QVERIFY(main->nova->isVisible());
    }
};

QTEST_MAIN(TestFlow)
#include "test_flow.moc"
