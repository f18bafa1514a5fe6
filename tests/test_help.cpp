// The help screen: its place and controls, the topics, the about box, closing, and a game
// that goes on beneath it.

#include "ai/motor/motor.h"
#include "flow/stav.h"
#include "flow/zaznam.h"
#include "net/adresa.h"
#include "prostredi.h"
#include "ui/help_texty.h"
#include "ui/u_tavrela_splash_screen.h"

#include <QAccessible>
#include <QTest>
#include <QTimer>

namespace {
const QColor nebeska(166, 202, 240);

std::array<QTextEdit*, pocet_temat> boxy(const TMain& m)
{
    return {m.RichEdit1, m.RichEdit2, m.RichEdit3, m.RichEdit4, m.RichEdit5, m.RichEdit6, m.RichEdit7, m.RichEdit8};
}

// The one box shown, by its number 1..7; 0 when none or more than one is shown.
int zobrazeny_box(const TMain& m)
{
    int zobrazeny = 0;
    const auto vsechny = boxy(m);
    for (int i = 0; i < pocet_temat; ++i)
        if (vsechny[i]->isVisible())
            zobrazeny = zobrazeny ? -1 : i + 1;
    return std::max(zobrazeny, 0);
}

// A click on the topic list's item, as the user selects a topic.
void vyber_tema(TMain& m, int index)
{
    QTreeWidgetItem* polozka = m.TreeView1->topLevelItem(index);
    QTest::mouseClick(m.TreeView1->viewport(), Qt::LeftButton, {}, m.TreeView1->visualItemRect(polozka).center());
}

QStringList radky_tematu(int index)
{
    QStringList r = temata_napovedy()[index].text.split(u'\n');
    if (r.value(r.size() - 1).isEmpty())
        r.removeLast();   // after the last line's break
    return r;
}
} // namespace

class TestHelp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opened_from_the_new_game_screen_data()
    {
        QTest::addColumn<QSize>("obrazovka");
        QTest::addColumn<QPoint>("misto");
        QTest::newRow("800 x 600") << QSize(800, 600) << QPoint(99, 131);
        QTest::newRow("1024 x 768") << QSize(1024, 768) << QPoint(211, 215);
    }
    void opened_from_the_new_game_screen()
    {
        QFETCH(QSize, obrazovka);
        QFETCH(QPoint, misto);
        Prostredi p(obrazovka);
        auto m = otevri(p);
        m->Edit1->setFocus();
        QTest::keyClicks(m->Edit1, QStringLiteral("Alena"));
        QVERIFY(!m->TreeView1);   // built when first opened, not at start-up
        klikni(m->SpeedButton3);

        QVERIFY(m->help->isVisible());
        QCOMPARE(m->help->geometry(), QRect(misto, QSize(601, 337)));
        for (QWidget* pod : {static_cast<QWidget*>(m->nova), static_cast<QWidget*>(m->deska),
                             static_cast<QWidget*>(m->menu)})
            QVERIFY(!pod->isEnabled());
        QVERIFY(m->nova->isVisible());
        QCOMPARE(QApplication::focusWidget(), m->TreeView1);
        QCOMPARE(m->Label25->text(), QStringLiteral("Pravidla hry"));
        QCOMPARE(zobrazeny_box(*m), 1);

        // Nothing beneath takes input: clicks are lost, and keys go to the topic list, where
        // Enter starts no game (Escape closes the help, see test_keys).
        klikni(m->RadioButton4);
        klikni(m->SpeedButton1);
        for (auto klavesa : {Qt::Key_X, Qt::Key_Return})
            QTest::keyClick(QApplication::focusWidget(), klavesa);
        QVERIFY(m->RadioButton3->isChecked());
        QCOMPARE(m->Edit1->text(), QStringLiteral("Alena"));
        QVERIFY(m->isVisible());
        QVERIFY(m->deska->isHidden());
        QVERIFY(m->help->isVisible());
        vyber_tema(*m, 6);   // browsing the topics leaves the screen beneath disabled
        QVERIFY(!m->nova->isEnabled());

        klikni(m->SpeedButton8);
        QVERIFY(m->help->isHidden());
        for (QWidget* pod : {static_cast<QWidget*>(m->nova), static_cast<QWidget*>(m->deska),
                             static_cast<QWidget*>(m->menu)})
            QVERIFY(pod->isEnabled());
        QCOMPARE(QApplication::focusWidget(), m->Edit1);   // typing goes on where it stopped
        QTest::keyClicks(m->Edit1, QStringLiteral("!"));
        QCOMPARE(m->Edit1->text(), QStringLiteral("Alena!"));
        QVERIFY(p.zpravy.isEmpty());
    }

    void opened_from_the_game_menu()
    {
        Prostredi p({800, 600});
        auto m = otevri(p);
        m->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        klikni(m->SpeedButton10);
        QVERIFY(m->menu->isVisible());
        QCOMPARE(QApplication::focusWidget(), m->Edit6);
        klikni(m->SpeedButton7);

        QVERIFY(m->help->isVisible());
        QCOMPARE(m->help->pos(), QPoint(99, 131));
        QVERIFY(m->menu->isVisible());
        QVERIFY(!m->menu->isEnabled() && !m->deska->isEnabled() && !m->nova->isEnabled());
        QVERIFY(!m->menu->isEnabledTo(m->deska));   // disabled itself too, not only by the board screen
        klikni(m->SpeedButton5);   // "Zpět" under the help does nothing
        klikni(m->SpeedButton6);   // nor does "Konec hry"
        QVERIFY(m->menu->isVisible());
        QVERIFY(m->deska->isVisible());

        klikni(m->SpeedButton8);
        QVERIFY(m->help->isHidden());
        QVERIFY(m->menu->isVisible() && m->menu->isEnabled() && m->deska->isEnabled());
        QCOMPARE(QApplication::focusWidget(), m->Edit6);
        m->Edit6->clear();
        QTest::keyClicks(m->Edit6, QStringLiteral("Rozehrana"));
        QCOMPARE(m->Edit6->text(), QStringLiteral("Rozehrana"));
        klikni(m->SpeedButton5);
        QVERIFY(m->menu->isHidden());
        QVERIFY(m->Panel3->isVisible());
        QVERIFY(p.zpravy.isEmpty());
    }

    void layout_of_the_controls()
    {
        Prostredi p({800, 600});
        auto m = p.okno();
        m->priprav_help();
        const std::pair<QWidget*, QRect> mista[] = {
            {m->Label26, {16, 16, 153, 41}},   {m->Label25, {192, 16, 393, 39}},
            {m->TreeView1, {16, 64, 161, 137}}, {m->SpeedButton16, {24, 224, 145, 41}},
            {m->SpeedButton8, {24, 280, 145, 41}}};
        for (auto [w, misto] : mista) {
            QCOMPARE(w->parentWidget(), m->help);
            QCOMPARE(w->geometry(), misto);
        }
        QCOMPARE(m->Label26->text(), QStringLiteral("Nápověda:"));
        QCOMPARE(m->Label26->font().pixelSize(), 32);
        QCOMPARE(m->Label25->font().pixelSize(), 32);
        QCOMPARE(m->Label25->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(m->SpeedButton16->text(), QStringLiteral("About..."));
        QCOMPARE(m->SpeedButton8->text(), QStringLiteral("Zavřít"));
        QCOMPARE(m->help->barva(), QColor(0, 0, 128));
        QCOMPARE(m->help->font().pixelSize(), 13);

        QCOMPARE(m->TreeView1->topLevelItemCount(), pocet_temat);
        QCOMPARE(m->TreeView1->indentation(), 19);
        QCOMPARE(m->TreeView1->font().pixelSize(), 11);
        QCOMPARE(m->TreeView1->palette().color(QPalette::Base), nebeska);
        const QStringList nazvy = {"Pravidla hry", "Lokální hra", "Síťová hra", "Ovládání programu", "Další funkce",
                                   "Licenční ujednání", "O programu", "Autor"};
        for (int i = 0; i < pocet_temat; ++i) {
            QTreeWidgetItem* polozka = m->TreeView1->topLevelItem(i);
            QCOMPARE(polozka->text(0), nazvy[i]);
            QCOMPARE(polozka->childCount(), 0);
            QVERIFY(!(polozka->flags() & Qt::ItemIsEditable));
        }
        for (QTextEdit* box : boxy(*m)) {
            QCOMPARE(box->parentWidget(), m->help);
            QCOMPARE(box->geometry(), QRect(192, 64, 393, 257));
            QVERIFY(box->isReadOnly());
            QCOMPARE(box->font().pixelSize(), 13);
            QCOMPARE(box->palette().color(QPalette::Base), nebeska);
            QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            QCOMPARE(box->lineWrapMode(), QTextEdit::WidgetWidth);
        }
    }

    void each_topic_shows_only_its_box_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("nazev");
        const char* nazvy[] = {"Pravidla hry", "Lokální hra", "Síťová hra", "Ovládání programu", "Další funkce",
                               "Licenční ujednání", "O programu", "Autor"};
        for (int i = 0; i < pocet_temat; ++i)
            QTest::newRow(nazvy[i]) << i << QString::fromUtf8(nazvy[i]);
    }
    void each_topic_shows_only_its_box()
    {
        QFETCH(int, index);
        QFETCH(QString, nazev);
        Prostredi p;
        auto m = p.okno();
        m->zobraz_help();
        vyber_tema(*m, index);
        QCOMPARE(m->Label25->text(), nazev);
        QCOMPARE(zobrazeny_box(*m), index + 1);
        QCOMPARE(boxy(*m)[index]->toPlainText(), temata_napovedy()[index].text);
        QVERIFY(!boxy(*m)[index]->toPlainText().trimmed().isEmpty());

        // The topic stays selected from one opening to the next.
        klikni(m->SpeedButton8);
        m->zobraz_help();
        QCOMPARE(m->Label25->text(), nazev);
        QCOMPARE(zobrazeny_box(*m), index + 1);

        vyber_tema(*m, 0);
        QCOMPARE(m->Label25->text(), QStringLiteral("Pravidla hry"));
        QCOMPARE(zobrazeny_box(*m), 1);
        QVERIFY(p.zpravy.isEmpty());
    }

    // The first four texts wrap to the box: one line per paragraph, each opened by its
    // indent, the words of the lines once broken by hand joined by one blank.
    void shape_of_the_topic_texts_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("odsazeni");
        QTest::addColumn<int>("odstavcu");
        QTest::addColumn<QString>("spojeno");   // words once on two lines
        const QString osm(8, u' ');
        QTest::newRow("rules") << 0 << "\t" << 3 << "Hra je určena pro dva hráče";
        QTest::newRow("local game") << 1 << osm << 5 << "tahu tlačítkem Vzdát tah.";
        QTest::newRow("network game") << 2 << osm << 4 << "server, zadá svoje jméno a spustí hru tlačítkem Start. Program čeká na připojení";
        QTest::newRow("using the program") << 3 << osm << 4 << "přepíše hra v tomto slotu již uložená!";
    }
    void shape_of_the_topic_texts()
    {
        QFETCH(int, index);
        QFETCH(QString, odsazeni);
        QFETCH(int, odstavcu);
        QFETCH(QString, spojeno);
        const QStringList r = radky_tematu(index);
        QCOMPARE(r.size(), odstavcu);
        for (const QString& odstavec : r) {
            QVERIFY2(odstavec.startsWith(odsazeni), qPrintable(odstavec));
            QVERIFY2(!odstavec.endsWith(u' ') && odstavec.mid(odsazeni.size()).count(u' ') > 5, qPrintable(odstavec));
            QVERIFY2(!odstavec.mid(odsazeni.size()).contains(QStringLiteral("  ")), qPrintable(odstavec));
        }
        QVERIFY2(temata_napovedy()[index].text.contains(spojeno), qPrintable(temata_napovedy()[index].text));
        QVERIFY(temata_napovedy()[index].text.endsWith(u'\n'));
    }

    void network_topic_names_the_example_addresses()
    {
        const QStringList r = radky_tematu(2);
        QVERIFY(r[2].contains(QStringLiteral("serveru ve formě doménového jména (") + priklad_domeny +
                              QStringLiteral("), kanonického jména (") + priklad_jmena_serveru +
                              QStringLiteral(") nebo IP adresy (") + priklad_ip_adresy + QStringLiteral("). Číslo portu")));
        QCOMPARE(spravna_adresa(priklad_domeny), jmeno_pocitace);
        QCOMPARE(spravna_adresa(priklad_jmena_serveru), jmeno_pocitace);
        QCOMPARE(spravna_adresa(priklad_ip_adresy), ciselna_adresa);
        QVERIFY(priklad_domeny.contains(u'.') && !priklad_jmena_serveru.contains(u'.'));
    }

    // The message about a wrong server address gives the same three examples.
    void wrong_address_names_the_same_examples()
    {
        Prostredi p;
        auto m = otevri(p);
        klikni(m->RadioButton6);
        m->Edit2->setText(QStringLiteral("Bohouš"));
        m->Edit4->setText(QStringLiteral("her_na"));
        klikni(m->SpeedButton1);
        QCOMPARE(p.zpravy.size(), 1);
        const QString zprava = p.zpravy[0].text;
        QVERIFY2(zprava.contains(QStringLiteral("doménového jména (") + priklad_domeny + u')')
                     && zprava.contains(QStringLiteral("kanonického jména (") + priklad_jmena_serveru + u')')
                     && zprava.contains(QStringLiteral("IP adresy (") + priklad_ip_adresy + u')'),
                 qPrintable(zprava));
    }

    void about_shows_the_splash_for_three_seconds()
    {
        Prostredi p({800, 600});
        auto m = p.okno();
        TSplash splash(m.get());
        m->Splash = &splash;
        splash.Timer1Timer();   // the start-up, done
        splash.Timer1Timer();
        QVERIFY(!splash.Timer1->isActive());
        m->zobraz_help();
        vyber_tema(*m, 6);

        bool videno = false;
        QTimer::singleShot(0, &splash, [&] {
            // Shown and activated, the splash has set its three seconds; the tick comes in
            // their place, whatever was seen, so that the modal showing ends.
            const bool aktivni = QTest::qWaitFor([&] { return QApplication::activeWindow() == &splash; }, 2000);
            videno = aktivni && splash.isVisible() && splash.Timer1->isActive()
                     && splash.Timer1->interval() == 3000 && m->help->isVisible();
            splash.Timer1Timer();
        });
        klikni(m->SpeedButton16);
        QVERIFY(videno);
        QVERIFY(!splash.isVisible());
        QVERIFY(!splash.Timer1->isActive());
        QVERIFY(m->help->isVisible());
        QVERIFY(m->isEnabled());
        QCOMPARE(m->Label25->text(), QStringLiteral("O programu"));
        QVERIFY(!m->nova->isEnabled());
    }

    // A game against the computer goes on under the help with the real timers: the computer
    // answers and the clock counts, while the board takes no clicks.
    void the_game_goes_on_beneath()
    {
        Prostredi p({800, 600});
        auto m = p.okno();
        m->Edit1->setText(QStringLiteral("Alena"));
        m->start_proti_pc();
        m->Timer1->setInterval(5);
        m->Timer3->setInterval(5);
        klikni(*m, 4, 3);
        m->zobraz_help();
        QVERIFY(!m->deska->isEnabled());
        QTRY_COMPARE(m->ListBox1->count(), 2);
        QCOMPARE(hrac, Bunka(0));
        QTRY_VERIFY(casy[0] >= 2);
        QTRY_COMPARE(m->Label20->text(), text_hodin(casy[0]));

        const int pred = pocet_kamenu(CERNY);
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y)
                klikni(*m, x, y);
        QTest::mouseClick(m->SpeedButton9, Qt::LeftButton);
        QCOMPARE(pocet_kamenu(CERNY), pred);
        QCOMPARE(m->ListBox1->count(), 2);
        QVERIFY(p.zpravy.isEmpty());

        klikni(m->SpeedButton8);
        QVERIFY(m->deska->isEnabled());
    }

    // The computer's last move under the help brings the result box over it; the board
    // screen takes input again only when both are closed, in either order.
    void a_game_ending_beneath_data()
    {
        QTest::addColumn<bool>("vysledky_prvni");
        QTest::newRow("result box closed first") << true;
        QTest::newRow("help closed first") << false;
    }
    void a_game_ending_beneath()
    {
        QFETCH(bool, vysledky_prvni);
        Prostredi p({800, 600});
        auto m = p.okno();
        m->Edit1->setText(QStringLiteral("Alena"));
        m->start_proti_pc();
        rozestav(*m, {"WB......", "........", "........", "........", "........", "........", "........",
                      "........"});
        hrac = 1;
        m->zobraz_help();
        m->Timer3Timer();   // white takes C1 and no black stone is left
        QVERIFY(konec);
        QVERIFY(m->vysledky->isVisible());
        QVERIFY(m->help->isVisible());

        klikni(vysledky_prvni ? static_cast<QWidget*>(m->SpeedButton13) : m->SpeedButton8);
        QVERIFY(!m->deska->isEnabled());
        klikni(vysledky_prvni ? static_cast<QWidget*>(m->SpeedButton8) : m->SpeedButton13);
        QVERIFY(m->deska->isEnabled());
        QVERIFY(m->help->isHidden());
        QVERIFY(m->vysledky->isHidden());
    }

    // Each topic's text is the next stop of Tab from the topic list, chosen by the arrow
    // keys, and a screen reader reads it by its topic's name.
    void each_topics_text_by_tab_data()
    {
        QTest::addColumn<int>("tema");
        for (int i = 0; i < pocet_temat; ++i)
            QTest::newRow(qPrintable(temata_napovedy()[i].nazev)) << i;
    }
    void each_topics_text_by_tab()
    {
        QFETCH(int, tema);
        Prostredi p;
        auto m = otevri(p);
        m->Edit1->setFocus();
        QTest::keyClick(m->Edit1, Qt::Key_F1);
        QCOMPARE(QApplication::focusWidget(), m->TreeView1);
        for (int i = 0; i < tema; ++i)
            QTest::keyClick(m->TreeView1, Qt::Key_Down);
        QCOMPARE(m->Label25->text(), temata_napovedy()[tema].nazev);
        QTest::keyClick(m->TreeView1, Qt::Key_Tab);
        auto* text = qobject_cast<QTextEdit*>(QApplication::focusWidget());
        QVERIFY(text);
        QVERIFY(text->isVisible());
        QCOMPARE(text->toPlainText(), temata_napovedy()[tema].text);
        QAccessibleInterface* rozhrani = QAccessible::queryAccessibleInterface(text);
        QVERIFY(rozhrani);
        QCOMPARE(rozhrani->text(QAccessible::Name), temata_napovedy()[tema].nazev);
        QTest::keyClick(text, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), m->TreeView1);
    }

    // The topic of what was added to the game: reached by the arrows and Tab like the
    // others, and naming every level, the advisor's result, the keys and the settings.
    void the_topic_of_the_further_functions()
    {
        Prostredi p;
        auto m = otevri(p);
        QTest::keyClick(m.get(), Qt::Key_F1);
        QCOMPARE(QApplication::focusWidget(), m->TreeView1);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(m->TreeView1, Qt::Key_Down);
        QCOMPARE(m->Label25->text(), QStringLiteral("Další funkce"));
        QTest::keyClick(m->TreeView1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m->RichEdit5);
        QCOMPARE(m->RichEdit5->accessibleName(), QStringLiteral("Další funkce"));
        const QString text = m->RichEdit5->toPlainText();
        QStringList nutne = {"Backspace", "Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z", "Vrátit tah", "Znovu zahrát",
                             "„Výsledek: výhra o 6.“", "„Odhad: výhra asi o 4.“", "Šipky, Home a End", "d3", "Enter nebo mezerník",
                             "Klávesa S", "F1", "Tab a Shift+Tab", "Escape", "Nastavení", "vypnuto, rychlé, "
                             "normální, pomalé", "možných tahů", "zvuk", "--mute", "přizpůsobení velikosti"};
        for (int u = 1; u <= motor::pocet_urovni(); ++u)
            nutne << QString::fromStdString(motor::nazev_urovne(u)) + QStringLiteral(" - ");
        for (const QString& slovo : nutne)
            QVERIFY2(text.contains(slovo), qPrintable(slovo));
        // The topics of before keep their texts.
        QCOMPARE(temata_napovedy()[3].nazev, QStringLiteral("Ovládání programu"));
        QCOMPARE(temata_napovedy()[5].nazev, QStringLiteral("Licenční ujednání"));
    }
};

QTEST_MAIN(TestHelp)
#include "test_help.moc"
