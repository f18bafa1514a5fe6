// The main window, its screens, the start-up with the splash, and the error handler.

#include "prostredi.h"
#include "ui/u_tavrela_splash_screen.h"

#include <QFontInfo>
#include <QTest>
#include <QTimer>

namespace {
int stredni_jas(const QImage& obraz, QRect oblast)
{
    int soucet = 0;
    for (int y = oblast.top(); y <= oblast.bottom(); ++y)
        for (int x = oblast.left(); x <= oblast.right(); ++x)
            soucet += obraz.pixelColor(x, y).lightness();
    return soucet / (oblast.width() * oblast.height());
}
} // namespace

class TestWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void screen_width_decides_start_data()
    {
        QTest::addColumn<QSize>("obrazovka");
        QTest::addColumn<bool>("odmitnuto");
        QTest::newRow("799 x 600") << QSize(799, 600) << true;
        QTest::newRow("640 x 1024") << QSize(640, 1024) << true;
        QTest::newRow("800 x 600") << QSize(800, 600) << false;
        QTest::newRow("800 x 300, height plays no part") << QSize(800, 300) << false;
        QTest::newRow("1024 x 768") << QSize(1024, 768) << false;
    }
    void screen_width_decides_start()
    {
        QFETCH(QSize, obrazovka);
        QFETCH(bool, odmitnuto);
        Prostredi p(obrazovka);
        TMain main;
        QCOMPARE(main.odmitnuto(), odmitnuto);
        if (odmitnuto) {
            QCOMPARE(p.zpravy.size(), 1);
            // The second line gives what the game needs and what the screen has.
            QCOMPARE(p.zpravy[0].text, QStringLiteral("Nesprávné rozlišení!\nHra potřebuje obrazovku alespoň "
                                                      "800 × 600 logických bodů, tato má %1 × %2.")
                                           .arg(obrazovka.width())
                                           .arg(obrazovka.height()));
            QCOMPARE(p.zpravy[0].ikona, platforma::Ikona::chyba);
        } else {
            QVERIFY(p.zpravy.isEmpty());
            QCOMPARE(main.deska->geometry(), QRect(QPoint(0, 0), obrazovka));
        }
    }

    void screens_at_start()
    {
        Prostredi p({1024, 768});
        TMain main;
        QVERIFY(!main.isEnabled());
        QVERIFY(main.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(main.Label14->text(), QStringLiteral("Tavrela 1.1"));
        QCOMPARE(main.Label14->geometry(), QRect(10, 10, 193, 48));
        QCOMPARE(main.Label14->font().pixelSize(), 40);
        // What sets no font of its own, a window of its own included, is in 11-pixel Tahoma:
        // start-up loads no face that no control draws with.
        QWidget okno;
        for (const QFont& pismo : {main.font(), okno.font()}) {
            QCOMPARE(QFontInfo(pismo).family(), platforma::rodina_tahomy());
            QCOMPARE(QFontInfo(pismo).pixelSize(), 11);
            QCOMPARE(pismo.hintingPreference(), tahoma(11).hintingPreference());
        }

        QCOMPARE(main.nova->geometry(), QRect(311, 171, 401, 425));
        QVERIFY(!main.nova->isHidden());
        const QList<QWidget*> skryte = {main.deska, main.Panel3, main.menu, main.help,
                                        main.vysledky, main.Panel4, main.Panel5};
        for (QWidget* panel : skryte)
            QVERIFY(panel->isHidden());
        QCOMPARE(main.help->size(), QSize(601, 337));
        QCOMPARE(main.vysledky->size(), QSize(433, 233));   // "Rozbor partie" on a row under the three
        QCOMPARE(main.Panel4->size(), QSize(401, 193));
        QCOMPARE(main.Panel5->size(), QSize(401, 193));
        QCOMPARE(main.nova->barva(), QColor(0, 0, 128));
        QCOMPARE(main.deska->barva(), QColor(Qt::black));

        // Later siblings are painted over earlier ones.
        const QObjectList deti = main.children();
        const QList<QWidget*> zdola = {main.Label14, main.deska, main.Panel4, main.Panel5,
                                       main.nova, main.help, main.vysledky};
        for (qsizetype i = 1; i < zdola.size(); ++i)
            QVERIFY2(deti.indexOf(zdola[i - 1]) < deti.indexOf(zdola[i]), qPrintable(zdola[i]->objectName()));
    }

    void centring_on_800_x_600()
    {
        Prostredi p({800, 600});
        TMain main;
        QCOMPARE(main.nova->pos(), QPoint(199, 87));
        const std::pair<QWidget*, QPoint> panely[] = {{main.help, {99, 131}}, {main.vysledky, {183, 183}},
                                                      {main.Panel4, {199, 203}}, {main.Panel5, {199, 203}}};
        for (auto [panel, misto] : panely) {
            main.vycentruj(panel);
            QCOMPARE(panel->pos(), misto);
        }
    }

    void window_covers_the_screen()
    {
        Prostredi p({1024, 768});
        TMain main;
        main.zobraz_okno();
        QCOMPARE(main.geometry(), QRect(0, 0, 1024, 768));
        QVERIFY(main.isVisible());
    }

    void new_game_stones_stand_on_navy()
    {
        Prostredi p({1024, 768});
        TMain main;
        const QImage nova = main.nova->grab().toImage();
        const QPoint cerny = main.Image2->pos(), bily = main.Image3->pos();
        QCOMPARE(nova.pixelColor(cerny + QPoint(0, 0)), QColor(0, 0, 128));
        QCOMPARE(nova.pixelColor(bily + QPoint(69, 69)), QColor(0, 0, 128));
        QVERIFY(stredni_jas(nova, QRect(cerny + QPoint(20, 20), QSize(30, 30))) < 100);
        QVERIFY(stredni_jas(nova, QRect(bily + QPoint(20, 20), QSize(30, 30))) > 150);
    }

    void splash_at_start_up()
    {
        Prostredi p({1024, 768});
        TMain main;
        TSplash splash(&main);
        main.Splash = &splash;
        QCOMPARE(splash.size(), QSize(633, 309));
        QCOMPARE(splash.pos(), QPoint(195, 229));
        QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(splash.Timer1->isActive());
        QCOMPARE(splash.Timer1->interval(), 1000);

        splash.show();   // the first activation leaves the running timer alone
        splash.FormActivate();
        QCOMPARE(splash.Timer1->interval(), 1000);

        splash.Timer1Timer();   // about one second: the main window shows, still disabled
        QVERIFY(main.isVisible());
        QVERIFY(!main.isEnabled());
        QVERIFY(splash.Timer1->isActive());
        QVERIFY(splash.isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), &splash);   // brought back over the main window

        splash.Timer1Timer();   // about two seconds: usable, splash gone, typing goes to the name
        QVERIFY(main.isEnabled());
        QVERIFY(!splash.isVisible());
        QVERIFY(!splash.Timer1->isActive());
        QCOMPARE(main.focusWidget(), main.Edit1);
        QTRY_COMPARE(QApplication::activeWindow(), &main);
        QCOMPARE(QApplication::focusWidget(), main.Edit1);
    }

    void splash_as_about_box()
    {
        Prostredi p({1024, 768});
        TMain main;
        TSplash splash(&main);
        splash.Timer1Timer();
        splash.Timer1Timer();
        main.help->show();
        main.RadioButton1->setFocus();

        splash.show();
        splash.FormActivate();
        QVERIFY(splash.Timer1->isActive());
        QCOMPARE(splash.Timer1->interval(), 3000);
        splash.Timer1Timer();
        QVERIFY(!splash.isVisible());
        QVERIFY(!splash.Timer1->isActive());
        QVERIFY(main.help->isVisible());
        QCOMPARE(main.focusWidget(), main.RadioButton1);
    }

    void splash_home_page_link()
    {
        Prostredi p({1024, 768});
        TMain main;
        TSplash splash(&main);
        QList<QUrl> otevreno;
        platforma::nastav_otevirac([&](const QUrl& adresa) { otevreno << adresa; });
        splash.show();
        QTest::mouseClick(splash.Label8, Qt::LeftButton);
        platforma::nastav_otevirac({});
        QCOMPARE(otevreno.size(), 1);
        QCOMPARE(otevreno[0].toString(), splash.Label8->text());
        QCOMPARE(splash.Label8->toolTip(), splash.Label8->text());
        QVERIFY(splash.isVisible());
        QVERIFY(splash.Timer1->isActive());
        QCOMPARE(splash.Timer1->interval(), 1000);
    }

    // An overlay stops the input of the screen beneath it; that screen keeps its look.
    void screen_beneath_keeps_its_look_data()
    {
        QTest::addColumn<QString>("kdy");
        QTest::newRow("start-up, main window disabled") << "start";
        QTest::newRow("result box over the board") << "vysledky";
        QTest::newRow("help over the new-game screen") << "help";
        QTest::newRow("help over the board") << "help na desce";
        QTest::newRow("help over the game menu") << "help nad menu";
    }
    void screen_beneath_keeps_its_look()
    {
        QFETCH(QString, kdy);
        Prostredi p({800, 600});
        auto main = otevri(p);
        QWidget* obrazovka = main->nova;
        if (kdy != QStringLiteral("start") && kdy != QStringLiteral("help")) {
            main->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
            for (int i = 0; i < 12; ++i)   // enough lines for the move list's scroll bar
                main->zapis_tah(0, 0, Bunka(i % 2));
            obrazovka = main->deska;
            if (kdy == QStringLiteral("help nad menu"))
                main->SpeedButton10Click();
        }
        if (QWidget* fokus = main->focusWidget())
            fokus->clearFocus();   // no caret or selection in the pictures
        const QImage pred = obrazovka->grab().toImage();

        if (kdy == QStringLiteral("start"))
            main->setEnabled(false);
        else if (kdy == QStringLiteral("vysledky"))
            main->zobraz_vysledky();
        else
            main->zobraz_help();
        QVERIFY(!obrazovka->isEnabled());
        const QImage behem = obrazovka->grab().toImage();
        QVERIFY(behem == pred);
    }

    void handler_failure_shows_error_and_goes_on()
    {
        Prostredi p;
        bool dobehlo = false;
        platforma::osetri([&] {
            throw std::runtime_error("Soubor nelze zapsat.");
            dobehlo = true;
        });
        QVERIFY(!dobehlo);
        QCOMPARE(p.zpravy.size(), 1);
        QCOMPARE(p.zpravy[0].text, QStringLiteral("Soubor nelze zapsat."));
        QCOMPARE(p.zpravy[0].ikona, platforma::Ikona::chyba);
    }

    void konec_closes_the_window()
    {
        Prostredi p;
        auto main = p.okno();
        QTest::keyClick(main->Edit1, Qt::Key_Escape);
        QVERIFY(!main->isVisible());
    }
};

QTEST_MAIN(TestWindow)
#include "test_window.moc"
