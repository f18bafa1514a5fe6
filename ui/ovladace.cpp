#include "ui/ovladace.h"

#include "assets/artwork.h"
#include "ui/vzhled.h"

#include <QLabel>
#include <QLineEdit>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

QFont tahoma(int pixelu, bool tucne)
{
    QFont pismo(QStringLiteral("Tahoma"));
    pismo.setPixelSize(pixelu);
    pismo.setBold(tucne);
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
    setFocusPolicy(Qt::NoFocus);   // flat buttons never take the keyboard focus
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
}

namespace {
// Qt's line box for Tahoma is shorter than the desktop's text cell, whose top leaves room
// for the accents of capitals (Č, Ě); this is how much.
int misto_pro_akcenty(const QFont& pismo) { return std::max(0, pismo.pixelSize() - QFontMetrics(pismo).ascent()); }
} // namespace

void Popisek::paintEvent(QPaintEvent* e)
{
    if (!(alignment() & Qt::AlignTop) || textFormat() == Qt::RichText || text().isEmpty()) {
        QLabel::paintEvent(e);
        return;
    }
    // The text starts lower by the room for accents and is not clipped to its line, so a
    // label as high as its characters still shows the accents.
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const int zalamovat = wordWrap() ? Qt::TextWordWrap : 0;
    p.drawText(contentsRect().translated(0, misto_pro_akcenty(font())), int(alignment()) | zalamovat | Qt::TextDontClip, text());
}

QLabel* popisek(QWidget* rodic, const QString& text, QRect misto, const QFont& pismo, QColor barva,
                Qt::Alignment zarovnani)
{
    auto* label = new Popisek(text, rodic);
    label->setFont(pismo);
    nastav_barvu_textu(label, barva);
    label->setAlignment(zarovnani);
    label->move(misto.topLeft());
    if (misto.size().isEmpty()) {
        // Fitted to its text like the desktop's text cell, with the room for accents.
        label->adjustSize();
        if (zarovnani & Qt::AlignTop)
            label->resize(label->width(), label->height() + misto_pro_akcenty(pismo));
    }
    else
        label->resize(misto.size());
    return label;
}

QLineEdit* textove_pole(QWidget* rodic, const QString& text, QRect misto, int pixelu, int nejvic_znaku)
{
    auto* pole = new QLineEdit(text, rodic);
    pole->setGeometry(misto);
    pole->setFont(tahoma(pixelu));
    if (nejvic_znaku > 0)
        pole->setMaxLength(nejvic_znaku);
    QPalette paleta = pole->palette();
    for (auto skupina : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        paleta.setColor(skupina, QPalette::Text, Qt::black);
    pole->setPalette(paleta);
    return pole;
}

void zamer(QLineEdit* pole)
{
    pole->setFocus();
    pole->selectAll();
}

void povol(QWidget* pole, bool povoleno)
{
    pole->setEnabled(povoleno);
    QPalette paleta = pole->palette();
    const QColor barva = povoleno ? barvy::nebeska : barvy::seda;
    for (auto skupina : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        paleta.setColor(skupina, QPalette::Base, barva);
        paleta.setColor(skupina, QPalette::Button, barva);
        // Black text on sky blue or grey, whatever colour the panel's own text has.
        for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
            paleta.setColor(skupina, role, Qt::black);
    }
    pole->setPalette(paleta);
    pole->setAutoFillBackground(true);
}
