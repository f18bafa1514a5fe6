// The settings screen: reached from the new-game screen and the game menu, by the mouse and
// the keys; what it sets holds at once, is remembered across a restart and never goes into
// the save file. And the sound's two switches: the setting and --mute.

#include "desktop/spusteni.h"
#include "prostredi.h"
#include "ui/animace.h"

#include <QAccessible>
#include <QFile>
#include <QTest>

namespace {
void stiskni(Qt::Key klavesa, Qt::KeyboardModifiers modifikatory = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), klavesa, modifikatory);
}

// A click on a check box's box.
void zaskrtni(QCheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2)); }

QByteArray obsah(const QString& soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestNastaveni : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { platforma::nastav_ztlumeni(false); }

    // Everything by the keys from the new-game screen: Tab round the screen, the arrows in
    // the speed list, Space on the check boxes, Escape back to the button it came from.
    void set_by_the_keys_and_remembered_across_a_restart()
    {
        Prostredi p;
        QByteArray sav;
        {
            auto m = otevri(p);
            sav = obsah(QStringLiteral("tavrela.sav"));
            QVERIFY(!sav.isEmpty());
            QVERIFY(m->panel_nastaveni->isHidden());
            m->nastaveni_z_nove->setFocus(Qt::TabFocusReason);
            stiskni(Qt::Key_Space);
            QVERIFY(m->panel_nastaveni->isVisible());
            QVERIFY(!m->nova->isEnabled());
            QCOMPARE(m->panel_nastaveni->geometry(), QRect((1024 - 401) / 2, (768 - 249) / 2, 401, 249));
            QCOMPARE(QApplication::focusWidget(), m->rychlost_animace);
            // A screen reader hears the screen and each control by name.
            QAccessibleInterface* obrazovka = QAccessible::queryAccessibleInterface(m->panel_nastaveni);
            QCOMPARE(obrazovka->role(), QAccessible::Pane);
            QCOMPARE(obrazovka->text(QAccessible::Name), QStringLiteral("Nastavení"));
            for (auto [w, nazev] : {std::pair<QWidget*, const char*>{m->rychlost_animace, "Otáčení kamenů"},
                                    {m->ukazovat_tahy, "Ukazovat možné tahy"}, {m->ukazovat_hodnoty, "Hodnoty tahů"},
                                    {m->zvuk, "Zvuk"},
                                    {m->prizpusobit, "Přizpůsobit velikosti obrazovky"}, {m->zavrit_nastaveni, "Zpět"}})
                QCOMPARE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name), QString::fromUtf8(nazev));
            QCOMPARE(m->rychlost_animace->currentText(), QStringLiteral("vypnuto"));   // as the tests start
            stiskni(Qt::Key_Down);
            stiskni(Qt::Key_Down);
            stiskni(Qt::Key_Down);
            QCOMPARE(m->rychlost_animace->currentText(), QStringLiteral("pomalé"));
            QCOMPARE(m->rychlost_animace->accessibleDescription(), QStringLiteral("pomalé"));
            QCOMPARE(m->animace->delka(), 600);
            const QList<QWidget*> kruh = {m->ukazovat_tahy, m->ukazovat_hodnoty, m->zvuk, m->prizpusobit,
                                          m->zavrit_nastaveni, m->rychlost_animace};
            for (QWidget* w : kruh) {
                stiskni(Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), w);
            }
            stiskni(Qt::Key_Tab);
            stiskni(Qt::Key_Space);   // the legal moves marked
            stiskni(Qt::Key_Tab);
            stiskni(Qt::Key_Tab);
            stiskni(Qt::Key_Space);   // the sound off
            QVERIFY(m->volby_.znacky);
            QVERIFY(!m->volby_.zvuk);
            QVERIFY(!platforma::zvuk_zapnut());
            stiskni(Qt::Key_Escape);
            QVERIFY(m->panel_nastaveni->isHidden());
            QVERIFY(m->nova->isEnabled());
            QCOMPARE(QApplication::focusWidget(), m->nastaveni_z_nove);
        }
        platforma::nastav_zvuk(true);
        // A new start reads them back, and the save file never had them.
        auto m = otevri(p);
        QCOMPARE(m->volby_.animace, volby::Rychlost::pomalu);
        QVERIFY(m->volby_.znacky);
        QVERIFY(!m->volby_.zvuk);
        QVERIFY(!m->volby_.prizpusobit);
        QCOMPARE(m->rychlost_animace->currentIndex(), 3);
        QVERIFY(m->ukazovat_tahy->isChecked());
        QVERIFY(!m->zvuk->isChecked());
        QCOMPARE(m->animace->delka(), 600);
        QVERIFY(!platforma::zvuk_zapnut());
        QCOMPARE(obsah(QStringLiteral("tavrela.sav")), sav);
        m->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        QCOMPARE(m->znacene_tahy().size(), 4);
    }

    // From the game menu: over the board, which stops taking input; the game goes on.
    void from_the_game_menu()
    {
        Prostredi p;
        auto m = otevri(p);
        m->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        m->SpeedButton10Click();
        QCOMPARE(m->nastaveni_z_menu->geometry(), QRect(16, 436, 177, 33));
        QCOMPARE(m->nastaveni_z_menu->text(), QStringLiteral("Nastavení"));
        klikni(m->nastaveni_z_menu);
        QVERIFY(m->panel_nastaveni->isVisible());
        QVERIFY(!m->deska->isEnabled());
        QVERIFY(m->Timer1->isActive());
        zaskrtni(m->ukazovat_tahy);
        QVERIFY(m->volby_.znacky);
        klikni(m->zavrit_nastaveni);
        QVERIFY(m->panel_nastaveni->isHidden());
        QVERIFY(m->deska->isEnabled());
        QVERIFY(m->menu->isVisible());
        QCOMPARE(m->znacene_tahy().size(), 4);
    }

    void fitting_to_the_screen_data()
    {
        QTest::addColumn<QSize>("obrazovka");
        QTest::addColumn<double>("meritko");
        QTest::newRow("800 × 600") << QSize(800, 600) << 1.0;
        QTest::newRow("799 × 600") << QSize(799, 600) << 1.0;
        QTest::newRow("1024 × 768") << QSize(1024, 768) << 1.25;
        QTest::newRow("1280 × 800") << QSize(1280, 800) << 1.25;
        QTest::newRow("1920 × 1080") << QSize(1920, 1080) << 1.75;
        QTest::newRow("1600 × 1200") << QSize(1600, 1200) << 2.0;
        QTest::newRow("2560 × 1440") << QSize(2560, 1440) << 2.25;
        QTest::newRow("3840 × 2160") << QSize(3840, 2160) << 3.5;
    }
    void fitting_to_the_screen()
    {
        QFETCH(QSize, obrazovka);
        QFETCH(double, meritko);
        QCOMPARE(volby::meritko_pro(obrazovka), meritko);
    }

    // The fit holds from the next start: the scale of the screen it was switched on for is
    // kept for it, and nothing when it is off.
    void the_fit_is_kept_for_the_next_start()
    {
        Prostredi p;
        auto m = otevri(p);
        QCOMPARE(volby::ulozene_meritko(), 0.0);
        klikni(m->nastaveni_z_nove);
        zaskrtni(m->prizpusobit);
        // The offscreen platform's screen: 800 × 800.
        QCOMPARE(volby::ulozene_meritko(), 1.0);
        QVERIFY(volby::nacti().prizpusobit);
        zaskrtni(m->prizpusobit);
        QCOMPARE(volby::ulozene_meritko(), 0.0);
    }

    // The sound: the setting and --mute each silence the move; the setting holds at once.
    void the_sound_switches()
    {
        Prostredi p;
        auto m = otevri(p);
        m->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        m->zobraz_nastaveni();
        zaskrtni(m->zvuk);
        m->zavri_nastaveni();
        QPoint tah = *prvni_tah();
        klikni(*m, tah.x(), tah.y());
        QVERIFY(p.zvuky.isEmpty());
        m->zobraz_nastaveni();
        zaskrtni(m->zvuk);
        m->zavri_nastaveni();
        tah = *prvni_tah();
        klikni(*m, tah.x(), tah.y());
        QCOMPARE(p.zvuky, QStringList{QStringLiteral("start")});

        // --mute as the program reads it.
        QByteArray program("tavrela"), volba("--mute");
        char* argv[] = {program.data(), volba.data()};
        bool ztlumit = false;
        QCOMPARE(spusteni::vyrid_prikazovou_radku(2, argv, &ztlumit), std::nullopt);
        QVERIFY(ztlumit);
        QVERIFY(!spusteni::rozeber_prikazovou_radku({QStringLiteral("tavrela")}).ztlumit);
        QVERIFY(!spusteni::rozeber_prikazovou_radku({QStringLiteral("tavrela"), QStringLiteral("--mute"),
                                                     QStringLiteral("x")})
                     .spustit);
        platforma::nastav_ztlumeni(ztlumit);
        QVERIFY(m->volby_.zvuk);
        tah = *prvni_tah();
        klikni(*m, tah.x(), tah.y());
        QCOMPARE(p.zvuky.size(), 1);
    }
};

QTEST_MAIN(TestNastaveni)
#include "test_nastaveni.moc"
