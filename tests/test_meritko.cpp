// The program fitted to a 1920 × 1080 screen: the scale kept by the settings is asked for
// before the application starts, as at the program's start, and every screen keeps its
// places in logical pixels while the pictures get 1.75 device pixels to each.

#include "prostredi.h"
#include "ui/nastaveni.h"

#include <QScreen>
#include <QTest>

class TestMeritko : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void the_whole_program_is_scaled()
    {
        QCOMPARE(qApp->devicePixelRatio(), 1.75);
        // The screen as the program lays it out: 1920 / 1.75 × 1080 / 1.75.
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1097, 617));
        Prostredi p(QSize{});   // the platform's own screen
        auto m = p.okno();
        QCOMPARE(m->geometry(), QRect(0, 0, 1097, 617));
        QCOMPARE(m->nova->geometry(), QRect((1097 - 401) / 2, (617 - 425) / 2, 401, 425));
        QCOMPARE(m->SpeedButton1->geometry(), QRect(272, 24, 113, 41));
        QCOMPARE(m->ComboBox3->geometry(), QRect(188, 156, 77, 21));
        m->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        const int okraj = (617 - 561) / 2;
        QCOMPARE(m->Image1->geometry(), QRect(okraj, okraj, 561, 561));
        QCOMPARE(m->Panel3->geometry().size(), QSize(209, 561));
        QCOMPARE(m->Label23->geometry(), QRect(16, 256, 177, 41));
        m->SpeedButton10Click();
        QCOMPARE(m->SpeedButton5->geometry(), QRect(16, 504, 177, 41));
        m->zobraz_nastaveni();
        QCOMPARE(m->panel_nastaveni->geometry(), QRect((1097 - 401) / 2, (617 - 249) / 2, 401, 249));
        m->zavri_nastaveni();
        m->zobraz_help();
        QCOMPARE(m->help->size(), QSize(601, 337));
        m->SpeedButton8Click();

        // The board drawn at the scale, not stretched: 982 device pixels, its lines one
        // device pixel or two, sharp (only the two colours along a line's row).
        const QImage obraz = m->Image1->grab().toImage();
        QCOMPARE(obraz.size(), QSize(982, 982));
        QCOMPARE(obraz.devicePixelRatio(), 1.75);
        QCOMPARE(m->Image1->platno.size(), QSize(982, 982));
        const QColor nebeska(166, 202, 240), namornicka(0, 0, 128);
        const int y = int(35 * 1.75);
        for (int x = 0; x < 300; ++x) {
            const QColor c = obraz.pixelColor(x, y);
            QVERIFY2(c == nebeska || c == namornicka, qPrintable(QString::number(x)));
        }
        QCOMPARE(obraz.pixelColor(int(70 * 1.75), y), namornicka);
        // A stone fills 1.75 times the cells' pixels: D4 white from rim to rim.
        QVERIFY(obraz.pixelColor(int((3 * 70 + 35) * 1.75), int((3 * 70 + 35) * 1.75)).lightness() > 180);
    }
};

int main(int argc, char* argv[])
{
    // What the settings screen keeps when the fit is switched on, read back as the program
    // reads it before its application object.
    QTemporaryDir slozka;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, slozka.path());
    volby::Volby v;
    v.prizpusobit = true;
    volby::uloz(v);
    volby::uloz_meritko(volby::meritko_pro({1920, 1080}));
    qunsetenv("QT_SCALE_FACTOR");
    volby::priprav_meritko();
    const QString obrazovka = slozka.filePath(QStringLiteral("obrazovka.json"));
    QFile f(obrazovka);
    if (!f.open(QIODevice::WriteOnly) || f.write(R"({"screens":[{"width":1920,"height":1080}]})") < 0)
        return 1;
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + obrazovka.toLocal8Bit());
    QApplication aplikace(argc, argv);
    TestMeritko test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_meritko.moc"
