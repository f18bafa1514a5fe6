// The pictures on a dense screen: the whole program at a device pixel ratio of 2, where
// every picture must be drawn with twice the pixels each way instead of being enlarged.
// Also the pictures rasterised at build time against their SVG sources, at both ratios.

#include "assets/artwork.h"
#include "assets/kresba.h"
#include "platform/moduly.h"
#include "prostredi.h"
#include "ui/u_tavrela_splash_screen.h"

#include <QPainter>
#include <QtTest>

namespace {

QImage argb(const QImage& obraz) { return obraz.convertToFormat(QImage::Format_ARGB32_Premultiplied); }
QImage argb(const QPixmap& pixmapa) { return argb(pixmapa.toImage()); }

// What a picture of `velikost` must be at ratio 2: twice the pixels, carrying the ratio.
bool dvojnasobne(const QImage& obraz, QSize velikost)
{
    return obraz.size() == velikost * 2 && obraz.devicePixelRatio() == 2.0;
}
#define ma_dvojnasobne_pixely(obraz, ...) QVERIFY(dvojnasobne(obraz, QSize(__VA_ARGS__)))

}  // namespace

class TestObrazky : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { moduly::pridej_slozku(QStringLiteral(TAVRELA_SLOZKA_MODULU)); }

    void obrazovka_ma_pomer_dva() { QCOMPARE(artwork::pomer_obrazovky(), 2.0); }

    void predkreslene_jsou_presne_jako_svg_data()
    {
        QTest::addColumn<QString>("jmeno");
        QTest::addColumn<QSize>("velikost");
        const auto seznam = artwork::predkreslene();
        // What the first screens show is among them.
        for (const auto& nutny : {std::pair{QStringLiteral("splash"), QSize(409, 305)},
                                  std::pair{QStringLiteral("globus"), QSize(33, 33)},
                                  std::pair{QStringLiteral("start"), QSize(32, 32)},
                                  std::pair{QStringLiteral("sit"), QSize(48, 48)},
                                  std::pair{QStringLiteral("tavrela"), QSize(64, 64)}})
            QVERIFY2(seznam.contains(nutny), qPrintable(nutny.first));
        for (const auto& [jmeno, velikost] : seznam)
            QTest::addRow("%s %dx%d", qPrintable(jmeno), velikost.width(), velikost.height()) << jmeno << velikost;
    }

    void predkreslene_jsou_presne_jako_svg()
    {
        QFETCH(QString, jmeno);
        QFETCH(QSize, velikost);
        // Ratio 1 pixel for pixel as the SVG draws it; ratio 2, the screen's, with twice the pixels.
        const QPixmap jedna = artwork::obrazek(jmeno, velikost, 1);
        QCOMPARE(jedna.size(), velikost);
        QCOMPARE(jedna.devicePixelRatio(), 1.0);
        QCOMPARE(argb(jedna), argb(artwork::vykresli_svg(jmeno, velikost, 1)));
        const QPixmap dva = artwork::obrazek(jmeno, velikost);
        ma_dvojnasobne_pixely(dva.toImage(), velikost);
        QCOMPARE(argb(dva), argb(artwork::vykresli_svg(jmeno, velikost, 2)));
    }

    void jina_velikost_se_kresli_z_svg()
    {
        const QPixmap obraz = artwork::obrazek(QStringLiteral("konec"), {100, 100});
        ma_dvojnasobne_pixely(obraz.toImage(), {100, 100});
        QCOMPARE(argb(obraz), argb(artwork::vykresli_svg(QStringLiteral("konec"), {100, 100}, 2)));
    }

    void kameny_predkreslene_jako_kreslene()
    {
        for (int pomer : {1, 2})
            for (int i = 0; i < 4; ++i) {
                QVERIFY(QFile::exists(QStringLiteral(":/predkreslene/kamen%1-70x70-%2.argb").arg(i).arg(pomer)));
                QCOMPARE(argb(artwork::kamen(i, pomer)), argb(artwork::vykresli_kameny(pomer)[i]));
            }
    }

    void kameny_maji_dvojnasobne_pixely()
    {
        const QImage cerny = artwork::kamen(0).toImage();
        ma_dvojnasobne_pixely(cerny, {70, 70});
        for (int i = 0; i < 140; ++i) {
            QCOMPARE(qAlpha(cerny.pixel(i, 0)), 0);
            QCOMPARE(qAlpha(cerny.pixel(0, i)), 0);
        }
        // One outline for every colour, a disc inside the cell, and a light rim.
        const QImage bily = artwork::kamen(1).toImage();
        for (int y = 0; y < 140; ++y)
            for (int x = 0; x < 140; ++x)
                QCOMPARE(qAlpha(bily.pixel(x, y)), qAlpha(cerny.pixel(x, y)));
        QCOMPARE(qAlpha(cerny.pixel(70, 70)), 255);
        QVERIFY(qGray(cerny.pixel(70, 70)) < 110);
        QVERIFY(qGray(bily.pixel(70, 70)) > 200);
        QCOMPARE(qAlpha(cerny.pixel(6, 10)), 0);
        QCOMPARE(artwork::kamen(0, 1).size(), QSize(70, 70));
    }

    void okno_kresli_obrazky_s_dvojnasobnymi_pixely()
    {
        Prostredi p({1024, 768});
        TMain main;
        for (Obrazek* obrazek : {main.Image2, main.Image3})
            ma_dvojnasobne_pixely(obrazek->platno, {70, 70});
        ma_dvojnasobne_pixely(main.Image4->platno, {48, 48});
        QCOMPARE(argb(main.Image4->platno), argb(artwork::obrazek(QStringLiteral("pocitac"), {48, 48})));
        ma_dvojnasobne_pixely(main.Image1->platno, {561, 561});

        // A flat button's icon at the screen's ratio is the picture drawn for it, not enlarged.
        const QPixmap ikona = main.SpeedButton1->icon().pixmap(QSize(32, 32), 2.0);
        QCOMPARE(ikona.size(), QSize(64, 64));
        QCOMPARE(argb(ikona), argb(artwork::obrazek(QStringLiteral("start"), {32, 32})));

        // On the screen the black stone stands on navy with all its pixels.
        const QImage nova = main.nova->grab().toImage();
        QCOMPARE(nova.size(), main.nova->size() * 2);
        QImage cekany(140, 140, QImage::Format_ARGB32_Premultiplied);
        cekany.setDevicePixelRatio(2);
        cekany.fill(barvy::namornicka);
        QPainter(&cekany).drawImage(0, 0, artwork::kamen(0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QCOMPARE(argb(nova.copy(QRect(main.Image2->pos() * 2, QSize(140, 140)))), cekany);

        TSplash splash(&main);
        ma_dvojnasobne_pixely(splash.Image1->platno, {409, 305});
        QCOMPARE(argb(splash.Image1->platno), argb(artwork::obrazek(QStringLiteral("splash"), {409, 305})));
        ma_dvojnasobne_pixely(splash.Image2->platno, {33, 33});
    }

    void pruhledna_barva_sleduje_zmeny_platna()
    {
        // The colour keyed out once is keyed again after the canvas changes.
        Panel rodic(nullptr, barvy::namornicka, Bevel::zadny, Bevel::zadny, 0);
        rodic.resize(100, 100);
        Obrazek obrazek(&rodic, {70, 70});
        auto nakresli = [&](int kamen) {
            obrazek.platno.fill(barvy::nebeska);
            QPainter(&obrazek.platno).drawPixmap(0, 0, artwork::kamen(kamen));
            obrazek.update();
        };
        nakresli(0);
        obrazek.nastav_pruhlednou(barvy::nebeska);
        QImage pohled = rodic.grab().toImage();
        QCOMPARE(pohled.pixelColor(2, 2), barvy::namornicka);
        QVERIFY(qGray(pohled.pixel(70, 70)) < 110);

        nakresli(1);
        pohled = rodic.grab().toImage();
        QCOMPARE(pohled.pixelColor(2, 2), barvy::namornicka);
        QVERIFY(qGray(pohled.pixel(70, 70)) > 200);
    }
};

int main(int argc, char* argv[])
{
    // A screen of device pixel ratio 2, before the application reads its screens.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication aplikace(argc, argv);
    TestObrazky test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_obrazky.moc"
