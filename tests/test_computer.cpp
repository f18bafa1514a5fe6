// A game against the computer as the user meets it: the start from the new-game screen,
// the computer's name, the advice box, the computer's delay, its moves and passes, and a
// whole game played to its result box. The delay is never waited for: Timer3Timer is
// called in its place.

#include "ai/kandidati.h"
#include "flow/stav.h"
#include "flow/zaznam.h"
#include "prostredi.h"

#include <QTest>
#include <algorithm>
#include <climits>
#include <random>

namespace {
const QString clovek = QStringLiteral("Alena");
const QString nejste_na_rade = QStringLiteral("Nemůžete se vzdát tahu.\nNejste totiž na řadě.");

// The random source, scripted: queued answers first (name indexes and coins apart), then a
// seeded generator, so that every run plays the same game. Each draw is logged with whose
// turn the state and the panel showed at that moment.
struct Nahoda {
    QList<int> indexy;
    QList<int> mince;
    std::minstd_rand generator{2024};
    const TMain* okno = nullptr;
    struct Los {
        int n;
        Bunka hrac;
        QString radek_tahu;   // Label23 when the draw was made
    };
    QList<Los> losy;

    Nahoda()
    {
        platforma::nastav_nahodu([this](int n) {
            losy.append({n, hrac, okno ? okno->Label23->text() : QString()});
            QList<int>& fronta = n == 2 ? mince : indexy;
            if (!fronta.isEmpty())
                return fronta.takeFirst();
            return int(generator() % unsigned(n));
        });
    }
    int pocet(int n) const
    {
        return int(std::count_if(losy.begin(), losy.end(), [n](const Los& l) { return l.n == n; }));
    }
};

// Types text key by key; keyClicks takes only ASCII.
void napis(QWidget* policko, const QString& text)
{
    for (const QChar znak : text)
        QTest::sendKeyEvent(QTest::Click, policko, Qt::Key_unknown, QString(znak), Qt::NoModifier);
}

// Types the name, ticks "radit" or not, and presses Start, as on the new-game screen.
std::unique_ptr<TMain> proti_pocitaci(Prostredi& p, Nahoda& nahoda, const QString& jmeno = clovek,
                                      bool s_radou = true)
{
    auto main = p.okno();
    nahoda.okno = main.get();
    napis(main->Edit1, jmeno);
    if (s_radou)
        QTest::mouseClick(main->CheckBox1, Qt::LeftButton, {}, QPoint(6, main->CheckBox1->height() / 2));
    QTest::mouseClick(main->SpeedButton1, Qt::LeftButton);
    return main;
}

// The squares of the player's best-scoring candidates.
QStringList nejlepsi(Bunka p)
{
    mozne_tahy(p);
    QStringList vysledek;
    int maximum = INT_MIN;
    for (const TTah& t : tahy)
        maximum = std::max(maximum, skore(t));
    for (const TTah& t : tahy)
        if (skore(t) == maximum)
            vysledek << nazev_pole(t.x, t.y);
    tahy.clear();
    return vysledek;
}

// The advice's text up to the square it names, for a player with n moves.
QString zacatek_rady(int n)
{
    if (n == 0)
        return QStringLiteral("Nemůžete táhnout.\nVzdejte se tahu.");
    if (n == 1)
        return QStringLiteral("Máte 1 možný tah.\nHrajte na ");
    return QStringLiteral("Máte %1 %2\nNejvýhodnější je na ")
        .arg(n)
        .arg(n <= 4 ? QStringLiteral("možné tahy.") : QStringLiteral("možných tahů."));
}

// Checks the advice box against black's moves on the board: the count, and a best square.
void over_radu(const TMain& main)
{
    const QString rada = main.Label17->text();
    const int n = moznych_tahu(CERNY);
    const QString zacatek = zacatek_rady(n);
    QVERIFY2(rada.startsWith(zacatek), qPrintable(rada));
    if (n == 0) {
        QCOMPARE(rada, zacatek);
        return;
    }
    QVERIFY(rada.endsWith(u'.'));
    const QString nazev = rada.mid(zacatek.size()).chopped(1);
    QVERIFY2(nejlepsi(CERNY).contains(nazev), qPrintable(rada));
}

// The square that was empty before and holds a stone now.
QString novy_kamen(const QList<Bunka>& pred)
{
    const QList<Bunka> po = deska_ted();
    QString nalezeno;
    for (int i = 0; i < 64; ++i)
        if (pred[i] == PRAZDNO && po[i] != PRAZDNO)
            nalezeno += nazev_pole(i / 8 + 1, i % 8 + 1);
    return nalezeno;
}

} // namespace

class TestComputer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void start_from_the_new_game_screen_data()
    {
        QTest::addColumn<QString>("napsano");
        QTest::addColumn<bool>("s_radou");
        QTest::addColumn<QList<int>>("indexy");
        QTest::addColumn<QString>("cerny");
        QTest::addColumn<QString>("pocitac");
        QTest::newRow("advisor on") << " Alena " << true << QList<int>{0} << "Alena" << "Kristina";
        QTest::newRow("advisor off") << "Bohouš" << false << QList<int>{11} << "Bohouš" << "Maruška";
        QTest::newRow("human's name drawn: redrawn") << "Kristina" << true << QList<int>{0, 7} << "Kristina"
                                                     << "Markéta";
        QTest::newRow("trimmed name drawn: redrawn") << "  Péťa " << false << QList<int>{1, 1, 2} << "Péťa"
                                                     << "Alena";
        QTest::newRow("other case: kept") << "kristina" << true << QList<int>{0} << "kristina" << "Kristina";
    }
    void start_from_the_new_game_screen()
    {
        QFETCH(QString, napsano);
        QFETCH(bool, s_radou);
        QFETCH(QList<int>, indexy);
        QFETCH(QString, cerny);
        QFETCH(QString, pocitac);
        Prostredi p;
        Nahoda nahoda;
        nahoda.indexy = indexy;
        auto main = proti_pocitaci(p, nahoda, napsano, s_radou);

        QVERIFY(p.zpravy.isEmpty());
        QCOMPARE(main->CheckBox1->isChecked(), s_radou);
        QVERIFY(main->nova->isHidden());
        QVERIFY(main->deska->isVisible());
        QCOMPARE(typ_hry, proti_pc);
        QCOMPARE(hrac, Bunka(0));
        QCOMPARE(radit, s_radou);
        QCOMPARE(jmena[0], cerny);
        QCOMPARE(jmena[1], pocitac);
        QVERIFY(nahoda.indexy.isEmpty());                     // every scripted index was drawn
        QCOMPARE(nahoda.pocet(12), int(indexy.size()));       // each over all twelve names
        QCOMPARE(main->Label18->text(), cerny);
        QCOMPARE(main->Label19->text(), pocitac);
        QCOMPARE(main->Label23->text(), QStringLiteral("Na tahu je ") + cerny);
        QVERIFY(!main->Timer3->isActive());

        QCOMPARE(main->GroupBox4->isVisible(), s_radou);
        QCOMPARE(main->ListBox1->height(), s_radou ? 56 : 129);
        if (s_radou)
            QVERIFY(main->Label17->text().startsWith(QStringLiteral("Máte 4 možné tahy.\nNejvýhodnější je na ")));
        else
            QCOMPARE(main->Label17->text(), QString());
        QVERIFY(tahy.isEmpty());
    }

    // The box is laid out afresh by every start, not left from the game before.
    void advice_box_follows_each_start()
    {
        Prostredi p;
        Nahoda nahoda;
        auto main = proti_pocitaci(p, nahoda, clovek, true);
        QVERIFY(main->GroupBox4->isVisible());
        main->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        QVERIFY(main->GroupBox4->isHidden());
        QCOMPARE(main->ListBox1->height(), 129);
        main->start_proti_pc();
        QVERIFY(main->GroupBox4->isVisible());
        QCOMPARE(main->ListBox1->height(), 56);
        main->CheckBox1->setChecked(false);
        main->start_proti_pc();
        QVERIFY(main->GroupBox4->isHidden());
        QCOMPARE(main->ListBox1->height(), 129);
    }

    void first_advice_follows_the_tie_rule_data()
    {
        QTest::addColumn<QList<int>>("mince");
        QTest::addColumn<QString>("ctverec");
        QTest::newRow("0 0 0") << QList<int>{0, 0, 0} << "C4";
        QTest::newRow("1 0 0") << QList<int>{1, 0, 0} << "D3";
        QTest::newRow("0 1 0") << QList<int>{0, 1, 0} << "E6";
        QTest::newRow("1 1 0") << QList<int>{1, 1, 0} << "E6";
        QTest::newRow("0 0 1") << QList<int>{0, 0, 1} << "F5";
    }
    void first_advice_follows_the_tie_rule()
    {
        QFETCH(QList<int>, mince);
        QFETCH(QString, ctverec);
        Prostredi p;
        Nahoda nahoda;
        nahoda.mince = mince;
        auto main = proti_pocitaci(p, nahoda);
        QCOMPARE(main->Label17->text(), QStringLiteral("Máte 4 možné tahy.\nNejvýhodnější je na %1.").arg(ctverec));
        QCOMPARE(nahoda.pocet(2), 3);   // one coin for each of the three ties
    }

    void the_computer_answers_after_its_delay_data()
    {
        QTest::addColumn<int>("mince");
        QTest::addColumn<QString>("odpoved");
        // After D3 white has C3, C5 and E3, each turning one stone.
        QTest::newRow("coins 0: the first") << 0 << "C3";
        QTest::newRow("coins 1: the last") << 1 << "E3";
    }
    void the_computer_answers_after_its_delay()
    {
        QFETCH(int, mince);
        QFETCH(QString, odpoved);
        Prostredi p;
        Nahoda nahoda;
        auto main = proti_pocitaci(p, nahoda);
        const QString pocitac = jmena[1];
        const QString prvni_rada = main->Label17->text();

        klikni(*main, 4, 3);
        QCOMPARE(pole[4][3], CERNY);
        QCOMPARE(hrac, Bunka(1));
        QVERIFY(main->Timer3->isActive());
        QCOMPARE(main->Timer3->interval(), 2000);
        QCOMPARE(main->Label23->text(), QStringLiteral("Na tahu je ") + pocitac);
        QCOMPARE(main->Label17->text(), prvni_rada);   // the delay still shows the earlier advice

        // During the delay neither clicks (for either colour) nor the pass button do anything.
        const QList<Bunka> po_tahu = deska_ted();
        klikni(*main, 3, 3);
        klikni(*main, 5, 6);
        QTest::mouseClick(main->SpeedButton9, Qt::LeftButton);
        QCOMPARE(deska_ted(), po_tahu);
        QCOMPARE(historie, QStringLiteral("43"));
        QCOMPARE(main->ListBox1->count(), 1);
        QCOMPARE(p.texty(), QStringList{nejste_na_rade});
        QCOMPARE(p.zpravy[0].ikona, platforma::Ikona::informace);
        QCOMPARE(hrac, Bunka(1));
        QVERIFY(main->Timer3->isActive());

        const QStringList nejlepsi_bileho = nejlepsi(BILY);
        QCOMPARE(nejlepsi_bileho, (QStringList{"C3", "C5", "E3"}));
        nahoda.mince = QList<int>(2, mince);
        const int zvuku = int(p.zvuky.size());
        nahoda.losy.clear();
        main->Timer3Timer();

        QCOMPARE(novy_kamen(po_tahu), odpoved);
        QCOMPARE(main->ListBox1->item(1)->text(), pocitac + QStringLiteral(" táhne na ") + odpoved);
        QCOMPARE(historie, QStringLiteral("43") + QString::number(odpoved[0].unicode() - u'A' + 1) + odpoved[1]);
        QCOMPARE(p.zvuky.size(), zvuku + 1);
        QCOMPARE(hrac, Bunka(0));
        QVERIFY(!main->Timer3->isActive());
        QCOMPARE(main->Label23->text(), QStringLiteral("Na tahu je ") + clovek);
        QVERIFY(tahy.isEmpty());
        over_radu(*main);

        // The advice for black was written while the panel still showed the computer on turn.
        int rady = 0;
        for (const auto& los : std::as_const(nahoda.losy))
            if (los.hrac == 0) {
                ++rady;
                QCOMPARE(los.radek_tahu, QStringLiteral("Na tahu je ") + pocitac);
            }
        QVERIFY2(rady > 0, "black has tied moves here, so the advice draws coins");

        // Black may play again at once.
        p.zpravy.clear();
        QTest::mouseClick(main->SpeedButton9, Qt::LeftButton);
        QVERIFY(p.texty().value(0).startsWith(QStringLiteral("Nemůžete se vzdát tahu.\nMáte ")));
    }

    // Black's capture leaves white stuck: the computer passes by itself, then black's last
    // move ends the game without starting another delay.
    void the_computer_passes_when_stuck()
    {
        Prostredi p;
        Nahoda nahoda;
        auto main = proti_pocitaci(p, nahoda);
        const QString pocitac = jmena[1];
        rozestav(*main, {"BW......", "........", "........", "........", "........", "........", "........",
                         "BW......"});
        klikni(*main, 3, 1);
        QCOMPARE(hrac, Bunka(1));
        QVERIFY(main->Timer3->isActive());
        QCOMPARE(moznych_tahu(BILY), 0);

        main->Timer3Timer();
        QCOMPARE(main->ListBox1->count(), 2);
        QCOMPARE(main->ListBox1->item(1)->text(), pocitac + QStringLiteral(" se vzdává tahu"));
        QCOMPARE(historie, QStringLiteral("3100"));
        QCOMPARE(hrac, Bunka(0));
        QVERIFY(!main->Timer3->isActive());
        QCOMPARE(main->Label23->text(), QStringLiteral("Na tahu je ") + clovek);
        QCOMPARE(main->Label17->text(), QStringLiteral("Máte 1 možný tah.\nHrajte na C8."));
        QVERIFY(p.zpravy.isEmpty());

        klikni(*main, 3, 8);
        QVERIFY(konec);
        QCOMPARE(hrac, Bunka(0));
        QVERIFY(!main->Timer3->isActive());
        QCOMPARE(main->Label23->text(), QStringLiteral("Hra skončila"));
        QVERIFY(main->vysledky->isVisible());
    }

    // The computer's move leaves black stuck: the advice says so, black passes with the
    // button, and the computer's next move ends the game.
    void the_human_is_told_to_pass()
    {
        Prostredi p;
        Nahoda nahoda;
        auto main = proti_pocitaci(p, nahoda);
        const QString pocitac = jmena[1];
        rozestav(*main, {"WB......", "........", "........", "........", "........", "........", "........",
                         "WB......"});
        hrac = 1;   // as a resumed game with white to move
        main->zobraz_hrace();
        main->Timer3->start();

        nahoda.mince = {0};   // C1 and C8 both turn one stone: the coin keeps C1
        main->Timer3Timer();
        QCOMPARE(main->ListBox1->item(0)->text(), pocitac + QStringLiteral(" táhne na C1"));
        QCOMPARE(hrac, Bunka(0));
        QVERIFY(!main->Timer3->isActive());
        QCOMPARE(main->Label17->text(), QStringLiteral("Nemůžete táhnout.\nVzdejte se tahu."));

        QTest::mouseClick(main->SpeedButton9, Qt::LeftButton);
        QVERIFY(p.zpravy.isEmpty());
        QCOMPARE(main->ListBox1->item(1)->text(), clovek + QStringLiteral(" se vzdává tahu"));
        QCOMPARE(hrac, Bunka(1));
        QVERIFY(main->Timer3->isActive());

        const int minci = nahoda.pocet(2);
        main->Timer3Timer();   // C8 is the only move: no coin, and no black stone is left
        QCOMPARE(nahoda.pocet(2), minci);
        QCOMPARE(main->ListBox1->item(2)->text(), pocitac + QStringLiteral(" táhne na C8"));
        QCOMPARE(historie, QStringLiteral("310038"));
        QVERIFY(konec);
        QCOMPARE(hrac, Bunka(1));
        QVERIFY(!main->Timer3->isActive());
        QCOMPARE(main->Label23->text(), QStringLiteral("Hra skončila"));
        QVERIFY(main->vysledky->isVisible());
        QCOMPARE(main->Label10->text(), vyhodnot(0, pocet_kamenu(BILY), clovek, pocitac).text);
    }

    void an_expiry_for_another_game_does_nothing_data()
    {
        QTest::addColumn<std::uint8_t>("typ");
        QTest::addColumn<int>("na_tahu");
        QTest::newRow("against the computer, black to move") << proti_pc << 0;
        QTest::newRow("two players, white to move") << lokalni << 1;
        QTest::newRow("server, white to move") << sit_server << 1;
        QTest::newRow("client, white to move") << sit_klient << 1;
    }
    void an_expiry_for_another_game_does_nothing()
    {
        QFETCH(std::uint8_t, typ);
        QFETCH(int, na_tahu);
        Prostredi p;
        Nahoda nahoda;
        auto main = proti_pocitaci(p, nahoda);
        typ_hry = typ;
        hrac = Bunka(na_tahu);
        main->zobraz_hrace();
        main->Timer3->start();
        const QList<Bunka> pred = deska_ted();
        const QString rada = main->Label17->text();
        const QString radek = main->Label23->text();
        nahoda.losy.clear();

        main->Timer3Timer();
        QVERIFY(!main->Timer3->isActive());
        QCOMPARE(deska_ted(), pred);
        QCOMPARE(hrac, Bunka(na_tahu));
        QCOMPARE(typ_hry, typ);
        QVERIFY(historie.isEmpty());
        QCOMPARE(main->ListBox1->count(), 0);
        QCOMPARE(main->Label17->text(), rada);
        QCOMPARE(main->Label23->text(), radek);
        QVERIFY(nahoda.losy.isEmpty());
        QVERIFY(p.zpravy.isEmpty());
    }

    // The real timers, at a short interval: the computer answers by itself and the clocks
    // tick without anyone calling their handlers.
    void the_timers_drive_the_game()
    {
        Prostredi p;
        Nahoda nahoda;
        auto main = proti_pocitaci(p, nahoda);
        main->Timer1->setInterval(5);
        main->Timer3->setInterval(5);
        klikni(*main, 4, 3);
        QTRY_COMPARE(main->ListBox1->count(), 2);
        QCOMPARE(hrac, Bunka(0));
        QVERIFY(main->ListBox1->item(1)->text().startsWith(jmena[1] + QStringLiteral(" táhne na ")));
        QTRY_VERIFY(casy[0] >= 2);
        QTRY_COMPARE(main->Label20->text(), text_hodin(casy[0]));
        QVERIFY(main->Timer1->isActive());
        QVERIFY(!main->Timer3->isActive());
    }

    // A delay left running by an abandoned game against the computer expires in a game of
    // two players, with white to move there: the computer must not play for white.
    void a_leftover_expiry_does_not_play_in_a_two_player_game()
    {
        Prostredi p;
        Nahoda nahoda;
        auto main = proti_pocitaci(p, nahoda);
        klikni(*main, 4, 3);
        QVERIFY(main->Timer3->isActive());
        main->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        klikni(*main, 4, 3);
        QCOMPARE(hrac, Bunka(1));
        const QList<Bunka> pred = deska_ted();
        main->Timer3Timer();
        QVERIFY(!main->Timer3->isActive());
        QCOMPARE(deska_ted(), pred);
        QCOMPARE(hrac, Bunka(1));
        QCOMPARE(main->ListBox1->count(), 1);
        klikni(*main, 3, 3);   // white is still the second human's
        QCOMPARE(pole[3][3], BILY);
    }

    // The human clicks a legal square chosen by a seeded generator, or passes when stuck;
    // the computer answers through Timer3Timer. Every record is checked on the way.
    void whole_game_against_the_computer_data()
    {
        QTest::addColumn<unsigned>("seminko");
        QTest::addColumn<bool>("s_radou");
        QTest::newRow("seed 1, advisor on") << 1u << true;
        QTest::newRow("seed 2, advisor off") << 2u << false;
        QTest::newRow("seed 3, advisor on") << 3u << true;
        QTest::newRow("seed 4, advisor on") << 4u << true;
    }
    void whole_game_against_the_computer()
    {
        QFETCH(unsigned, seminko);
        QFETCH(bool, s_radou);
        Prostredi p;
        Nahoda nahoda;
        nahoda.generator.seed(seminko);
        auto main = proti_pocitaci(p, nahoda, clovek, s_radou);
        const QString pocitac = jmena[1];
        std::minstd_rand volba(seminko);
        QStringList ocekavane_radky;
        int tahu_pocitace = 0;

        while (!konec) {
            QVERIFY(ocekavane_radky.size() < 130);
            const QList<Bunka> pred = deska_ted();
            if (hrac == 0) {
                QVERIFY(!main->Timer3->isActive());
                if (s_radou)
                    over_radu(*main);
                else
                    QCOMPARE(main->Label17->text(), QString());
                QList<QPoint> mozne;
                for (int x = 1; x <= 8; ++x)
                    for (int y = 1; y <= 8; ++y)
                        if (spravny_tah(x, y, CERNY))
                            mozne << QPoint(x, y);
                if (mozne.isEmpty()) {
                    QTest::mouseClick(main->SpeedButton9, Qt::LeftButton);
                    ocekavane_radky << clovek + QStringLiteral(" se vzdává tahu");
                } else {
                    const QPoint t = mozne[int(volba() % unsigned(mozne.size()))];
                    klikni(*main, t.x(), t.y());
                    QCOMPARE(pole[t.x()][t.y()], CERNY);
                    ocekavane_radky << clovek + QStringLiteral(" táhne na ") + nazev_pole(t.x(), t.y());
                }
                QVERIFY(p.zpravy.isEmpty());
                QVERIFY(konec || hrac == 1);
                QCOMPARE(main->Timer3->isActive(), !konec);
            } else {
                QVERIFY(main->Timer3->isActive());
                const QStringList nejlepsi_bileho = nejlepsi(BILY);
                main->Timer3Timer();
                if (nejlepsi_bileho.isEmpty()) {
                    QCOMPARE(novy_kamen(pred), QString());
                    ocekavane_radky << pocitac + QStringLiteral(" se vzdává tahu");
                } else {
                    const QString tah = novy_kamen(pred);
                    QVERIFY2(nejlepsi_bileho.contains(tah),
                             qPrintable(tah + QStringLiteral(" not among ") + nejlepsi_bileho.join(u' ')));
                    ocekavane_radky << pocitac + QStringLiteral(" táhne na ") + tah;
                    ++tahu_pocitace;
                }
                QVERIFY(!main->Timer3->isActive());
                QVERIFY(konec || hrac == 0);
                QVERIFY(tahy.isEmpty());
            }
            QCOMPARE(main->ListBox1->count(), ocekavane_radky.size());
            QCOMPARE(main->ListBox1->item(main->ListBox1->count() - 1)->text(), ocekavane_radky.last());
            if (!konec)
                QCOMPARE(main->Label23->text(), QStringLiteral("Na tahu je ") + jmena[hrac]);
        }
        QVERIFY(tahu_pocitace > 20);
        QVERIFY(nelze_hrat());
        QCOMPARE(main->Label23->text(), QStringLiteral("Hra skončila"));
        QVERIFY(!main->Timer1->isActive());
        QVERIFY(!main->Timer3->isActive());
        QVERIFY(main->vysledky->isVisible());
        QVERIFY(!main->deska->isEnabled());
        QCOMPARE(main->Label10->text(), vyhodnot(pocet_kamenu(CERNY), pocet_kamenu(BILY), clovek, pocitac).text);
        QVERIFY(main->SpeedButton13->isVisible());
        QCOMPARE(main->SpeedButton13->text(), QStringLiteral("Zavřít"));
        QCOMPARE(main->SpeedButton13->x(), 64);
        QVERIFY(main->SpeedButton14->isHidden());
        QVERIFY(main->SpeedButton15->isVisible());
        QCOMPARE(main->SpeedButton15->text(), QStringLiteral("Konec"));
        QCOMPARE(main->SpeedButton15->x(), 240);
        QVERIFY(p.zpravy.isEmpty());
    }
};

QTEST_MAIN(TestComputer)
#include "test_computer.moc"
