#pragma once
// The text cursor blinks as the desktop sets it, and stops, staying shown, after ten seconds
// without a key, a click or a change of focus, as GNOME's does: a program left alone then
// wakes for nothing. The next key, click or focus change starts it blinking again.

#include <QObject>
#include <QTimer>

class Blikani : public QObject {
public:
    explicit Blikani(QObject* rodic);
    ~Blikani() override;

    QTimer* ticho;   // runs out ten seconds after the last input

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    int doba_;   // the desktop's blink period in milliseconds; 0 where it does not blink
};
