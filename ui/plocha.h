#pragma once
// The board picture as the keyboard plays it: the picture that keeps its pixels, with a
// cursor drawn over it, never into it, only once the keys have asked for it and only while
// the board has the focus: one focus mark shows at a time. The cell of the last move carries
// a small mark, drawn over the picture the same way.

#include "ui/ovladace.h"

#include <QPoint>
#include <functional>

class QKeyEvent;
class QPainter;

class Plocha : public Obrazek {
    Q_OBJECT

public:
    explicit Plocha(QWidget* rodic);
    // The cursor's cell, column and row 1..8, and whether it is drawn.
    QPoint kurzor() const { return kurzor_; }
    bool kurzor_videt() const { return videt_; }
    // Moves the cursor and shows or hides it; only the cells it leaves and enters are redrawn.
    void nastav_kurzor(QPoint bunka, bool videt);
    // The cell of the last move, column and row 1..8; a null point for none. Only the cells
    // the mark leaves and enters are redrawn.
    QPoint posledni_tah() const { return posledni_; }
    void nastav_posledni_tah(QPoint bunka);
    // A key pressed while the board has the focus; false passes it on to the screen.
    std::function<bool(QKeyEvent*)> klavesa;
    // Drawn over the picture under the marks and the cursor: the stones turning, the legal
    // moves, the answer to a click where no move can be made.
    std::function<void(QPainter&)> prekryv;

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QPoint kurzor_{4, 4};
    bool videt_ = false;
    QPoint posledni_;
};

// The board picture: 8 × 8 cells with a closing line, 561 pixels each way.
constexpr int strana_bunky = 70;
constexpr int strana_desky = 8 * strana_bunky + 1;

// The pixels of cell (x, y) of the board picture.
QRect misto_bunky(QPoint bunka);
// The cell, column and row 1..8, under a pixel of the picture; the closing line belongs to
// the last cell.
QPoint bunka_na(QPoint bod);
// The red dot of the last move's mark in cell (x, y); its navy ring lies one pixel round it.
QRect tecka_posledniho_tahu(QPoint bunka);
