#pragma once
// The splash window: shown while the program starts and again as the "about" box.

#include <QDialog>

class QLabel;
class QTimer;
class TMain;
class Obrazek;

class TSplash : public QDialog {
public:
    explicit TSplash(TMain* hlavni);

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;
    Obrazek *Image1, *Image2;
    QTimer* Timer1;

    // Shows the splash modally; returns once it has closed.
    void FormCreate();
    void FormActivate();
    void Timer1Timer();
    void Label8Click();

    // Only the timer closes the splash; Escape does not.
    void reject() override {}

protected:
    bool event(QEvent* udalost) override;
    void showEvent(QShowEvent* udalost) override;
    void paintEvent(QPaintEvent* udalost) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    TMain* Main;
};
