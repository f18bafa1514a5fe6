// The program's style: Qt's Fusion with the desktop's fields, lists, indicators and focus frame.

#include "ui/vzhled.h"

#include "ui/ovladace.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

bool vypnuty(const QWidget* w) { return w && w->testAttribute(Qt::WA_ForceDisabled); }

namespace {

const QColor stribrna(192, 192, 192);
constexpr int hrana_pole = 2;      // the sunken edge of fields and drop-down lists
constexpr int sirka_sipky = 16;    // the drop-down button
constexpr int indikator = 13;      // check and radio indicators
constexpr int mezera = 4;          // between an indicator and its caption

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
// enabled state: buttons (check boxes, radio buttons), drop-down lists and scroll bars; the
// other controls of the screens draw from palettes that are the same in every state.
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
    default: return kresli(o);
    }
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
        case PM_DefaultFrameWidth:
            if (qobject_cast<const QLineEdit*>(w))
                return hrana_pole;
            break;
        default: break;
        }
        return QProxyStyle::pixelMetric(m, o, w);
    }

    QRect subControlRect(ComplexControl c, const QStyleOptionComplex* o, SubControl sc, const QWidget* w) const override
    {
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
            if (c == CC_ComboBox && seznam)
                kresli_seznam(seznam, p, w);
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
        // The list's text in its own colour, or as a selection while the list has the focus.
        if (e == CE_ComboBoxLabel)
            p->setPen(o->palette.color(o->state & State_HasFocus ? QPalette::HighlightedText : QPalette::ButtonText));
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
