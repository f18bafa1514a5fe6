#pragma once
// The chart of a rozbor: what the position after each entry of the game is worth to black,
// a line over the entries with 0 across the middle, the entry chosen marked. A click chooses
// the entry nearest to it.

#include <QWidget>
#include <functional>
#include <vector>

class GrafRozboru : public QWidget {
public:
    explicit GrafRozboru(QWidget* rodic);

    // One value in discs for black per entry, in the game's order.
    void nastav(std::vector<int> hodnoty);
    const std::vector<int>& hodnoty() const { return hodnoty_; }
    // The entry marked, -1 for none.
    void oznac(int index);
    int oznaceny() const { return oznaceny_; }
    // The discs at the top edge (and their negative at the bottom): the game's own range in
    // steps of 8, at least 8 and at most 64.
    int rozsah() const;
    // Where entry `index` is drawn, in the widget's coordinates.
    QPointF bod(int index) const;
    // An entry chosen by a click.
    std::function<void(int index)> vybrano;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QRectF plocha() const;
    std::vector<int> hodnoty_;
    int oznaceny_ = -1;
};
