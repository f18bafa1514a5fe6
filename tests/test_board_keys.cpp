// The board played by the keyboard: the cursor, the typed squares, Enter and Space, the Tab
// round of the board screen, the menu and the result box, and the focus frame of the flat
// buttons.

#include "flow/stav.h"
#include "flow/zaznam.h"
#include "prostredi.h"
#include "ui/animace.h"

#include <QTest>

namespace {
const QColor nebeska(166, 202, 240), zluta(255, 255, 0), namornicka(0, 0, 128);

// A key as the user presses it: to the control with the focus, else to the window.
void stiskni(TMain& m, Qt::Key klavesa, Qt::KeyboardModifiers modifikatory = Qt::NoModifier)
{
    QWidget* fokus = QApplication::focusWidget();
    QTest::keyClick(fokus ? fokus : &m, klavesa, modifikatory);
}
// Characters typed one by one as the keyboard's layout gives them: the key is the
// character's capital, as Qt names keys ("ě" is the key Ě).
void napis(TMain& m, const QString& text)
{
    for (QChar c : text) {
        QWidget* fokus = QApplication::focusWidget();
        QTest::sendKeyEvent(QTest::Click, fokus ? fokus : &m, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

// A two-player game started from the keyboard: the names typed, Enter.
void hra_dvou(TMain& m)
{
    klikni(m.RadioButton4);
    m.Edit1->setText(QStringLiteral("Alena"));
    m.Edit2->setText(QStringLiteral("Jakub"));
    stiskni(m, Qt::Key_Return);
}

// Moves the cursor to the cell with the arrow keys, from wherever it is.
void jdi_na(TMain& m, QPoint cil)
{
    if (!m.Image1->kurzor_videt())
        stiskni(m, Qt::Key_Left);   // the first arrow only shows the cursor
    for (int i = 0; i < 8 && m.Image1->kurzor().x() < cil.x(); ++i)
        stiskni(m, Qt::Key_Right);
    for (int i = 0; i < 8 && m.Image1->kurzor().x() > cil.x(); ++i)
        stiskni(m, Qt::Key_Left);
    for (int i = 0; i < 8 && m.Image1->kurzor().y() < cil.y(); ++i)
        stiskni(m, Qt::Key_Down);
    for (int i = 0; i < 8 && m.Image1->kurzor().y() > cil.y(); ++i)
        stiskni(m, Qt::Key_Up);
}

QByteArray deska_textem()
{
    QByteArray d;
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x)
            d += char('0' + pole[x][y]);
    return d;
}

// The pixel of the cursor's frame in cell (x, y): on its yellow, left of the stone.
QColor bod_ramecku(const QImage& deska, int x, int y) { return deska.pixelColor((x - 1) * 70 + 4, (y - 1) * 70 + 35); }

// The regions a control repaints, as the window system asks it to.
class Oblasti : public QObject {
public:
    explicit Oblasti(QWidget* cil) { cil->installEventFilter(this); }
    QRegion vse;
    int pocet = 0;

protected:
    bool eventFilter(QObject*, QEvent* udalost) override
    {
        if (udalost->type() == QEvent::Paint) {
            vse += static_cast<QPaintEvent*>(udalost)->region();
            ++pocet;
        }
        return false;
    }
};
} // namespace

class TestBoardKeys : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Arrows and Enter alone, and Tab to "Vzdát tah" where a player must pass, to the result box.
    void a_whole_game_by_keys()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        QVERIFY(m->deska->isVisible());
        QCOMPARE(QApplication::focusWidget(), m->Image1);
        for (int krok = 0; krok < 200 && !konec; ++krok) {
            const qsizetype pred = historie.size();
            if (const auto tah = prvni_tah()) {
                const Bunka kdo = hrac;
                jdi_na(*m, *tah);
                QCOMPARE(m->Image1->kurzor(), *tah);
                stiskni(*m, Qt::Key_Return);
                QCOMPARE(pole[tah->x()][tah->y()], kdo);
            } else {
                stiskni(*m, Qt::Key_Tab);   // past the move list
                stiskni(*m, Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), m->SpeedButton9);
                stiskni(*m, Qt::Key_Return);
                stiskni(*m, Qt::Key_Tab, Qt::ShiftModifier);
                stiskni(*m, Qt::Key_Tab, Qt::ShiftModifier);
                QCOMPARE(QApplication::focusWidget(), m->Image1);
            }
            QCOMPARE(historie.size(), pred + 2);
        }
        QVERIFY(konec);
        QVERIFY(p.zpravy.isEmpty());
        QVERIFY(m->vysledky->isVisible());
        QCOMPARE(QApplication::focusWidget(), m->SpeedButton13);
        QCOMPARE(m->ListBox1->count(), historie.size() / 2);
        // Tab goes round the result box's buttons; Enter on "Konec" leaves.
        stiskni(*m, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m->SpeedButton14);
        stiskni(*m, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m->SpeedButton15);
        stiskni(*m, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m->rozbor_z_vysledku);
        stiskni(*m, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m->SpeedButton13);
        stiskni(*m, Qt::Key_Tab, Qt::ShiftModifier);
        stiskni(*m, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), m->SpeedButton15);
        stiskni(*m, Qt::Key_Return);
        QVERIFY(m->nova->isVisible());
        QCOMPARE(QApplication::focusWidget(), m->Edit1);
    }

    void typed_squares_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cekat");   // the letter's two seconds run out before the digit
        QTest::addColumn<QPoint>("kurzor");
        QTest::addColumn<bool>("zahrano");
        const QPoint start(4, 3);   // where the start put the cursor: the first legal move
        QTest::newRow("d3") << "d3" << false << QPoint(4, 3) << true;
        QTest::newRow("D3") << "D3" << false << QPoint(4, 3) << true;
        QTest::newRow("f5") << "f5" << false << QPoint(6, 5) << true;
        QTest::newRow("a1: illegal") << "a1" << false << QPoint(1, 1) << false;
        QTest::newRow("d4: occupied") << "d4" << false << QPoint(4, 4) << false;
        QTest::newRow("h8: the last column and row") << "h8" << false << QPoint(8, 8) << false;
        QTest::newRow("a letter forgotten") << "c4" << true << start << true;
        QTest::newRow("a later letter counts") << "acx3f5" << false << QPoint(6, 5) << true;
        QTest::newRow("cx3: x forgets the letter") << "cx3" << false << start << true;
        QTest::newRow("d35: a used letter is gone") << "d35" << false << QPoint(4, 3) << true;
        QTest::newRow("i9 is no square") << "i9" << false << start << true;
        QTest::newRow("d9: no row 9") << "d9" << false << start << true;
        QTest::newRow("d0: no row 0") << "d0" << false << start << true;
        // The Czech layout's number row without Shift: + ě š č ř ž ý á for 1 to 8.
        QTest::newRow("dš is d3") << QStringLiteral("dš") << false << QPoint(4, 3) << true;
        QTest::newRow("cč is c4") << QStringLiteral("cč") << false << QPoint(3, 4) << true;
        QTest::newRow("FŘ is f5") << QStringLiteral("FŘ") << false << QPoint(6, 5) << true;
        QTest::newRow("eŽ is e6") << QStringLiteral("eŽ") << false << QPoint(5, 6) << true;
        QTest::newRow("a+ is a1") << QStringLiteral("a+") << false << QPoint(1, 1) << false;
        QTest::newRow("bě is b2") << QStringLiteral("bě") << false << QPoint(2, 2) << false;
        QTest::newRow("gý is g7") << QStringLiteral("gý") << false << QPoint(7, 7) << false;
        QTest::newRow("há is h8") << QStringLiteral("há") << false << QPoint(8, 8) << false;
        QTest::newRow("dí: no row 9") << QStringLiteral("dí") << false << start << true;
        QTest::newRow("dé: no row 0") << QStringLiteral("dé") << false << start << true;
    }
    void typed_squares()
    {
        QFETCH(QString, text);
        QFETCH(bool, cekat);
        QFETCH(QPoint, kurzor);
        QFETCH(bool, zahrano);
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        const QByteArray pred = deska_textem();
        napis(*m, text.left(1));
        // A letter waits two seconds for its row: still there after one and a half.
        if (m->zapomen_pismeno->isActive())
            QVERIFY(m->zapomen_pismeno->remainingTime() > 1500);
        if (cekat) {
            m->zapomen_pismeno->start(50);
            QTRY_VERIFY(!m->zapomen_pismeno->isActive());
        }
        napis(*m, text.mid(1));
        QCOMPARE(m->Image1->kurzor(), kurzor);
        // The cursor is there from the start; Enter plays where it stands.
        QVERIFY(m->Image1->kurzor_videt());
        stiskni(*m, Qt::Key_Return);
        QCOMPARE(deska_textem() != pred, zahrano);
        QCOMPARE(historie.size(), zahrano ? 2 : 0);
        QCOMPARE(p.zvuky.size(), zahrano ? 1 : 0);
        if (zahrano)
            QCOMPARE(pole[kurzor.x()][kurzor.y()], CERNY);
        QVERIFY(p.zpravy.isEmpty());
    }

    // Shift alone types nothing: a row typed with Shift (the digits of the Czech number row)
    // still finds its letter.
    void shift_keeps_the_letter()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        napis(*m, QStringLiteral("c"));
        QTest::keyPress(m->Image1, Qt::Key_Shift, Qt::ShiftModifier);
        QTest::sendKeyEvent(QTest::Click, m->Image1, Qt::Key_4, QStringLiteral("4"), Qt::ShiftModifier);
        QTest::keyRelease(m->Image1, Qt::Key_Shift);
        QCOMPARE(m->Image1->kurzor(), QPoint(3, 4));
        QVERIFY(m->Image1->kurzor_videt());
    }

    void space_plays_and_the_cursor_stays()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        // The first key plays the cell the start put the cursor on: D3, the first legal move.
        stiskni(*m, Qt::Key_Space);
        QCOMPARE(historie, QStringLiteral("43"));
        QCOMPARE(m->Image1->kurzor(), QPoint(4, 3));
        QVERIFY(m->Image1->kurzor_videt());
        // The edges stop it; Home and End jump.
        for (int i = 0; i < 10; ++i)
            stiskni(*m, Qt::Key_Up);
        QCOMPARE(m->Image1->kurzor(), QPoint(4, 1));
        stiskni(*m, Qt::Key_End);
        QCOMPARE(m->Image1->kurzor(), QPoint(8, 8));
        stiskni(*m, Qt::Key_Right);
        stiskni(*m, Qt::Key_Down);
        QCOMPARE(m->Image1->kurzor(), QPoint(8, 8));
        stiskni(*m, Qt::Key_Home);
        QCOMPARE(m->Image1->kurzor(), QPoint(1, 1));
        stiskni(*m, Qt::Key_Escape);
        QVERIFY(m->isVisible());
        QCOMPARE(historie, QStringLiteral("43"));
    }

    // The computer's two seconds: no key plays for the human, nor for the computer.
    void keys_do_nothing_during_the_computers_delay()
    {
        Prostredi p;
        auto m = otevri(p);
        m->Edit1->setText(QStringLiteral("Alena"));
        stiskni(*m, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), m->Image1);
        napis(*m, "d3");
        stiskni(*m, Qt::Key_Return);
        QCOMPARE(historie, QStringLiteral("43"));
        QVERIFY(m->Timer3->isActive());
        const QByteArray pred = deska_textem();
        for (const char* ctverec : {"c3", "e3", "c5", "e6"}) {   // white's and black's squares
            napis(*m, ctverec);
            stiskni(*m, Qt::Key_Return);
            stiskni(*m, Qt::Key_Space);
        }
        QCOMPARE(deska_textem(), pred);
        QCOMPARE(historie, QStringLiteral("43"));
        QCOMPARE(hrac, BILY);
        m->Timer3Timer();
        QCOMPARE(hrac, CERNY);
        QCOMPARE(historie.size(), 4);
    }

    void the_start_places_the_cursor_data()
    {
        QTest::addColumn<bool>("rada");
        QTest::newRow("first legal move") << false;
        QTest::newRow("the advisor's square") << true;
    }
    void the_start_places_the_cursor()
    {
        QFETCH(bool, rada);
        Prostredi p;
        auto m = otevri(p);
        m->Edit1->setText(QStringLiteral("Alena"));
        m->CheckBox1->setChecked(rada);
        for (int pokus = 0; pokus < 20; ++pokus) {   // the advisor's ties are drawn at random
            m->SpeedButton1Click();
            QVERIFY(m->Image1->kurzor_videt());
            const QPoint k = m->Image1->kurzor();
            if (rada)
                QVERIFY2(m->Label17->text().contains(nazev_pole(k.x(), k.y())), qPrintable(m->Label17->text()));
            else
                QCOMPARE(k, QPoint(4, 3));
            QCOMPARE(QAccessible::queryAccessibleInterface(m->Image1)->focusChild()->text(QAccessible::Name),
                     nazev_pole(k.x(), k.y()));
            // The first Enter plays the cell a screen reader names.
            QTest::keyClick(m->Image1, Qt::Key_Return);
            QCOMPARE(historie.left(2), QString::number(k.x()) + QString::number(k.y()));
            opust(*m);
        }
    }

    // The frame appears with the first arrow, only in the cells it enters, and goes at a click.
    void the_cursor_frame()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        QCOMPARE(m->Image1->devicePixelRatioF(), 1.0);
        // On D3 from the start.
        const QImage na_d3 = m->Image1->grab().toImage();
        QCOMPARE(bod_ramecku(na_d3, 4, 3), zluta);
        QCOMPARE(na_d3.pixelColor(3 * 70 + 3, 2 * 70 + 35), namornicka);   // its navy edges
        QCOMPARE(na_d3.pixelColor(3 * 70 + 6, 2 * 70 + 35), namornicka);
        stiskni(*m, Qt::Key_Down);    // onto D4, a white stone
        const QImage na_d4 = m->Image1->grab().toImage();
        QCOMPARE(bod_ramecku(na_d4, 4, 4), zluta);
        QCOMPARE(bod_ramecku(na_d4, 4, 3), nebeska);
        for (int y = 0; y < na_d3.height(); ++y)
            for (int x = 0; x < na_d3.width(); ++x)
                if (na_d3.pixel(x, y) != na_d4.pixel(x, y))
                    QVERIFY2(x / 70 == 3 && (y / 70 == 2 || y / 70 == 3), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        stiskni(*m, Qt::Key_Right);   // onto E4, a black stone
        QCOMPARE(bod_ramecku(m->Image1->grab().toImage(), 5, 4), zluta);
        // A click on an occupied cell plays nothing and takes the cursor away.
        klikni(*m, 1, 1);
        const QImage po = m->Image1->grab().toImage();
        for (auto [x, y] : {std::pair{5, 4}, {4, 3}, {4, 4}})
            QVERIFY(bod_ramecku(po, x, y) != zluta);
        QVERIFY(historie.isEmpty());
        // The first arrow after it shows the cursor where it was, and Enter then plays.
        stiskni(*m, Qt::Key_Return);
        QVERIFY(historie.isEmpty());
        QCOMPARE(bod_ramecku(m->Image1->grab().toImage(), 5, 4), zluta);
    }

    // Tab round the board screen and the open game menu.
    void tab_order()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        const QList<QWidget*> deska = {m->Image1, m->ListBox1, m->SpeedButton9, m->SpeedButton10};
        for (int i = 1; i <= 8; ++i) {
            stiskni(*m, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), deska[i % 4]);
        }
        stiskni(*m, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), m->SpeedButton10);
        // "Menu" by Space: the name field takes the focus.
        stiskni(*m, Qt::Key_Space);
        QVERIFY(m->menu->isVisible());
        QCOMPARE(QApplication::focusWidget(), m->Edit6);
        // "Znovu zahrát" is off with nothing taken back, and Tab passes it.
        QVERIFY(!m->znovu_zahrat->isEnabled());
        const QList<QWidget*> menu = {m->ComboBox2, m->Edit6, m->SpeedButton4, m->SpeedButton7, m->SpeedButton6,
                                      m->vratit_tah, m->nastaveni_z_menu, m->zapis_partie, m->SpeedButton5};
        for (int i = 2; i <= 9; ++i) {
            stiskni(*m, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), menu[i % menu.size()]);
        }
        stiskni(*m, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), m->SpeedButton5);   // "Zpět"
        stiskni(*m, Qt::Key_Return);
        QVERIFY(m->menu->isHidden());
        QCOMPARE(QApplication::focusWidget(), m->Image1);
        // "Vzdát tah" by Enter answers as a click does.
        stiskni(*m, Qt::Key_Tab, Qt::ShiftModifier);
        stiskni(*m, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), m->SpeedButton9);
        stiskni(*m, Qt::Key_Return);
        QCOMPARE(p.texty(), QStringList{text_mate_moznosti(4)});
    }

    void focused_button_shows_a_frame()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        auto zlutych = [&] {
            const QImage obraz = m->SpeedButton9->grab().toImage();
            int n = 0;
            for (int y = 0; y < obraz.height(); ++y)
                for (int x = 0; x < obraz.width(); ++x)
                    n += obraz.pixelColor(x, y) == zluta;
            return n;
        };
        QCOMPARE(zlutych(), 0);
        stiskni(*m, Qt::Key_Tab);
        stiskni(*m, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m->SpeedButton9);
        QVERIFY(zlutych() > 100);
        // The mouse does not bring the frame: a click leaves the focus where it was.
        stiskni(*m, Qt::Key_Tab);
        QTest::mouseClick(m->SpeedButton9, Qt::LeftButton);
        QCOMPARE(zlutych(), 0);
    }

    // The cursor stops at every edge: no key takes it off the board.
    void the_edges_stop_the_cursor_data()
    {
        QTest::addColumn<int>("skok");     // Home or End first
        QTest::addColumn<int>("klavesa");
        QTest::addColumn<QPoint>("kurzor");
        QTest::newRow("Left at column A") << int(Qt::Key_Home) << int(Qt::Key_Left) << QPoint(1, 1);
        QTest::newRow("Up at row 1") << int(Qt::Key_Home) << int(Qt::Key_Up) << QPoint(1, 1);
        QTest::newRow("Right at column H") << int(Qt::Key_End) << int(Qt::Key_Right) << QPoint(8, 8);
        QTest::newRow("Down at row 8") << int(Qt::Key_End) << int(Qt::Key_Down) << QPoint(8, 8);
        QTest::newRow("Right from A1") << int(Qt::Key_Home) << int(Qt::Key_Right) << QPoint(2, 1);
        QTest::newRow("Down from A1") << int(Qt::Key_Home) << int(Qt::Key_Down) << QPoint(1, 2);
        QTest::newRow("Left from H8") << int(Qt::Key_End) << int(Qt::Key_Left) << QPoint(7, 8);
        QTest::newRow("Up from H8") << int(Qt::Key_End) << int(Qt::Key_Up) << QPoint(8, 7);
    }
    void the_edges_stop_the_cursor()
    {
        QFETCH(int, skok);
        QFETCH(int, klavesa);
        QFETCH(QPoint, kurzor);
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        stiskni(*m, Qt::Key(skok));
        stiskni(*m, Qt::Key(klavesa));
        QCOMPARE(m->Image1->kurzor(), kurzor);
        QVERIFY(m->Image1->kurzor_videt());
    }

    // Enter, the keypad's Enter and Space play the cursor's cell.
    void keys_that_play_data()
    {
        QTest::addColumn<int>("klavesa");
        QTest::addColumn<int>("modifikatory");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }
    void keys_that_play()
    {
        QFETCH(int, klavesa);
        QFETCH(int, modifikatory);
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        stiskni(*m, Qt::Key(klavesa), Qt::KeyboardModifiers(modifikatory));   // on D3 from the start
        QCOMPARE(historie, QStringLiteral("43"));
        QCOMPARE(pole[4][3], CERNY);
    }

    // The same keys where no move can be made: the square flashes red as after a click, the
    // reason is told, and nothing is played, heard or changed.
    void keys_where_no_move_can_be_made_flash_the_square_data() { keys_that_play_data(); }
    void keys_where_no_move_can_be_made_flash_the_square()
    {
        QFETCH(int, klavesa);
        QFETCH(int, modifikatory);
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        const QByteArray pred = deska_textem();
        for (const QPoint b : {QPoint(1, 1), QPoint(4, 4)}) {   // an empty square, an occupied one
            // Inside the cell's lines, outside the cursor's frame.
            const auto cervene = [&] {
                return m->Image1->grab().toImage().pixelColor(misto_bunky(b).topLeft() + QPoint(1, 35)) ==
                       QColor(255, 0, 0);
            };
            jdi_na(*m, b);
            QVERIFY(!cervene());
            stiskni(*m, Qt::Key(klavesa), Qt::KeyboardModifiers(modifikatory));
            QVERIFY(cervene());
            const QString duvod = QStringLiteral("Na ") + nazev_pole(b.x(), b.y()) + QStringLiteral(" nelze táhnout.");
            QTRY_VERIFY2(m->ohlaseni()->text(QAccessible::Name).startsWith(duvod),
                         qPrintable(m->ohlaseni()->text(QAccessible::Name)));
            QCOMPARE(deska_textem(), pred);
            QCOMPARE(historie, QString());
            QCOMPARE(hrac, CERNY);
        }
        QVERIFY(p.zvuky.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!m->animace->blika(), 3000);
        // A legal move by the same key makes no flash, and its sound.
        jdi_na(*m, {4, 3});
        stiskni(*m, Qt::Key(klavesa), Qt::KeyboardModifiers(modifikatory));
        QCOMPARE(historie, QStringLiteral("43"));
        QVERIFY(!m->animace->blika());
        QCOMPARE(p.zvuky.size(), 1);
    }

    // A move of the cursor repaints the cell it leaves and the cell it enters, no more.
    void the_cursor_repaints_the_cells_it_leaves_and_enters()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        Oblasti oblasti(m->Image1);   // on D3 from the start
        QTRY_VERIFY(!m->Image1->grab().isNull());   // settles the first repaint
        QCoreApplication::processEvents();
        oblasti.vse = {};
        oblasti.pocet = 0;
        stiskni(*m, Qt::Key_Down);   // from D3 to D4
        QTRY_VERIFY(oblasti.pocet > 0);
        QCoreApplication::processEvents();
        const QRect d3 = misto_bunky({4, 3}), d4 = misto_bunky({4, 4});
        QVERIFY2(oblasti.vse.contains(d3), "the cell left is not repainted");
        QVERIFY2(oblasti.vse.contains(d4), "the cell entered is not repainted");
        QCOMPARE(oblasti.vse, QRegion(d3) + QRegion(d4));
    }

    // One focus mark at a time: the cursor's frame goes while the focus is elsewhere (on a
    // button, in the game menu) and comes back with it.
    void the_cursor_frame_only_with_the_focus()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        QCOMPARE(bod_ramecku(m->Image1->grab().toImage(), 4, 3), zluta);
        // Tab to "Menu" and open it by Space: the focus is in the menu's name field.
        for (int i = 0; i < 3; ++i)
            stiskni(*m, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m->SpeedButton10);
        QCOMPARE(bod_ramecku(m->Image1->grab().toImage(), 4, 3), nebeska);
        stiskni(*m, Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), m->Edit6);
        QCOMPARE(bod_ramecku(m->Image1->grab().toImage(), 4, 3), nebeska);
        QVERIFY(m->Image1->kurzor_videt());   // kept for when the board has the focus again
        stiskni(*m, Qt::Key_Escape);          // "Zpět"
        QVERIFY(m->menu->isHidden());
        QCOMPARE(QApplication::focusWidget(), m->Image1);
        QCOMPARE(bod_ramecku(m->Image1->grab().toImage(), 4, 3), zluta);
    }

    // The move list takes the focus by Tab alone, and its arrows go through the moves.
    void the_move_list_by_keys()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        for (int i = 0; i < 3; ++i) {   // no move gives the list the focus
            const QPoint tah = prvni_tah().value();
            napis(*m, QChar(u'a' + tah.x() - 1) + QString::number(tah.y()));
            stiskni(*m, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), m->Image1);
        }
        QCOMPARE(m->ListBox1->count(), 3);
        QTest::mouseClick(m->ListBox1->viewport(), Qt::LeftButton, {}, {5, 5});
        QCOMPARE(QApplication::focusWidget(), m->Image1);   // nor does a click
        stiskni(*m, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m->ListBox1);
        stiskni(*m, Qt::Key_Home);
        QCOMPARE(m->ListBox1->currentRow(), 0);
        stiskni(*m, Qt::Key_Down);
        QCOMPARE(m->ListBox1->currentRow(), 1);
        stiskni(*m, Qt::Key_End);
        QCOMPARE(m->ListBox1->currentRow(), 2);
        stiskni(*m, Qt::Key_Down);
        QCOMPARE(m->ListBox1->currentRow(), 2);
        stiskni(*m, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m->SpeedButton9);
        QCOMPARE(historie.size(), 6);
    }

private:
    static void opust(TMain& m)
    {
        m.opust_hru();
        QVERIFY(m.nova->isVisible());
    }
};

QTEST_MAIN(TestBoardKeys)
#include "test_board_keys.moc"
