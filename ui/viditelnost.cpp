// A screen reader learns that a control shows when it shows, and that it is visible too.
// Qt 6.4's AT-SPI bridge tells only "showing" as a widget shows or hides, never "visible":
// a screen reader that read a screen's controls while the screen was hidden keeps them as
// not visible, and Orca's flat review reads nothing of that screen. So the same moment is
// told again as "visible", on Qt's own connection to the accessibility bus, for the widget
// and the items within it that have no widget (the board's cells, a list's rows).

#include "ui/pristupnost.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Where Qt's bridge puts the program's accessible objects, and the name of its connection.
const QString cesta_objektu = QStringLiteral("/org/a11y/atspi/accessible/");
const QString spojeni_qt = QStringLiteral("a11y");

void posli_viditelnost(const QDBusConnection& spojeni, QAccessibleInterface* rozhrani)
{
    const QAccessible::State stav = rozhrani->state();
    const int viditelny = !stav.invisible && !stav.offscreen;
    QDBusMessage zprava = QDBusMessage::createSignal(cesta_objektu + QString::number(QAccessible::uniqueId(rozhrani)),
                                                     QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("StateChanged"));
    // As the bridge sends every state change: the state, its value, 0, no data, and
    // the application the object belongs to.
    QDBusArgument aplikace;
    aplikace.beginStructure();
    aplikace << spojeni.baseService() << QDBusObjectPath(cesta_objektu + QStringLiteral("root"));
    aplikace.endStructure();
    zprava << QStringLiteral("visible") << viditelny << 0 << QVariant::fromValue(QDBusVariant(0))
           << QVariant::fromValue(aplikace);
    spojeni.send(zprava);
}

class HlidacViditelnosti : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show && e->type() != QEvent::Hide)
            return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || !QAccessible::isActive())
            return false;
        const QDBusConnection spojeni(spojeni_qt);
        if (!spojeni.isConnected())
            return false;
        QAccessibleInterface* rozhrani = QAccessible::queryAccessibleInterface(w);
        if (!rozhrani)
            return false;
        posli_viditelnost(spojeni, rozhrani);
        for (int i = 0; i < rozhrani->childCount(); ++i)
            if (QAccessibleInterface* dite = rozhrani->child(i); dite && !dite->object())
                posli_viditelnost(spojeni, dite);
        return false;
    }
};

} // namespace

void pristupnost::hlasej_viditelnost()
{
    static QPointer<QObject> hlidac;   // one for the program, however many windows it builds
    if (!hlidac) {
        hlidac = new HlidacViditelnosti(qApp);
        qApp->installEventFilter(hlidac);
    }
}
