#pragma once
// What the board shows over its picture for a moment: the stones of the last move turning
// over one after another, and a square flashing where a click could make no move. The
// picture itself already holds the board as it stands: only the drawing waits.

#include "rules/pravidla.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QTimer>
#include <functional>

class Plocha;
class QPainter;

class Animace : public QObject {
public:
    // `kameny` are the stone images by cell value.
    Animace(Plocha* plocha, const QPixmap* kameny);

    // How long a whole move's turning lasts; 0 turns the stones at once.
    void nastav_delku(int ms) { delka_ = ms; }
    int delka() const { return delka_; }
    // A move's stones are collected in the order the rules turn them, then start together.
    void zacni_tah();
    void otoceny(QPoint bunka, Bunka z, Bunka na);
    void spust();
    // Shows the board as it stands at once.
    void dokonci();
    bool bezi() const { return !kameny_.isEmpty(); }

    // A click where no move can be made: the square flashes for a moment.
    void blikni(QPoint bunka);
    bool blika() const { return !blikajici_.isNull(); }
    static constexpr int delka_bliknuti = 600;

    void nakresli(QPainter& p) const;
    // Milliseconds since the move's turning began; a test sets its own clock.
    std::function<qint64()> hodiny;

private:
    struct Kamen {
        QPoint bunka;
        Bunka z, na;
        int od, trvani;   // ms from the start
    };
    void krok();
    void prekresli_bunky() const;
    Plocha* plocha_;
    const QPixmap* obrazky_;
    int delka_ = 0;
    bool sbira_ = false;
    QList<Kamen> kameny_;
    QTimer snimky_;
    QElapsedTimer od_zacatku_;
    QPoint blikajici_;
    QTimer bliknuti_;
};

// The ring that marks a legal move in cell (x, y).
QRect znacka_tahu(QPoint bunka);
