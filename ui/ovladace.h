#pragma once
// The few controls the program needs beyond Qt's own: bevelled panels, pictures that
// keep their pixels, flat buttons with an icon, and the helpers that give every control
// its place, font and colours.

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <functional>
#include <optional>

class QLineEdit;

namespace barvy {
inline const QColor namornicka{0, 0, 128};     // screen panels
inline const QColor nebeska{166, 202, 240};    // board, enabled fields, box of the player on turn
inline const QColor seda{128, 128, 128};       // disabled fields
inline const QColor zluta{255, 255, 0};        // highlights
} // namespace barvy

// Tahoma with characters `pixelu` high.
QFont tahoma(int pixelu, bool tucne = false);

enum class Bevel { zadny, vystouply, vmackly };

// A coloured panel with an outer and an inner bevel.
class Panel : public QWidget {
public:
    Panel(QWidget* rodic, QColor barva, Bevel vnejsi, Bevel vnitrni, int sirka_bevelu);
    void nastav_barvu(QColor barva);
    void nastav_vnejsi(Bevel bevel);
    QColor barva() const { return barva_; }
    Bevel vnejsi() const { return vnejsi_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor barva_;
    Bevel vnejsi_, vnitrni_;
    int sirka_;
};

// A frame without a caption grouping controls.
class Ramecek : public QFrame {
public:
    explicit Ramecek(QWidget* rodic);
};

// A picture that keeps its pixels: what is drawn into `platno` stays until drawn over.
// With a transparent colour set, pixels of that colour let the parent show through.
// The canvas has the screen's device pixel ratio: drawn in the picture's own coordinates,
// it has twice the pixels each way on a screen of ratio 2.
class Obrazek : public QWidget {
public:
    Obrazek(QWidget* rodic, QSize velikost);
    QImage platno;
    void nastav_pruhlednou(QColor barva);
    void zmen_velikost(QSize velikost);
    // Press and click of the picture; the coordinates are the picture's own.
    std::function<void(Qt::MouseButton, QPoint)> stisk;
    std::function<void()> klik;
    int Tag = 0;   // a number the program keeps with the picture

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    std::optional<QColor> pruhledna_;
    // The canvas with the transparent colour keyed out, and the canvas's key it was made
    // from: keyed again only when the canvas has changed.
    QImage klicovany_;
    qint64 klic_platna_ = 0;
};

// A flat button: its caption and a 32 × 32 icon 8 pixels from its left edge, drawn straight
// on its panel; a bevel shows under the mouse and when pressed.
class Tlacitko : public QAbstractButton {
public:
    Tlacitko(QWidget* rodic, const QString& text, const QPixmap& ikona, QRect misto);

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    // Where the keyboard reaches the button, Enter clicks it as Space does.
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool pod_mysi_ = false;
};

// A label at a fixed place; an empty `misto` size makes it fit its text.
QLabel* popisek(QWidget* rodic, const QString& text, QRect misto, const QFont& pismo, QColor barva,
                Qt::Alignment zarovnani = Qt::AlignLeft | Qt::AlignTop);

// A label whose text its panel draws, as the desktop draws labels on their parent: the text
// is not cut at the label's box, so the hook of a J below a box as high as the capitals
// still shows. The box itself stays where it was placed, and the label's own widget draws
// nothing.
class Napis : public QLabel {
public:
    using QLabel::QLabel;
    // Draws the text on the panel's painter at the label's place.
    void nakresli(QPainter& p) const;
    // Where the text's ink may lie, in the panel's coordinates: the box and what spills out.
    QRect obrys() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // The text and outline last drawn, so that a change of text repaints what spills out.
    QString text_;
    QRect nakresleny_;
};
// A fixed-size label on a panel whose text is drawn whole past the label's box.
QLabel* napis(Panel* rodic, const QString& text, QRect misto, const QFont& pismo, QColor barva);
// A single-line text field.
QLineEdit* textove_pole(QWidget* rodic, const QString& text, QRect misto, int pixelu, int nejvic_znaku = 0);
// Gives a text field the keyboard focus with all its text selected.
void zamer(QLineEdit* policko);
// Enables or disables a text field or list and gives it the matching colours.
void povol(QWidget* policko, bool povoleno);
// Sets the background colour a widget fills itself with.
void nastav_pozadi(QWidget* w, QColor barva);
// Sets the text colour of a label or button.
void nastav_barvu_textu(QWidget* w, QColor barva);

// A radio button or check box of the screens' own look: white 13-pixel Tahoma on the panel.
template <class Volba>
Volba* volba(QWidget* rodic, const QString& text, QRect misto)
{
    auto* v = new Volba(text, rodic);
    v->setGeometry(misto);
    v->setFont(tahoma(13));
    nastav_barvu_textu(v, Qt::white);
    return v;
}
// Draws a bevel of the given width inside `r` and shrinks `r` by it.
void kresli_bevel(QPainter& p, QRect& r, Bevel bevel, int sirka);
// Draws one pixel along the edges of `r`, top and left in one colour, bottom and right in
// the other, and shrinks `r` by it.
void kresli_hranu(QPainter& p, QRect& r, const QBrush& vlevo_nahore, const QBrush& vpravo_dole);
