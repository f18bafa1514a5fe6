// Czech text drawn whole: the accents of capitals inside every kind of control that shows
// text, apart from the next line; message boxes in Czech; the standard controls' look.

#include "flow/stav.h"
#include "prostredi.h"

#include <QAbstractItemView>
#include <QFontInfo>
#include <QHash>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleHints>
#include <QStyleOptionComboBox>
#include <QStyleOptionButton>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

const QString kapitalky = QStringLiteral("ŠČŘŽÝÁÍÉÚŮĎŤŇ");

// The same text without its diacritics: the letters under the accents, drawn the same width.
QString bez_akcentu(const QString& text)
{
    QString vysledek;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            vysledek += c;
    return vysledek;
}

// Runs of rows inside `kde` that hold ink: a pixel of another colour than the background,
// the colour most pixels of `kde` have. Each run is the first and last row.
QRgb pozadi(const QImage& obraz, const QRect& kde)
{
    QHash<QRgb, int> cetnost;
    for (int y = kde.top(); y <= kde.bottom(); ++y)
        for (int x = kde.left(); x <= kde.right(); ++x)
            ++cetnost[obraz.pixel(x, y)];
    QRgb barva = 0;
    int nejvic = -1;
    for (auto it = cetnost.cbegin(); it != cetnost.cend(); ++it)
        if (it.value() > nejvic)
            nejvic = it.value(), barva = it.key();
    return barva;
}

// Ink: a pixel that differs from the background by more than a faint edge of antialiasing.
bool inkoust(QRgb barva, QRgb pozadi)
{
    const int rozdil = std::max({std::abs(qRed(barva) - qRed(pozadi)), std::abs(qGreen(barva) - qGreen(pozadi)),
                                 std::abs(qBlue(barva) - qBlue(pozadi))});
    return rozdil > 32;
}

QList<QPair<int, int>> radky_inkoustu(const QImage& obraz, const QRect& kde)
{
    const QRgb barva_pozadi = pozadi(obraz, kde);
    QList<QPair<int, int>> behy;
    bool v_behu = false;
    for (int y = kde.top(); y <= kde.bottom(); ++y) {
        bool ma_inkoust = false;
        for (int x = kde.left(); x <= kde.right() && !ma_inkoust; ++x)
            ma_inkoust = inkoust(obraz.pixel(x, y), barva_pozadi);
        if (ma_inkoust && !v_behu)
            behy.append({y, y});
        if (ma_inkoust)
            behy.last().second = y;
        v_behu = ma_inkoust;
    }
    return behy;
}

// How far above the plain letters the accents of `text` reach in `pismo`, drawn with room.
int vyska_akcentu(const QFont& pismo, const QString& text)
{
    auto vrch = [&](const QString& t) {
        QImage obraz(QFontMetrics(pismo).horizontalAdvance(t) + 20, pismo.pixelSize() * 3, QImage::Format_RGB32);
        obraz.fill(Qt::white);
        QPainter p(&obraz);
        p.setFont(pismo);
        p.setPen(Qt::black);
        p.drawText(10, pismo.pixelSize() * 2, t);
        p.end();
        return radky_inkoustu(obraz, obraz.rect()).value(0).first;
    };
    return vrch(bez_akcentu(text)) - vrch(text);
}

// One control showing text: how to write into it, where its picture is taken from, the area
// its text must stay in, and the lines it then shows.
struct Pripad {
    std::function<void(const QString&)> napis;
    std::function<QImage()> snimek;
    QRect uvnitr;          // in the picture's coordinates
    int odstup = 0;        // pixels the ink keeps from the area's top and bottom
    QFont pismo;
    QStringList radky;     // the lines as shown, in order
    QString text;          // what is written (lines joined as the control takes them)
};

// The control's own pixels on a background of a colour no control uses.
QImage snimek(QWidget* w)
{
    QApplication::processEvents();
    QImage obraz(w->size(), QImage::Format_RGB32);
    obraz.fill(QColor(255, 0, 255));
    w->render(&obraz, {}, {}, QWidget::DrawChildren);
    return obraz;
}

QImage snimek_na_rodici(QWidget* w)
{
    QApplication::processEvents();
    return w->parentWidget()->grab(w->geometry()).toImage();
}

QImage snimek_seznamu(QAbstractItemView* v, int radku)
{
    QApplication::processEvents();
    QRect r;
    for (int i = 0; i < radku; ++i)
        r |= v->visualRect(v->model()->index(i, 0));
    return v->viewport()->grab(QRect(0, 0, v->viewport()->width(), r.bottom() + 1)).toImage();
}

// The regions a widget is asked to repaint.
class Malovani : public QObject {
    Q_OBJECT
public:
    explicit Malovani(QWidget* cil) { cil->installEventFilter(this); }
    QRegion namalovano;
Q_SIGNALS:
    void namalovan();

protected:
    bool eventFilter(QObject*, QEvent* udalost) override
    {
        if (udalost->type() == QEvent::Paint) {
            namalovano |= static_cast<QPaintEvent*>(udalost)->region();
            Q_EMIT namalovan();
        }
        return false;
    }
};

// Colours of the pixels inside `r`.
QSet<QRgb> barvy_v(const QImage& obraz, const QRect& r)
{
    QSet<QRgb> b;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            b.insert(obraz.pixel(x, y) | 0xff000000u);
    return b;
}

} // namespace

class TestText : public QObject {
    Q_OBJECT
    std::unique_ptr<Prostredi> prostredi;
    std::unique_ptr<TMain> m;
    QHash<QString, Pripad> pripady;
    int doba_blikani = 0;   // the desktop's blink period, as the program found it

    // Shows the real box, lets `pri_boxu` see it while it waits, then answers No.
    bool skutecny_box(const QString& text, const std::function<void(QMessageBox*)>& pri_boxu)
    {
        platforma::nastav_zachytavac({});
        QTimer::singleShot(0, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                pri_boxu(box);
                box->button(QMessageBox::No)->click();
            }
        });
        const bool ano = platforma::otazka(text);
        platforma::nastav_zachytavac([this](const QString& t, platforma::Ikona i) {
            prostredi->zpravy.append({t, i});
            return true;
        });
        return ano;
    }

    // A game between two players on the board screen.
    void hra()
    {
        m->SpeedButton6Click();
        m->RadioButton4->setChecked(true);
        m->RadioButton4Click();
        m->Edit1->setText(QStringLiteral("Šárka Čapková"));
        m->Edit2->setText(QStringLiteral("Řehoř Žďárský"));
        m->SpeedButton1Click();
    }

    void pridej(const QString& jmeno, Pripad p)
    {
        if (p.text.isEmpty())
            p.text = p.radky.join(QLatin1Char('\n'));
        pripady.insert(jmeno, p);
        QTest::newRow(qPrintable(jmeno)) << jmeno;
    }

private Q_SLOTS:
    void initTestCase()
    {
        prostredi = std::make_unique<Prostredi>(QSize(1024, 768));
        m = prostredi->okno();
        doba_blikani = QGuiApplication::styleHints()->cursorFlashTime();
        m->priprav_help();   // their controls are drawn below without opening them
        m->priprav_menu();
        hra();
        QVERIFY(m->deska->isVisible());
        platforma::priprav_cestinu();
        QCOMPARE(m->devicePixelRatioF(), 1.0);
    }
    void cleanupTestCase()
    {
        m.reset();
        prostredi.reset();
    }

    // Each control is written the accented text and the same text without accents: the
    // accents must reach as far above the letters as when drawn with room, inside the
    // control's area, and each line's ink must stand apart from the next line's.
    void accents_whole_data()
    {
        QTest::addColumn<QString>("ovladac");
        // A label, or a button's caption: anything with a text of its own.
        auto stitek = [](auto* l, int odstup = 0) {
            Pripad p;
            p.napis = [l](const QString& t) { l->setText(t); };
            p.snimek = [l] { return snimek(l); };
            p.uvnitr = QRect(QPoint(), l->size());
            p.odstup = odstup;
            p.pismo = l->font();
            return p;
        };
        // Labels of every size and alignment the screens use.
        auto p = stitek(m->Label8);
        p.radky = {QStringLiteral("PŘIPOJENÝ KLIENT")};
        pridej(QStringLiteral("13-pixel, as high as its text"), p);
        // The larger sizes with carons: Wine's face draws the acute of Á, Ý, Ú and Ť one unit
        // above its own ascent, so from 21 pixels up a hinted acute may stand a pixel higher.
        p = stitek(m->Label18);
        p.radky = {QStringLiteral("ŠČŘŽĚŇĎ")};
        pridej(QStringLiteral("21-pixel name, centred"), p);
        p = stitek(m->Label26);
        p.radky = {QStringLiteral("ŠČŘŽĚ")};
        pridej(QStringLiteral("32-pixel heading, vertically centred"), p);
        p = stitek(m->Label24);
        p.radky = {QStringLiteral("ŠČŘŽĚ")};
        pridej(QStringLiteral("37-pixel title, centred"), p);
        p = stitek(m->Label17);
        p.radky = {QStringLiteral("ŠČŘŽÝÁÍ"), QStringLiteral("ŮĎŤŇÉÚŠ"), QStringLiteral("ČŘŽÝÁÍ")};
        pridej(QStringLiteral("11-pixel advice, three lines"), p);
        QLabel* prizpusobeny = popisek(m->nova, kapitalky, {}, tahoma(13), Qt::white);
        p = stitek(prizpusobeny);
        p.radky = {kapitalky};
        pridej(QStringLiteral("13-pixel, fitted to its text"), p);

        // The turn line, wrapped: the hacek of the second line's capital under the first line.
        p = stitek(m->Label23);
        p.radky = {QStringLiteral("Na tahu je Šárka"), QStringLiteral("Čapková")};
        p.napis = [this](const QString& t) {
            jmena[0] = t.section(QLatin1Char(' '), 3);
            hrac = 0;
            m->zobraz_hrace();
        };
        p.text = QStringLiteral("Na tahu je Šárka Čapková");
        pridej(QStringLiteral("16-pixel bold turn line, wrapped"), p);

        // Text fields: the ink keeps off the field's sunken edge.
        for (QLineEdit* pole : {m->Edit1, m->Edit3}) {
            Pripad f;
            f.napis = [pole](const QString& t) { pole->setText(t); };
            f.snimek = [pole] { return snimek(pole); };
            f.uvnitr = QRect(QPoint(), pole->size()).adjusted(2, 2, -2, -2);
            f.odstup = 1;
            f.pismo = pole->font();
            f.radky = {pole == m->Edit1 ? QStringLiteral("ŠČŘŽÝÁÍ") : QStringLiteral("ŠČŘ")};
            pridej(pole == m->Edit1 ? QStringLiteral("13-pixel text field") : QStringLiteral("11-pixel text field"), f);
        }

        // Rows of the lists: the move list, the opened slot list, the help's topics.
        {
            Pripad l;
            l.pismo = m->ListBox1->font();
            l.radky = {kapitalky, kapitalky, kapitalky};
            l.napis = [this](const QString& t) {
                m->ListBox1->clear();
                m->ListBox1->addItems(t.split(QLatin1Char('\n')));
                m->ListBox1->setCurrentRow(-1);
            };
            l.snimek = [this] { return snimek_seznamu(m->ListBox1, 3); };
            pridej(QStringLiteral("11-pixel move list rows"), l);
        }
        for (QComboBox* seznam : {m->ComboBox1, m->ComboBox2}) {
            Pripad l;
            l.pismo = seznam->font();
            l.radky = {QStringLiteral("ŠČŘŽÝÁÍ"), QStringLiteral("ÉÚŮĎŤŇ"), QStringLiteral("ŠČŘŽÝ")};
            l.napis = [this, seznam](const QString& t) {
                m->zobraz_hry(seznam);
                const QStringList radky = t.split(QLatin1Char('\n'));
                for (int i = 0; i < radky.size(); ++i)
                    seznam->setItemText(i, radky[i]);
                seznam->setCurrentIndex(9);
            };
            l.snimek = [seznam] {
                seznam->showPopup();
                const QImage obraz = snimek_seznamu(seznam->view(), 3);
                seznam->hidePopup();
                return obraz;
            };
            pridej(seznam == m->ComboBox1 ? QStringLiteral("11-pixel drop-down rows")
                                          : QStringLiteral("13-pixel drop-down rows"),
                   l);
        }
        {
            Pripad l;
            l.pismo = m->TreeView1->font();
            l.radky = {QStringLiteral("ŠČŘŽÝÁÍ"), QStringLiteral("ÉÚŮĎŤŇ"), QStringLiteral("ŠČŘŽÝ")};
            l.napis = [this](const QString& t) {
                const QStringList radky = t.split(QLatin1Char('\n'));
                for (int i = 0; i < radky.size(); ++i)
                    m->TreeView1->topLevelItem(i)->setText(0, radky[i]);
                m->TreeView1->setCurrentItem(m->TreeView1->topLevelItem(6));
            };
            l.snimek = [this] { return snimek_seznamu(m->TreeView1, 3); };
            pridej(QStringLiteral("11-pixel tree rows"), l);
        }

        // The help's text box: lines of 13-pixel text.
        {
            Pripad h;
            h.pismo = m->RichEdit1->font();
            h.radky = {QStringLiteral("Číslo portu musí nechat stejné"), kapitalky, kapitalky};
            h.napis = [this](const QString& t) { m->RichEdit1->setPlainText(t); };
            h.snimek = [this] {
                QApplication::processEvents();
                QWidget* v = m->RichEdit1->viewport();
                return v->grab(QRect(0, 0, v->width() - 2, 3 * QFontMetrics(m->RichEdit1->font()).height() + 4))
                    .toImage();
            };
            pridej(QStringLiteral("13-pixel help text"), h);
        }

        // A flat button's caption, right of its icon.
        {
            Pripad t = stitek(m->SpeedButton9);
            t.radky = {QStringLiteral("ŠČŘŽĚ")};
            t.uvnitr.adjust(42, 1, -1, -1);
            pridej(QStringLiteral("21-pixel flat button"), t);
        }

        // The text of a message box.
        {
            Pripad b;
            b.pismo = tahoma(13);
            b.radky = {kapitalky, kapitalky};
            auto text = std::make_shared<QString>();
            b.napis = [text](const QString& t) { *text = t; };
            b.snimek = [this, text] {
                QImage obraz;
                skutecny_box(*text, [&](QMessageBox* box) {
                    if (auto* popis = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                        obraz = popis->grab().toImage();
                });
                return obraz;
            };
            pridej(QStringLiteral("13-pixel message box"), b);
        }

        // A radio button's caption, beside its indicator.
        {
            Pripad t = stitek(m->RadioButton3);
            t.radky = {QStringLiteral("ŠČŘŽÝÁÍ")};
            t.uvnitr.adjust(18, 0, 0, 0);
            pridej(QStringLiteral("13-pixel radio button"), t);
        }
    }
    void accents_whole()
    {
        QFETCH(QString, ovladac);
        Pripad p = pripady.value(ovladac);

        p.napis(p.text);
        const QImage s_akcenty = p.snimek();
        p.napis(bez_akcentu(p.text));
        const QImage bez = p.snimek();
        QCOMPARE(s_akcenty.size(), bez.size());
        const QRect uvnitr = p.uvnitr.isNull() ? s_akcenty.rect() : p.uvnitr;

        // The lines found without accents, each one run of ink from its capitals' tops down.
        const auto radky = radky_inkoustu(bez, uvnitr);
        QCOMPARE(radky.size(), p.radky.size());
        const QImage& obraz = s_akcenty;
        auto inkoust_v_radku = [&](int y) {
            for (int x = uvnitr.left(); x <= uvnitr.right(); ++x)
                if (inkoust(obraz.pixel(x, y), bez.pixel(x, y)))
                    return true;
            return false;
        };
        // Whether an accent of line i, drawn from row `vrch`, touches or lies on the ink of
        // the line above: that line's letters are the ink of the picture without accents
        // down to its end.
        const QRgb pozadi_bez = pozadi(bez, uvnitr);
        auto dotyka = [&](int i, int vrch) {
            for (int y = std::max(vrch, uvnitr.top()); y < radky[i].first; ++y)
                for (int x = uvnitr.left(); x <= uvnitr.right(); ++x) {
                    if (!inkoust(obraz.pixel(x, y), bez.pixel(x, y)))
                        continue;   // not an accent
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const QPoint b(x + dx, y + dy);
                            if (uvnitr.contains(b) && b.y() <= radky[i - 1].second && inkoust(bez.pixel(b), pozadi_bez))
                                return true;
                        }
                }
            return false;
        };
        for (int i = 0; i < p.radky.size(); ++i) {
            // The accents reach as far above the letters as with room, and their top row
            // is drawn: inside the control and below the line above.
            const int vrch = radky[i].first - vyska_akcentu(p.pismo, p.radky[i]);
            const QString jak = QStringLiteral("line %1 \"%2\": letters from row %3, accents should start at %4")
                                    .arg(i + 1)
                                    .arg(p.radky[i])
                                    .arg(radky[i].first)
                                    .arg(vrch);
            QVERIFY2(vrch >= uvnitr.top() + p.odstup, qPrintable(jak));
            QVERIFY2(inkoust_v_radku(vrch), qPrintable(jak));
            if (i > 0)
                QVERIFY2(!dotyka(i, vrch), qPrintable(jak + QStringLiteral(": its accents touch the line above")));
        }
        QVERIFY(radky.last().second <= uvnitr.bottom() - p.odstup);
    }

    // The program's Tahoma: characters N pixels high on lines as high as the desktop lays
    // them out, so an N-pixel line has room above the capitals for their accents.
    void tahoma_lines_data()
    {
        QTest::addColumn<int>("pixelu");
        QTest::addColumn<int>("radek");
        QTest::newRow("11 (lists, small fields)") << 11 << 13;
        QTest::newRow("13 (labels, fields, help)") << 13 << 16;
        QTest::newRow("16 (the turn line)") << 16 << 19;
        QTest::newRow("21 (names, buttons)") << 21 << 25;
        QTest::newRow("37 (the menu's title)") << 37 << 0;
        QTest::newRow("53 (stone counts)") << 53 << 0;
    }
    void tahoma_lines()
    {
        QFETCH(int, pixelu);
        QFETCH(int, radek);
        QCOMPARE(platforma::rodina_tahomy(), QStringLiteral("Tahoma"));
        for (bool tucne : {false, true}) {
            const QFont pismo = tahoma(pixelu, tucne);
            QCOMPARE(QFontInfo(pismo).family(), QStringLiteral("Tahoma"));
            QCOMPARE(QFontInfo(pismo).pixelSize(), pixelu);
            const QFontMetrics m(pismo);
            QCOMPARE(m.ascent(), pixelu);
            if (radek)
                QCOMPARE(m.height(), radek);
        }
    }

    // The real question box: Czech buttons without icons, in 13-pixel Tahoma.
    void question_box_in_czech()
    {
        QStringList tlacitka;
        bool bez_ikon = true;
        QFont pismo;
        const bool ano = skutecny_box(QStringLiteral("Opravdu si přejete ukončit hru?"), [&](QMessageBox* box) {
            for (QAbstractButton* b : box->buttons()) {
                tlacitka << b->text().remove(QLatin1Char('&'));
                bez_ikon = bez_ikon && b->icon().isNull();
            }
            if (auto* popis = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                pismo = popis->font();
        });
        QVERIFY(!ano);
        tlacitka.sort();
        QCOMPARE(tlacitka, QStringList({QStringLiteral("Ano"), QStringLiteral("Ne")}));
        QVERIFY(bez_ikon);
        QCOMPARE(pismo.family(), platforma::rodina_tahomy());
        QCOMPARE(pismo.pixelSize(), 13);
    }

    // A port already taken: the whole message is Czech, Qt's reason included.
    void busy_port_in_czech()
    {
        QTcpServer obsazeny;
        QVERIFY(obsazeny.listen(QHostAddress::Any, 0));
        m->SpeedButton6Click();   // back to the new-game screen
        prostredi->zpravy.clear();
        m->RadioButton5->setChecked(true);
        m->RadioButton5Click();
        m->Edit1->setText(QStringLiteral("Šárka"));
        m->Edit3->setText(QString::number(obsazeny.serverPort()));
        platforma::osetri([this] { m->SpeedButton1Click(); });
        QCOMPARE(prostredi->zpravy.size(), 1);
        const QString text = prostredi->zpravy[0].text;
        QCOMPARE(prostredi->zpravy[0].ikona, platforma::Ikona::chyba);
        const QString zacatek = QStringLiteral("Port %1 nelze otevřít: ").arg(obsazeny.serverPort());
        QVERIFY2(text.startsWith(zacatek), qPrintable(text));
        const QString duvod = text.mid(zacatek.size());
        QVERIFY2(!duvod.trimmed().isEmpty(), qPrintable(text));
        const QRegularExpression anglicky(
            QStringLiteral("\\b(the|is|in|use|address|bound|already|error|unknown|socket|operation)\\b"),
            QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(!anglicky.match(duvod).hasMatch(), qPrintable(text));
        m->RadioButton1->setChecked(true);
        m->RadioButton1Click();
    }

    // The opened slot list: sky blue with black text, rows as high as the Part's, the
    // chosen row navy with white text, below its box.
    void opened_slot_list()
    {
        for (auto [seznam, radek] : {std::pair{m->ComboBox2, 16}, {m->ComboBox1, 13}}) {
            if (seznam == m->ComboBox2) {
                hra();
                m->SpeedButton10Click();
            } else {
                m->SpeedButton6Click();
                m->RadioButton7->setChecked(true);
                m->RadioButton7Click();
            }
            seznam->setCurrentIndex(1);
            seznam->showPopup();
            QAbstractItemView* v = seznam->view();
            QTRY_VERIFY(v->isVisible());
            QCOMPARE(v->visualRect(v->model()->index(0, 0)).height(), radek);
            QVERIFY2(v->window()->geometry().top() >= seznam->mapToGlobal(QPoint(0, seznam->height() - 1)).y(),
                     qPrintable(QStringLiteral("list at %1, box ends at %2")
                                    .arg(v->window()->geometry().top())
                                    .arg(seznam->mapToGlobal(QPoint(0, seznam->height() - 1)).y())));
            const QImage obraz = v->viewport()->grab().toImage();
            const QRect prvni = v->visualRect(v->model()->index(0, 0));
            const QRect vybrany = v->visualRect(v->model()->index(1, 0));
            QCOMPARE(obraz.pixelColor(prvni.right() - 2, prvni.center().y()), barvy::nebeska);
            QCOMPARE(obraz.pixelColor(vybrany.right() - 2, vybrany.center().y()), barvy::namornicka);
            auto barvy_radku = [&](const QRect& r) {
                QSet<QRgb> b;
                for (int x = r.left(); x < r.left() + 60; ++x)
                    for (int y = r.top(); y <= r.bottom(); ++y)
                        b.insert(obraz.pixel(x, y));
                return b;
            };
            QVERIFY(barvy_radku(prvni).contains(qRgb(0, 0, 0)));
            QVERIFY(barvy_radku(vybrany).contains(qRgb(255, 255, 255)));
            seznam->hidePopup();
        }
        m->RadioButton3->setChecked(true);
        m->RadioButton3Click();
    }

    // The white player's label is as high as its capitals: a J's hook hangs below the box
    // and is drawn there, the box staying where it is. Text that changes repaints what it
    // spills as well.
    void label_hangs_below_its_box()
    {
        m->SpeedButton6Click();
        m->RadioButton2->setChecked(true);
        QCOMPARE(m->Label9->text(), QStringLiteral("PŘIPOJENÝ KLIENT"));
        QCOMPARE(m->Label9->geometry(), QRect(152, 104, 121, 13));

        // The text drawn with room on the panel's navy: the picture the panel must show.
        const QRect okoli = m->Label9->geometry().adjusted(0, 0, 0, 6);
        QImage cekany(okoli.size(), QImage::Format_RGB32);
        cekany.fill(barvy::namornicka);
        {
            QPainter p(&cekany);
            p.setFont(m->Label9->font());
            p.setPen(barvy::zluta);
            p.drawText(QRect(QPoint(), okoli.size()), Qt::AlignLeft | Qt::AlignTop, m->Label9->text());
        }
        // The hook: ink below the box's bottom row.
        const QRect pod_boxem(0, m->Label9->height(), okoli.width(), okoli.height() - m->Label9->height());
        QVERIFY(barvy_v(cekany, pod_boxem).size() > 1);
        QApplication::processEvents();
        QCOMPARE(m->nova->grab(okoli).toImage().convertToFormat(QImage::Format_RGB32), cekany);

        // On the screen: a change of text repaints the hook's rows below the box.
        QVERIFY(QTest::qWaitForWindowExposed(m.get()));
        m->Label9->setText(QStringLiteral("ČLOVĚK"));
        QApplication::processEvents();
        Malovani panel(m->nova);
        m->Label9->setText(QStringLiteral("PŘIPOJENÝ KLIENT"));
        const int radek = QFontMetrics(m->Label9->font()).height();
        const QRect hacek(okoli.left(), okoli.top() + m->Label9->height(), okoli.width(), radek - m->Label9->height());
        QTRY_VERIFY2(panel.namalovano.contains(hacek),
                     qPrintable(QStringLiteral("rows %1-%2 below the label not repainted")
                                    .arg(hacek.top())
                                    .arg(hacek.bottom())));
        m->RadioButton1->setChecked(true);
        m->RadioButton3->setChecked(true);
    }

    // A selection is navy with white text wherever it shows: in a focused drop-down list,
    // in a text field.
    void selections_navy()
    {
        m->SpeedButton6Click();
        m->RadioButton7->setChecked(true);
        QVERIFY(m->ComboBox1->isEnabled());
        m->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m.get()));
        m->ComboBox1->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(m->ComboBox1->hasFocus());
        QStyleOptionComboBox o;
        o.initFrom(m->ComboBox1);
        const QRect pole = m->ComboBox1->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField,
                                                                  m->ComboBox1);
        QImage obraz = snimek_na_rodici(m->ComboBox1);
        QCOMPARE(obraz.pixelColor(pole.right() - 1, pole.center().y()), barvy::namornicka);
        QSet<QRgb> text = barvy_v(obraz, pole);
        QVERIFY(text.contains(qRgb(255, 255, 255)));
        QVERIFY(!text.contains(qRgb(0, 0, 0)));

        m->RadioButton4->setChecked(true);
        m->Edit1->setText(QStringLiteral("MMMM"));
        zamer(m->Edit1);
        obraz = snimek_na_rodici(m->Edit1);
        const QRect vnitrek = QRect(QPoint(), m->Edit1->size()).adjusted(4, 4, -4, -4);
        text = barvy_v(obraz, vnitrek);
        QVERIFY(text.contains(barvy::namornicka.rgb()));
        QVERIFY(text.contains(qRgb(255, 255, 255)));
        QVERIFY(!text.contains(qRgb(48, 140, 198)));
        m->Edit1->clear();
        m->RadioButton3->setChecked(true);
    }

    // The text cursor resting after a while without input wakes on every kind of input: a
    // key, a click, a change of focus.
    void resting_cursor_wakes_data()
    {
        QTest::addColumn<int>("jak");
        QTest::newRow("key") << 0;
        QTest::newRow("click") << 1;
        QTest::newRow("focus change") << 2;
    }
    void resting_cursor_wakes()
    {
        QFETCH(int, jak);
        m->SpeedButton6Click();
        m->RadioButton4->setChecked(true);
        m->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m.get()));
        zamer(m->Edit1);
        QTRY_VERIFY(m->Edit1->hasFocus());
        QTimer* ticho = m->blikani->ticho;
        const int doba = doba_blikani;
        QVERIFY(doba > 0);
        QApplication::setCursorFlashTime(doba);   // as it was, whatever a case before left

        ticho->setInterval(20);
        ticho->start();
        QTRY_COMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);   // resting
        ticho->setInterval(10000);
        QVERIFY(!ticho->isActive());
        switch (jak) {
        case 0: QTest::keyClick(m->Edit1, Qt::Key_Shift); break;
        case 1: klikni(m->Label1); break;   // a click where nothing takes the focus
        default: m->Edit2->setFocus(Qt::MouseFocusReason); break;
        }
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), doba);
        QVERIFY(ticho->isActive());
        QCOMPARE(ticho->remainingTime() > 9000, true);
        if (jak == 2)
            QCOMPARE(QApplication::focusWidget(), m->Edit2);
        else
            QCOMPARE(QApplication::focusWidget(), m->Edit1);
        m->RadioButton3->setChecked(true);
    }

    // The save frame of the game menu: its edge shows on navy, and its caption stands on
    // the edge's top line.
    void save_frame_on_navy()
    {
        hra();
        m->SpeedButton10Click();
        QGroupBox* g = m->GroupBox3;
        const QImage obraz = snimek_na_rodici(g);
        const int polovina = QFontMetrics(g->font()).height() / 2;
        // The etched edge, grey then white, on the left side and along the top right of the caption.
        QCOMPARE(obraz.pixelColor(0, g->height() / 2), barvy::seda);
        QCOMPARE(obraz.pixelColor(1, g->height() / 2), QColor(Qt::white));
        QCOMPARE(obraz.pixelColor(g->width() - 4, polovina), barvy::seda);
        // The caption on that line: white ink in the rows above and below the edge, left of it.
        const QRect titulek(8, 0, QFontMetrics(g->font()).horizontalAdvance(g->title()), QFontMetrics(g->font()).height());
        int bile_nad = 0, bile_pod = 0;
        for (int x = titulek.left(); x <= titulek.right(); ++x)
            for (int y = titulek.top(); y <= titulek.bottom(); ++y)
                if (obraz.pixelColor(x, y) == Qt::white)
                    ++(y < polovina ? bile_nad : bile_pod);
        QVERIFY(bile_nad > 0);
        QVERIFY(bile_pod > 0);
        QCOMPARE(obraz.pixelColor(titulek.left() + 2, polovina + 1) == barvy::seda, false);
        m->SpeedButton5Click();
    }

    // The dot of a selected radio button is black, and a scroll bar's thumb differs from its
    // track.
    void radio_dot_and_scroll_bar()
    {
        m->SpeedButton6Click();
        QRadioButton* r = m->RadioButton1;
        QVERIFY(r->isChecked());
        QStyleOptionButton o;
        o.initFrom(r);
        const QRect indikator = r->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &o, r);
        const QImage obraz = snimek_na_rodici(r);
        QCOMPARE(obraz.pixelColor(indikator.center()), QColor(Qt::black));

        m->zobraz_help();
        m->TreeView1->setCurrentItem(m->TreeView1->topLevelItem(2));
        QTextEdit* box = m->RichEdit3;
        QScrollBar* posuvnik = box->verticalScrollBar();
        QTRY_VERIFY(posuvnik->isVisible() && posuvnik->maximum() > 0);
        posuvnik->setValue(0);
        QStyleOptionSlider s;
        s.initFrom(posuvnik);
        s.orientation = Qt::Vertical;
        s.minimum = posuvnik->minimum();
        s.maximum = posuvnik->maximum();
        s.sliderPosition = s.sliderValue = 0;
        s.pageStep = posuvnik->pageStep();
        s.singleStep = posuvnik->singleStep();
        const QRect jezdec = posuvnik->style()->subControlRect(QStyle::CC_ScrollBar, &s, QStyle::SC_ScrollBarSlider, posuvnik);
        const QImage p = posuvnik->grab().toImage();
        const QPoint stred = jezdec.center();
        const QPoint draha(stred.x(), jezdec.bottom() + 10);
        QVERIFY(jezdec.bottom() + 10 < posuvnik->height() - posuvnik->width());
        QVERIFY(p.pixelColor(stred) != p.pixelColor(draha) || p.pixelColor(draha + QPoint(1, 0)) != p.pixelColor(stred));
        m->SpeedButton8Click();
    }
};

QTEST_MAIN(TestText)
#include "test_text.moc"
