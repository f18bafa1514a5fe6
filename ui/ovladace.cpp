#include "ui/ovladace.h"

#include "assets/artwork.h"
#include "platform/platforma.h"
#include "ui/vzhled.h"

#include <QLabel>
#include <QLineEdit>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

QFont tahoma(int pixelu, bool tucne)
{
    QFont pismo(platforma::rodina_tahomy());
    pismo.setPixelSize(pixelu);
    pismo.setBold(tucne);
    // Unhinted, the outlines keep the face's own heights: hinting would round the tops of
    // the accents up past the line's ascent. Small sizes are drawn from the face's bitmaps.
    pismo.setHintingPreference(QFont::PreferNoHinting);
    return pismo;
}

void nastav_pozadi(QWidget* w, QColor barva)
{
    QPalette paleta = w->palette();
    paleta.setColor(QPalette::Window, barva);
    w->setPalette(paleta);
    w->setAutoFillBackground(true);
}

void nastav_barvu_textu(QWidget* w, QColor barva)
{
    QPalette paleta = w->palette();
    for (auto skupina : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        paleta.setColor(skupina, QPalette::WindowText, barva);
        paleta.setColor(skupina, QPalette::ButtonText, barva);
    }
    w->setPalette(paleta);
}

void kresli_bevel(QPainter& p, QRect& r, Bevel bevel, int sirka)
{
    if (bevel == Bevel::zadny)
        return;
    const QColor svetla = Qt::white, tmava = barvy::seda;
    const QBrush vlevo_nahore = bevel == Bevel::vystouply ? svetla : tmava;
    const QBrush vpravo_dole = bevel == Bevel::vystouply ? tmava : svetla;
    for (int i = 0; i < sirka; ++i)
        kresli_hranu(p, r, vlevo_nahore, vpravo_dole);
}

void kresli_hranu(QPainter& p, QRect& r, const QBrush& vlevo_nahore, const QBrush& vpravo_dole)
{
    p.fillRect(r.left(), r.top(), r.width(), 1, vlevo_nahore);
    p.fillRect(r.left(), r.top(), 1, r.height(), vlevo_nahore);
    p.fillRect(r.left(), r.bottom(), r.width(), 1, vpravo_dole);
    p.fillRect(r.right(), r.top(), 1, r.height(), vpravo_dole);
    r.adjust(1, 1, -1, -1);
}

Panel::Panel(QWidget* rodic, QColor barva, Bevel vnejsi, Bevel vnitrni, int sirka_bevelu)
    : QWidget(rodic), barva_(barva), vnejsi_(vnejsi), vnitrni_(vnitrni), sirka_(sirka_bevelu)
{
    nastav_barvu_textu(this, Qt::white);
}

void Panel::nastav_barvu(QColor barva)
{
    barva_ = barva;
    update();
}

void Panel::nastav_vnejsi(Bevel bevel)
{
    vnejsi_ = bevel;
    update();
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, barva_);
    kresli_bevel(p, r, vnejsi_, sirka_);
    kresli_bevel(p, r, vnitrni_, sirka_);
    // Labels drawn on the panel, beneath its other controls as the desktop's are.
    for (QObject* dite : children())
        if (auto* n = dynamic_cast<Napis*>(dite); n && !n->isHidden())
            n->nakresli(p);
}

Ramecek::Ramecek(QWidget* rodic) : QFrame(rodic)
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Dark, barvy::seda);
    paleta.setColor(QPalette::Light, Qt::white);
    setPalette(paleta);
}

namespace {
// An empty canvas of `velikost` device-independent pixels at the screen's ratio.
QImage nove_platno(QSize velikost)
{
    const qreal pomer = artwork::pomer_obrazovky();
    QImage platno((QSizeF(velikost) * pomer).toSize(), QImage::Format_ARGB32);
    platno.setDevicePixelRatio(pomer);
    platno.fill(Qt::transparent);
    return platno;
}
} // namespace

Obrazek::Obrazek(QWidget* rodic, QSize velikost) : QWidget(rodic), platno(nove_platno(velikost))
{
    resize(velikost);
}

void Obrazek::nastav_pruhlednou(QColor barva)
{
    pruhledna_ = barva;
    klicovany_ = {};
    update();
}

void Obrazek::zmen_velikost(QSize velikost)
{
    if (platno.deviceIndependentSize() != QSizeF(velikost)) {
        QImage nove = nove_platno(velikost);
        QPainter(&nove).drawImage(0, 0, platno);
        platno = nove;
    }
    resize(velikost);
}

void Obrazek::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!pruhledna_) {
        p.drawImage(0, 0, platno);
        return;
    }
    // Every change of the canvas, drawing into it included, gives it a new key.
    if (klicovany_.isNull() || klic_platna_ != platno.cacheKey()) {
        klic_platna_ = platno.cacheKey();
        klicovany_ = platno.convertToFormat(QImage::Format_ARGB32);
        const QRgb klic = pruhledna_->rgb();
        for (int y = 0; y < klicovany_.height(); ++y) {
            auto* radek = reinterpret_cast<QRgb*>(klicovany_.scanLine(y));
            for (int x = 0; x < klicovany_.width(); ++x)
                if ((radek[x] | 0xff000000u) == klic && qAlpha(radek[x]) == 255)
                    radek[x] = qRgba(0, 0, 0, 0);
        }
    }
    p.drawImage(0, 0, klicovany_);
}

void Obrazek::mousePressEvent(QMouseEvent* e)
{
    if (stisk)
        stisk(e->button(), e->position().toPoint());
}

void Obrazek::mouseReleaseEvent(QMouseEvent* e)
{
    if (klik && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        klik();
}

Tlacitko::Tlacitko(QWidget* rodic, const QString& text, const QPixmap& ikona, QRect misto) : QAbstractButton(rodic)
{
    setText(text);
    setIcon(QIcon(ikona));
    setIconSize(QSize(32, 32));
    setGeometry(misto);
    setFont(tahoma(21));
    // Tab reaches it where its screen's order lists it (ui/klavesnice.cpp); a click leaves the
    // focus where it is.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::ArrowCursor);
}

void Tlacitko::enterEvent(QEnterEvent*)
{
    pod_mysi_ = true;
    update();
}

void Tlacitko::leaveEvent(QEvent*)
{
    pod_mysi_ = false;
    update();
}

void Tlacitko::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect();
    if (isDown())
        kresli_bevel(p, r, Bevel::vmackly, 1);
    else if (pod_mysi_ && isEnabled())
        kresli_bevel(p, r, Bevel::vystouply, 1);
    // Greyed only when switched off itself, not while an overlay disables its screen.
    const bool zapnute = !vypnuty(this);
    const int posun = isDown() ? 1 : 0;
    const QSize ikona = iconSize();
    const QRect misto_ikony(8 + posun, (height() - ikona.height()) / 2 + posun, ikona.width(), ikona.height());
    icon().paint(&p, misto_ikony, Qt::AlignCenter, zapnute ? QIcon::Normal : QIcon::Disabled);
    // The caption is centred in the room right of the icon.
    const QRect misto_textu(misto_ikony.right() + 1, posun, width() - misto_ikony.right() - 1, height());
    p.setFont(font());
    p.setPen(zapnute ? Qt::white : barvy::seda);
    p.drawText(misto_textu, Qt::AlignCenter, text());
    // The keyboard's focus: a dotted yellow frame inside the bevel.
    if (hasFocus()) {
        QPen pero(barvy::zluta, 1, Qt::DotLine);
        p.setPen(pero);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

void Tlacitko::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

QLabel* popisek(QWidget* rodic, const QString& text, QRect misto, const QFont& pismo, QColor barva,
                Qt::Alignment zarovnani)
{
    auto* label = new QLabel(text, rodic);
    // Names typed, sent by the peer or read from the save file show as they are, markup and all.
    label->setTextFormat(Qt::PlainText);
    label->setFont(pismo);
    nastav_barvu_textu(label, barva);
    label->setAlignment(zarovnani);
    label->move(misto.topLeft());
    if (misto.size().isEmpty())
        label->adjustSize();   // fitted to its text, like the desktop's text cell
    else
        label->resize(misto.size());
    return label;
}

QRect Napis::obrys() const
{
    const QRect box = geometry();
    return box | QFontMetrics(font()).boundingRect(box, int(alignment()) | Qt::TextDontClip, text());
}

void Napis::nakresli(QPainter& p) const
{
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(geometry(), int(alignment()) | Qt::TextDontClip, text());
}

void Napis::paintEvent(QPaintEvent*)
{
    // The panel has drawn the text inside the box already; what spilled out of the old
    // or the new text lies outside this widget and is the panel's to repaint, once this
    // painting is over (an update asked for while painting waits for the next one).
    const QRect ted = obrys();
    if (QWidget* panel = parentWidget(); panel && (ted != nakresleny_ || text() != text_)) {
        const QRegion presah = QRegion(ted | nakresleny_) - geometry();
        QMetaObject::invokeMethod(panel, [panel, presah] { panel->update(presah); }, Qt::QueuedConnection);
    }
    nakresleny_ = ted;
    text_ = text();
}

QLabel* napis(Panel* rodic, const QString& text, QRect misto, const QFont& pismo, QColor barva)
{
    auto* label = new Napis(text, rodic);
    label->setTextFormat(Qt::PlainText);
    label->setFont(pismo);
    nastav_barvu_textu(label, barva);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(misto);
    return label;
}

QLineEdit* textove_pole(QWidget* rodic, const QString& text, QRect misto, int pixelu, int nejvic_znaku)
{
    // The font before the text, which would otherwise be laid out in the default font first.
    auto* policko = new QLineEdit(rodic);
    policko->setFont(tahoma(pixelu));
    // The style fills every pixel of the field, so a blink of its cursor repaints the field
    // alone and not the panel beneath it.
    policko->setAttribute(Qt::WA_OpaquePaintEvent);
    policko->setText(text);
    policko->setGeometry(misto);
    if (nejvic_znaku > 0)
        policko->setMaxLength(nejvic_znaku);
    QPalette paleta = policko->palette();
    for (auto skupina : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        paleta.setColor(skupina, QPalette::Text, Qt::black);
    policko->setPalette(paleta);
    return policko;
}

void zamer(QLineEdit* policko)
{
    policko->setFocus();
    policko->selectAll();
}

void povol(QWidget* policko, bool povoleno)
{
    policko->setEnabled(povoleno);
    QPalette paleta = policko->palette();
    const QColor barva = povoleno ? barvy::nebeska : barvy::seda;
    for (auto skupina : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        paleta.setColor(skupina, QPalette::Base, barva);
        paleta.setColor(skupina, QPalette::Button, barva);
        // Black text on sky blue or grey, whatever colour the panel's own text has.
        for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
            paleta.setColor(skupina, role, Qt::black);
    }
    policko->setPalette(paleta);
    policko->setAutoFillBackground(true);
}
