// The platform layer as the program uses it when no test steps in: the real random source,
// the real message boxes and the move sound's module.

#include "assets/artwork.h"
#include "platform/platforma.h"
#include "platform/zvuk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLibrary>
#include <QMessageBox>
#include <QTest>
#include <QTime>
#include <QTimer>
#include <functional>

namespace {
// Whether a library whose file name starts with `jmeno` is mapped into this process.
bool nactena(const QByteArray& jmeno)
{
    QFile mapy(QStringLiteral("/proc/self/maps"));
    if (!mapy.open(QIODevice::ReadOnly))
        return false;
    return mapy.readAll().contains("/" + jmeno);
}

// Draws `pocet` values of nahodny_index(n) and counts each outcome.
QList<int> cetnosti(int n, int pocet, const std::function<int()>& los)
{
    QList<int> vysledek(n, 0);
    for (int i = 0; i < pocet; ++i) {
        const int v = los();
        if (v < 0 || v >= n)
            return {};
        ++vysledek[v];
    }
    return vysledek;
}

QList<int> posloupnost()
{
    QList<int> cisla;
    for (int i = 0; i < 16; ++i)
        cisla << platforma::nahodny_index(1000000);
    return cisla;
}

// Answers the next modal message box the program shows: checks what it offers and presses
// `odpoved`. Gives up after a few seconds, closing whatever box is left, so no test hangs.
struct Odpovidac {
    QMessageBox::StandardButtons nabidka;
    QMessageBox::Icon ikona = QMessageBox::NoIcon;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    bool videl = false;

    explicit Odpovidac(QMessageBox::StandardButton odpoved)
    {
        auto* casovac = new QTimer(qApp);
        casovac->setInterval(10);
        const QDeadlineTimer lhuta(5000);
        QObject::connect(casovac, &QTimer::timeout, casovac, [=, this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box && !lhuta.hasExpired())
                return;
            if (box) {
                videl = true;
                nabidka = box->standardButtons();
                ikona = box->icon();
                text = box->text();
                format = box->textFormat();
                QAbstractButton* tlacitko = box->button(odpoved);
                if (tlacitko && !lhuta.hasExpired())
                    tlacitko->click();
                else
                    box->done(QMessageBox::Cancel);
            }
            casovac->stop();
            casovac->deleteLater();
        });
        casovac->start();
    }
};
} // namespace

class TestPlatform : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        platforma::nastav_nahodu({});
        platforma::nastav_zachytavac({});
    }

    void coin_is_fair()
    {
        platforma::zamichej();
        const QList<int> c = cetnosti(2, 6000, platforma::mince);
        QCOMPARE(c.size(), 2);
        // 3000 expected, one standard deviation about 39.
        QVERIFY2(c[0] > 2750 && c[0] < 3250, qPrintable(QString::number(c[0])));
    }

    void index_is_uniform_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("12 computer names") << 12;
        QTest::newRow("3") << 3;
    }
    void index_is_uniform()
    {
        QFETCH(int, n);
        platforma::zamichej();
        const int na_kazdy = 1000;
        const QList<int> c = cetnosti(n, n * na_kazdy, [n] { return platforma::nahodny_index(n); });
        QCOMPARE(c.size(), n);
        // About 31 for one standard deviation: every outcome comes, none far off its share.
        for (int i = 0; i < n; ++i)
            QVERIFY2(c[i] > na_kazdy - 200 && c[i] < na_kazdy + 200,
                     qPrintable(QStringLiteral("%1: %2").arg(i).arg(c[i])));
    }

    void shuffling_seeds_from_the_clock()
    {
        // Within one millisecond the seed is the same, so the sequence starts over...
        bool stejna_milisekunda = false;
        for (int pokus = 0; pokus < 1000 && !stejna_milisekunda; ++pokus) {
            const int pred = QTime::currentTime().msecsSinceStartOfDay();
            platforma::zamichej();
            const QList<int> prvni = posloupnost();
            platforma::zamichej();
            const QList<int> druha = posloupnost();
            if (QTime::currentTime().msecsSinceStartOfDay() != pred)
                continue;
            stejna_milisekunda = true;
            QCOMPARE(druha, prvni);
        }
        QVERIFY(stejna_milisekunda);

        // ...and a later millisecond gives another sequence.
        platforma::zamichej();
        const QList<int> prvni = posloupnost();
        const int ted = QTime::currentTime().msecsSinceStartOfDay();
        QTRY_VERIFY(QTime::currentTime().msecsSinceStartOfDay() != ted);
        platforma::zamichej();
        QVERIFY(posloupnost() != prvni);
    }

    void real_question_box_data()
    {
        QTest::addColumn<int>("odpoved");
        QTest::addColumn<bool>("ano");
        QTest::newRow("No") << int(QMessageBox::No) << false;
        QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
    }
    void real_question_box()
    {
        QFETCH(int, odpoved);
        QFETCH(bool, ano);
        Odpovidac odpovidac{QMessageBox::StandardButton(odpoved)};
        const bool vysledek = platforma::otazka(QStringLiteral("Opravdu si přejete ukončit hru?"));
        QVERIFY(odpovidac.videl);
        QCOMPARE(odpovidac.nabidka, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(odpovidac.ikona, QMessageBox::Question);
        QCOMPARE(odpovidac.text, QStringLiteral("Opravdu si přejete ukončit hru?"));
        QCOMPARE(vysledek, ano);
    }

    void real_message_box_data()
    {
        QTest::addColumn<int>("ikona");
        QTest::addColumn<int>("ikona_boxu");
        QTest::newRow("information") << int(platforma::Ikona::informace) << int(QMessageBox::Information);
        QTest::newRow("error") << int(platforma::Ikona::chyba) << int(QMessageBox::Critical);
    }
    void real_message_box()
    {
        QFETCH(int, ikona);
        QFETCH(int, ikona_boxu);
        Odpovidac odpovidac(QMessageBox::Ok);
        platforma::zprava(QStringLiteral("Musíte zadat Vaše jméno!"), platforma::Ikona(ikona));
        QVERIFY(odpovidac.videl);
        QCOMPARE(odpovidac.nabidka, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(int(odpovidac.ikona), ikona_boxu);
        QCOMPARE(odpovidac.text, QStringLiteral("Musíte zadat Vaše jméno!"));
        // A box often carries a name someone typed: markup in it is shown as its characters.
        QCOMPARE(odpovidac.format, Qt::PlainText);
    }

    void interceptor_answers_for_the_box_data()
    {
        QTest::addColumn<bool>("odpoved");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void interceptor_answers_for_the_box()
    {
        QFETCH(bool, odpoved);
        QStringList texty;
        QList<platforma::Ikona> ikony;
        platforma::nastav_zachytavac([&](const QString& text, platforma::Ikona ikona) {
            texty << text;
            ikony << ikona;
            return odpoved;
        });
        QCOMPARE(platforma::otazka(QStringLiteral("Opravdu?")), odpoved);
        platforma::zprava(QStringLiteral("Chyba."), platforma::Ikona::chyba);
        platforma::nastav_zachytavac({});
        QCOMPARE(texty, (QStringList{QStringLiteral("Opravdu?"), QStringLiteral("Chyba.")}));
        QCOMPARE(ikony, (QList<platforma::Ikona>{platforma::Ikona::otazka, platforma::Ikona::chyba}));
    }

    // The audio libraries come with the move sound's module, not with the program: a move
    // asks for the sound (the listener hears it) and with no module beside this test it
    // stays silent; the module itself plays it and brings Qt Multimedia in.
    void sound_module_brings_the_audio_libraries()
    {
        QVERIFY(nactena("libQt6Widgets.so"));
        QVERIFY(!nactena("libQt6Multimedia.so"));

        QStringList slysene;
        platforma::nastav_posluchace_zvuku([&slysene](const QString& jmeno) { slysene.append(jmeno); });
        platforma::priprav_zvuk(artwork::zvuk_tahu());
        platforma::prehraj_zvuk(QStringLiteral("start"));
        platforma::nastav_posluchace_zvuku({});
        QCOMPARE(slysene, QStringList{QStringLiteral("start")});
        QVERIFY(!nactena("libQt6Multimedia.so"));

        QLibrary modul(QStringLiteral(TAVRELA_MODUL_CESTA));
        const auto prehraj = reinterpret_cast<void (*)(const QUrl*)>(modul.resolve(TAVRELA_PREHRAJ_ZVUK));
        QVERIFY2(prehraj, qPrintable(modul.errorString()));
        QVERIFY(nactena("libQt6Multimedia.so"));
        const QUrl zdroj = artwork::zvuk_tahu();
        prehraj(&zdroj);
        prehraj(&zdroj);
        // The sound is read in the background, and Qt Multimedia hangs at exit while the
        // reading goes on: the test ends as the program does, leaving its message loop at
        // once, and the module lets the reading finish first.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCOMPARE(QCoreApplication::exec(), 0);
    }
};

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
