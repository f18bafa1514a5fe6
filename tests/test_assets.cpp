#include "assets/artwork.h"
#include "platform/moduly.h"

#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

QImage obraz(const QPixmap& pixmapa)
{
    return pixmapa.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The alpha channel alone, as one byte per pixel.
QByteArray maska(const QImage& obr)
{
    QByteArray vysledek;
    for (int y = 0; y < obr.height(); ++y) {
        for (int x = 0; x < obr.width(); ++x) {
            vysledek.append(char(qAlpha(obr.pixel(x, y))));
        }
    }
    return vysledek;
}

int jas(QRgb barva)
{
    return qGray(barva);
}

struct Pocty {
    int pruhledne = 0;
    int nepruhledne = 0;
};

Pocty spocitej(const QImage& obr)
{
    Pocty p;
    for (int y = 0; y < obr.height(); ++y) {
        for (int x = 0; x < obr.width(); ++x) {
            const int a = qAlpha(obr.pixel(x, y));
            p.pruhledne += a == 0;
            p.nepruhledne += a == 255;
        }
    }
    return p;
}

// Whether the process has loaded the library.
bool nactena(const QByteArray& knihovna)
{
    QFile mapy(QStringLiteral("/proc/self/maps"));
    return mapy.open(QIODevice::ReadOnly) && mapy.readAll().contains("/" + knihovna);
}

}  // namespace

class TestAssets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The program's modules are built beside the program, a folder above the tests.
        moduly::pridej_slozku(QStringLiteral(TAVRELA_SLOZKA_MODULU));
    }

    // Qt SVG comes with the SVG module, opened for the first picture not rasterised at build
    // time; pictures that were do not need it.
    void svg_prinasi_modul()
    {
        QVERIFY(nactena("libQt6Gui.so"));
        QVERIFY(!artwork::obrazek(QStringLiteral("konec"), {32, 32}).isNull());
        QVERIFY(!nactena("libQt6Svg.so"));
        QCOMPARE(artwork::obrazek(QStringLiteral("konec"), {40, 40}).size(), QSize(40, 40));
        QVERIFY(nactena("libQt6Svg.so"));
    }

    void init()
    {
        // Any warning, e.g. QtSvg meeting something it cannot draw, fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    }

    void kamen_ma_pruhledny_okraj_a_binarni_alfu_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("černý") << 0;
        QTest::newRow("bílý") << 1;
        QTest::newRow("prázdný") << 2;
        QTest::newRow("remíza") << 3;
    }

    void kamen_ma_pruhledny_okraj_a_binarni_alfu()
    {
        QFETCH(int, index);
        const QPixmap pixmapa = artwork::kamen(index);
        QCOMPARE(pixmapa.size(), QSize(70, 70));
        QCOMPARE(pixmapa.devicePixelRatioF(), 1.0);
        const QImage obr = obraz(pixmapa);
        for (int i = 0; i < 70; ++i) {
            QCOMPARE(qAlpha(obr.pixel(i, 0)), 0);
            QCOMPARE(qAlpha(obr.pixel(0, i)), 0);
        }
        const Pocty p = spocitej(obr);
        QCOMPARE(p.pruhledne + p.nepruhledne, 70 * 70);
    }

    void kameny_maji_spolecny_obrys_uvnitr_policka()
    {
        const QByteArray cerny = maska(obraz(artwork::kamen(0)));
        QCOMPARE(maska(obraz(artwork::kamen(1))), cerny);
        QCOMPARE(maska(obraz(artwork::kamen(3))), cerny);

        // The disc fills about 3..67 across and 5..65 down, and nothing outside.
        QRect obrys;
        for (int y = 0; y < 70; ++y) {
            for (int x = 0; x < 70; ++x) {
                if (cerny.at(y * 70 + x)) {
                    obrys |= QRect(x, y, 1, 1);
                }
            }
        }
        QVERIFY2(QRect(3, 5, 65, 61).contains(obrys), qPrintable(QStringLiteral("%1,%2 %3x%4")
            .arg(obrys.x()).arg(obrys.y()).arg(obrys.width()).arg(obrys.height())));
        QVERIFY(obrys.width() >= 63 && obrys.height() >= 59);
        // A disc, not a square: the corners of its box stay clear.
        QCOMPARE(cerny.at(5 * 70 + 3), char(0));
        QCOMPARE(cerny.at(65 * 70 + 67), char(0));
    }

    void prazdny_kamen_je_cely_pruhledny()
    {
        QCOMPARE(spocitej(obraz(artwork::kamen(2))).pruhledne, 70 * 70);
    }

    void barvy_kamenu()
    {
        const QImage cerny = obraz(artwork::kamen(0));
        const QImage bily = obraz(artwork::kamen(1));
        QVERIFY(jas(cerny.pixel(35, 35)) < 110);
        QVERIFY(jas(bily.pixel(35, 35)) > 200);
        // A light rim around both colours.
        QVERIFY(jas(cerny.pixel(35, 6)) > 150);
        QVERIFY(jas(bily.pixel(35, 6)) > 150);

        int tmave = 0, svetle = 0;
        const QImage remiza = obraz(artwork::kamen(3));
        for (int y = 10; y < 60; ++y) {
            for (int x = 8; x < 62; ++x) {
                const int j = jas(remiza.pixel(x, y));
                tmave += j < 80;
                svetle += j > 200;
            }
        }
        QVERIFY2(tmave > 500 && svetle > 500, qPrintable(QStringLiteral("%1 dark, %2 light").arg(tmave).arg(svetle)));
    }

    void bily_kamen_pres_cerny_nezanecha_tmavy_lem()
    {
        const QColor modra(166, 202, 240);
        QImage pres_cerny(70, 70, QImage::Format_ARGB32);
        pres_cerny.fill(modra);
        QImage jen_bily = pres_cerny;
        {
            QPainter p(&pres_cerny);
            p.drawPixmap(0, 0, artwork::kamen(0));
            p.drawPixmap(0, 0, artwork::kamen(1));
        }
        {
            QPainter p(&jen_bily);
            p.drawPixmap(0, 0, artwork::kamen(1));
        }
        QCOMPARE(pres_cerny, jen_bily);
    }

    void kameny_se_kresli_jednou()
    {
        QCOMPARE(artwork::kamen(1).cacheKey(), artwork::kamen(1).cacheKey());
    }

    void neplatny_index_kamene()
    {
        QVERIFY(artwork::kamen(-1).isNull());
        QVERIFY(artwork::kamen(4).isNull());
    }

    void obrazek_se_vykresli_data()
    {
        QTest::addColumn<QString>("jmeno");
        QTest::addColumn<QSize>("velikost");
        const QSize ikona(32, 32), velka(48, 48);
        for (const char* jmeno : {"start", "konec", "help", "vzdat", "menu", "zavrit", "odveta", "ulozit",
                                  "zpet", "about", "zrusit"}) {
            QTest::newRow(jmeno) << QString::fromLatin1(jmeno) << ikona;
        }
        for (const char* jmeno : {"pocitac", "sit", "poradce"}) {
            QTest::newRow(jmeno) << QString::fromLatin1(jmeno) << velka;
        }
        QTest::newRow("globus") << QStringLiteral("globus") << QSize(33, 33);
        QTest::newRow("splash") << QStringLiteral("splash") << QSize(409, 305);
        QTest::newRow("dekorace") << QStringLiteral("dekorace") << QSize(233, 200);
        QTest::newRow("ikona zvětšená") << QStringLiteral("konec") << QSize(128, 128);
        QTest::newRow("ikona programu malá") << QStringLiteral("tavrela") << QSize(16, 16);
        QTest::newRow("ikona programu velká") << QStringLiteral("tavrela") << QSize(256, 256);
    }

    void obrazek_se_vykresli()
    {
        QFETCH(QString, jmeno);
        QFETCH(QSize, velikost);
        const QPixmap pixmapa = artwork::obrazek(jmeno, velikost);
        QVERIFY(!pixmapa.isNull());
        QCOMPARE(pixmapa.size(), velikost);
        const Pocty p = spocitej(obraz(pixmapa));
        const int vse = velikost.width() * velikost.height();
        if (jmeno == QLatin1String("splash")) {
            // A photograph: it covers its whole frame.
            QCOMPARE(p.nepruhledne, vse);
        } else {
            QVERIFY2(p.nepruhledne > vse / 10, qPrintable(QString::number(p.nepruhledne)));
            QVERIFY(p.pruhledne > 0);
        }
    }

    void obrazek_zachova_pomer_stran()
    {
        // Twice as wide as the picture: it stays 409 × 305, centred, with clear bands beside it.
        const QImage obr = obraz(artwork::obrazek(QStringLiteral("splash"), QSize(818, 305)));
        QCOMPARE(obr.size(), QSize(818, 305));
        QCOMPARE(qAlpha(obr.pixel(10, 150)), 0);
        QCOMPARE(qAlpha(obr.pixel(807, 150)), 0);
        QCOMPARE(qAlpha(obr.pixel(409, 150)), 255);
        QCOMPARE(qAlpha(obr.pixel(206, 150)), 255);
        QCOMPARE(qAlpha(obr.pixel(612, 150)), 255);
    }

    void neznamy_obrazek_je_prazdny_data()
    {
        QTest::addColumn<QString>("jmeno");
        QTest::addColumn<QSize>("velikost");
        QTest::newRow("neznámé jméno") << QStringLiteral("kocka") << QSize(32, 32);
        QTest::newRow("prázdné jméno") << QString() << QSize(32, 32);
        QTest::newRow("velká písmena") << QStringLiteral("START") << QSize(32, 32);
        QTest::newRow("s příponou") << QStringLiteral("start.svg") << QSize(32, 32);
        QTest::newRow("cesta") << QStringLiteral("../assets/start") << QSize(32, 32);
        QTest::newRow("zvuk") << QStringLiteral("tah") << QSize(32, 32);
        QTest::newRow("nulová velikost") << QStringLiteral("start") << QSize(0, 32);
        QTest::newRow("neplatná velikost") << QStringLiteral("start") << QSize();
    }

    void neznamy_obrazek_je_prazdny()
    {
        QFETCH(QString, jmeno);
        QFETCH(QSize, velikost);
        QVERIFY(artwork::obrazek(jmeno, velikost).isNull());
    }

    void zvuk_tahu_je_kratky_wav()
    {
        const QUrl adresa = artwork::zvuk_tahu();
        QCOMPARE(adresa.scheme(), QStringLiteral("qrc"));
        QFile soubor(QLatin1Char(':') + adresa.path());
        QVERIFY2(soubor.open(QIODevice::ReadOnly), qPrintable(soubor.fileName()));
        QDataStream wav(&soubor);
        wav.setByteOrder(QDataStream::LittleEndian);
        char druh[4];
        quint32 delka_souboru = 0;
        QCOMPARE(wav.readRawData(druh, 4), 4);
        QCOMPARE(QByteArray(druh, 4), QByteArray("RIFF"));
        wav >> delka_souboru;
        QCOMPARE(qint64(delka_souboru), soubor.size() - 8);
        QCOMPARE(wav.readRawData(druh, 4), 4);
        QCOMPARE(QByteArray(druh, 4), QByteArray("WAVE"));

        // Walk the chunks for the format and the length of the samples.
        quint16 format = 0, kanaly = 0, bity = 0, zarovnani = 0;
        quint32 vzorku_za_sekundu = 0, za_sekundu = 0, delka_dat = 0;
        while (wav.readRawData(druh, 4) == 4) {
            quint32 delka = 0;
            wav >> delka;
            const qint64 dalsi = soubor.pos() + delka + (delka & 1);
            if (QByteArray(druh, 4) == "fmt ")
                wav >> format >> kanaly >> vzorku_za_sekundu >> za_sekundu >> zarovnani >> bity;
            else if (QByteArray(druh, 4) == "data")
                delka_dat = delka;
            QVERIFY(wav.status() == QDataStream::Ok);
            QVERIFY(soubor.seek(dalsi));
        }
        QCOMPARE(format, quint16(1));
        QCOMPARE(kanaly, quint16(1));
        QCOMPARE(bity, quint16(16));
        QVERIFY(za_sekundu > 0);
        const double sekundy = double(delka_dat) / za_sekundu;
        QVERIFY2(sekundy > 0.05 && sekundy < 0.3, qPrintable(QString::number(sekundy)));
    }
};

QTEST_MAIN(TestAssets)
#include "test_assets.moc"
