// What a screen reader reads on the accessibility bus as the screens show and hide: the
// program runs on X with its bridge to AT-SPI, and the test listens on the same bus as a
// screen reader does. A screen reader keeps the states it has read; a screen shown later is
// read as visible only if the bus says so.

#include "prostredi.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QTest>
#include <optional>

namespace {

const QString udalost_objektu = QStringLiteral("org.a11y.atspi.Event.Object");
constexpr int stav_viditelny = 30;   // the bit of "visible" in AT-SPI's state set

// One state change as it came over the bus.
struct Zmena {
    QString odesilatel, cesta, podpis, stav, aplikace;
    int hodnota;
};

} // namespace

class Posluchac : public QObject {
    Q_OBJECT
public:
    QList<Zmena> zmeny;
public Q_SLOTS:
    void zmena(const QDBusMessage& m)
    {
        const QVariantList a = m.arguments();
        if (a.size() != 5)
            return;
        // The application the object belongs to: (bus name, path).
        QString aplikace;
        const QDBusArgument ref = a[4].value<QDBusArgument>();
        if (ref.currentSignature() == QLatin1String("(so)")) {
            QDBusObjectPath koren;
            ref.beginStructure();
            ref >> aplikace >> koren;
            ref.endStructure();
        }
        zmeny.append({m.service(), m.path(), m.signature(), a[0].toString(), aplikace, a[1].toInt()});
    }
};

class TestA11yBus : public QObject {
    Q_OBJECT

    QDBusConnection sbernice{QString()};
    Posluchac posluchac;

    // A call to the program over the bus, answered while the program's event loop runs.
    QDBusMessage zavolej(const QString& kdo, const QString& cesta, const QString& rozhrani, const QString& metoda,
                         const QVariantList& argumenty = {})
    {
        QDBusMessage m = QDBusMessage::createMethodCall(kdo, cesta, rozhrani, metoda);
        m.setArguments(argumenty);
        QDBusPendingCall odpoved = sbernice.asyncCall(m);
        if (!QTest::qWaitFor([&] { return odpoved.isFinished(); }, 5000))
            return {};
        return odpoved.reply();
    }
    QString jmeno(const Zmena& z)
    {
        const QDBusMessage r = zavolej(z.odesilatel, z.cesta, QStringLiteral("org.freedesktop.DBus.Properties"),
                                       QStringLiteral("Get"),
                                       {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")});
        return r.arguments().isEmpty() ? QString() : r.arguments().first().value<QDBusVariant>().variant().toString();
    }
    bool je_viditelny(const Zmena& z)
    {
        const QDBusMessage r = zavolej(z.odesilatel, z.cesta, QStringLiteral("org.a11y.atspi.Accessible"),
                                       QStringLiteral("GetState"));
        if (r.arguments().isEmpty())
            return false;
        QList<uint> bity;
        r.arguments().first().value<QDBusArgument>() >> bity;
        return bity.size() == 2 && (bity[0] >> stav_viditelny & 1);
    }
    // Waits for "visible" with the value told of the object of that name, and checks that
    // the change is one a screen reader takes and that it agrees with what the object says.
    // Returns what is wrong.
    QString cekej_na(const QString& nazev, int hodnota)
    {
        std::optional<Zmena> z;
        qsizetype od = 0;
        (void)QTest::qWaitFor(
            [&] {
                for (; od < posluchac.zmeny.size() && !z; ++od)
                    if (const Zmena& dalsi = posluchac.zmeny[od];
                        dalsi.stav == QLatin1String("visible") && dalsi.hodnota == hodnota && jmeno(dalsi) == nazev)
                        z = dalsi;
                return z.has_value();
            },
            10000);
        if (!z)
            return QStringLiteral("\"%1\" not told as %2").arg(nazev, hodnota ? "visible" : "hidden");
        if (z->podpis != QLatin1String("siiv(so)") || z->aplikace != z->odesilatel)
            return QStringLiteral("\"%1\" told as %2 with %3 from %4").arg(nazev, z->podpis, z->aplikace, z->odesilatel);
        if (je_viditelny(*z) != (hodnota == 1))
            return QStringLiteral("\"%1\" says it is not what was told").arg(nazev);
        return {};
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The bus a screen reader listens on, as the session names it.
        const QDBusMessage adresa = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
            QStringLiteral("GetAddress")));
        QVERIFY2(adresa.type() == QDBusMessage::ReplyMessage, qPrintable(adresa.errorMessage()));
        sbernice = QDBusConnection::connectToBus(adresa.arguments().first().toString(), QStringLiteral("posluchac"));
        QVERIFY(sbernice.isConnected());
        QVERIFY(sbernice.connect(QString(), QString(), udalost_objektu, QStringLiteral("StateChanged"), &posluchac,
                                 SLOT(zmena(QDBusMessage))));
    }

    void screens_shown_later_are_told_visible()
    {
        Prostredi p;
        auto m = otevri(p);
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        // The help over the new-game screen, and away again.
        posluchac.zmeny.clear();
        klikni(m->SpeedButton3);
        QVERIFY(m->help->isVisible());
        QCOMPARE(cekej_na(QStringLiteral("Nápověda"), 1), QString());
        posluchac.zmeny.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!m->help->isVisible());
        QCOMPARE(cekej_na(QStringLiteral("Nápověda"), 0), QString());
        // The game screen in place of the new-game screen, with the board's cells, which are
        // no widgets of their own.
        posluchac.zmeny.clear();
        m->Edit1->setText(QStringLiteral("Alena"));
        klikni(m->SpeedButton1);
        QTRY_VERIFY(m->deska->isVisible());
        QCOMPARE(cekej_na(QStringLiteral("Hra"), 1), QString());
        QCOMPARE(cekej_na(QStringLiteral("D3"), 1), QString());
        QCOMPARE(cekej_na(QStringLiteral("Nová hra"), 0), QString());
    }
};

QTEST_MAIN(TestA11yBus)
#include "test_a11y_bus.moc"
