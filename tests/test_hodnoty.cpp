// The value of every legal move: the engine's, each equal to the engine's own search of the
// position after the move (and to the solver's where exact); and in the game, drawn on the
// legal squares of the player on turn at this computer, searched on a worker thread of its
// own, gone after the move, off by default, switched by the key O and the settings box.

#include "ai/motor/deska.h"
#include "ai/motor/hledani.h"
#include "ai/motor/hodnoty.h"
#include "ai/motor/motor.h"
#include "prostredi.h"
#include "ui/animace.h"
#include "ui/help_texty.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <thread>

namespace {
#if defined(TAVRELA_TSAN) || defined(TAVRELA_SANITIZE)
// The checkers run the engine many times slower: what must come within a time may take longer.
constexpr int skluz = 5;
#else
constexpr int skluz = 1;
#endif
const QColor nebeska(166, 202, 240);

// A position `tahu` plies from the start of a seeded random game (passes are plies), the game
// not over and the side to move with a move.
motor::Pozice nahodna_pozice(std::uint64_t seed, int tahu)
{
    for (;; seed += 1000) {
        motor::Nahoda n(seed);
        motor::Pozice p = motor::zacatek();
        int i = 0;
        for (; i < tahu; ++i) {
            motor::Bitboard m = motor::tahy(p.hrac, p.souper);
            if (!m) {
                if (!motor::tahy(p.souper, p.hrac))
                    break;
                p = motor::pas(p);
                continue;
            }
            for (int k = n.pod(motor::pocet(m)); k > 0; --k)
                m &= m - 1;
            const int pole = std::countr_zero(m);
            p = motor::zahraj(p, pole, motor::otocene(pole, p.hrac, p.souper));
        }
        if (i == tahu && motor::tahy(p.hrac, p.souper))
            return p;
    }
}

motor::Vysledek vyres(const motor::Pozice& p)
{
    motor::Hledani h(3);
    motor::Zadani z;
    z.vyresit = true;
    return h.hledej(p, z);
}

// The exact final margin of player p to move on the game's board, by plain minimax over the
// game's own rules.
int minimax(Bunka p, bool pas_pred = false)
{
    int nejlepsi = -100;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            if (!spravny_tah(x, y, p))
                continue;
            const QList<Bunka> pred = deska_ted();
            {
                BezKresleni ticho;
                pole[x][y] = p;
                otoc_kameny(x, y, p);
                nejlepsi = std::max(nejlepsi, -minimax(souper(p)));
            }
            for (int i = 0; i < 64; ++i)
                pole[i / 8 + 1][i % 8 + 1] = pred[i];
        }
    if (nejlepsi > -100)
        return nejlepsi;
    if (!pas_pred)
        return -minimax(souper(p), true);
    const int vlastni = pocet_kamenu(p), cizi = pocet_kamenu(souper(p)), prazdne = 64 - vlastni - cizi;
    return vlastni > cizi ? vlastni - cizi + prazdne : vlastni < cizi ? vlastni - cizi - prazdne : 0;
}

QList<QPoint> legalni_tahy(Bunka p)
{
    QList<QPoint> r;
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x)
            if (spravny_tah(x, y, p))
                r << QPoint(x, y);
    return r;
}

QList<QPoint> bunky(const QList<TMain::HodnotaPole>& hodnoty)
{
    QList<QPoint> r;
    for (const auto& h : hodnoty)
        r << h.bunka;
    std::sort(r.begin(), r.end(), [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
    return r;
}

// Whether anything but the board's sky blue lies where a square's value is drawn.
bool neco_v_miste_hodnoty(const QImage& obraz, QPoint bunka)
{
    const QRect r = TMain::misto_hodnoty(bunka);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (obraz.pixelColor(x, y) != nebeska)
                return true;
    return false;
}

// Every empty square shows something where its value goes exactly when it is one of `s_hodnotou`.
bool hodnoty_jen_na(TMain& m, const QList<QPoint>& s_hodnotou)
{
    const QImage obraz = m.Image1->grab().toImage();
    if (obraz.devicePixelRatio() != 1)
        return false;
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x)
            if (pole[x][y] == PRAZDNO && neco_v_miste_hodnoty(obraz, {x, y}) != s_hodnotou.contains(QPoint(x, y))) {
                qWarning("square %c%d", 'A' + x - 1, y);
                return false;
            }
    return true;
}

QByteArray obsah(const QString& soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString hodnota_bunky(TMain& m, int x, int y)
{
    QAccessibleInterface* deska = QAccessible::queryAccessibleInterface(m.Image1);
    return deska ? deska->child((y - 1) * 8 + x - 1)->text(QAccessible::Value) : QString();
}
} // namespace

class TestHodnoty : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each move's value is what the engine's own search of the position after it gives at
    // the same settings (a search object of its own that searches the same positions in the
    // same order on one thread, so that its table holds what the shared one does), exact where
    // that search is; exact ones are the solver's, and the best of them is the position's own
    // solved value, of a move the engine plays.
    void values_are_the_engines_own_data()
    {
        QTest::addColumn<int>("seed");
        QTest::addColumn<int>("tahu");
        QTest::addColumn<int>("uroven");
        QTest::addColumn<bool>("presne");
        // Expert: 7 plies deep and solving from 16 empty squares, its depth reached well
        // within the budget given.
        QTest::newRow("middle game") << 11 << 20 << 5 << false;
        QTest::newRow("another middle game") << 12 << 28 << 5 << false;
        QTest::newRow("20 empty squares: estimates") << 13 << 40 << 5 << false;
        QTest::newRow("14 empty squares: solved") << 14 << 46 << 5 << true;
        QTest::newRow("the strongest level, 12 empty squares") << 15 << 48 << motor::pocet_urovni() << true;
    }
    void values_are_the_engines_own()
    {
        QFETCH(int, seed);
        QFETCH(int, tahu);
        QFETCH(int, uroven);
        QFETCH(bool, presne);
        const motor::Pozice p = nahodna_pozice(std::uint64_t(seed), tahu);
        motor::Hledani sdilene(1);
        motor::Zadani z;
        z.uroven = uroven;
        z.cas_ms = 600000;
        z.vlakna = 1;
        const std::vector<motor::Hodnota_tahu> hodnoty = motor::hodnoty_tahu(sdilene, p, z);
        motor::Hledani vlastni(1);
        const std::vector<motor::Po_tahu> po = motor::pozice_po_tazich(p);
        QCOMPARE(hodnoty.size(), std::size_t(motor::pocet(motor::tahy(p.hrac, p.souper))));
        QCOMPARE(hodnoty.size(), po.size());
        for (std::size_t i = 0; i < hodnoty.size(); ++i) {
            const motor::Hodnota_tahu& h = hodnoty[i];
            QCOMPARE(h.tah, po[i].tah);
            QVERIFY(motor::tahy(p.hrac, p.souper) & motor::bit(h.tah));
            const motor::Vysledek v = vlastni.hledej(po[i].pozice, motor::zadani_tahu(z, int(po.size())));
            QCOMPARE(h.skore, -v.skore);
            QCOMPARE(h.presne, v.presne);
            QCOMPARE(h.presne, presne);
            if (h.presne)
                QCOMPARE(h.skore, -vyres(po[i].pozice).skore);
        }
        if (!presne)
            return;
        const motor::Vysledek koren = vyres(p);
        const auto nejlepsi = std::max_element(hodnoty.begin(), hodnoty.end(),
                                               [](const auto& a, const auto& b) { return a.skore < b.skore; });
        QCOMPARE(nejlepsi->skore, koren.skore);
        const auto tah_motoru = std::find_if(hodnoty.begin(), hodnoty.end(), [&](const auto& h) { return h.tah == koren.tah; });
        QVERIFY(tah_motoru != hodnoty.end());
        QCOMPARE(tah_motoru->skore, koren.skore);
    }

    // A position whose side to move must pass, or a game that is over, has no values.
    void none_without_a_move()
    {
        motor::Hledani h(1);
        motor::Zadani z;
        z.uroven = motor::pocet_urovni();
        // b1 against a1: the other side plays c1, this one has nothing to turn.
        QVERIFY(motor::hodnoty_tahu(h, {motor::bit(1), motor::bit(0)}, z).empty());
        QVERIFY(motor::hodnoty_tahu(h, {motor::bit(0), motor::bit(2)}, z).empty());
    }

    // The budget is for all the moves together; a stop ends it within milliseconds with the
    // moves searched whole before it.
    void the_budget_and_the_stop()
    {
        const motor::Pozice p = nahodna_pozice(21, 24);
        const int tahu = motor::pocet(motor::tahy(p.hrac, p.souper));
        QVERIFY(tahu >= 3);
        motor::Hledani h(1);
        motor::Zadani z;
        z.uroven = motor::pocet_urovni();
        z.cas_ms = 400;
        QElapsedTimer hodiny;
        hodiny.start();
        QCOMPARE(int(motor::hodnoty_tahu(h, p, z).size()), tahu);
        QVERIFY2(hodiny.elapsed() < 400 * skluz + 100, qPrintable(QString::number(hodiny.elapsed())));

        std::atomic<bool> stop{false};
        z.cas_ms = 60000;
        z.stop = &stop;
        std::vector<motor::Hodnota_tahu> hodnoty;
        hodiny.start();
        std::thread prace([&] { hodnoty = motor::hodnoty_tahu(h, p, z); });
        QTest::qWait(100);
        stop.store(true);
        prace.join();
        QVERIFY2(hodiny.elapsed() < 100 + 50 * skluz + 100, qPrintable(QString::number(hodiny.elapsed())));
        QVERIFY(int(hodnoty.size()) < tahu);
        QVERIFY(motor::hodnoty_tahu(h, p, z).empty());   // stopped before it begins
    }

    void the_text_of_a_value_data()
    {
        QTest::addColumn<int>("skore");
        QTest::addColumn<bool>("presne");
        QTest::addColumn<QString>("text");
        QTest::newRow("+4") << 4 << true << QStringLiteral("+4");
        QTest::newRow("−2") << -2 << true << QStringLiteral("\u22122");
        QTest::newRow("0") << 0 << true << QStringLiteral("0");
        QTest::newRow("≈+6") << 6 << false << QStringLiteral("\u2248+6");
        QTest::newRow("≈−64") << -64 << false << QStringLiteral("\u2248\u221264");
        QTest::newRow("≈0") << 0 << false << QStringLiteral("\u22480");
    }
    void the_text_of_a_value()
    {
        QFETCH(int, skore);
        QFETCH(bool, presne);
        QFETCH(QString, text);
        QCOMPARE(TMain::text_hodnoty(skore, presne), text);
    }

    // Off by default; the key O on the board and the settings box both switch it, each
    // shows the other, and it is remembered across a restart and never in the save file.
    void the_key_and_the_setting_switch_it_and_it_is_remembered()
    {
        Prostredi p;
        QByteArray sav;
        {
            auto m = otevri(p);
            sav = obsah(QStringLiteral("tavrela.sav"));
            QVERIFY(!m->volby_.hodnoty);
            QVERIFY(!m->ukazovat_hodnoty->isChecked());
            QCOMPARE(m->ukazovat_hodnoty->text(), QStringLiteral("Hodnoty tahů"));
            m->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
            QVERIFY(!m->pocita_hodnoty());
            QVERIFY(m->hodnoty_na_desce().isEmpty());
            QCOMPARE(QApplication::focusWidget(), m->Image1);
            QTest::keyClick(m->Image1, 'o');
            QVERIFY(m->volby_.hodnoty);
            QVERIFY(m->ukazovat_hodnoty->isChecked());
            QVERIFY(m->pocita_hodnoty());
            QTRY_VERIFY_WITH_TIMEOUT(m->ohlaseni()->text(QAccessible::Name).startsWith(QStringLiteral("Hodnoty tahů zapnuty.")), 1000);
            QTRY_COMPARE_WITH_TIMEOUT(m->hodnoty_na_desce().size(), 4, 3000 * skluz);
            // The square's name typed is still the keys' own: h then a row.
            QTest::keyClick(m->Image1, 'h');
            QTest::keyClick(m->Image1, '2');
            QCOMPARE(m->Image1->kurzor(), QPoint(8, 2));
            // Off from the settings screen: gone at once, and no thread left.
            m->SpeedButton10Click();
            klikni(m->nastaveni_z_menu);
            QVERIFY(m->panel_nastaveni->isVisible());
            QTest::mouseClick(m->ukazovat_hodnoty, Qt::LeftButton, {}, QPoint(6, m->ukazovat_hodnoty->height() / 2));
            QVERIFY(!m->volby_.hodnoty);
            QVERIFY(m->hodnoty_na_desce().isEmpty());
            QVERIFY(!m->pocita_hodnoty());
            QVERIFY(hodnoty_jen_na(*m, {}));
            // And on again from there.
            QTest::mouseClick(m->ukazovat_hodnoty, Qt::LeftButton, {}, QPoint(6, m->ukazovat_hodnoty->height() / 2));
            QVERIFY(m->volby_.hodnoty);
            QVERIFY(m->pocita_hodnoty());
            klikni(m->zavrit_nastaveni);
            klikni(m->SpeedButton5);   // back to the game from the menu
            QTRY_COMPARE_WITH_TIMEOUT(m->hodnoty_na_desce().size(), 4, 3000 * skluz);
        }
        auto m = otevri(p);
        QVERIFY(m->volby_.hodnoty);
        QVERIFY(m->ukazovat_hodnoty->isChecked());
        QCOMPARE(obsah(QStringLiteral("tavrela.sav")), sav);
        m->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        QVERIFY(m->pocita_hodnoty());
        QTest::keyClick(m->Image1, 'o');
        QVERIFY(!m->volby_.hodnoty);
        QVERIFY(!m->pocita_hodnoty());
        QTRY_VERIFY_WITH_TIMEOUT(m->ohlaseni()->text(QAccessible::Name).startsWith(QStringLiteral("Hodnoty tahů vypnuty.")), 1000);
        QVERIFY(!volby::nacti().hodnoty);
        // The help tells the key with the other keys of the board, and what the values mean.
        const QString dalsi = temata_napovedy()[4].text;
        QVERIFY(dalsi.contains(QStringLiteral("Klávesa S řekne stav hry, klávesa O zapne a vypne hodnoty tahů")));
        QVERIFY(dalsi.contains(QStringLiteral("Hodnoty tahů. Volbou Hodnoty tahů v Nastavení nebo klávesou O")));
    }

    // Between two players: drawn on exactly the legal squares of the player on turn, gone
    // with the move, and then the other player's.
    void drawn_on_the_legal_squares_and_gone_after_the_move()
    {
        Prostredi p;
        auto m = otevri(p);
        m->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        m->prepni_hodnoty();
        QTRY_COMPARE_WITH_TIMEOUT(m->hodnoty_na_desce().size(), 4, 3000 * skluz);
        QCOMPARE(bunky(m->hodnoty_na_desce()), legalni_tahy(CERNY));
        QVERIFY(hodnoty_jen_na(*m, legalni_tahy(CERNY)));
        // Clear of the place of the legal move's ring, which shows beside it when marked.
        {
            const QImage obraz = m->Image1->grab().toImage();
            for (const QPoint b : legalni_tahy(CERNY)) {
                const QRect kruh = znacka_tahu(b);
                for (int y = kruh.top(); y <= kruh.bottom(); ++y)
                    for (int x = kruh.left(); x <= kruh.right(); ++x)
                        QCOMPARE(obraz.pixelColor(x, y), nebeska);
            }
            m->ukazovat_tahy->setChecked(true);
            const QImage s_kruhy = m->Image1->grab().toImage();
            for (const QPoint b : legalni_tahy(CERNY)) {
                QCOMPARE(s_kruhy.pixelColor(znacka_tahu(b).left() + 1, znacka_tahu(b).center().y()), QColor(0, 0, 128));
                QVERIFY(neco_v_miste_hodnoty(s_kruhy, b));
            }
            m->ukazovat_tahy->setChecked(false);
        }
        // Estimates, each searched within its share of the time (so not alike to the disc,
        // though the opening's four moves are).
        for (const auto& h : m->hodnoty_na_desce())
            QVERIFY(!h.presne && h.skore > -64 && h.skore < 64);
        const QList<QPoint> cerneho = legalni_tahy(CERNY);
        klikni(*m, cerneho[0].x(), cerneho[0].y());
        QCOMPARE(hrac, BILY);
        QVERIFY(m->hodnoty_na_desce().isEmpty());
        QVERIFY(hodnoty_jen_na(*m, {}));
        QTRY_COMPARE_WITH_TIMEOUT(m->hodnoty_na_desce().size(), int(legalni_tahy(BILY).size()), 3000 * skluz);
        QCOMPARE(bunky(m->hodnoty_na_desce()), legalni_tahy(BILY));
        QVERIFY(hodnoty_jen_na(*m, legalni_tahy(BILY)));
        QTRY_VERIFY_WITH_TIMEOUT(!m->pocita_hodnoty(), 1000 * skluz);
    }

    // Near the end every value is exact and is the margin that plain minimax over the game's
    // rules gives after the move, from the mover's view, on its own square.
    void exact_near_the_end_and_read_with_the_cell()
    {
        Prostredi p;
        auto m = otevri(p);
        m->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        m->prepni_hodnoty();
        QTRY_COMPARE_WITH_TIMEOUT(m->hodnoty_na_desce().size(), 4, 3000 * skluz);
        // Values are only ever shown for the board they were searched for.
        rozestav(*m, {"BBBBBBBB",
                      "BWWWWWWB",
                      "BWBBWBW-",
                      "BWBWWBW-",
                      "BWWBBWB-",
                      "BWBWBBWW",
                      "BB-WWW--",
                      "BBBBBBB-"});
        QVERIFY(m->hodnoty_na_desce().isEmpty());
        QVERIFY(hodnoty_jen_na(*m, {}));
        m->obnov_hodnoty();
        const QList<QPoint> tahy = legalni_tahy(hrac);
        QVERIFY(tahy.size() >= 2);
        QTRY_COMPARE_WITH_TIMEOUT(m->hodnoty_na_desce().size(), int(tahy.size()), 3000 * skluz);
        QCOMPARE(bunky(m->hodnoty_na_desce()), tahy);
        bool ruzne = false;
        for (const auto& h : m->hodnoty_na_desce()) {
            QVERIFY(h.presne);
            const QList<Bunka> pred = deska_ted();
            int ocekavana;
            {
                BezKresleni ticho;
                pole[h.bunka.x()][h.bunka.y()] = hrac;
                otoc_kameny(h.bunka.x(), h.bunka.y(), hrac);
                ocekavana = -minimax(souper(hrac));
            }
            for (int i = 0; i < 64; ++i)
                pole[i / 8 + 1][i % 8 + 1] = pred[i];
            QCOMPARE(h.skore, ocekavana);
            ruzne |= h.skore != m->hodnoty_na_desce().first().skore;
        }
        QVERIFY(ruzne);   // a mix-up of the squares would show
        QVERIFY(hodnoty_jen_na(*m, tahy));
        // A screen reader reads the value with the cell; a square without a move has none.
        for (const auto& h : m->hodnoty_na_desce())
            QCOMPARE(hodnota_bunky(*m, h.bunka.x(), h.bunka.y()),
                     QStringLiteral("prázdné pole, možný tah, hodnota ") + (h.skore > 0 ? QStringLiteral("+") : QString()) +
                         QString::number(h.skore));
        QCOMPARE(hodnota_bunky(*m, 8, 8), QStringLiteral("prázdné pole"));
        m->prepni_hodnoty();
        QCOMPARE(hodnota_bunky(*m, tahy[0].x(), tahy[0].y()), QStringLiteral("prázdné pole, možný tah"));
    }

    void an_estimate_is_read_as_one()
    {
        Prostredi p;
        auto m = otevri(p);
        m->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        m->prepni_hodnoty();
        QTRY_COMPARE_WITH_TIMEOUT(m->hodnoty_na_desce().size(), 4, 3000 * skluz);
        const auto h = m->hodnoty_na_desce().first();
        QCOMPARE(hodnota_bunky(*m, h.bunka.x(), h.bunka.y()),
                 QStringLiteral("prázdné pole, možný tah, hodnota přibližně ") + (h.skore > 0 ? QStringLiteral("+") : QString()) +
                     QString::number(h.skore));
    }

    // Against the computer: none on its turn, not even searched, and the player's again
    // once it has moved.
    void not_on_the_computers_turn()
    {
        Prostredi p;
        auto m = otevri(p);
        m->Edit1->setText(QStringLiteral("Alena"));
        m->start_proti_pc();
        QCOMPARE(typ_hry, proti_pc);
        m->prepni_hodnoty();
        QTRY_COMPARE_WITH_TIMEOUT(m->hodnoty_na_desce().size(), 4, 3000 * skluz);
        const QList<QPoint> tahy = legalni_tahy(CERNY);
        klikni(*m, tahy[0].x(), tahy[0].y());
        QCOMPARE(hrac, BILY);
        QVERIFY(m->hodnoty_na_desce().isEmpty());
        // The search under way only hurries and ends; none begins for the computer.
        QTRY_VERIFY_WITH_TIMEOUT(!m->pocita_hodnoty(), 200 * skluz);
        QCoreApplication::processEvents();
        QVERIFY(!m->pocita_hodnoty());
        QVERIFY(m->hodnoty_na_desce().isEmpty());
        QVERIFY(hodnoty_jen_na(*m, {}));
        m->Timer3Timer();   // the computer's delay is over: it moves
        QCOMPARE(hrac, CERNY);
        QVERIFY(m->pocita_hodnoty());
        QTRY_COMPARE_WITH_TIMEOUT(m->hodnoty_na_desce().size(), int(legalni_tahy(CERNY).size()), 3000 * skluz);
        QCOMPARE(bunky(m->hodnoty_na_desce()), legalni_tahy(CERNY));
    }

    // The move that ends the game ends the values' search there and then: no thread left.
    void stopped_when_the_game_ends()
    {
        Prostredi p;
        auto m = otevri(p);
        m->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        // Black's F5 takes both white stones and ends the game; D6 and F6 leave a long game.
        rozestav(*m, {"--------",
                      "--------",
                      "--------",
                      "---B----",
                      "--BWW---",
                      "--------",
                      "--------",
                      "--------"});
        QCOMPARE(legalni_tahy(CERNY), (QList<QPoint>{{6, 5}, {4, 6}, {6, 6}}));
        m->prepni_hodnoty();
        // F5 first, by its square; then D6 takes its share of the budget.
        QTRY_COMPARE_WITH_TIMEOUT(m->hodnoty_na_desce().size(), 1, 1000 * skluz);
        QCOMPARE(m->hodnoty_na_desce().first().bunka, QPoint(6, 5));
        QCOMPARE(m->hodnoty_na_desce().first().skore, 64);
        QVERIFY(m->hodnoty_na_desce().first().presne);
        QVERIFY(m->pocita_hodnoty());
        klikni(*m, 6, 5);
        QVERIFY(konec);
        QVERIFY(!m->pocita_hodnoty());
        QVERIFY(m->hodnoty_na_desce().isEmpty());
    }
};

QTEST_MAIN(TestHodnoty)
#include "test_hodnoty.moc"
