// The program's style: Qt's Fusion with the desktop's fields, lists, indicators and focus frame.

#include "ui/vzhled.h"

#include "ui/ovladace.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <qdrawutil.h>
#include <cmath>

bool vypnuty(const QWidget* w) { return w && w->testAttribute(Qt::WA_ForceDisabled); }

namespace {

const QColor stribrna(192, 192, 192);
constexpr int hrana_pole = 2;      // the sunken edge of fields and drop-down lists
constexpr int sirka_sipky = 16;    // the drop-down button
constexpr int indikator = 13;      // check and radio indicators
constexpr int mezera = 4;          // between an indicator and its caption
constexpr int posuvnik = 16;       // the width of a scroll bar
constexpr int okraj_radku = 2;     // text of a list row from its left edge
constexpr int odsazeni_titulku = 8;   // a frame's caption from the frame's left edge

void kresli_hranu_pole(QPainter& p, QRect& r)
{
    kresli_hranu(p, r, barvy::seda, Qt::white);
    kresli_hranu(p, r, Qt::black, stribrna);
}

void kresli_tlacitko(QPainter& p, QRect r, bool stisknute)
{
    if (stisknute) {
        kresli_hranu(p, r, barvy::seda, barvy::seda);
    } else {
        kresli_hranu(p, r, stribrna, Qt::black);
        kresli_hranu(p, r, Qt::white, barvy::seda);
    }
    p.fillRect(r, stribrna);
}

// Calls `kresli` with the option as an enabled control would have it when the control is
// disabled only because its screen is. The kinds listed are those whose drawing follows the
// enabled state: buttons (check boxes, radio buttons), drop-down lists, scroll bars and group
// boxes; the other controls of the screens draw from palettes that are the same in every state.
template <typename Kresli>
void jako_povoleny(const QStyleOption* o, const QWidget* w, Kresli kresli)
{
    if (!o || !w || (o->state & QStyle::State_Enabled) || vypnuty(w))
        return kresli(o);
    auto povoleny = [&](auto kopie) {
        kopie.state |= QStyle::State_Enabled;
        kopie.palette.setCurrentColorGroup(w->isActiveWindow() ? QPalette::Active : QPalette::Inactive);
        kresli(&kopie);
    };
    switch (o->type) {
    case QStyleOption::SO_Button: return povoleny(*qstyleoption_cast<const QStyleOptionButton*>(o));
    case QStyleOption::SO_ComboBox: return povoleny(*qstyleoption_cast<const QStyleOptionComboBox*>(o));
    case QStyleOption::SO_Slider: return povoleny(*qstyleoption_cast<const QStyleOptionSlider*>(o));
    case QStyleOption::SO_GroupBox: return povoleny(*qstyleoption_cast<const QStyleOptionGroupBox*>(o));
    default: return kresli(o);
    }
}

// A row of a drop-down list or of the tree: as high as its font's line, in the list's own
// colour, the selected row flat navy with white text.
class Radek : public QStyledItemDelegate {
public:
    Radek(QObject* rodic, int navic) : QStyledItemDelegate(rodic), navic_(navic) {}

    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        return {QStyledItemDelegate::sizeHint(o, i).width(), QFontMetrics(o.font).height() + navic_};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        const bool vybrany = o.state & QStyle::State_Selected;
        p->fillRect(o.rect, vybrany ? barvy::namornicka : o.palette.color(QPalette::Base));
        p->setFont(o.font);
        p->setPen(vybrany ? QColor(Qt::white) : o.palette.color(QPalette::Text));
        // A line of 11-pixel text fills a 13-pixel row to its top, the accents of capitals
        // included. On a screen of fractional ratio the row's top edge falls inside a pixel
        // that the row above fills as well, so the text starts on the next whole pixel, and
        // is not cut at the row: the tops of the accents stay whole.
        QRectF misto = QRectF(o.rect).adjusted(okraj_radku, 0, 0, 0);
        const QTransform zarizeni = p->deviceTransform();
        const qreal horni = std::ceil(zarizeni.map(misto.topLeft()).y() - 1e-3);
        misto.moveTop(zarizeni.inverted().map(QPointF(0, horni)).y());
        p->drawText(misto, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                    i.data(Qt::DisplayRole).toString());
    }

private:
    int navic_;   // pixels added to the line's height
};

// The frame of a group box with a caption: the etched line of the frames without one, the
// caption standing on its top edge.
void kresli_skupinu(const QStyleOptionGroupBox* o, QPainter* p, const QRect& titulek)
{
    const QRect ramecek = o->rect.adjusted(0, titulek.height() / 2, 0, 0);
    p->save();
    if (!titulek.isEmpty())
        p->setClipRegion(QRegion(o->rect) - titulek.adjusted(-1, 0, 1, 0));
    QPalette hrana = o->palette;
    hrana.setColor(QPalette::Dark, barvy::seda);
    hrana.setColor(QPalette::Light, Qt::white);
    qDrawShadeRect(p, ramecek, hrana, true, 1, 0);
    p->restore();
    p->setPen(o->palette.color(QPalette::WindowText));
    p->drawText(titulek, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, o->text);
}

// A scroll bar: a chequered track with raised buttons and a raised thumb on it.
void kresli_posuvnik(const QStyle* styl, const QStyleOptionSlider* o, QPainter* p, const QWidget* w)
{
    using S = QStyle;
    p->fillRect(o->rect, QBrush(Qt::white));
    p->fillRect(o->rect, QBrush(stribrna, Qt::Dense4Pattern));
    const bool svisly = o->orientation == Qt::Vertical;
    const bool zapnuty = (o->state & S::State_Enabled) && o->maximum > o->minimum;
    for (auto cast : {S::SC_ScrollBarSubLine, S::SC_ScrollBarAddLine}) {
        const QRect r = styl->subControlRect(S::CC_ScrollBar, o, cast, w);
        const bool stisknute = (o->activeSubControls & cast) && (o->state & S::State_Sunken);
        kresli_tlacitko(*p, r, stisknute);
        // The arrow: a small triangle pointing away from the track.
        const QPoint s = r.center() + (stisknute ? QPoint(1, 1) : QPoint());
        const int smer = cast == S::SC_ScrollBarSubLine ? -1 : 1;
        const QColor barva = zapnuty ? QColor(Qt::black) : barvy::seda;
        for (int i = 0; i < 4; ++i) {
            const int d = 7 - 2 * i, posun = smer * (i - 1);
            if (svisly)
                p->fillRect(s.x() - 3 + i, s.y() + posun, d, 1, barva);
            else
                p->fillRect(s.x() + posun, s.y() - 3 + i, 1, d, barva);
        }
    }
    if (zapnuty)
        kresli_tlacitko(*p, styl->subControlRect(S::CC_ScrollBar, o, S::SC_ScrollBarSlider, w), false);
}

class Vzhled : public QProxyStyle {
public:
    Vzhled() : QProxyStyle(QStringLiteral("Fusion")) {}

    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override
    {
        switch (m) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight: return indikator;
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing: return mezera;
        case PM_ScrollBarExtent: return posuvnik;
        case PM_ScrollBarSliderMin: return 8;
        case PM_DefaultFrameWidth:
            if (qobject_cast<const QLineEdit*>(w))
                return hrana_pole;
            break;
        default: break;
        }
        return QProxyStyle::pixelMetric(m, o, w);
    }

    // Every selection navy with white text, as the desktop's: a text field's, a text box's,
    // a focused drop-down list's.
    void polish(QPalette& paleta) override
    {
        QProxyStyle::polish(paleta);
        for (auto skupina : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            paleta.setColor(skupina, QPalette::Highlight, barvy::namornicka);
            paleta.setColor(skupina, QPalette::HighlightedText, Qt::white);
        }
    }

    int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override
    {
        switch (h) {
        case SH_ComboBox_Popup: return 0;                     // a list below the box, not a menu over it
        case SH_DialogButtonBox_ButtonsHaveIcons: return 0;   // captions only
        case SH_ScrollBar_Transient: return 0;
        case SH_ItemView_ShowDecorationSelected: return 0;
        default: return QProxyStyle::styleHint(h, o, w, r);
        }
    }

    void polish(QWidget* w) override
    {
        QProxyStyle::polish(w);
        // Rows of the drop-down lists and the tree in the program's look; the move list
        // draws its own.
        if (auto* seznam = qobject_cast<QComboBox*>(w)) {
            if (!dynamic_cast<Radek*>(seznam->itemDelegate()))
                seznam->setItemDelegate(new Radek(seznam, 0));
        } else if (auto* strom = qobject_cast<QTreeView*>(w)) {
            if (!dynamic_cast<Radek*>(strom->itemDelegate()))
                strom->setItemDelegate(new Radek(strom, 3));
        }
    }
    using QProxyStyle::polish;

    QRect subControlRect(ComplexControl c, const QStyleOptionComplex* o, SubControl sc, const QWidget* w) const override
    {
        if (c == CC_GroupBox) {
            const auto* skupina = qstyleoption_cast<const QStyleOptionGroupBox*>(o);
            const QFontMetrics m(w ? w->font() : QApplication::font());
            const QString text = skupina ? skupina->text : QString();
            const QRect titulek = text.isEmpty()
                ? QRect()
                : QRect(o->rect.left() + odsazeni_titulku, o->rect.top(), m.horizontalAdvance(text), m.height());
            switch (sc) {
            case SC_GroupBoxLabel: return titulek;
            case SC_GroupBoxFrame: return o->rect.adjusted(0, titulek.height() / 2, 0, 0);
            case SC_GroupBoxContents: return o->rect.adjusted(2, std::max(titulek.height(), 2), -2, -2);
            default: return {};
            }
        }
        if (c == CC_ComboBox) {
            const QRect r = o->rect.adjusted(hrana_pole, hrana_pole, -hrana_pole, -hrana_pole);
            const QRect sipka(r.right() - sirka_sipky + 1, r.top(), sirka_sipky, r.height());
            if (sc == SC_ComboBoxArrow)
                return sipka;
            if (sc == SC_ComboBoxEditField)
                return QRect(r.left() + 1, r.top() + 1, sipka.left() - r.left() - 2, r.height() - 2);
        }
        return QProxyStyle::subControlRect(c, o, sc, w);
    }

    void drawPrimitive(PrimitiveElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override
    {
        jako_povoleny(o, w, [&](const QStyleOption* opt) { kresli_prvek(e, opt, p, w); });
    }

    void drawControl(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override
    {
        jako_povoleny(o, w, [&](const QStyleOption* opt) { kresli_ovladac(e, opt, p, w); });
    }

    void drawComplexControl(ComplexControl c, const QStyleOptionComplex* o, QPainter* p, const QWidget* w) const override
    {
        jako_povoleny(o, w, [&](const QStyleOption* opt) {
            const auto* seznam = qstyleoption_cast<const QStyleOptionComboBox*>(opt);
            const auto* skupina = qstyleoption_cast<const QStyleOptionGroupBox*>(opt);
            const auto* posuvnik = qstyleoption_cast<const QStyleOptionSlider*>(opt);
            if (c == CC_ComboBox && seznam)
                kresli_seznam(seznam, p, w);
            else if (c == CC_GroupBox && skupina)
                kresli_skupinu(skupina, p, subControlRect(CC_GroupBox, skupina, SC_GroupBoxLabel, w));
            else if (c == CC_ScrollBar && posuvnik)
                kresli_posuvnik(this, posuvnik, p, w);
            else
                QProxyStyle::drawComplexControl(c, qstyleoption_cast<const QStyleOptionComplex*>(opt), p, w);
        });
    }

private:
    void kresli_prvek(PrimitiveElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const
    {
        QRect r = o->rect;
        switch (e) {
        case PE_PanelLineEdit: {
            // Flat, in the colour the field's handler gave it.
            p->fillRect(r, o->palette.color(QPalette::Base));
            const auto* ramecek = qstyleoption_cast<const QStyleOptionFrame*>(o);
            if (ramecek && ramecek->lineWidth > 0)
                kresli_hranu_pole(*p, r);
            return;
        }
        case PE_FrameLineEdit: kresli_hranu_pole(*p, r); return;
        case PE_IndicatorRadioButton:
            if (o->state & State_On) {
                // Fusion's ring without its grey dot, and a black dot in it.
                QStyleOption prazdny(*o);
                prazdny.state &= ~State_On;
                QProxyStyle::drawPrimitive(e, &prazdny, p, w);
                p->save();
                p->setRenderHint(QPainter::Antialiasing);
                p->setPen(Qt::NoPen);
                p->setBrush((o->state & State_Enabled) ? QColor(Qt::black) : barvy::seda);
                p->drawEllipse(QRectF(r).center(), 2.5, 2.5);
                p->restore();
                return;
            }
            break;
        case PE_PanelItemViewRow:
        case PE_PanelItemViewItem:
            // Flat: a selection is navy without a gradient, other rows show the list's colour.
            if (o->state & State_Selected)
                p->fillRect(r, barvy::namornicka);
            return;
        case PE_FrameFocusRect:
            // A dotted frame in the caption's colour: white on navy.
            if (qobject_cast<const QAbstractButton*>(w)) {
                if (o->state & State_KeyboardFocusChange) {
                    const QBrush tecky(o->palette.color(QPalette::WindowText), Qt::Dense4Pattern);
                    kresli_hranu(*p, r, tecky, tecky);
                }
                return;
            }
            break;
        default: break;
        }
        QProxyStyle::drawPrimitive(e, o, p, w);
    }

    void kresli_ovladac(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const
    {
        // A check box or radio button switched off itself has a grey caption.
        const auto* tlacitko = qstyleoption_cast<const QStyleOptionButton*>(o);
        if ((e == CE_CheckBoxLabel || e == CE_RadioButtonLabel) && tlacitko && !(o->state & State_Enabled)) {
            QStyleOptionButton vypnute(*tlacitko);
            vypnute.palette.setColor(QPalette::WindowText, barvy::seda);
            return QProxyStyle::drawControl(e, &vypnute, p, w);
        }
        // The list's text in its own colour, or as a selection while the list has the focus:
        // Fusion writes it in the button's text colour.
        const auto* seznam = qstyleoption_cast<const QStyleOptionComboBox*>(o);
        if (e == CE_ComboBoxLabel && seznam && (o->state & State_HasFocus) && !seznam->editable) {
            QStyleOptionComboBox vybrany(*seznam);
            vybrany.palette.setColor(QPalette::ButtonText, o->palette.color(QPalette::HighlightedText));
            p->setPen(vybrany.palette.color(QPalette::ButtonText));
            return QProxyStyle::drawControl(e, &vybrany, p, w);
        }
        QProxyStyle::drawControl(e, o, p, w);
    }

    // A drop-down list: flat in its colour, the sunken edge, the button with its arrow.
    void kresli_seznam(const QStyleOptionComboBox* o, QPainter* p, const QWidget* w) const
    {
        QRect r = o->rect;
        p->fillRect(r, o->palette.color(QPalette::Base));
        kresli_hranu_pole(*p, r);
        if ((o->state & State_HasFocus) && !o->editable)
            p->fillRect(subControlRect(CC_ComboBox, o, SC_ComboBoxEditField, w), o->palette.color(QPalette::Highlight));
        const QRect tlacitko = subControlRect(CC_ComboBox, o, SC_ComboBoxArrow, w);
        const bool stisknute = (o->activeSubControls & SC_ComboBoxArrow) && (o->state & State_Sunken);
        kresli_tlacitko(*p, tlacitko, stisknute);
        const QPoint stred = tlacitko.center() + (stisknute ? QPoint(1, 1) : QPoint());
        const QColor barva = (o->state & State_Enabled) ? QColor(Qt::black) : barvy::seda;
        for (int i = 0; i < 4; ++i)
            p->fillRect(stred.x() - 3 + i, stred.y() - 1 + i, 7 - 2 * i, 1, barva);
    }
};

} // namespace

void nastav_vzhled()
{
    if (!dynamic_cast<Vzhled*>(QApplication::style()))
        QApplication::setStyle(new Vzhled);
}
