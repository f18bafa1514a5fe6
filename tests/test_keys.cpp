// Keys reach only the screen that is shown: during every kind of game and on both waiting
// screens Enter, Escape, digits and letters change nothing, and every way back to the
// new-game screen leaves its keys working at once. Leaving a game also closes a result box
// that came while the question was open.

#include "flow/stav.h"
#include "prostredi.h"
#include "saves/ulozena_hra.h"

#include <QSignalSpy>
#include <QStyleHints>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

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

// Enter, Escape, a digit and a letter: none may mean anything where the test presses them.
void zkus_klavesy(TMain& m)
{
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_7, Qt::Key_X, Qt::Key_Space})
        stiskni(m, k);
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
        QVERIFY(fokus_plati());
        const Snimek pred = Snimek::z(*m);
        const quint16 port = m->ServerSocket1->serverPort();

        zkus_klavesy(*m);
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

        zkus_klavesy(*m);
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
            QCOMPARE(p.texty(), QStringList{QStringLiteral("Během připojování k serveru došlo k chybě.")});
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
};

QTEST_MAIN(TestKeys)
#include "test_keys.moc"
