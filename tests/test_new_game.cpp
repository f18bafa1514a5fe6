// The new-game screen as the user meets it: its controls, the options that switch fields
// on and off, the keyboard order, the checks of "Start" and the Enter and Escape keys.

#include "flow/stav.h"
#include "net/port.h"
#include "prostredi.h"

#include <QAccessible>
#include <QTest>

namespace {
const QColor nebeska(166, 202, 240);
const QColor seda(128, 128, 128);

const QString jmeno_chybi = QStringLiteral("Musíte zadat Vaše jméno!");
const QString jmena_chybi = QStringLiteral("Musíte zadat jména obou hráčů!");
const QString jmena_shodna = QStringLiteral("Jména hráčů se nemohou shodovat!");
const QString spatny_port = QStringLiteral("Neplatná hodnota portu!");
const QString spatna_adresa = QStringLiteral(
    "Neplatná adresa serveru. Adresu zadávejte ve tvaru doménového jména (hra.tavrela.cz), "
    "kanonického jména (herna) nebo IP adresy (192.168.0.10).");

// The screen's controls by their names, so that the tables can name them.
QWidget* ovladac(const TMain& m, const QString& jmeno)
{
    const std::pair<const char*, QWidget*> vsechny[] = {
        {"Edit1", m.Edit1},               {"Edit2", m.Edit2},
        {"Edit3", m.Edit3},               {"Edit4", m.Edit4},
        {"Edit5", m.Edit5},               {"RadioButton1", m.RadioButton1},
        {"RadioButton2", m.RadioButton2}, {"RadioButton3", m.RadioButton3},
        {"RadioButton4", m.RadioButton4}, {"RadioButton5", m.RadioButton5},
        {"RadioButton6", m.RadioButton6}, {"RadioButton7", m.RadioButton7},
        {"CheckBox1", m.CheckBox1},       {"ComboBox1", m.ComboBox1},
        {"ComboBox3", m.ComboBox3},
        {"Image4", m.Image4},             {"Image5", m.Image5},
        {"SpeedButton1", m.SpeedButton1}, {"SpeedButton2", m.SpeedButton2},
        {"SpeedButton3", m.SpeedButton3}, {"nastaveni_z_nove", m.nastaveni_z_nove}};
    for (auto [nazev, w] : vsechny)
        if (jmeno == QLatin1String(nazev))
            return w;
    qFatal("unknown control %s", qPrintable(jmeno));
}

QString nazev_ovladace(const QWidget* w) { return QString::fromLatin1(w->metaObject()->className()); }

QString nazev(const TMain& m, const QWidget* w)
{
    if (!w)
        return QStringLiteral("(none)");
    for (const char* jmeno : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "RadioButton1", "RadioButton2",
                              "RadioButton3", "RadioButton4", "RadioButton5", "RadioButton6", "RadioButton7",
                              "CheckBox1", "ComboBox1", "ComboBox3", "SpeedButton1", "SpeedButton2", "SpeedButton3",
                              "nastaveni_z_nove"})
        if (ovladac(m, QLatin1String(jmeno)) == w)
            return QLatin1String(jmeno);
    return QString::fromLatin1(w->metaObject()->className());
}

void klikej(const TMain& m, const QStringList& ovladace)
{
    for (const QString& jmeno : ovladace)
        klikni(ovladac(m, jmeno));
}

QColor pozadi(const QWidget* w) { return w->palette().color(QPalette::Base); }

// The focused field holds the focus with all of its text selected.
void over_fokus(const TMain& m, const QString& ocekavany)
{
    QCOMPARE(nazev(m, QApplication::focusWidget()), ocekavany);
    if (auto* policko = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        QCOMPARE(policko->selectedText(), policko->text());
}

QStringList seznam(const char* text)
{
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}
} // namespace

class TestNewGame : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void layout_of_the_controls()
    {
        Prostredi p;
        auto m = otevri(p);
        const std::tuple<QWidget*, QWidget*, QRect> mista[] = {
            {m->Image2, m->nova, {16, 16, 70, 70}},          {m->Label8, m->nova, {152, 24, 121, 13}},
            {m->Edit1, m->nova, {152, 45, 113, 24}},         {m->Label9, m->nova, {152, 104, 121, 13}},
            {m->Edit2, m->nova, {152, 125, 113, 24}},        {m->SpeedButton1, m->nova, {272, 24, 113, 41}},
            {m->SpeedButton2, m->nova, {272, 72, 113, 41}},  {m->SpeedButton3, m->nova, {272, 120, 113, 41}},
            {m->Image4, m->nova, {80, 192, 48, 48}},         {m->Image5, m->nova, {272, 192, 48, 48}},
            {m->RadioButton1, m->nova, {64, 240, 81, 25}},   {m->RadioButton2, m->nova, {256, 240, 81, 25}},
            {m->GroupBox1, m->nova, {16, 264, 177, 145}},    {m->GroupBox2, m->nova, {208, 264, 177, 145}},
            {m->RadioButton3, m->GroupBox1, {16, 16, 145, 25}}, {m->CheckBox1, m->GroupBox1, {40, 40, 113, 17}},
            {m->RadioButton7, m->GroupBox1, {16, 96, 137, 17}}, {m->ComboBox1, m->GroupBox1, {40, 115, 105, 21}},
            {m->RadioButton6, m->GroupBox2, {16, 64, 57, 25}},  {m->Edit3, m->GroupBox2, {128, 37, 41, 21}},
            {m->Edit4, m->GroupBox2, {88, 85, 81, 21}},      {m->Edit5, m->GroupBox2, {128, 109, 41, 21}}};
        for (auto [w, rodic, misto] : mista) {
            QCOMPARE(w->parentWidget(), rodic);
            QCOMPARE(w->geometry(), misto);
        }
        QCOMPARE(m->Label1->pos(), QPoint(96, 24));
        QCOMPARE(m->Label6->text(), QStringLiteral("server:"));
        QCOMPARE(m->Label6->parentWidget(), m->GroupBox2);

        const std::pair<QWidget*, int> pisma[] = {
            {m->Label1, 13},       {m->Label8, 13},       {m->RadioButton3, 13}, {m->CheckBox1, 13},
            {m->Label5, 13},       {m->Edit1, 13},        {m->Edit2, 13},        {m->Edit3, 11},
            {m->Edit4, 11},        {m->Edit5, 11},        {m->ComboBox1, 11},    {m->SpeedButton1, 21}};
        for (auto [w, pixelu] : pisma) {
            QCOMPARE(w->font().family(), QStringLiteral("Tahoma"));
            QCOMPARE(w->font().pixelSize(), pixelu);
        }
        QCOMPARE(m->Label8->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        QCOMPARE(m->ComboBox1->palette().color(QPalette::ButtonText), QColor(Qt::black));
        QCOMPARE(m->Label9->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        for (QWidget* w : std::initializer_list<QWidget*>{m->Label1, m->Label4, m->RadioButton1, m->CheckBox1})
            QCOMPARE(w->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(m->Edit1->palette().color(QPalette::Text), QColor(Qt::black));

        // Names stop at 16 characters however much is typed.
        klikni(m->RadioButton4);
        QTest::keyClicks(m->Edit1, QStringLiteral("Premysl Otakar II"));
        QCOMPARE(m->Edit1->text(), QStringLiteral("Premysl Otakar I"));
        m->Edit2->setFocus();
        QTest::keyClicks(m->Edit2, QStringLiteral("ABCDEFGHIJKLMNOPQRS"));
        QCOMPARE(m->Edit2->text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    }

    // Every caption fits beside its indicator within the control's own width.
    void captions_fit_their_controls()
    {
        Prostredi p;
        auto m = otevri(p);
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
                 m->RadioButton1, m->RadioButton2, m->RadioButton3, m->RadioButton4, m->RadioButton5,
                 m->RadioButton6, m->RadioButton7, m->CheckBox1}) {
            QStyleOptionButton volba;
            volba.initFrom(b);
            volba.text = b->text();
            const bool prepinac = qobject_cast<QRadioButton*>(b);
            const QRect text = b->style()->subElementRect(
                prepinac ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &volba, b);
            QVERIFY2(text.width() >= b->fontMetrics().horizontalAdvance(b->text()) && text.right() < b->width(),
                     qPrintable(b->text()));
        }
    }

    // Fields and drop-down lists are flat: sky blue when enabled, grey when disabled, inside
    // a sunken edge; the drop-down button keeps its own colour.
    void lists_and_fields_are_flat()
    {
        Prostredi p;
        auto m = otevri(p);
        m->setFocus();
        auto over = [](QWidget* w, const QColor& barva) {
            const QImage obraz = w->grab().toImage();
            QCOMPARE(obraz.size(), w->size());
            const int vpravo = qobject_cast<QComboBox*>(w) ? w->width() - 19 : w->width() - 3;
            for (int y = 2; y < w->height() - 2; ++y)
                for (int x : {2, vpravo})
                    QVERIFY2(obraz.pixelColor(x, y) == barva,
                             qPrintable(QStringLiteral("%1 at %2, %3: %4")
                                            .arg(nazev_ovladace(w)).arg(x).arg(y).arg(obraz.pixelColor(x, y).name())));
        };
        over(m->ComboBox1, seda);
        over(m->Edit1, nebeska);
        over(m->Edit2, seda);
        klikni(m->RadioButton7);
        m->setFocus();
        over(m->ComboBox1, nebeska);
        over(m->Edit1, seda);
    }

    void switched_off_check_box_looks_disabled()
    {
        Prostredi p;
        auto m = otevri(p);
        m->setFocus();
        // The caption's pixels right of the indicator, and the indicator's middle.
        auto bile_v_popisku = [&] {
            const QImage obraz = m->CheckBox1->grab().toImage();
            int bilych = 0;
            for (int y = 0; y < obraz.height(); ++y)
                for (int x = 17; x < obraz.width(); ++x)
                    bilych += obraz.pixelColor(x, y).lightness() > 200;
            return bilych;
        };
        auto stred_indikatoru = [&] { return m->CheckBox1->grab().toImage().pixelColor(6, m->CheckBox1->height() / 2); };
        QVERIFY(bile_v_popisku() > 10);
        QCOMPARE(stred_indikatoru(), QColor(Qt::white));
        klikni(m->RadioButton4);
        QVERIFY(!m->CheckBox1->isEnabled());
        m->setFocus();
        QCOMPARE(bile_v_popisku(), 0);
        QVERIFY(stred_indikatoru() != QColor(Qt::white));
    }

    // Moving by the keyboard onto a radio button shows a frame that stands out on navy.
    void focus_frame_shows_on_navy()
    {
        Prostredi p;
        auto m = otevri(p);
        const QImage bez = m->RadioButton3->grab().toImage();
        m->RadioButton1->setFocus();
        QTest::keyClick(m->RadioButton1, Qt::Key_Tab);   // on to Edit1
        QTest::keyClick(m->Edit1, Qt::Key_Tab);          // on to the selected local option
        QCOMPARE(QApplication::focusWidget(), m->RadioButton3);
        const QImage s_ramem = m->RadioButton3->grab().toImage();
        int rozsvicenych = 0;   // background pixels that the frame lights up
        for (int y = 0; y < bez.height(); ++y)
            for (int x = 0; x < bez.width(); ++x)
                rozsvicenych += bez.pixelColor(x, y).lightness() < 60 && s_ramem.pixelColor(x, y).lightness() > 160;
        QVERIFY2(rozsvicenych > 40, qPrintable(QString::number(rozsvicenych)));
    }

    // The computer's strength has a visible caption: the list's buddy, whole, inside the
    // screen's bevels, and neither of them lies on any other control of the screen.
    void strength_has_its_caption()
    {
        Prostredi p;
        auto m = otevri(p);
        QLabel* popisek = m->popisek_sily;
        QVERIFY(popisek);
        QCOMPARE(popisek->text(), QStringLiteral("Síla počítače:"));
        QVERIFY(popisek->isVisible());
        QCOMPARE(popisek->buddy(), m->ComboBox3);
        QCOMPARE(popisek->parentWidget(), m->ComboBox3->parentWidget());
        QCOMPARE(popisek->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(popisek->font().pixelSize(), 13);
        QVERIFY(popisek->width() >= popisek->fontMetrics().horizontalAdvance(popisek->text()));
        // On the list's row, before it.
        QVERIFY(popisek->geometry().right() < m->ComboBox3->x());
        QVERIFY(popisek->y() >= m->ComboBox3->y() && popisek->geometry().bottom() <= m->ComboBox3->geometry().bottom());
        QWidget* rodic = popisek->parentWidget();
        const QRect uvnitr = rodic->rect().adjusted(6, 6, -6, -6);
        for (QWidget* nas : std::initializer_list<QWidget*>{popisek, m->ComboBox3}) {
            QVERIFY(uvnitr.contains(nas->geometry()));
            for (QWidget* jiny : rodic->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (jiny != nas && !jiny->isWindow())
                    QVERIFY2(!jiny->geometry().intersects(nas->geometry()),
                             qPrintable(nazev(*m, nas) + QStringLiteral(" on ") + nazev(*m, jiny)));
        }
        // A screen reader finds the caption as the list's label; the list keeps its name.
        QAccessibleInterface* seznam = QAccessible::queryAccessibleInterface(m->ComboBox3);
        QCOMPARE(seznam->text(QAccessible::Name), QStringLiteral("Síla počítače"));
        // Orca reads the level from the list's text; a description with it too is said twice.
        QCOMPARE(seznam->text(QAccessible::Value), m->ComboBox3->currentText());
        QVERIFY(!seznam->text(QAccessible::Description).contains(m->ComboBox3->currentText()));
        bool oznacen = false;
        for (const auto& [kdo, vztah] : seznam->relations(QAccessible::Label))
            oznacen = oznacen || kdo->object() == popisek;
        QVERIFY(oznacen);
    }

    // The caption greys with the list, wherever the option chosen switches the list off.
    void strength_caption_greys_with_the_list_data()
    {
        QTest::addColumn<QStringList>("kliky");
        QTest::addColumn<bool>("zapnuto");
        QTest::newRow("at start-up") << QStringList() << true;
        QTest::newRow("two players") << seznam("RadioButton4") << false;
        QTest::newRow("network game") << seznam("RadioButton2") << false;
        QTest::newRow("back to the computer") << seznam("RadioButton7 RadioButton3") << true;
    }
    void strength_caption_greys_with_the_list()
    {
        QFETCH(QStringList, kliky);
        QFETCH(bool, zapnuto);
        Prostredi p;
        auto m = otevri(p);
        klikej(*m, kliky);
        QCOMPARE(m->ComboBox3->isEnabled(), zapnuto);
        QCOMPARE(m->popisek_sily->isEnabled(), zapnuto);
        // The pixels of its text: white when on, none white when off.
        const QImage obraz = m->popisek_sily->grab().toImage();
        int bilych = 0, sedych = 0;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x) {
                bilych += obraz.pixelColor(x, y) == QColor(Qt::white);
                sedych += obraz.pixelColor(x, y) == seda;
            }
        QVERIFY2(zapnuto ? bilych > 20 : bilych == 0 && sedych > 20,
                 qPrintable(QStringLiteral("%1 white, %2 grey").arg(bilych).arg(sedych)));
    }

    void state_at_start_up()
    {
        Prostredi p;
        auto m = otevri(p);
        QCOMPARE(m->Label8->text(), QStringLiteral("ČLOVĚK"));
        QCOMPARE(m->Label9->text(), QStringLiteral("POČÍTAČ"));
        QVERIFY(m->RadioButton1->isChecked());
        QVERIFY(m->RadioButton3->isChecked());
        QVERIFY(m->RadioButton5->isChecked());
        QVERIFY(!m->RadioButton2->isChecked() && !m->RadioButton4->isChecked() && !m->RadioButton6->isChecked()
                && !m->RadioButton7->isChecked());
        QVERIFY(m->CheckBox1->isEnabled());
        QVERIFY(!m->CheckBox1->isChecked());
        QCOMPARE(m->CheckBox1->text(), QStringLiteral("radit"));

        QVERIFY(m->Edit1->isEnabled());
        QCOMPARE(pozadi(m->Edit1), nebeska);
        for (QWidget* w : std::initializer_list<QWidget*>{m->Edit2, m->Edit3, m->Edit4, m->Edit5, m->ComboBox1}) {
            QVERIFY(!w->isEnabled());
            QCOMPARE(pozadi(w), seda);
        }
        QCOMPARE(m->Edit1->text(), QString());
        QCOMPARE(m->Edit2->text(), QString());
        QCOMPARE(m->Edit3->text(), QStringLiteral("1111"));
        QCOMPARE(m->Edit4->text(), QString());
        QCOMPARE(m->Edit5->text(), QStringLiteral("1111"));
        QVERIFY(p.zpravy.isEmpty());
    }

    void options_switch_the_fields_data()
    {
        QTest::addColumn<QStringList>("priprava");   // clicked first
        QTest::addColumn<QString>("cerny_pred");     // black's name before the option
        QTest::addColumn<QString>("volba");
        QTest::addColumn<bool>("mysi");              // a mouse click, else selected by the program
        QTest::addColumn<QString>("label8");
        QTest::addColumn<QString>("label9");
        QTest::addColumn<QString>("povolena");       // Edit1..Edit5, 1 enabled and sky blue, 0 grey
        QTest::addColumn<bool>("radit");
        QTest::addColumn<bool>("seznam");
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<QString>("druh");           // the selected kind of game
        QTest::addColumn<QString>("cerny");
        QTest::addColumn<QString>("bily");

        const QString clovek = QStringLiteral("ČLOVĚK"), pocitac = QStringLiteral("POČÍTAČ"),
                      klient = QStringLiteral("PŘIPOJENÝ KLIENT"),
                      server = QStringLiteral("VZDÁLENÝ SERVER"), alena = QStringLiteral("Alena"),
                      bohous = QStringLiteral("Bohouš"), L = QStringLiteral("RadioButton1"),
                      hrac1 = QStringLiteral("Hráč 1"), hrac2 = QStringLiteral("Hráč 2"),
                      S = QStringLiteral("RadioButton2");
        // clang-format off
        QTest::newRow("two players, black named: white's turn to type")
            << QStringList() << alena << "RadioButton4" << true
            << clovek << clovek << "11000" << false << false << "Edit2" << L << alena << bohous;
        QTest::newRow("two players, black empty")
            << QStringList() << QString() << "RadioButton4" << false
            << clovek << clovek << "11000" << false << false << "Edit1" << L << QString() << bohous;
        QTest::newRow("two players, black only blanks: still white's turn")
            << QStringList() << "  " << "RadioButton4" << true
            << clovek << clovek << "11000" << false << false << "Edit2" << L << "  " << bohous;
        QTest::newRow("saved game shows the players of the selected slot")
            << QStringList() << alena << "RadioButton7" << true
            << clovek << clovek << "00000" << false << true << "RadioButton7" << L << hrac1 << hrac2;
        QTest::newRow("saved game by the program leaves the focus")
            << QStringList() << alena << "RadioButton7" << false
            << clovek << clovek << "00000" << false << true << "RadioButton5" << L << hrac1 << hrac2;
        QTest::newRow("against the computer after a saved game keeps black")
            << seznam("RadioButton7") << alena << "RadioButton3" << true
            << clovek << pocitac << "10000" << true << false << "Edit1" << L << alena << QString();
        QTest::newRow("network applies the server")
            << QStringList() << alena << "RadioButton2" << true
            << clovek << klient << "10100" << false << false << "Edit1" << S << alena << QString();
        QTest::newRow("client moves the screen to the network")
            << QStringList() << alena << "RadioButton6" << true
            << server << clovek << "01011" << false << false << "Edit2" << S << QString() << bohous;
        QTest::newRow("server after client")
            << seznam("RadioButton6") << alena << "RadioButton5" << false
            << clovek << klient << "10100" << false << false << "Edit1" << S << alena << QString();
        QTest::newRow("network again keeps the client")
            << seznam("RadioButton6 RadioButton1") << alena << "RadioButton2" << true
            << server << clovek << "01011" << false << false << "Edit2" << S << QString() << bohous;
        QTest::newRow("network icon")
            << QStringList() << alena << "Image5" << true
            << clovek << klient << "10100" << false << false << "Edit1" << S << alena << QString();
        QTest::newRow("local again keeps two players")
            << seznam("RadioButton4 RadioButton2") << alena << "RadioButton1" << true
            << clovek << clovek << "11000" << false << false << "Edit2" << L << alena << bohous;
        QTest::newRow("local by the program")
            << seznam("RadioButton2") << alena << "RadioButton1" << false
            << clovek << pocitac << "10000" << true << false << "Edit1" << L << alena << QString();
        QTest::newRow("against the computer while on the network")
            << seznam("RadioButton4 RadioButton2") << alena << "RadioButton3" << true
            << clovek << pocitac << "10000" << true << false << "Edit1" << L << alena << QString();
        QTest::newRow("computer icon from the server")
            << seznam("RadioButton2") << alena << "Image4" << true
            << clovek << pocitac << "10000" << true << false << "Edit1" << L << alena << QString();
        QTest::newRow("computer icon from the client back to a saved game")
            << seznam("RadioButton7 RadioButton6") << alena << "Image4" << true
            << clovek << clovek << "00000" << false << true << "RadioButton5" << L << hrac1 << hrac2;
        QTest::newRow("the selected server clicked while local does nothing")
            << QStringList() << alena << "RadioButton5" << true
            << clovek << pocitac << "10000" << true << false << "RadioButton5" << L << alena << bohous;
        // clang-format on
    }
    void options_switch_the_fields()
    {
        QFETCH(QStringList, priprava);
        QFETCH(QString, cerny_pred);
        QFETCH(QString, volba);
        QFETCH(bool, mysi);
        QFETCH(QString, label8);
        QFETCH(QString, label9);
        QFETCH(QString, povolena);
        QFETCH(bool, radit);
        QFETCH(bool, seznam);
        QFETCH(QString, fokus);
        QFETCH(QString, druh);
        QFETCH(QString, cerny);
        QFETCH(QString, bily);

        Prostredi p;
        auto m = otevri(p);
        klikej(*m, priprava);
        m->Edit1->setText(cerny_pred);
        m->Edit2->setText(QStringLiteral("Bohouš"));
        m->RadioButton5->setFocus();
        QWidget* w = ovladac(*m, volba);
        if (mysi)
            klikni(w);
        else
            static_cast<QRadioButton*>(w)->setChecked(true);
        if (auto* prepinac = qobject_cast<QRadioButton*>(w))
            QVERIFY(prepinac->isChecked());

        QCOMPARE(m->Label8->text(), label8);
        QCOMPARE(m->Label9->text(), label9);
        const QLineEdit* edity[] = {m->Edit1, m->Edit2, m->Edit3, m->Edit4, m->Edit5};
        for (int i = 0; i < 5; ++i) {
            const bool povoleno = povolena[i] == u'1';
            QVERIFY2(edity[i]->isEnabled() == povoleno, qPrintable(QStringLiteral("Edit%1").arg(i + 1)));
            QVERIFY2(pozadi(edity[i]) == (povoleno ? nebeska : seda), qPrintable(QStringLiteral("Edit%1").arg(i + 1)));
        }
        QCOMPARE(m->CheckBox1->isEnabled(), radit);
        QCOMPARE(m->ComboBox1->isEnabled(), seznam);
        QCOMPARE(pozadi(m->ComboBox1), seznam ? nebeska : seda);
        over_fokus(*m, fokus);
        QVERIFY(static_cast<QRadioButton*>(ovladac(*m, druh))->isChecked());
        QCOMPARE(m->Edit1->text(), cerny);
        QCOMPARE(m->Edit2->text(), bily);
        // The other two groups keep their own choice.
        QCOMPARE(m->RadioButton3->isChecked() + m->RadioButton4->isChecked() + m->RadioButton7->isChecked(), 1);
        QCOMPARE(m->RadioButton5->isChecked() + m->RadioButton6->isChecked(), 1);
        QVERIFY(p.zpravy.isEmpty());
    }

    // The arrows on "radit" leave it where it is: no other control, no other game type.
    void arrows_stay_on_the_checkbox()
    {
        Prostredi p;
        auto m = otevri(p);
        m->Edit1->setText(QStringLiteral("Alena"));
        m->CheckBox1->setFocus();
        for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Down}) {
            QTest::keyClick(QApplication::focusWidget(), k);
            QCOMPARE(QApplication::focusWidget(), m->CheckBox1);
        }
        QVERIFY(m->RadioButton1->isChecked());
        QVERIFY(m->RadioButton3->isChecked());
        QVERIFY(m->RadioButton5->isChecked());
        QCOMPARE(m->Edit1->text(), QStringLiteral("Alena"));
        QTest::keyClick(m->CheckBox1, Qt::Key_Space);   // Space still ticks it
        QVERIFY(m->CheckBox1->isChecked());
    }

    void tab_order_data()
    {
        QTest::addColumn<QStringList>("priprava");
        QTest::addColumn<QStringList>("poradi");
        // The fields and the options of the game type chosen, never the other frame's, then
        // the four buttons.
        QTest::newRow("at start-up") << QStringList()
                                     << seznam("RadioButton1 Edit1 RadioButton3 CheckBox1 ComboBox3 "
                                               "SpeedButton1 SpeedButton2 SpeedButton3 nastaveni_z_nove");
        QTest::newRow("two players") << seznam("RadioButton4")
                                     << seznam("RadioButton1 Edit1 Edit2 RadioButton4 "
                                               "SpeedButton1 SpeedButton2 SpeedButton3 nastaveni_z_nove");
        QTest::newRow("saved game") << seznam("RadioButton7")
                                    << seznam("RadioButton1 RadioButton7 ComboBox1 "
                                              "SpeedButton1 SpeedButton2 SpeedButton3 nastaveni_z_nove");
        QTest::newRow("client") << seznam("RadioButton6")
                                << seznam("RadioButton2 Edit2 RadioButton6 Edit4 Edit5 "
                                          "SpeedButton1 SpeedButton2 SpeedButton3 nastaveni_z_nove");
        QTest::newRow("server") << seznam("RadioButton2")
                                << seznam("RadioButton2 RadioButton5 Edit3 SpeedButton1 "
                                          "SpeedButton2 SpeedButton3 nastaveni_z_nove Edit1");
    }
    void tab_order()
    {
        QFETCH(QStringList, priprava);
        QFETCH(QStringList, poradi);
        Prostredi p;
        auto m = otevri(p);
        klikej(*m, priprava);
        ovladac(*m, poradi[0])->setFocus();
        QStringList vpred;
        for (qsizetype i = 0; i < poradi.size(); ++i) {
            vpred << nazev(*m, QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        vpred << nazev(*m, QApplication::focusWidget());
        QCOMPARE(vpred, poradi + QStringList{poradi[0]});

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(nazev(*m, QApplication::focusWidget()), poradi.last());
    }

    void start_checks_data()
    {
        QTest::addColumn<QStringList>("priprava");
        QTest::addColumn<QString>("cerny");
        QTest::addColumn<QString>("bily");
        QTest::addColumn<QString>("port3");
        QTest::addColumn<QString>("port5");
        QTest::addColumn<QString>("zprava");   // empty: none
        QTest::addColumn<QString>("fokus");    // after the message
        QTest::addColumn<bool>("zacala");      // the board or the server's waiting screen took over

        const QStringList dva = seznam("RadioButton4"), server = seznam("RadioButton2"),
                          klient = seznam("RadioButton6");
        const QString t = QStringLiteral("1111"), x = QStringLiteral("x"), nic;
        const QString volny = QString::number(volny_port()), velky = QStringLiteral("65536");
        // clang-format off
        QTest::newRow("computer: no name") << QStringList() << nic << nic << t << t << jmeno_chybi << "Edit1" << false;
        QTest::newRow("computer: blanks and a tab") << QStringList() << " \t  " << nic << t << t << jmeno_chybi << "Edit1" << false;
        QTest::newRow("computer: named") << QStringList() << " Alena " << nic << t << t << nic << nic << true;
        QTest::newRow("two: both empty") << dva << nic << nic << t << t << jmena_chybi << "Edit1" << false;
        QTest::newRow("two: white empty") << dva << "Alena" << nic << t << t << jmena_chybi << "Edit2" << false;
        QTest::newRow("two: black empty") << dva << nic << "Bohouš" << t << t << jmena_chybi << "Edit1" << false;
        QTest::newRow("two: black blanks") << dva << "   " << "Bohouš" << t << t << jmena_chybi << "Edit1" << false;
        QTest::newRow("two: white blanks") << dva << "Alena" << "  " << t << t << jmena_chybi << "Edit2" << false;
        QTest::newRow("two: equal") << dva << "Alena" << "Alena" << t << t << jmena_shodna << "Edit2" << false;
        QTest::newRow("two: equal after trimming") << dva << " Alena" << "Alena  " << t << t << jmena_shodna << "Edit2" << false;
        QTest::newRow("two: case differs") << dva << "Alena" << "alena" << t << t << nic << nic << true;
        QTest::newRow("server: no name before the port") << server << "  " << nic << "0" << t << jmeno_chybi << "Edit1" << false;
        QTest::newRow("server: bad port") << server << "Alena" << nic << "0" << t << spatny_port << "Edit3" << false;
        QTest::newRow("server: port beyond TCP") << server << "Alena" << nic << velky << t << spatny_port << "Edit3" << false;
        QTest::newRow("server: its own port only") << server << "Alena" << nic << volny << x << nic << nic << true;
        QTest::newRow("client: no name before the port") << klient << nic << " " << t << x << jmeno_chybi << "Edit2" << false;
        QTest::newRow("client: bad port") << klient << nic << "Bohouš" << t << "8o" << spatny_port << "Edit5" << false;
        QTest::newRow("client: port beyond TCP") << klient << nic << "Bohouš" << t << velky << spatny_port << "Edit5" << false;
        // With the port read, the empty server field is what the client's Start refuses.
        QTest::newRow("client: its own port only") << klient << nic << "Bohouš" << x << t << spatna_adresa << "Edit4" << false;
        QTest::newRow("saved game: no checks") << seznam("RadioButton7") << nic << nic << x << x << nic << nic << true;
        // clang-format on
    }
    void start_checks()
    {
        QFETCH(QStringList, priprava);
        QFETCH(QString, cerny);
        QFETCH(QString, bily);
        QFETCH(QString, port3);
        QFETCH(QString, port5);
        QFETCH(QString, zprava);
        QFETCH(QString, fokus);
        QFETCH(bool, zacala);

        Prostredi p;
        auto m = otevri(p);
        klikej(*m, priprava);
        m->Edit1->setText(cerny);
        m->Edit2->setText(bily);
        m->Edit3->setText(port3);
        m->Edit5->setText(port5);
        m->RadioButton5->setFocus();
        klikni(m->SpeedButton1);

        if (zprava.isEmpty()) {
            QVERIFY(p.zpravy.isEmpty());
        } else {
            QCOMPARE(p.texty(), QStringList{zprava});
            QCOMPARE(p.zpravy[0].ikona, platforma::Ikona::informace);
            over_fokus(*m, fokus);
        }
        QCOMPARE(m->nova->isHidden(), zacala);
        QCOMPARE(m->deska->isVisible() || m->Panel4->isVisible(), zacala);
        // Start reads the names but writes nothing back.
        QCOMPARE(m->Edit1->text(), cerny);
        QCOMPARE(m->Edit2->text(), bily);
    }

    void two_players_start_with_trimmed_names()
    {
        Prostredi p;
        auto m = otevri(p);
        klikni(m->RadioButton4);
        QTest::keyClicks(m->Edit1, QStringLiteral("  Alena "));
        m->Edit2->setText(QStringLiteral("\tBohouš  "));
        klikni(m->SpeedButton1);
        QVERIFY(p.zpravy.isEmpty());
        QVERIFY(m->nova->isHidden());
        QVERIFY(m->deska->isVisible());
        QCOMPARE(typ_hry, lokalni);
        QCOMPARE(jmena[0], QStringLiteral("Alena"));
        QCOMPARE(jmena[1], QStringLiteral("Bohouš"));
    }

    void port_rule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("port");   // 0: refused
        const std::pair<const char*, int> pripady[] = {
            {"1111", 1111},   {" 80", 80},      {"  +5", 5},     {"$1F", 31},          {"0x10", 16},
            {"x10", 16},      {"0080", 80},     {"65535", 65535}, {"65536", 65536},    {"70000", 70000},
            {"2147483647", 2147483647},
            {"0", 0},         {"-3", 0},        {"", 0},          {"80 ", 0},           {"8o", 0},
            {"99999999999", 0}, {"2147483648", 0}, {"-0", 0},     {"+-5", 0},           {"+ 5", 0},
            {"1F", 0},        {"$", 0},         {"0x", 0},        {"$FFFFFFFF", 0},     {"８０", 0}};
        for (auto [text, port] : pripady)
            QTest::newRow(text[0] ? text : "(empty)") << QString::fromUtf8(text) << port;
    }
    void port_rule()
    {
        QFETCH(QString, text);
        QFETCH(int, port);
        QCOMPARE(cti_port(text), port ? std::optional<int>(port) : std::nullopt);

        // On the screen, untrimmed and only within TCP's range. The client's port is tried,
        // with no server address: a port that passes meets the address check instead, and
        // nothing listens or connects.
        Prostredi p;
        auto m = otevri(p);
        klikni(m->RadioButton6);
        m->Edit2->setText(QStringLiteral("Bohouš"));
        m->Edit5->setText(text);
        klikni(m->SpeedButton1);
        const bool tcp = port >= 1 && port <= 65535;
        QCOMPARE(p.texty(), QStringList{tcp ? spatna_adresa : spatny_port});
        over_fokus(*m, tcp ? QStringLiteral("Edit4") : QStringLiteral("Edit5"));
        QCOMPARE(m->Edit5->text(), text);
    }

    void client_address_trimmed_and_lowered()
    {
        Prostredi p;
        auto m = otevri(p);
        klikni(m->RadioButton6);
        QTest::keyClicks(m->Edit2, QStringLiteral("Bohous"));
        m->Edit4->setFocus();
        QTest::keyClicks(m->Edit4, QStringLiteral(" LocalHost "));
        m->Edit5->setText(QString::number(volny_port()));
        klikni(m->SpeedButton1);
        QVERIFY(p.zpravy.isEmpty());
        QVERIFY(m->Panel5->isVisible());
        QCOMPARE(m->ClientSocket1->peerName(), QStringLiteral("localhost"));
        QCOMPARE(m->Edit4->text(), QStringLiteral(" LocalHost "));
    }

    void enter_acts_like_start_data()
    {
        QTest::addColumn<QStringList>("priprava");
        QTest::addColumn<QString>("cerny");
        QTest::addColumn<QString>("bily");
        QTest::addColumn<QString>("port3");
        QTest::addColumn<QString>("kde");
        QTest::addColumn<int>("klavesa");
        QTest::addColumn<QString>("zprava");
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<bool>("zacala");
        const QString nic;
        const int enter = Qt::Key_Return;
        // clang-format off
        QTest::newRow("server port, no name") << seznam("RadioButton2") << nic << nic << "1111" << "Edit3"
                                              << enter << jmeno_chybi << "Edit1" << false;
        QTest::newRow("server port, bad port, keypad Enter") << seznam("RadioButton2") << "Alena" << nic << "8o" << "Edit3"
                                                             << int(Qt::Key_Enter) << spatny_port << "Edit3" << false;
        QTest::newRow("advisor box, no name") << QStringList() << nic << nic << "1111" << "CheckBox1"
                                              << enter << jmeno_chybi << "Edit1" << false;
        QTest::newRow("black's name, names equal") << seznam("RadioButton4") << "Eva" << "Eva" << "1111" << "Edit1"
                                                   << enter << jmena_shodna << "Edit2" << false;
        QTest::newRow("white's name starts two players") << seznam("RadioButton4") << "Eva" << "Adam" << "1111" << "Edit2"
                                                         << enter << nic << nic << true;
        QTest::newRow("network option: Enter does nothing") << seznam("RadioButton2") << nic << nic << "1111" << "RadioButton2"
                                                            << enter << nic << "RadioButton2" << false;
        QTest::newRow("network option: Escape does nothing") << seznam("RadioButton2") << nic << nic << "1111" << "RadioButton2"
                                                             << int(Qt::Key_Escape) << nic << "RadioButton2" << false;
        // clang-format on
    }
    void enter_acts_like_start()
    {
        QFETCH(QStringList, priprava);
        QFETCH(QString, cerny);
        QFETCH(QString, bily);
        QFETCH(QString, port3);
        QFETCH(QString, kde);
        QFETCH(int, klavesa);
        QFETCH(QString, zprava);
        QFETCH(QString, fokus);
        QFETCH(bool, zacala);

        Prostredi p;
        auto m = otevri(p);
        klikej(*m, priprava);
        m->Edit1->setText(cerny);
        m->Edit2->setText(bily);
        m->Edit3->setText(port3);
        ovladac(*m, kde)->setFocus();
        QCOMPARE(nazev(*m, QApplication::focusWidget()), kde);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(klavesa));

        QCOMPARE(p.texty(), zprava.isEmpty() ? QStringList() : QStringList{zprava});
        if (!fokus.isEmpty())
            over_fokus(*m, fokus);
        QCOMPARE(m->nova->isHidden(), zacala);
        QVERIFY(m->isVisible());
    }

    void escape_ends_the_program_data()
    {
        QTest::addColumn<QStringList>("priprava");
        QTest::addColumn<QString>("kde");
        const std::pair<const char*, const char*> pripady[] = {
            {"", "Edit1"},          {"RadioButton4", "Edit2"},  {"RadioButton2", "Edit3"},
            {"RadioButton6", "Edit4"}, {"RadioButton6", "Edit5"}, {"", "RadioButton1"},
            {"", "RadioButton3"},   {"RadioButton4", "RadioButton4"}, {"", "RadioButton5"},
            {"RadioButton6", "RadioButton6"}, {"RadioButton7", "RadioButton7"}, {"", "CheckBox1"},
            {"RadioButton7", "ComboBox1"},    {"", "SpeedButton1"}, {"", "SpeedButton2"},
            {"", "SpeedButton3"}};
        for (auto [priprava, kde] : pripady)
            QTest::newRow(kde) << seznam(priprava) << QString::fromLatin1(kde);
    }
    void escape_ends_the_program()
    {
        QFETCH(QStringList, priprava);
        QFETCH(QString, kde);
        Prostredi p;
        auto m = otevri(p);
        klikej(*m, priprava);
        m->Edit1->setText(QStringLiteral("Alena"));
        ovladac(*m, kde)->setFocus();
        QCOMPARE(nazev(*m, QApplication::focusWidget()), kde);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!m->isVisible());
        QVERIFY(p.zpravy.isEmpty());
    }

    void konec_button_ends_the_program()
    {
        Prostredi p;
        auto m = otevri(p);
        klikni(m->SpeedButton2);
        QVERIFY(!m->isVisible());
        QVERIFY(p.zpravy.isEmpty());
    }
};

QTEST_MAIN(TestNewGame)
#include "test_new_game.moc"
