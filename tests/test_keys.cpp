// Keys reach only the screen that is shown: during every kind of game and on both waiting
// screens Enter, Escape, digits and letters change nothing, and every way back to the
// new-game screen leaves its keys working at once. Leaving a game also closes a result box
// that came while the question was open.

#include "flow/stav.h"
#include "prostredi.h"
#include "saves/ulozena_hra.h"

#include <QFile>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <algorithm>

namespace {
bool dockej(const std::function<bool()>& podminka) { return QTest::qWaitFor(podminka, 5000); }

// Where a key typed now goes: the control with the focus, else the window.
QWidget* cil_klaves(TMain& m)
{
    QWidget* fokus = QApplication::focusWidget();
    return fokus ? fokus : &m;
}

// A key as the user presses it.
void stiskni(TMain& m, Qt::Key klavesa) { QTest::keyClick(cil_klaves(m), klavesa); }

// Signals each repaint of a control.
class Prekresleni : public QObject {
    Q_OBJECT
public:
    explicit Prekresleni(QObject* cil) { cil->installEventFilter(this); }
Q_SIGNALS:
    void prekresleno();

protected:
    bool eventFilter(QObject*, QEvent* udalost) override
    {
        if (udalost->type() == QEvent::Paint)
            Q_EMIT prekresleno();
        return false;
    }
};

// No hidden or switched-off control holds the focus.
bool fokus_plati()
{
    const QWidget* fokus = QApplication::focusWidget();
    return !fokus || (fokus->isVisible() && fokus->isEnabled());
}

// The other side of a network game, played by the test with a raw socket.
struct Protistrana {
    QTcpServer server;
    QTcpSocket* socket = nullptr;
    std::unique_ptr<QTcpSocket> vlastni;

    bool pripoj(quint16 port)
    {
        vlastni = std::make_unique<QTcpSocket>();
        socket = vlastni.get();
        socket->connectToHost(QHostAddress::LocalHost, port);
        return socket->waitForConnected(5000);
    }
};

// Everything the keys must leave alone during a game.
struct Snimek {
    QByteArray deska;
    Bunka na_tahu;
    std::uint8_t typ;
    bool hodiny, pocitac, spojeni, okno, deska_videt, nova_videt;
    QStringList pole_textu;

    static Snimek z(const TMain& m)
    {
        Snimek s;
        for (int y = 1; y <= 8; ++y)
            for (int x = 1; x <= 8; ++x)
                s.deska += char('0' + pole[x][y]);
        s.na_tahu = hrac;
        s.typ = typ_hry;
        s.hodiny = m.Timer1->isActive();
        s.pocitac = m.Timer3->isActive();
        s.spojeni = pripojeno;
        s.okno = m.isVisible();
        s.deska_videt = m.deska->isVisible();
        s.nova_videt = m.nova->isVisible();
        // The menu's field is built when the menu first opens.
        for (QLineEdit* e : {m.Edit1, m.Edit2, m.Edit3, m.Edit4, m.Edit5, m.Edit6})
            s.pole_textu << (e ? e->text() : QStringLiteral("(none)"));
        return s;
    }
    bool operator==(const Snimek&) const = default;
};

// Enter, Escape, a digit, a letter, F1, but those left out: none may mean anything where the
// test presses them.
void zkus_klavesy(TMain& m, QList<Qt::Key> krome = {})
{
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_7, Qt::Key_X, Qt::Key_Space, Qt::Key_F1})
        if (!krome.contains(k))
            stiskni(m, k);
}

// Tab pressed n times (backwards with a negative n).
void tab(TMain& m, int n)
{
    for (int i = 0; i < std::abs(n); ++i)
        stiskni(m, n > 0 ? Qt::Key_Tab : Qt::Key_Backtab);
}

// The controls the focus visits with Tab pressed n times, from where it is.
QList<QWidget*> kruh(TMain& m, int n, Qt::Key klavesa = Qt::Key_Tab)
{
    QList<QWidget*> navstivene{QApplication::focusWidget()};
    for (int i = 0; i < n; ++i) {
        stiskni(m, klavesa);
        navstivene << QApplication::focusWidget();
    }
    return navstivene;
}

QByteArray soubor_her()
{
    QFile f(QStringLiteral("tavrela.sav"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

// A two-player game started from the new-game screen with a click on "Start".
void hra_dvou(TMain& m)
{
    klikni(m.RadioButton4);
    m.Edit1->setText(QStringLiteral("Alena"));
    m.Edit2->setText(QStringLiteral("Jakub"));
    klikni(m.SpeedButton1);
}

// The program waits as the server on a port the system picked.
quint16 cekej_jako_server(TMain& m)
{
    const quint16 port = volny_port();
    klikni(m.RadioButton2);   // the server is the network role chosen at start-up
    m.Edit1->setText(QStringLiteral("Alena"));
    m.Edit3->setText(QString::number(port));
    klikni(m.SpeedButton1);
    return port;
}

// The program connects as the client to the port given.
void pripoj_jako_klient(TMain& m, quint16 port)
{
    klikni(m.RadioButton6);
    m.Edit2->setText(QStringLiteral("Jakub"));
    m.Edit4->setText(QStringLiteral("127.0.0.1"));
    m.Edit5->setText(QString::number(port));
    klikni(m.SpeedButton1);
}

// One black move on C1 takes white's only stone and ends the game.
const std::array<const char*, 8> posledni_tah = {"BW......", "........", "........", "........",
                                                 "........", "........", "........", "........"};
// Black's C1 leaves white one move, C8, which ends the game.
const std::array<const char*, 8> posledni_tah_pocitace = {"BW......", "........", "........", "........",
                                                          "........", "........", "........", "WB......"};
} // namespace

class TestKeys : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keys_do_nothing_during_a_game_data()
    {
        QTest::addColumn<QString>("hra");
        for (const char* hra : {"proti pc", "dva hraci", "ulozena", "server", "klient", "menu"})
            QTest::newRow(hra) << hra;
    }
    void keys_do_nothing_during_a_game()
    {
        QFETCH(QString, hra);
        Prostredi p;
        auto m = otevri(p);
        Protistrana k;
        if (hra == QStringLiteral("proti pc")) {
            m->Edit1->setText(QStringLiteral("Alena"));
            klikni(m->SpeedButton1);
        } else if (hra == QStringLiteral("dva hraci") || hra == QStringLiteral("menu")) {
            hra_dvou(*m);
            if (hra == QStringLiteral("menu"))
                klikni(m->SpeedButton10);
        } else if (hra == QStringLiteral("ulozena")) {
            klikni(m->RadioButton7);
            klikni(m->SpeedButton1);
        } else if (hra == QStringLiteral("server")) {
            QVERIFY(k.pripoj(cekej_jako_server(*m)));
            QVERIFY(dockej([] { return pripojeno; }));
            // As a client does: without its name no move of the server's goes out.
            k.socket->write("$Jakub");
            QVERIFY(dockej([] { return jmena[1] == QStringLiteral("Jakub"); }));
        } else {
            QVERIFY(k.server.listen(QHostAddress::LocalHost, 0));
            pripoj_jako_klient(*m, k.server.serverPort());
            QVERIFY(dockej([&] { return pripojeno && k.server.hasPendingConnections(); }));
        }
        QVERIFY(m->deska->isVisible());
        QVERIFY(m->nova->isHidden());
        QVERIFY(p.zpravy.isEmpty());
        if (hra == QStringLiteral("menu"))
            QCOMPARE(QApplication::focusWidget(), m->Edit6);
        m->priprav_menu();   // built, as once the menu has been open: hidden, it takes no keys
        m->Edit6->setText(QStringLiteral("Partie"));
        // The board's cursor on a stone: Enter and Space there play nothing.
        m->Image1->nastav_kurzor({4, 4}, true);
        QVERIFY(fokus_plati());
        const Snimek pred = Snimek::z(*m);
        const quint16 port = m->ServerSocket1->serverPort();

        // Escape closes the open menu and F1 opens the help (tested below).
        zkus_klavesy(*m, hra == QStringLiteral("menu") ? QList{Qt::Key_Escape, Qt::Key_F1} : QList{Qt::Key_F1});
        QVERIFY(fokus_plati());
        // Typed into the menu's name field the letters are its own; nothing else changes.
        Snimek po = Snimek::z(*m);
        if (hra == QStringLiteral("menu")) {
            QCOMPARE(m->Edit6->text(), QStringLiteral("Partie7x "));
            po.pole_textu.last() = pred.pole_textu.last();
        }
        QVERIFY(po == pred);
        QVERIFY(p.zpravy.isEmpty());
        QCOMPARE(m->ServerSocket1->serverPort(), port);
        // The connection still carries the game: the local move D3 reaches the peer.
        if (hra == QStringLiteral("server")) {
            QCOMPARE(m->ServerSocket1->isListening(), true);
            klikni(*m, 4, 3);
            QVERIFY(dockej([&] { return k.socket->bytesAvailable() >= 8; }));
            QCOMPARE(k.socket->readAll(), QByteArray("$Alena43"));
        }
    }

    void keys_do_nothing_while_waiting_data()
    {
        QTest::addColumn<bool>("server");
        QTest::newRow("server") << true;
        QTest::newRow("client") << false;
    }
    void keys_do_nothing_while_waiting()
    {
        QFETCH(bool, server);
        Prostredi p;
        auto m = otevri(p);
        // The client tries a port where nothing listens; the refusal comes only once the
        // events run, after the keys.
        const quint16 port = server ? cekej_jako_server(*m) : volny_port();
        if (!server)
            pripoj_jako_klient(*m, port);
        QWidget* cekani = server ? m->Panel4 : m->Panel5;
        QVERIFY(cekani->isVisible());
        QVERIFY(fokus_plati());
        const Snimek pred = Snimek::z(*m);

        // Escape cancels (tested below).
        zkus_klavesy(*m, {Qt::Key_Escape});
        QVERIFY(fokus_plati());
        QVERIFY(Snimek::z(*m) == pred);
        QVERIFY(cekani->isVisible());
        QVERIFY(m->Timer2->isActive());
        QVERIFY(p.zpravy.isEmpty());
        if (server) {
            QVERIFY(m->ServerSocket1->isListening());
            QCOMPARE(m->ServerSocket1->serverPort(), port);
        } else {
            QCOMPARE(m->ClientSocket1->state(), QAbstractSocket::ConnectingState);
        }
    }

    // Each way back to the new-game screen, and Enter or Escape pressed at once.
    void keys_work_back_on_the_new_game_screen_data()
    {
        QTest::addColumn<QString>("cesta");
        QTest::addColumn<bool>("escape");
        for (const char* cesta : {"konec hry", "konec hry po konci", "vysledky konec", "zrusit server",
                                  "zrusit klient", "odmitnute spojeni", "poskozena hra", "konec site"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, Enter").arg(cesta))) << cesta << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, Escape").arg(cesta))) << cesta << true;
        }
    }
    void keys_work_back_on_the_new_game_screen()
    {
        QFETCH(QString, cesta);
        QFETCH(bool, escape);
        Prostredi p;
        auto m = otevri(p);
        Protistrana k;
        if (cesta.startsWith(QStringLiteral("konec hry")) || cesta == QStringLiteral("vysledky konec")) {
            hra_dvou(*m);
            klikni(*m, 4, 3);
            if (cesta != QStringLiteral("konec hry")) {
                rozestav(*m, posledni_tah);
                hrac = CERNY;
                klikni(*m, 3, 1);
                QVERIFY(m->vysledky->isVisible());
            }
            if (cesta == QStringLiteral("vysledky konec")) {
                klikni(m->SpeedButton15);
            } else {
                if (m->vysledky->isVisible())
                    klikni(m->SpeedButton13);
                klikni(m->SpeedButton10);
                klikni(m->SpeedButton6);
            }
        } else if (cesta == QStringLiteral("zrusit server")) {
            cekej_jako_server(*m);
            klikni(m->SpeedButton11);
        } else if (cesta == QStringLiteral("zrusit klient")) {
            pripoj_jako_klient(*m, volny_port());
            klikni(m->SpeedButton12);
        } else if (cesta == QStringLiteral("odmitnute spojeni")) {
            pripoj_jako_klient(*m, volny_port());
            QVERIFY(dockej([&] { return m->nova->isVisible(); }));
            QCOMPARE(p.texty(), QStringList{QStringLiteral("Během připojování k serveru došlo k chybě.\n"
                                                           "Server spojení odmítl: na zadaném portu nikdo nečeká.")});
        } else if (cesta == QStringLiteral("poskozena hra")) {
            sloty[0].typ_hry = 7;
            klikni(m->RadioButton7);
            stiskni(*m, Qt::Key_Return);
            QCOMPARE(p.texty(), QStringList{QStringLiteral("Uloženou hru nelze načíst, záznam je poškozen.")});
        } else {
            QVERIFY(k.pripoj(cekej_jako_server(*m)));
            QVERIFY(dockej([] { return pripojeno; }));
            k.socket->abort();
            QVERIFY(dockej([] { return konec; }));
            klikni(m->SpeedButton10);
            klikni(m->SpeedButton6);
        }
        QVERIFY(m->nova->isVisible());
        QVERIFY(m->deska->isHidden());
        QVERIFY(m->vysledky->isHidden());
        QVERIFY(fokus_plati());
        QVERIFY(m->nova->isAncestorOf(QApplication::focusWidget()));
        p.zpravy.clear();

        if (escape) {
            stiskni(*m, Qt::Key_Escape);
            QVERIFY(!m->isVisible());
            return;
        }
        stiskni(*m, Qt::Key_Return);
        // "Start" ran: a game or a wait began, or it said what is missing.
        QVERIFY(m->nova->isHidden() || !p.zpravy.isEmpty());
        QVERIFY(m->isVisible());
    }

    // While "Konec hry" asks its question the computer's delayed move ends the game; Yes
    // leaves it all the same, the result box with it, and the next game takes clicks.
    void leaving_while_the_computer_ends_the_game()
    {
        Prostredi p;
        auto m = otevri(p);
        m->Edit1->setText(QStringLiteral("Alena"));
        klikni(m->SpeedButton1);
        rozestav(*m, posledni_tah_pocitace);
        m->Timer3->setInterval(50);
        klikni(*m, 3, 1);
        QVERIFY(m->Timer3->isActive());
        bool videl_vysledky = false;
        platforma::nastav_zachytavac([&](const QString& text, platforma::Ikona) {
            p.zpravy.append({text, platforma::Ikona::otazka});
            // The box's loop runs: the timer fires and the computer plays its last move.
            videl_vysledky = dockej([&] { return m->vysledky->isVisible(); });
            return true;
        });
        klikni(m->SpeedButton10);
        klikni(m->SpeedButton6);
        QVERIFY(videl_vysledky);
        QVERIFY(konec);
        QCOMPARE(pole[3][8], BILY);
        QVERIFY(m->vysledky->isHidden());
        QVERIFY(m->deska->isHidden());
        QVERIFY(m->nova->isVisible());
        QVERIFY(m->deska->isEnabled());
        QVERIFY(fokus_plati());
        QCOMPARE(QApplication::focusWidget(), m->Edit1);

        hra_dvou(*m);
        klikni(*m, 4, 3);
        QCOMPARE(pole[4][3], CERNY);
    }

    // The result box's "Konec" and the menu's "Konec hry" leave alike.
    void result_box_konec_gives_the_board_back()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        rozestav(*m, posledni_tah);
        klikni(*m, 3, 1);
        QVERIFY(!m->deska->isEnabled());
        klikni(m->SpeedButton15);
        QVERIFY(m->deska->isEnabled());
        QVERIFY(m->vysledky->isHidden());
        hra_dvou(*m);
        klikni(*m, 4, 3);
        QCOMPARE(pole[4][3], CERNY);
    }

    // Escape stands for the button that closes what lies on top, with the focus in it.
    void escape_closes_what_lies_on_top_data()
    {
        QTest::addColumn<QString>("kde");
        for (const char* kde : {"help over the new-game screen", "help over the menu", "help by Enter on Help",
                                "help from the board", "server waiting", "client waiting", "menu", "menu, focus on its button",
                                "menu, focus on the slot list", "result box"})
            QTest::newRow(kde) << kde;
    }
    void escape_closes_what_lies_on_top()
    {
        QFETCH(QString, kde);
        Prostredi p;
        auto m = otevri(p);
        QWidget* fokus_po = nullptr;   // where the focus goes back to
        QWidget* zavreno = nullptr;    // the screen Escape closes
        if (kde == QStringLiteral("help over the new-game screen")) {
            klikni(m->RadioButton4);
            m->Edit1->setText(QStringLiteral("Alena"));
            m->Edit2->setFocus();
            stiskni(*m, Qt::Key_F1);
            QVERIFY(m->help->isVisible());
            tab(*m, 2);   // into the text: the focus is back in the name field all the same
            fokus_po = m->Edit2;
            zavreno = m->help;
        } else if (kde == QStringLiteral("help by Enter on Help")) {
            m->Edit1->setFocus();
            tab(*m, 6);   // past the options and the computer's strength to "Help"
            QCOMPARE(QApplication::focusWidget(), m->SpeedButton3);
            stiskni(*m, Qt::Key_Return);
            QVERIFY(m->help->isVisible());
            QVERIFY(m->nova->isVisible());
            fokus_po = m->SpeedButton3;
            zavreno = m->help;
        } else if (kde == QStringLiteral("help over the menu")) {
            hra_dvou(*m);
            klikni(m->SpeedButton10);
            tab(*m, 2);   // "Uložit hru", "Nápověda"
            QCOMPARE(QApplication::focusWidget(), m->SpeedButton7);
            stiskni(*m, Qt::Key_Return);
            QVERIFY(m->help->isVisible());
            fokus_po = m->SpeedButton7;
            zavreno = m->help;
        } else if (kde == QStringLiteral("help from the board")) {
            hra_dvou(*m);
            QCOMPARE(QApplication::focusWidget(), m->Image1);
            stiskni(*m, Qt::Key_F1);
            QVERIFY(m->help->isVisible());
            QCOMPARE(QApplication::focusWidget(), m->TreeView1);
            fokus_po = m->Image1;
            zavreno = m->help;
        } else if (kde == QStringLiteral("server waiting")) {
            cekej_jako_server(*m);
            zavreno = m->Panel4;
        } else if (kde == QStringLiteral("client waiting")) {
            // Nothing listens there: the refusal comes only once the events run, after the key.
            pripoj_jako_klient(*m, volny_port());
            zavreno = m->Panel5;
        } else if (kde.startsWith(QStringLiteral("menu"))) {
            hra_dvou(*m);
            klikni(m->SpeedButton10);
            if (kde.contains(QStringLiteral("button")))
                tab(*m, 3);   // on "Konec hry", Escape is still "Zpět"
            if (kde.contains(QStringLiteral("slot list")))
                tab(*m, -1);
            fokus_po = m->Image1;
            zavreno = m->menu;
        } else {
            hra_dvou(*m);
            rozestav(*m, posledni_tah);
            hrac = CERNY;
            klikni(*m, 3, 1);
            QCOMPARE(QApplication::focusWidget(), m->SpeedButton13);
            fokus_po = m->Image1;
            zavreno = m->vysledky;
        }
        QVERIFY(zavreno->isVisible());
        const QString historie_pred = historie;
        stiskni(*m, Qt::Key_Escape);

        QVERIFY(m->isVisible());
        QVERIFY(zavreno->isHidden());
        QVERIFY(p.zpravy.isEmpty());
        QCOMPARE(historie, historie_pred);
        if (fokus_po)
            QCOMPARE(QApplication::focusWidget(), fokus_po);
        QVERIFY(fokus_plati());
        if (zavreno == m->Panel4 || zavreno == m->Panel5) {
            QVERIFY(m->nova->isVisible());
            QVERIFY(!m->Timer2->isActive());
            QVERIFY(!m->ServerSocket1->isListening());
            QCOMPARE(m->ClientSocket1->state(), QAbstractSocket::UnconnectedState);
        }
        if (zavreno == m->menu) {
            QVERIFY(m->Panel3->isVisible());
            QVERIFY(m->Timer1->isActive());
        }
        if (zavreno == m->help && fokus_po == m->SpeedButton7)
            QVERIFY(m->menu->isVisible() && m->menu->isEnabled());
    }

    // F1 opens the help wherever its button is shown and usable, and nowhere else.
    void f1_opens_the_help_data()
    {
        QTest::addColumn<QString>("kde");
        QTest::addColumn<bool>("otevre");
        QTest::newRow("new-game screen, name field") << "nova Edit1" << true;
        QTest::newRow("new-game screen, Start") << "nova SpeedButton1" << true;
        QTest::newRow("new-game screen, Síťová hra") << "nova RadioButton2" << true;
        QTest::newRow("game menu") << "menu" << true;
        QTest::newRow("board") << "deska" << true;
        QTest::newRow("move list") << "ListBox1" << true;
        QTest::newRow("result box over the menu") << "vysledky" << false;
        QTest::newRow("waiting screen") << "cekani" << false;
    }
    void f1_opens_the_help()
    {
        QFETCH(QString, kde);
        QFETCH(bool, otevre);
        Prostredi p;
        auto m = otevri(p);
        if (kde == QStringLiteral("nova Edit1"))
            m->Edit1->setFocus();
        else if (kde == QStringLiteral("nova SpeedButton1"))
            m->SpeedButton1->setFocus();
        else if (kde == QStringLiteral("nova RadioButton2"))
            klikni(m->RadioButton2);
        else if (kde == QStringLiteral("cekani"))
            cekej_jako_server(*m);
        else {
            hra_dvou(*m);
            if (kde == QStringLiteral("ListBox1"))
                tab(*m, 1);
            if (kde == QStringLiteral("menu") || kde == QStringLiteral("vysledky"))
                klikni(m->SpeedButton10);
            if (kde == QStringLiteral("vysledky")) {
                rozestav(*m, posledni_tah);
                hrac = CERNY;
                klikni(*m, 3, 1);
                QVERIFY(m->vysledky->isVisible());
            }
        }
        QWidget* pred = QApplication::focusWidget();
        stiskni(*m, Qt::Key_F1);
        QCOMPARE(m->help->isVisible(), otevre);
        QVERIFY(p.zpravy.isEmpty());
        if (!otevre) {
            QCOMPARE(QApplication::focusWidget(), pred);
            return;
        }
        QCOMPARE(QApplication::focusWidget(), m->TreeView1);
        stiskni(*m, Qt::Key_F1);   // once open, F1 changes nothing
        QVERIFY(m->help->isVisible());
        stiskni(*m, Qt::Key_Escape);
        QVERIFY(m->help->isHidden());
        QCOMPARE(QApplication::focusWidget(), pred);
    }

    // Tab goes round the help in reading order, opened from either screen; Enter on
    // "Zavřít" closes it, the focus back where it was.
    void tab_in_the_help_data()
    {
        QTest::addColumn<bool>("z_menu");
        QTest::newRow("from the new-game screen") << false;
        QTest::newRow("from the game menu") << true;
    }
    void tab_in_the_help()
    {
        QFETCH(bool, z_menu);
        Prostredi p;
        auto m = otevri(p);
        if (z_menu) {
            hra_dvou(*m);
            klikni(m->SpeedButton10);
        } else {
            m->Edit1->setFocus();
        }
        QWidget* pred = QApplication::focusWidget();
        stiskni(*m, Qt::Key_F1);
        const QList<QWidget*> poradi = {m->TreeView1, m->RichEdit1, m->SpeedButton8, m->SpeedButton16, m->TreeView1};
        QCOMPARE(kruh(*m, 4), poradi);
        QList<QWidget*> zpet = poradi;
        std::reverse(zpet.begin(), zpet.end());
        QCOMPARE(kruh(*m, 4, Qt::Key_Backtab), zpet);
        // Another topic by the arrows: its text takes the place in the round.
        for (int i = 0; i < 7; ++i)
            stiskni(*m, Qt::Key_Down);
        QCOMPARE(m->Label25->text(), QStringLiteral("Autor"));
        QCOMPARE(kruh(*m, 2), (QList<QWidget*>{m->TreeView1, m->RichEdit8, m->SpeedButton8}));
        // The game beneath took none of it.
        QVERIFY(m->help->isVisible());
        QCOMPARE(m->menu->isVisible(), z_menu);
        stiskni(*m, Qt::Key_Return);
        QVERIFY(m->help->isHidden());
        QCOMPARE(QApplication::focusWidget(), pred);
        QVERIFY(p.zpravy.isEmpty());
    }

    // A waiting screen: Tab reaches "Zrušit", whose Enter cancels; nothing has the focus
    // before, so a stray Enter cancels nothing.
    void tab_on_a_waiting_screen_data()
    {
        QTest::addColumn<bool>("server");
        QTest::newRow("server") << true;
        QTest::newRow("client") << false;
    }
    void tab_on_a_waiting_screen()
    {
        QFETCH(bool, server);
        Prostredi p;
        auto m = otevri(p);
        if (server)
            cekej_jako_server(*m);
        else
            pripoj_jako_klient(*m, volny_port());
        Tlacitko* zrusit = server ? m->SpeedButton11 : m->SpeedButton12;
        stiskni(*m, Qt::Key_Return);
        QVERIFY((server ? m->Panel4 : m->Panel5)->isVisible());
        Panel* cekani = server ? m->Panel4 : m->Panel5;
        QCOMPARE(kruh(*m, 2), (QList<QWidget*>{cekani, zrusit, zrusit}));
        stiskni(*m, Qt::Key_Return);
        QVERIFY(m->nova->isVisible());
        QVERIFY(m->Panel4->isHidden() && m->Panel5->isHidden());
        QVERIFY(!m->ServerSocket1->isListening());
        QVERIFY(m->nova->isAncestorOf(QApplication::focusWidget()));
    }

    // The slot lists by keys: the arrows on the closed list choose and leave the focus
    // there; a choice in the opened list moves on to the name field. Nothing is saved.
    void slot_lists_by_keys()
    {
        Prostredi p;
        auto m = otevri(p);
        // The new-game screen's list: the names of the slot chosen, the focus stays.
        klikni(m->RadioButton7);
        m->ComboBox1->setFocus();
        for (int i = 1; i <= 2; ++i) {
            stiskni(*m, Qt::Key_Down);
            QCOMPARE(m->ComboBox1->currentIndex(), i);
            QCOMPARE(QApplication::focusWidget(), m->ComboBox1);
            QCOMPARE(m->Edit1->text(), text(sloty[i].jmena[0]));
        }

        hra_dvou(*m);
        klikni(m->SpeedButton10);
        const QByteArray soubor = soubor_her();
        tab(*m, -1);
        QCOMPARE(QApplication::focusWidget(), m->ComboBox2);
        const int od = m->ComboBox2->currentIndex();
        for (int i = 1; i <= 3; ++i) {
            stiskni(*m, Qt::Key_Down);
            QCOMPARE(m->ComboBox2->currentIndex(), od + i);
            QCOMPARE(QApplication::focusWidget(), m->ComboBox2);
            QCOMPARE(m->Edit6->text(), text(sloty[od + i].nazev));
        }
        stiskni(*m, Qt::Key_Up);
        QCOMPARE(m->ComboBox2->currentIndex(), od + 2);
        QCOMPARE(QApplication::focusWidget(), m->ComboBox2);
        // Typing finds the next slot whose name begins so ("Uložená hra …"); the focus stays.
        QTest::keyClick(m->ComboBox2, 'U');
        QCOMPARE(m->ComboBox2->currentIndex(), od + 3);
        QCOMPARE(m->Edit6->text(), text(sloty[od + 3].nazev));
        QCOMPARE(QApplication::focusWidget(), m->ComboBox2);
        stiskni(*m, Qt::Key_Up);
        // The list opened and closed by Escape chooses nothing: the next arrow stays too.
        stiskni(*m, Qt::Key_F4);
        QTRY_VERIFY(m->ComboBox2->view()->isVisible());
        QTest::keyClick(m->ComboBox2->view(), Qt::Key_Escape);
        QTRY_VERIFY(!m->ComboBox2->view()->isVisible());
        QVERIFY(m->menu->isVisible());
        QCOMPARE(QApplication::focusWidget(), m->ComboBox2);
        stiskni(*m, Qt::Key_Down);
        QCOMPARE(m->ComboBox2->currentIndex(), od + 3);
        QCOMPARE(QApplication::focusWidget(), m->ComboBox2);
        // Chosen in the opened list by Enter: on to the name, ready to be typed over.
        stiskni(*m, Qt::Key_F4);
        QTRY_VERIFY(m->ComboBox2->view()->isVisible());
        QTest::keyClick(m->ComboBox2->view(), Qt::Key_Down);
        QTest::keyClick(m->ComboBox2->view(), Qt::Key_Return);
        QCOMPARE(m->ComboBox2->currentIndex(), od + 4);
        QCOMPARE(QApplication::focusWidget(), m->Edit6);
        QCOMPARE(m->Edit6->selectedText(), text(sloty[od + 4].nazev));
        QCOMPARE(soubor_her(), soubor);
        QVERIFY(p.zpravy.isEmpty());
    }

    // The window minimised and restored by the window system leaves the focus where it was.
    void minimise_and_restore_keep_the_focus_data()
    {
        QTest::addColumn<QString>("kde");
        QTest::newRow("Vzdát tah") << "SpeedButton9";
        QTest::newRow("move list") << "ListBox1";
        QTest::newRow("Help") << "SpeedButton3";
    }
    void minimise_and_restore_keep_the_focus()
    {
        QFETCH(QString, kde);
        Prostredi p;
        auto m = otevri(p);
        QWidget* cil = m->SpeedButton3;
        if (kde != QStringLiteral("SpeedButton3")) {
            hra_dvou(*m);
            cil = kde == QStringLiteral("ListBox1") ? static_cast<QWidget*>(m->ListBox1) : m->SpeedButton9;
        }
        cil->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), cil);
        m->setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(m->isMinimized());
        m->zobraz_okno();
        QVERIFY(QTest::qWaitForWindowActive(m.get()));
        QVERIFY(!m->isMinimized());
        QCOMPARE(m->focusWidget(), cil);
        QCOMPARE(QApplication::focusWidget(), cil);
    }

    // A result box that comes over the open menu: "Zavřít" gives the focus back to the
    // menu's name field.
    void result_box_over_the_menu_gives_the_focus_back()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        klikni(m->SpeedButton10);
        QCOMPARE(QApplication::focusWidget(), m->Edit6);
        rozestav(*m, posledni_tah);
        hrac = CERNY;
        klikni(*m, 3, 1);   // the board beside the menu plays the last move
        QVERIFY(m->vysledky->isVisible());
        QCOMPARE(QApplication::focusWidget(), m->SpeedButton13);
        stiskni(*m, Qt::Key_Return);   // "Zavřít"
        QVERIFY(m->vysledky->isHidden());
        QVERIFY(m->menu->isVisible());
        QCOMPARE(QApplication::focusWidget(), m->Edit6);
    }

    // The name field's cursor blinks as the desktop sets it until nothing has happened for
    // a while; then it stays shown and the field is not repainted. A key starts it again.
    void the_cursor_rests_when_nothing_happens()
    {
        Prostredi p;
        auto m = otevri(p);
        const int doba = QGuiApplication::styleHints()->cursorFlashTime();
        QVERIFY(doba > 0);
        QCOMPARE(m->blikani->ticho->interval(), 10000);
        QVERIFY(m->blikani->ticho->isActive());
        m->Edit1->setFocus();
        QCOMPARE(QApplication::focusWidget(), m->Edit1);

        Prekresleni pole(m->Edit1);
        QSignalSpy prekresleni(&pole, &Prekresleni::prekresleno);
        QTRY_VERIFY_WITH_TIMEOUT(prekresleni.size() >= 2, 3 * doba);   // blinking

        m->blikani->ticho->setInterval(50);
        QTest::keyClick(m->Edit1, Qt::Key_A);
        QTRY_COMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
        // At most the one repaint that shows the cursor, then none for a whole blink.
        prekresleni.wait(doba / 2);
        prekresleni.clear();
        QVERIFY(!prekresleni.wait(doba));

        m->blikani->ticho->setInterval(10000);
        QTest::keyClick(m->Edit1, Qt::Key_B);
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), doba);
        QCOMPARE(m->Edit1->text(), QStringLiteral("ab"));
        QTRY_VERIFY_WITH_TIMEOUT(prekresleni.size() >= 2, 3 * doba);   // blinking again
    }

    // Escape held down over the help opened from the game menu: the first press closes the
    // help, the key's repeats leave the menu under it open.
    void escape_held_over_the_help_closes_only_the_help()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        klikni(m->SpeedButton10);
        tab(*m, 2);   // "Uložit hru", "Nápověda"
        QCOMPARE(QApplication::focusWidget(), m->SpeedButton7);
        stiskni(*m, Qt::Key_Return);
        QVERIFY(m->help->isVisible());
        // As the window system delivers a held key: a press, then repeated releases and presses.
        QWindow* okno = m->windowHandle();
        const QString esc(QChar(0x1b));
        QTest::simulateEvent(okno, true, Qt::Key_Escape, Qt::NoModifier, esc, false);
        QVERIFY(m->help->isHidden());
        for (int i = 0; i < 3; ++i) {
            QTest::simulateEvent(okno, false, Qt::Key_Escape, Qt::NoModifier, esc, true);
            QTest::simulateEvent(okno, true, Qt::Key_Escape, Qt::NoModifier, esc, true);
        }
        QTest::simulateEvent(okno, false, Qt::Key_Escape, Qt::NoModifier, esc, false);
        QVERIFY(m->help->isHidden());
        QVERIFY(m->menu->isVisible());
        QCOMPARE(QApplication::focusWidget(), m->SpeedButton7);
        // A new press is Escape again: it closes the menu.
        stiskni(*m, Qt::Key_Escape);
        QVERIFY(m->menu->isHidden());
        QVERIFY(p.zpravy.isEmpty());
    }
};

QTEST_MAIN(TestKeys)
#include "test_keys.moc"
