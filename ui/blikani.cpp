#include "ui/blikani.h"

#include <QApplication>
#include <QEvent>
#include <QStyleHints>

Blikani::Blikani(QObject* rodic)
    : QObject(rodic), ticho(new QTimer(this)), doba_(QGuiApplication::styleHints()->cursorFlashTime())
{
    ticho->setSingleShot(true);
    ticho->setInterval(10000);
    // A flash time of 0 keeps the cursor shown; the text fields follow a change at once.
    connect(ticho, &QTimer::timeout, this, [] { QApplication::setCursorFlashTime(0); });
    qApp->installEventFilter(this);
    ticho->start();
}

Blikani::~Blikani() { QApplication::setCursorFlashTime(doba_); }

bool Blikani::eventFilter(QObject*, QEvent* udalost)
{
    switch (udalost->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::FocusIn:
        if (!ticho->isActive())
            QApplication::setCursorFlashTime(doba_);
        ticho->start();
        break;
    default:
        break;
    }
    return false;
}
