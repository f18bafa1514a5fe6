// Network play over loopback: the program is the server or the client, and the test plays the
// other side with its own socket, reading and writing the raw bytes of the wire.

#include "flow/stav.h"
#include "prostredi.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

namespace {
const QString preruseno = QStringLiteral("Síťové spojení bylo přerušeno.\nVe hře nelze dále pokračovat.");
const QString chyba_serveru = QStringLiteral("Během připojování k serveru došlo k chybě.");
const QColor nebeska(166, 202, 240), barva_pruhu(51, 85, 153);

// Black takes C1 (bracketing B1) or C8; white never has a move.
const std::array<const char*, 8> dvojice = {"BW......", "........", "........", "........",
                                            "........", "........", "........", "BW......"};
// One move ends the game: black's C1 (or white's C1 in the mirror) takes the last stone.
const std::array<const char*, 8> posledni_cerny = {"BW......", "........", "........", "........",
                                                   "........", "........", "........", "........"};
const std::array<const char*, 8> posledni_bily = {"WB......", "........", "........", "........",
                                                  "........", "........", "........", "........"};

// How a connection in a running game ends.
enum KonecSpojeni { zavrena, prerusena, selhala };

void stiskni(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2)); }

bool dockej(const std::function<bool()>& podminka) { return QTest::qWaitFor(podminka, 5000); }

// The other side of the game, played by the test: what it reads is gathered as raw bytes.
struct Protistrana {
    QTcpSocket* socket = nullptr;
    std::unique_ptr<QTcpSocket> vlastni;
    QByteArray prijato;
    bool spojena = false;   // the connection stood, even if it was closed at once

    void prevezmi(QTcpSocket* s)
    {
        socket = s;
        QObject::connect(s, &QTcpSocket::readyRead, s, [this] { prijato += socket->readAll(); });
        if (s->isOpen())
            prijato += s->readAll();   // what came before it was taken over
    }
    bool pripoj(quint16 port)
    {
        vlastni = std::make_unique<QTcpSocket>();
        prevezmi(vlastni.get());
        QObject::connect(socket, &QTcpSocket::connected, socket, [this] { spojena = true; });
        vlastni->connectToHost(QHostAddress::LocalHost, port);
        return dockej([this] { return spojena; });
    }
    void posli(const QByteArray& bajty)
    {
        socket->write(bajty);
        socket->flush();
    }
    bool odpojena() const { return socket->state() == QAbstractSocket::UnconnectedState; }
};

// The program's end of the connection.
QTcpSocket* spojeni_programu(const TMain& m)
{
    return typ_hry == sit_server ? static_cast<QTcpSocket*>(m.spojeni) : m.ClientSocket1;
}

// Sends bytes and returns once the program has handled the read they arrived in.
bool dorucit(const TMain& m, Protistrana& k, const QByteArray& bajty)
{
    QSignalSpy cteni(spojeni_programu(m), &QTcpSocket::readyRead);
    k.posli(bajty);
    return cteni.wait(5000);
}

// Whether every byte the peer sent has been read by the program: none waits in the peer's
// socket, in the network or in the program's socket.
bool vse_precteno(const TMain& m, const Protistrana& k)
{
    int neodeslano = -1, v_siti = -1;
    ioctl(int(k.socket->socketDescriptor()), SIOCOUTQ, &neodeslano);
    ioctl(int(spojeni_programu(m)->socketDescriptor()), FIONREAD, &v_siti);
    return k.socket->bytesToWrite() == 0 && neodeslano == 0 && v_siti == 0 &&
           spojeni_programu(m)->bytesAvailable() == 0;
}

// Starts the program as the server, as a user does, on a port the system picked.
quint16 spust_server(TMain& m, const QString& jmeno)
{
    const quint16 port = volny_port();
    m.RadioButton2->setChecked(true);
    m.Edit1->setText(jmeno);
    m.Edit3->setText(QString::number(port));
    stiskni(m.SpeedButton1);
    return port;
}

// Starts the program as the client, as a user does.
void spust_klienta(TMain& m, const QString& jmeno, const QString& adresa, quint16 port)
{
    m.RadioButton6->setChecked(true);
    m.Edit2->setText(jmeno);
    m.Edit4->setText(adresa);
    m.Edit5->setText(QString::number(port));
    stiskni(m.SpeedButton1);
}

// The program as the server with the test's peer connected; the name message is read, and
// the peer has sent its own name, as a client does, without which no move of the server's
// goes out.
bool server_s_klientem(TMain& m, Protistrana& k, const QString& jmeno = QStringLiteral("Alena"))
{
    const quint16 port = spust_server(m, jmeno);
    if (!m.Panel4->isVisible() || !k.pripoj(port))
        return false;
    const QByteArray jmeno_zpravy = "$" + jmeno.toLatin1();
    if (!dockej([&] { return pripojeno && k.prijato == jmeno_zpravy; }))
        return false;
    k.prijato.clear();
    return dorucit(m, k, "$Jakub");
}

// A server game whose first move, the local D3, has reached the peer.
bool zahrano_d3(TMain& m, Protistrana& k)
{
    if (!server_s_klientem(m, k))
        return false;
    klikni(m, 4, 3);
    return dockej([&] { return k.prijato == "43"; });
}

// The program as the client of the test's server; the name message is read.
bool klient_se_serverem(TMain& m, QTcpServer& server, Protistrana& k, const QString& jmeno = QStringLiteral("Jakub"))
{
    if (!server.isListening() && !server.listen(QHostAddress::LocalHost, 0))
        return false;
    spust_klienta(m, jmeno, QStringLiteral("127.0.0.1"), server.serverPort());
    if (!m.Panel5->isVisible() || !dockej([&] { return server.hasPendingConnections() && pripojeno; }))
        return false;
    k.prevezmi(server.nextPendingConnection());
    if (!dockej([&] { return k.prijato.size() == 1 + jmeno.size(); }))
        return false;
    k.prijato.clear();
    return true;
}

// Lets the events already due run, without waiting for any that are not.
void dobehni()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QImage pole_obraz(const TMain& m) { return m.Image1->platno.copy(); }
} // namespace

class TestNetwork : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void waiting_screens()
    {
        Prostredi p;
        auto m = p.okno();
        const quint16 port = spust_server(*m, QStringLiteral("Alena"));
        QVERIFY(p.zpravy.isEmpty());
        QVERIFY(m->nova->isHidden());
        QVERIFY(m->ServerSocket1->isListening());
        QCOMPARE(m->ServerSocket1->serverPort(), port);
        QCOMPARE(typ_hry, sit_server);
        QCOMPARE(m->Panel4->geometry(), QRect(311, 287, 401, 193));
        QCOMPARE(m->Label11->text(), QStringLiteral("Čekám na připojení klienta..."));
        QCOMPARE(m->Label11->geometry(), QRect(8, 24, 385, 49));
        QCOMPARE(m->Image10->geometry(), QRect(24, 72, 353, 41));
        QCOMPARE(m->Bevel1->geometry(), m->Image10->geometry());
        QCOMPARE(m->SpeedButton11->geometry(), QRect(128, 128, 145, 41));
        QCOMPARE(m->SpeedButton11->text(), QStringLiteral("Zrušit"));
        QCOMPARE(m->Label11->font().pixelSize(), 27);
        QCOMPARE(m->Timer2->interval(), 10);
        QVERIFY(m->Timer2->isActive());
        // The timer really drives the bar.
        QTRY_VERIFY(m->Image10->Tag > 0);

        // Tick by tick from an empty bar: 1, then full at 353, empty at 354, 1 again at 355.
        m->Timer2->stop();
        m->Image10->Tag = 0;
        const QImage& obraz = m->Image10->platno;
        for (int tik = 1; tik <= 355; ++tik) {
            m->Timer2Timer();
            const int delka = tik == 354 ? 0 : tik == 355 ? 1 : tik;
            if (tik == 1 || tik >= 352) {
                QCOMPARE(m->Image10->Tag, delka);
                for (int y : {0, 20, 40}) {
                    if (delka > 0)
                        QCOMPARE(obraz.pixelColor(delka - 1, y), barva_pruhu);
                    if (delka < 353)
                        QCOMPARE(obraz.pixelColor(delka, y), nebeska);
                }
            }
        }
    }

    void clients_waiting_screen()
    {
        // On an 800 x 600 screen, the client's screen is built alike and its bar is its own.
        Prostredi p({800, 600});
        auto m = p.okno();
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        spust_klienta(*m, QStringLiteral("Jakub"), QStringLiteral("127.0.0.1"), server.serverPort());
        QVERIFY(m->Panel5->isVisible());
        QVERIFY(m->Timer2->isActive());
        QCOMPARE(m->Panel5->geometry(), QRect(199, 203, 401, 193));
        QCOMPARE(m->Label12->text(), QStringLiteral("Připojuji se k serveru..."));
        QCOMPARE(m->Image9->geometry(), QRect(24, 72, 353, 41));
        QCOMPARE(m->Bevel2->geometry(), m->Image9->geometry());
        QCOMPARE(m->SpeedButton12->geometry(), QRect(128, 128, 145, 41));
        QCOMPARE(m->SpeedButton12->text(), QStringLiteral("Zrušit"));
        QCOMPARE(m->Image9->Tag, 0);
        m->Timer2Timer();
        QCOMPARE(m->Image9->Tag, 1);
        QCOMPARE(m->Image9->platno.pixelColor(0, 20), barva_pruhu);
        QCOMPARE(m->Image9->platno.pixelColor(1, 20), nebeska);
        QCOMPARE(m->Image10->Tag, 0);
        // The frame shows around the bar on the screen.
        const QImage obraz = m->Panel5->grab().toImage();
        QCOMPARE(obraz.pixelColor(24, 90), QColor(128, 128, 128));
        QCOMPARE(obraz.pixelColor(24 + 352, 90), QColor(Qt::white));
        QCOMPARE(obraz.pixelColor(24 + 100, 90), nebeska);
        QTRY_VERIFY(pripojeno);
        QVERIFY(m->Panel5->isHidden());
        QVERIFY(!m->Timer2->isActive());
    }

    void cancelling_frees_the_port()
    {
        Prostredi p;
        auto m = p.okno();
        const quint16 port = spust_server(*m, QStringLiteral("Alena"));
        QVERIFY(m->Panel4->isVisible());
        stiskni(m->SpeedButton11);
        QVERIFY(m->Panel4->isHidden());
        QVERIFY(m->nova->isVisible());
        QVERIFY(!m->Timer2->isActive());
        QVERIFY(!m->ServerSocket1->isListening());
        {
            QTcpServer jiny;
            QVERIFY2(jiny.listen(QHostAddress::Any, port), qPrintable(jiny.errorString()));
        }
        // A new Start opens the port again, and a client then gets its game.
        stiskni(m->SpeedButton1);
        QVERIFY(m->Panel4->isVisible());
        QVERIFY(m->ServerSocket1->isListening());
        Protistrana k;
        QVERIFY(k.pripoj(port));
        QTRY_VERIFY(pripojeno);
        QVERIFY(m->deska->isVisible());
        QVERIFY(p.zpravy.isEmpty());
    }

    void cancelling_the_clients_attempt()
    {
        // "Zrušit" abandons the attempt: no game ever starts from it.
        Prostredi p;
        auto m = p.okno();
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        spust_klienta(*m, QStringLiteral("Jakub"), QStringLiteral("127.0.0.1"), server.serverPort());
        QVERIFY(m->Panel5->isVisible());
        stiskni(m->SpeedButton12);
        QVERIFY(m->Panel5->isHidden());
        QVERIFY(m->nova->isVisible());
        QVERIFY(!m->Timer2->isActive());
        QCOMPARE(m->ClientSocket1->state(), QAbstractSocket::UnconnectedState);
        dobehni();
        QVERIFY(m->deska->isHidden());
        QVERIFY(p.zpravy.isEmpty());
    }

    void accept_failure_while_waiting()
    {
        // A connection the server could not accept ends the wait; nothing listens on.
        Prostredi p;
        auto m = p.okno();
        spust_server(*m, QStringLiteral("Alena"));
        QVERIFY(m->Panel4->isVisible());
        Q_EMIT m->ServerSocket1->acceptError(QAbstractSocket::SocketResourceError);
        QCOMPARE(p.texty(), QStringList{QStringLiteral("Během připojování klienta došlo k chybě.")});
        QCOMPARE(p.zpravy[0].ikona, platforma::Ikona::chyba);
        QVERIFY(m->Panel4->isHidden());
        QVERIFY(m->nova->isVisible());
        QVERIFY(!m->Timer2->isActive());
        QVERIFY(!m->ServerSocket1->isListening());
    }

    void port_in_use()
    {
        Prostredi p;
        auto m = p.okno();
        QTcpServer obsazeny;
        QVERIFY(obsazeny.listen(QHostAddress::Any, 0));
        m->RadioButton2->setChecked(true);
        m->Edit1->setText(QStringLiteral("Alena"));
        m->Edit3->setText(QString::number(obsazeny.serverPort()));
        stiskni(m->SpeedButton1);
        QCOMPARE(p.zpravy.size(), 1);
        QCOMPARE(p.zpravy[0].ikona, platforma::Ikona::chyba);
        QVERIFY2(p.zpravy[0].text.startsWith(QStringLiteral("Port %1 nelze otevřít: ").arg(obsazeny.serverPort())),
                 qPrintable(p.zpravy[0].text));
        QVERIFY(p.zpravy[0].text.size() > QStringLiteral("Port 1 nelze otevřít: ").size() + 5);   // with a reason
        QVERIFY(m->nova->isVisible());
        QVERIFY(m->Panel4->isHidden());
        QVERIFY(!m->Timer2->isActive());

        // The screen stays usable: Start on a free port waits for the client.
        m->Edit3->setText(QString::number(volny_port()));
        stiskni(m->SpeedButton1);
        QCOMPARE(p.zpravy.size(), 1);
        QVERIFY(m->Panel4->isVisible());
        QVERIFY(m->ServerSocket1->isListening());
    }

    void client_failures_data()
    {
        QTest::addColumn<QString>("adresa");
        QTest::addColumn<bool>("volny_port");
        QTest::addColumn<QString>("duvod");   // the box's second line
        const QString nenalezen = QStringLiteral("Počítač se zadaným jménem nebyl nalezen.");
        const QString odmitnuto = QStringLiteral("Server spojení odmítl: na zadaném portu nikdo nečeká.");
        // "a..b" passes the address check but is no host name: the lookup fails at once,
        // without asking any name server.
        QTest::newRow("unknown host") << QStringLiteral("a..b") << false << nenalezen;
        QTest::newRow("connection refused") << QStringLiteral("127.0.0.1") << true << odmitnuto;
        QTest::newRow("refused by name") << QStringLiteral("LOCALHOST") << true << odmitnuto;
    }
    void client_failures()
    {
        QFETCH(QString, adresa);
        QFETCH(bool, volny_port);
        QFETCH(QString, duvod);
        Prostredi p;
        auto m = p.okno();
        spust_klienta(*m, QStringLiteral("Jakub"), adresa, volny_port ? ::volny_port() : 1111);
        QVERIFY(m->Panel5->isVisible());
        QTRY_COMPARE(p.texty(), QStringList{chyba_serveru + u'\n' + duvod});
        QCOMPARE(p.zpravy[0].ikona, platforma::Ikona::chyba);
        QVERIFY(m->Panel5->isHidden());
        QVERIFY(m->nova->isVisible());
        QVERIFY(!m->Timer2->isActive());
        QVERIFY(!pripojeno);
        dobehni();
        QCOMPARE(p.zpravy.size(), 1);
        QVERIFY(m->deska->isHidden());
    }

    void invalid_server_address()
    {
        Prostredi p;
        auto m = p.okno();
        m->RadioButton6->setChecked(true);
        m->Edit2->setText(QStringLiteral("Jakub"));
        m->Edit4->setText(QStringLiteral(" Her_na "));
        QVERIFY(QTest::qWaitForWindowActive(m.get()));
        typ_hry = lokalni;
        stiskni(m->SpeedButton1);
        QCOMPARE(p.zpravy.size(), 1);
        QVERIFY(p.zpravy[0].text.startsWith(QStringLiteral("Neplatná adresa serveru.")));
        QCOMPARE(p.zpravy[0].ikona, platforma::Ikona::informace);
        QCOMPARE(QApplication::focusWidget(), m->Edit4);
        QCOMPARE(m->Edit4->selectedText(), QStringLiteral(" Her_na "));
        QVERIFY(m->nova->isVisible());
        QVERIFY(m->Panel5->isHidden());
        QCOMPARE(typ_hry, lokalni);   // nothing else changed
        QCOMPARE(m->ClientSocket1->state(), QAbstractSocket::UnconnectedState);
    }

    void server_plays_with_a_peer()
    {
        Prostredi p;
        auto m = p.okno();
        Protistrana k;
        const quint16 port = spust_server(*m, QStringLiteral(" Alena "));
        QVERIFY(k.pripoj(port));
        // The name goes out as typed, blanks and all.
        QTRY_COMPARE(k.prijato, QByteArray("$ Alena "));
        k.prijato.clear();
        QVERIFY(pripojeno);
        QVERIFY(!konec);
        QCOMPARE(pocet_klientu, 1);
        QVERIFY(m->Panel4->isHidden());
        QVERIFY(!m->Timer2->isActive());
        QVERIFY(m->deska->isVisible());
        QVERIFY(m->Timer1->isActive());
        QCOMPARE(hrac, CERNY);
        QCOMPARE(pole[4][4], BILY);
        QCOMPARE(m->ListBox1->count(), 0);

        QVERIFY(dorucit(*m, k, "$Jakub"));
        QCOMPARE(jmena[1], QStringLiteral("Jakub"));
        QCOMPARE(m->Label19->text(), QStringLiteral("Jakub"));

        // A move of the peer while this side is on turn is dropped.
        QVERIFY(dorucit(*m, k, "43"));
        QVERIFY(historie.isEmpty());
        QCOMPARE(pole[4][3], PRAZDNO);

        // The local move D3 puts exactly the two digits on the wire.
        klikni(*m, 4, 3);
        QCOMPARE(historie, QStringLiteral("43"));
        QTRY_COMPARE(k.prijato, QByteArray("43"));
        QCOMPARE(hrac, BILY);

        // At the peer's turn: out of the board, illegal, and passes while it can move.
        const QImage pred = pole_obraz(*m);
        for (const char* text : {"90", "19", "10", "99", "11", "44", "36", "00", "05", "435", "4335", "x", "4x$"}) {
            QVERIFY2(dorucit(*m, k, text), text);
            QCOMPARE(historie, QStringLiteral("43"));
            QCOMPARE(hrac, BILY);
            QCOMPARE(m->ListBox1->count(), 1);
        }
        QCOMPARE(pole_obraz(*m), pred);
        QVERIFY(p.zpravy.isEmpty());

        // A legal move is played as the peer's and sent nowhere.
        QVERIFY(dorucit(*m, k, "35"));
        QCOMPARE(historie, QStringLiteral("4335"));
        QCOMPARE(pole[3][5], BILY);
        QCOMPARE(pole[4][5], BILY);
        QCOMPARE(hrac, CERNY);
        QCOMPARE(m->ListBox1->item(1)->text(), QStringLiteral("Jakub táhne na C5"));
        QCOMPARE(m->Label23->text(), QStringLiteral("Na tahu je  Alena "));
        QCOMPARE(p.zvuky, (QStringList{QStringLiteral("start"), QStringLiteral("start")}));
        // Out of turn again.
        QVERIFY(dorucit(*m, k, "33"));
        QCOMPARE(historie, QStringLiteral("4335"));
        // Still nothing sent back: the next local move is the only thing on the wire.
        klikni(*m, 3, 6);
        QCOMPARE(historie, QStringLiteral("433536"));
        QTRY_COMPARE(k.prijato, QByteArray("4336"));
        QVERIFY(p.zpravy.isEmpty());
    }

    void names_both_ways_data()
    {
        QTest::addColumn<bool>("server");
        QTest::addColumn<QString>("vlastni");
        QTest::addColumn<QByteArray>("zprava");
        QTest::addColumn<QString>("soupere");
        // clang-format off
        QTest::newRow("server: a name") << true << "Alena" << QByteArray("$Jakub") << "Jakub";
        QTest::newRow("server: namesake") << true << "Eva" << QByteArray("$Eva") << "Eva1";
        QTest::newRow("server: case differs") << true << "Eva" << QByteArray("$eva") << "eva";
        QTest::newRow("server: blanks differ") << true << " Eva" << QByteArray("$Eva") << "Eva";
        QTest::newRow("server: empty name") << true << "Eva" << QByteArray("$") << "";
        QTest::newRow("server: Windows-1250") << true << "Eva" << QByteArray("$Bohou\x9A") << "Bohouš";
        QTest::newRow("server: name and move merged") << true << "Eva" << QByteArray("$Eva43") << "Eva43";
        QTest::newRow("client: namesake") << false << "Eva" << QByteArray("$Eva") << "Eva1";
        QTest::newRow("client: Windows-1250") << false << "Eva" << QByteArray("$\x8A\xE1rka") << "Šárka";
        // clang-format on
    }
    void names_both_ways()
    {
        QFETCH(bool, server);
        QFETCH(QString, vlastni);
        QFETCH(QByteArray, zprava);
        QFETCH(QString, soupere);
        Prostredi p;
        auto m = p.okno();
        Protistrana k;
        QTcpServer test_server;
        QVERIFY(server ? server_s_klientem(*m, k, vlastni) : klient_se_serverem(*m, test_server, k, vlastni));
        const Bunka jeho = server ? BILY : CERNY;
        QVERIFY(dorucit(*m, k, zprava));
        QCOMPARE(jmena[jeho], soupere);
        QCOMPARE(jmena[1 - jeho], vlastni);   // never its own
        QCOMPARE((server ? m->Label19 : m->Label18)->text(), soupere);
        // A later name message replaces the name and redraws the panel.
        QVERIFY(dorucit(*m, k, "$Petr"));
        QCOMPARE(jmena[jeho], QStringLiteral("Petr"));
        QCOMPARE((server ? m->Label19 : m->Label18)->text(), QStringLiteral("Petr"));
        if (!server)
            QCOMPARE(m->Label23->text(), QStringLiteral("Na tahu je Petr"));
        QVERIFY(k.prijato.isEmpty());
        QVERIFY(p.zpravy.isEmpty());
    }

    void client_plays_with_a_peer()
    {
        Prostredi p;
        auto m = p.okno();
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        spust_klienta(*m, QStringLiteral("Bohouš"), QStringLiteral(" 127.0.0.1 "), server.serverPort());
        QVERIFY(m->Panel5->isVisible());
        QTRY_VERIFY(server.hasPendingConnections());
        Protistrana k;
        k.prevezmi(server.nextPendingConnection());
        // The name travels in Windows-1250.
        QTRY_COMPARE(k.prijato, QByteArray("$Bohou\x9A"));
        k.prijato.clear();
        QVERIFY(pripojeno);
        QCOMPARE(typ_hry, sit_klient);
        QVERIFY(m->Panel5->isHidden());
        QVERIFY(m->deska->isVisible());
        QCOMPARE(hrac, CERNY);

        QVERIFY(dorucit(*m, k, "$Eva"));
        QCOMPARE(m->Label18->text(), QStringLiteral("Eva"));
        // This side may not move for black.
        klikni(*m, 4, 3);
        QVERIFY(historie.isEmpty());

        // A move split by the network is joined.
        QVERIFY(dorucit(*m, k, "4"));
        QVERIFY(historie.isEmpty());
        QVERIFY(dorucit(*m, k, "3"));
        QCOMPARE(historie, QStringLiteral("43"));
        QCOMPARE(pole[4][3], CERNY);
        QCOMPARE(m->ListBox1->item(0)->text(), QStringLiteral("Eva táhne na D3"));
        QCOMPARE(hrac, BILY);

        klikni(*m, 3, 5);
        QCOMPARE(historie, QStringLiteral("4335"));
        QTRY_COMPARE(k.prijato, QByteArray("35"));
        QVERIFY(p.zpravy.isEmpty());
    }

    void passes_data()
    {
        QTest::addColumn<QByteArray>("pas");
        QTest::newRow("00") << QByteArray("00");
        QTest::newRow("a first digit 0 is a pass") << QByteArray("05");
    }
    void passes()
    {
        QFETCH(QByteArray, pas);
        // The program is black: after its C1 white has no move, and the peer passes.
        Prostredi p;
        auto m = p.okno();
        Protistrana k;
        QVERIFY(server_s_klientem(*m, k));
        QVERIFY(dorucit(*m, k, "$Jakub"));
        rozestav(*m, dvojice);
        klikni(*m, 3, 1);
        QTRY_COMPARE(k.prijato, QByteArray("31"));
        QCOMPARE(moznych_tahu(BILY), 0);
        QVERIFY(dorucit(*m, k, pas));
        QCOMPARE(historie, QStringLiteral("3100"));
        QCOMPARE(m->ListBox1->item(1)->text(), QStringLiteral("Jakub se vzdává tahu"));
        QCOMPARE(hrac, CERNY);
        // Black's own move goes out; the pass was not sent back.
        klikni(*m, 3, 8);
        QTRY_COMPARE(k.prijato, QByteArray("3138"));
        QVERIFY(p.zpravy.isEmpty());
    }

    void local_pass_goes_out()
    {
        // The program is white and passes by its button: "00" goes out once.
        Prostredi p2;
        auto c = p2.okno();
        QTcpServer server;
        Protistrana s;
        QVERIFY(klient_se_serverem(*c, server, s));
        rozestav(*c, dvojice);
        QVERIFY(dorucit(*c, s, "31"));
        QCOMPARE(hrac, BILY);
        stiskni(c->SpeedButton9);
        QCOMPARE(historie, QStringLiteral("3100"));
        QCOMPARE(c->ListBox1->item(1)->text(), QStringLiteral("Jakub se vzdává tahu"));
        QCOMPARE(hrac, CERNY);
        QTRY_COMPARE(s.prijato, QByteArray("00"));
        // The peer's next move is taken; nothing more went out.
        QVERIFY(dorucit(*c, s, "38"));
        QCOMPARE(historie, QStringLiteral("310038"));
        QCOMPARE(s.prijato, QByteArray("00"));
        QVERIFY(p2.zpravy.isEmpty());
    }

    void garbage_from_the_peer()
    {
        Prostredi p;
        auto m = p.okno();
        Protistrana k;
        QVERIFY(zahrano_d3(*m, k));
        const QImage pred = pole_obraz(*m);

        // A flood of bytes and an overlong name change nothing but the name, cut to 16. Each
        // is read to its end before the next name goes out, so that the two never merge.
        // Digits, so that no read can be two characters that are not a move.
        k.posli(QByteArray(1 << 20, '4'));
        QVERIFY(dockej([&] { return vse_precteno(*m, k); }));
        QVERIFY(dorucit(*m, k, "$Kuba"));
        QCOMPARE(jmena[1], QStringLiteral("Kuba"));
        k.posli("$" + QByteArray(100000, '4'));
        QTRY_COMPARE(jmena[1], QString(16, u'4'));
        QVERIFY(dockej([&] { return vse_precteno(*m, k); }));
        QVERIFY(dorucit(*m, k, "$Kuba"));
        QCOMPARE(jmena[1], QStringLiteral("Kuba"));
        QVERIFY(p.zpravy.isEmpty());
        QCOMPARE(historie, QStringLiteral("43"));
        QCOMPARE(pole_obraz(*m), pred);
        QVERIFY(pripojeno);

        // Two characters at the peer's turn that are not digits: the error box, nothing else.
        QVERIFY(dorucit(*m, k, "4x"));
        QTRY_COMPARE(p.zpravy.size(), 1);   // shown once the read handler has returned
        QCOMPARE(p.zpravy[0].ikona, platforma::Ikona::chyba);
        QVERIFY2(p.zpravy[0].text.contains(QStringLiteral("4x")), qPrintable(p.zpravy[0].text));
        QCOMPARE(historie, QStringLiteral("43"));
        QCOMPARE(hrac, BILY);
        QCOMPARE(pole_obraz(*m), pred);

        // The game goes on.
        QVERIFY(dorucit(*m, k, "35"));
        QCOMPARE(historie, QStringLiteral("4335"));
        QVERIFY(pripojeno);
    }

    void a_second_bad_move_ends_the_connection_data()
    {
        QTest::addColumn<bool>("server");
        QTest::newRow("server") << true;
        QTest::newRow("client") << false;
    }
    void a_second_bad_move_ends_the_connection()
    {
        // One bad move is told; a peer that sends another after its box was closed is not
        // playing, and the game ends with the box of a broken connection.
        QFETCH(bool, server);
        Prostredi p;
        auto m = p.okno();
        Protistrana k;
        QTcpServer test_server;
        if (server)
            QVERIFY(zahrano_d3(*m, k));
        else
            QVERIFY(klient_se_serverem(*m, test_server, k));
        QVERIFY(dorucit(*m, k, "ab"));
        QTRY_COMPARE(p.zpravy.size(), 1);
        QVERIFY(pripojeno);
        QVERIFY(dorucit(*m, k, "cd"));
        QTRY_COMPARE(p.zpravy.size(), 2);
        QCOMPARE(p.zpravy[1].text, preruseno);
        QCOMPARE(p.zpravy[1].ikona, platforma::Ikona::chyba);
        QVERIFY(konec);
        QVERIFY(!pripojeno);
        QVERIFY(!m->Timer1->isActive());
        QTRY_VERIFY(k.odpojena());
        QCOMPARE(historie, QString(server ? QStringLiteral("43") : QString()));
        dobehni();
        QCOMPARE(p.zpravy.size(), 2);
    }

    void a_flood_of_bad_moves_leaves_the_way_out_open()
    {
        // The peer sends "ab" every 100 ms for ten seconds while the player, away from the
        // keyboard, leaves the first box open. Within a second the connection ends, the open
        // box goes, and the one box left is that of the broken connection; once it is closed,
        // nothing more comes and the game menu opens.
        Prostredi p;
        auto m = p.okno();
        Protistrana k;
        QVERIFY(zahrano_d3(*m, k));
        platforma::nastav_zachytavac({});
        QElapsedTimer od_zacatku;
        QStringList videne;
        qint64 preruseni_za = -1;
        QTimer hlidac;
        hlidac.setInterval(10);
        QObject::connect(&hlidac, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (videne.isEmpty() || videne.last() != box->text())
                videne << box->text();
            if (box->text() == preruseno) {
                preruseni_za = od_zacatku.elapsed();
                box->done(QMessageBox::Ok);
            } else if (od_zacatku.elapsed() > 11000) {
                box->done(QMessageBox::Ok);   // the player is back, the flood is over
            }
        });
        QTimer zaplava;
        zaplava.setInterval(100);
        QObject::connect(&zaplava, &QTimer::timeout, [&] {
            if (od_zacatku.elapsed() < 10000 && !k.odpojena())
                k.posli("ab");
        });
        hlidac.start();
        zaplava.start();
        od_zacatku.start();
        k.posli("ab");
        QVERIFY(QTest::qWaitFor([&] { return preruseni_za >= 0 && !QApplication::activeModalWidget(); }, 12000));
        QVERIFY2(preruseni_za < 1000, qPrintable(QString::number(preruseni_za)));
        QTRY_VERIFY(k.odpojena());
        QTest::qWait(300);   // more of the flood would have come by now
        zaplava.stop();
        hlidac.stop();
        QCOMPARE(videne.size(), 2);
        QVERIFY2(videne[0].contains(QStringLiteral("„ab“")), qPrintable(videne[0]));
        QCOMPARE(videne[1], preruseno);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(konec);
        QVERIFY(!pripojeno);
        // The turn line says what is true, as after any broken connection.
        QCOMPARE(m->Label23->text(), QStringLiteral("Spojení přerušeno"));
        QTest::mouseClick(m->SpeedButton10, Qt::LeftButton);
        QVERIFY(m->menu->isVisible());
        QCOMPARE(historie, QStringLiteral("43"));
    }

    void no_new_game_under_the_broken_connections_box()
    {
        // While the box says that the game cannot go on, a client that connects is turned
        // away; once it is closed, the next one gets a fresh game.
        Prostredi p;
        auto m = p.okno();
        Protistrana k;
        QVERIFY(zahrano_d3(*m, k));
        Protistrana behem;
        bool odmitnut = false;
        QString historie_pri_boxu;
        platforma::nastav_zachytavac([&](const QString& text, platforma::Ikona ikona) {
            p.zpravy.append({text, ikona});
            if (text == preruseno) {
                // Waited for in a loop of its own, as a box waits: QTest's waits would delete
                // the ended connection while its own signal shows this box.
                behem.vlastni = std::make_unique<QTcpSocket>();
                behem.prevezmi(behem.vlastni.get());
                QObject::connect(behem.socket, &QTcpSocket::connected, behem.socket, [&] { behem.spojena = true; });
                behem.vlastni->connectToHost(QHostAddress::LocalHost, m->ServerSocket1->serverPort());
                QEventLoop smycka;
                QTimer tik;
                QObject::connect(&tik, &QTimer::timeout, &smycka, [&] {
                    if (behem.spojena && behem.odpojena())
                        smycka.quit();
                });
                tik.start(5);
                QTimer::singleShot(5000, &smycka, &QEventLoop::quit);
                smycka.exec();
                odmitnut = behem.spojena && behem.odpojena();
                historie_pri_boxu = historie;
            }
            return true;
        });
        k.socket->disconnectFromHost();
        QTRY_COMPARE(p.texty(), QStringList{preruseno});
        QVERIFY(odmitnut);
        QVERIFY(behem.prijato.isEmpty());
        QCOMPARE(historie_pri_boxu, QStringLiteral("43"));
        QVERIFY(konec);
        QVERIFY(!pripojeno);
        QVERIFY(m->ServerSocket1->isListening());

        Protistrana potom;
        QVERIFY(potom.pripoj(m->ServerSocket1->serverPort()));
        QTRY_COMPARE(potom.prijato, QByteArray("$Alena"));
        QVERIFY(pripojeno);
        QVERIFY(historie.isEmpty());
        QCOMPARE(p.zpravy.size(), 1);
    }

    void names_beyond_the_queues_room()
    {
        // While the error box is open the peer renames itself far more often than the queue
        // has room for, then moves: the last name and the move are what count, and no name
        // is made of several.
        Prostredi p;
        auto m = p.okno();
        Protistrana k;
        QVERIFY(zahrano_d3(*m, k));
        bool precteno = true;
        platforma::nastav_zachytavac([&](const QString& text, platforma::Ikona ikona) {
            p.zpravy.append({text, ikona});
            if (p.zpravy.size() == 1) {
                QByteArrayList zpravy;
                for (int i = 0; i < 3 * Fronta::nejvic; ++i)
                    zpravy << "$n" + QByteArray::number(i);
                zpravy << "35";
                for (const QByteArray& zprava : zpravy) {
                    k.posli(zprava);
                    precteno = precteno && dockej([&] { return m->spojeni && vse_precteno(*m, k); });
                }
            }
            return true;
        });
        k.posli("ab");
        QTRY_COMPARE(historie, QStringLiteral("4335"));
        QVERIFY(precteno);
        QCOMPARE(jmena[1], QStringLiteral("n%1").arg(3 * Fronta::nejvic - 1));
        QCOMPARE(m->Label19->text(), jmena[1]);
        dobehni();
        QCOMPARE(p.zpravy.size(), 1);
        QVERIFY(pripojeno);
    }

    void a_queue_full_of_what_matters_ends_the_connection()
    {
        // Names and moves by turns, more than the queue holds, while the box is open: no
        // peer that plays sends that; the game ends as a broken connection, nothing merged.
        Prostredi p;
        auto m = p.okno();
        Protistrana k;
        QVERIFY(zahrano_d3(*m, k));
        platforma::nastav_zachytavac([&](const QString& text, platforma::Ikona ikona) {
            p.zpravy.append({text, ikona});
            if (p.zpravy.size() == 1)
                for (int i = 0; i < Fronta::nejvic && m->spojeni; ++i)
                    for (const QByteArray& zprava : {QByteArray("$x") + QByteArray::number(i), QByteArray("35")}) {
                        k.posli(zprava);
                        dockej([&] { return !m->spojeni || vse_precteno(*m, k); });
                    }
            return true;
        });
        k.posli("ab");
        QTRY_COMPARE(p.zpravy.size(), 2);
        QCOMPARE(p.zpravy[1].text, preruseno);
        QVERIFY(!pripojeno);
        QVERIFY(konec);
        QVERIFY(!jmena[1].contains(u'$'));
        QTRY_VERIFY(k.odpojena());
    }

    void the_servers_first_move_waits_for_the_clients_name()
    {
        // The server's player moves before the client's name has come: the move goes out only
        // after that name, never right behind the server's own name, where the client could
        // read the two as one name.
        Prostredi p;
        auto m = p.okno();
        Protistrana k;
        const quint16 port = spust_server(*m, QStringLiteral("Alena"));
        QVERIFY(k.pripoj(port));
        QTRY_COMPARE(k.prijato, QByteArray("$Alena"));
        klikni(*m, 4, 3);
        QCOMPARE(historie, QStringLiteral("43"));
        QCOMPARE(pole[4][3], CERNY);
        QCOMPARE(hrac, BILY);
        dobehni();
        int neodeslano = -1;
        ioctl(int(m->spojeni->socketDescriptor()), SIOCOUTQ, &neodeslano);
        QCOMPARE(neodeslano, 0);
        QCOMPARE(m->spojeni->bytesToWrite(), 0);
        QTest::qWait(100);
        QCOMPARE(k.prijato, QByteArray("$Alena"));
        QVERIFY(dorucit(*m, k, "$Jakub"));
        QTRY_COMPARE(k.prijato, QByteArray("$Alena43"));
        // From then on the moves go out as they are made.
        QVERIFY(dorucit(*m, k, "35"));
        klikni(*m, 3, 6);
        QTRY_COMPARE(k.prijato, QByteArray("$Alena4336"));
        QVERIFY(p.zpravy.isEmpty());
    }

    void a_lone_digit_before_a_move()
    {
        // A stray digit is dropped when a whole move follows; a move split in two is joined.
        Prostredi p;
        auto m = p.okno();
        Protistrana k;
        QVERIFY(zahrano_d3(*m, k));
        QVERIFY(dorucit(*m, k, "0"));
        QVERIFY(dorucit(*m, k, "35"));
        QCOMPARE(historie, QStringLiteral("4335"));
        QCOMPARE(hrac, CERNY);
        klikni(*m, 3, 6);
        QCOMPARE(historie, QStringLiteral("433536"));
        const std::optional<QPoint> legalni = prvni_tah(BILY);
        QVERIFY(legalni);
        const QPoint tah = *legalni;
        QVERIFY(dorucit(*m, k, QByteArray::number(tah.x())));
        QCOMPARE(historie, QStringLiteral("433536"));
        QVERIFY(dorucit(*m, k, QByteArray::number(tah.y())));
        QCOMPARE(historie, QStringLiteral("433536%1%2").arg(tah.x()).arg(tah.y()));
        QVERIFY(p.zpravy.isEmpty());
    }

    void reads_while_the_error_box_is_open()
    {
        // While the error box of a bad move is open the peer sends its name and then its move,
        // each read whole before the next goes out. Once the box is closed both are handled,
        // each as the message it was, in order.
        Prostredi p;
        auto m = p.okno();
        Protistrana k;
        QVERIFY(zahrano_d3(*m, k));
        QVERIFY(dorucit(*m, k, "$Jakub"));
        int hloubka = 0, nejhloub = 0;
        bool precteno = true;
        QStringList jmena_pri_boxu;
        platforma::nastav_zachytavac([&](const QString& text, platforma::Ikona ikona) {
            nejhloub = std::max(nejhloub, ++hloubka);
            p.zpravy.append({text, ikona});
            if (p.zpravy.size() == 1) {
                for (const QByteArray& zprava : {QByteArray("$Karel"), QByteArray("35")}) {
                    k.posli(zprava);
                    // Waited for whatever came before: the next message goes out only after.
                    precteno = dockej([&] { return vse_precteno(*m, k); }) && precteno;
                }
                jmena_pri_boxu << jmena[1] << historie;
            }
            --hloubka;
            return true;
        });
        k.posli("ab");
        QTRY_COMPARE(p.zpravy.size(), 1);
        QTRY_COMPARE(historie, QStringLiteral("4335"));
        QVERIFY(precteno);
        // Nothing was handled while the box was open.
        QCOMPARE(jmena_pri_boxu, (QStringList{QStringLiteral("Jakub"), QStringLiteral("43")}));
        QCOMPARE(jmena[1], QStringLiteral("Karel"));
        QCOMPARE(pole[3][5], BILY);
        QCOMPARE(hrac, CERNY);
        QCOMPARE(nejhloub, 1);
        QVERIFY2(p.zpravy[0].text.contains(QStringLiteral("„ab“")), qPrintable(p.zpravy[0].text));
        dobehni();
        QCOMPARE(p.zpravy.size(), 1);
    }

    void a_flood_while_the_error_box_is_open()
    {
        // More reads than are kept while the box is open: the oldest junk goes first (the bad
        // move "cd" among it), the name and the move at the end are not lost.
        Prostredi p;
        auto m = p.okno();
        Protistrana k;
        QVERIFY(zahrano_d3(*m, k));
        int hloubka = 0, nejhloub = 0;
        bool precteno = true;
        platforma::nastav_zachytavac([&](const QString& text, platforma::Ikona ikona) {
            nejhloub = std::max(nejhloub, ++hloubka);
            p.zpravy.append({text, ikona});
            if (p.zpravy.size() == 1) {
                QByteArrayList zpravy{"cd", "$Bohus"};
                for (int i = 0; i < 3 * Fronta::nejvic; ++i)
                    zpravy << QByteArray(1000, 'z');
                zpravy << "35";
                for (const QByteArray& zprava : zpravy) {
                    k.posli(zprava);
                    precteno = precteno && dockej([&] { return vse_precteno(*m, k); });
                }
            }
            --hloubka;
            return true;
        });
        k.posli("ab");
        QTRY_COMPARE(historie, QStringLiteral("4335"));
        QVERIFY(precteno);
        QCOMPARE(jmena[1], QStringLiteral("Bohus"));
        dobehni();
        QCOMPARE(p.zpravy.size(), 1);
        QCOMPARE(nejhloub, 1);
    }

    void a_lone_digit_waits_only_through_the_peers_turn()
    {
        // A digit that comes at this side's turn is not kept for the peer's next move.
        Prostredi p;
        auto m = p.okno();
        Protistrana k;
        QVERIFY(server_s_klientem(*m, k));
        QVERIFY(dorucit(*m, k, "$Vilem"));
        QVERIFY(dorucit(*m, k, "3"));
        klikni(*m, 4, 3);
        QTRY_COMPARE(k.prijato, QByteArray("43"));
        // White's E3, split by the network.
        QVERIFY(dorucit(*m, k, "5"));
        QCOMPARE(historie, QStringLiteral("43"));
        QVERIFY(dorucit(*m, k, "3"));
        QCOMPARE(historie, QStringLiteral("4353"));
        QCOMPARE(pole[5][3], BILY);
        QCOMPARE(pole[3][5], PRAZDNO);
        QCOMPARE(jmena[1], QStringLiteral("Vilem"));
        QVERIFY(p.zpravy.isEmpty());
    }

    void both_sides_watch_the_connection_data()
    {
        QTest::addColumn<bool>("server");
        QTest::newRow("server") << true;
        QTest::newRow("client") << false;
    }
    void both_sides_watch_the_connection()
    {
        // The time-outs that notice a vanished peer are set on the game's connection.
        QFETCH(bool, server);
        Prostredi p;
        auto m = p.okno();
        Protistrana k;
        QTcpServer test_server;
        QVERIFY(server ? server_s_klientem(*m, k) : klient_se_serverem(*m, test_server, k));
        const int fd = int(spojeni_programu(*m)->socketDescriptor());
        const std::pair<int, int> volby[] = {{SOL_SOCKET, SO_KEEPALIVE}, {IPPROTO_TCP, TCP_KEEPIDLE},
                                             {IPPROTO_TCP, TCP_KEEPINTVL}, {IPPROTO_TCP, TCP_KEEPCNT},
                                             {IPPROTO_TCP, TCP_USER_TIMEOUT}};
        QList<int> hodnoty;
        for (const auto& [uroven, volba] : volby) {
            int hodnota = -1;
            socklen_t delka = sizeof hodnota;
            QCOMPARE(getsockopt(fd, uroven, volba, &hodnota, &delka), 0);
            hodnoty << hodnota;
        }
        QCOMPARE(hodnoty, (QList<int>{1, 10, 5, 4, 30000}));
    }

    void peer_leaves_while_the_error_box_is_open()
    {
        // The peer sends a bad move and leaves while its error box, a real one with its own
        // loop, is open: the connection ends and is released inside that loop, and closing
        // the box must not return into the released socket. Repeated, as the release may
        // come at any moment of the box's loop.
        for (int kolo = 0; kolo < 10; ++kolo) {
            Prostredi p;
            auto m = p.okno();
            Protistrana k;
            QVERIFY(zahrano_d3(*m, k));
            const QPointer<QTcpSocket> program = m->spojeni.data();
            platforma::nastav_zachytavac({});

            // The peer leaves once the error box shows. The user closes only the box of the
            // broken connection: the error box of the dead connection must be gone by then,
            // so that one OK is all it takes.
            QStringList videne, zavrene;
            bool odchazi = false;
            QElapsedTimer cas;
            cas.start();
            QTimer hlidac;
            hlidac.setInterval(10);
            QObject::connect(&hlidac, &QTimer::timeout, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box)
                    return;
                if (videne.isEmpty() || videne.last() != box->text())
                    videne << box->text();
                if (!odchazi) {
                    odchazi = true;
                    k.socket->disconnectFromHost();
                } else if (box->text() == preruseno || cas.elapsed() > 5000) {
                    // Past five seconds any box is closed, so that the test ends either way.
                    zavrene << box->text();
                    box->done(QMessageBox::Ok);
                }
            });
            hlidac.start();
            k.posli("ab");
            QVERIFY(QTest::qWaitFor([&] { return zavrene.size() == 1 && !QApplication::activeModalWidget(); }, 10000));
            hlidac.stop();
            dobehni();
            QCOMPARE(zavrene, QStringList{preruseno});
            QCOMPARE(videne.size(), 2);
            QVERIFY2(videne[0].contains(QStringLiteral("„ab“")), qPrintable(videne[0]));
            QVERIFY(!QApplication::activeModalWidget());
            QVERIFY(konec);
            QVERIFY(!pripojeno);
            QVERIFY(m->spojeni.isNull());
            QCOMPARE(historie, QStringLiteral("43"));
        }
    }

    void peer_closes_mid_game_data()
    {
        QTest::addColumn<bool>("server");
        QTest::addColumn<int>("konec_spojeni");
        QTest::newRow("server, the peer closes") << true << int(zavrena);
        QTest::newRow("client, the peer closes") << false << int(zavrena);
        QTest::newRow("server, the peer resets") << true << int(prerusena);
        QTest::newRow("client, the peer resets") << false << int(prerusena);
        // Qt reports a reset like a close; other failures come through the error handler.
        QTest::newRow("server, the connection fails") << true << int(selhala);
        QTest::newRow("client, the connection fails") << false << int(selhala);
    }
    void peer_closes_mid_game()
    {
        QFETCH(bool, server);
        QFETCH(int, konec_spojeni);
        Prostredi p;
        auto m = p.okno();
        Protistrana k;
        QTcpServer test_server;
        QVERIFY(server ? server_s_klientem(*m, k) : klient_se_serverem(*m, test_server, k));
        QVERIFY(dorucit(*m, k, "$Eva"));
        if (server)
            klikni(*m, 4, 3);
        else
            QVERIFY(dorucit(*m, k, "43"));
        QCOMPARE(historie, QStringLiteral("43"));
        const QImage pred = pole_obraz(*m);

        if (konec_spojeni == prerusena) {
            // Closing with a zero linger resets the connection.
            const linger hned{1, 0};
            QCOMPARE(setsockopt(int(k.socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hned, sizeof hned), 0);
            k.socket->abort();
        } else if (konec_spojeni == selhala) {
            Q_EMIT spojeni_programu(*m)->errorOccurred(QAbstractSocket::NetworkError);
            QTRY_VERIFY(k.odpojena());   // the failed connection is closed
        } else {
            k.socket->disconnectFromHost();
        }
        QTRY_COMPARE(p.texty(), QStringList{preruseno});
        QCOMPARE(p.zpravy[0].ikona, platforma::Ikona::chyba);
        dobehni();
        QCOMPARE(p.zpravy.size(), 1);
        QVERIFY(konec);
        QVERIFY(!pripojeno);
        QVERIFY(!m->Timer1->isActive());
        QVERIFY(m->deska->isVisible());
        // The turn line no longer names a player on turn.
        QCOMPARE(m->Label23->text(), QStringLiteral("Spojení přerušeno"));
        QCOMPARE(pole_obraz(*m), pred);
        QCOMPARE(historie, QStringLiteral("43"));
        klikni(*m, 3, 5);   // no more moves
        QCOMPARE(historie, QStringLiteral("43"));
        if (!server)
            return;

        // The server listens on: a new client starts a fresh game on a clean board, black to move.
        QCOMPARE(hrac, BILY);
        QCOMPARE(pocet_klientu, 0);
        QVERIFY(m->spojeni.isNull());
        QVERIFY(m->ServerSocket1->isListening());
        Protistrana novy;
        QVERIFY(novy.pripoj(m->ServerSocket1->serverPort()));
        QTRY_COMPARE(novy.prijato, QByteArray("$Alena"));
        QVERIFY(dorucit(*m, novy, "$Karel"));
        QVERIFY(pripojeno);
        QVERIFY(!konec);
        QCOMPARE(pocet_klientu, 1);
        QVERIFY(historie.isEmpty());
        QCOMPARE(m->ListBox1->count(), 0);
        QCOMPARE(m->Label20->text(), QStringLiteral("00:00"));
        QCOMPARE(m->Label21->text(), QStringLiteral("00:00"));
        QCOMPARE(casy[0] + casy[1], 0);
        QCOMPARE(pole[4][3], PRAZDNO);
        QCOMPARE(hrac, CERNY);
        QCOMPARE(m->Label23->text(), QStringLiteral("Na tahu je Alena"));
        QVERIFY(m->Timer1->isActive());
        klikni(*m, 4, 3);
        QTRY_COMPARE(novy.prijato, QByteArray("$Alena43"));
        QCOMPARE(p.zpravy.size(), 1);
    }

    void end_of_a_finished_game_data()
    {
        QTest::addColumn<bool>("server");
        QTest::addColumn<bool>("odchazi_soupere");   // else this side leaves with "Konec"
        QTest::newRow("server, the peer leaves") << true << true;
        QTest::newRow("server leaves") << true << false;
        QTest::newRow("client, the peer leaves") << false << true;
        QTest::newRow("client leaves") << false << false;
    }
    void end_of_a_finished_game()
    {
        QFETCH(bool, server);
        QFETCH(bool, odchazi_soupere);
        Prostredi p;
        auto m = p.okno();
        Protistrana k;
        QTcpServer test_server;
        QVERIFY(server ? server_s_klientem(*m, k) : klient_se_serverem(*m, test_server, k));
        // This side's last move ends the game on both boards.
        rozestav(*m, server ? posledni_cerny : posledni_bily);
        if (!server)
            hrac = BILY;
        klikni(*m, 3, 1);
        QVERIFY(konec);
        QVERIFY(m->vysledky->isVisible());
        QTRY_COMPARE(k.prijato, QByteArray("31"));

        if (odchazi_soupere) {
            k.socket->disconnectFromHost();
            QTRY_VERIFY(!pripojeno);
            dobehni();
            QVERIFY(m->vysledky->isVisible());
        }
        stiskni(m->SpeedButton15);
        QVERIFY(m->nova->isVisible());
        QVERIFY(m->deska->isHidden());
        QTRY_VERIFY(k.odpojena());
        QVERIFY(!pripojeno);
        QVERIFY(!m->ServerSocket1->isListening());
        QCOMPARE(m->ClientSocket1->state(), QAbstractSocket::UnconnectedState);
        dobehni();
        QVERIFY(p.zpravy.isEmpty());
    }

    void fresh_client_replaces_an_old_result()
    {
        Prostredi p;
        auto m = p.okno();
        Protistrana k;
        QVERIFY(server_s_klientem(*m, k));
        rozestav(*m, posledni_cerny);
        klikni(*m, 3, 1);
        QVERIFY(m->vysledky->isVisible());
        QVERIFY(!m->deska->isEnabled());
        k.socket->disconnectFromHost();
        QTRY_VERIFY(!pripojeno);
        Protistrana novy;
        QVERIFY(novy.pripoj(m->ServerSocket1->serverPort()));
        QTRY_VERIFY(pripojeno);
        QVERIFY(dorucit(*m, novy, "$Karel"));
        QVERIFY(m->vysledky->isHidden());
        QVERIFY(m->deska->isEnabled());
        klikni(*m, 4, 3);
        QTRY_COMPARE(novy.prijato, QByteArray("$Alena43"));
        QVERIFY(p.zpravy.isEmpty());
    }

    void leaving_a_running_game_data()
    {
        QTest::addColumn<bool>("server");
        QTest::addColumn<QStringList>("zpravy");   // what this side is told
        QTest::newRow("server leaves") << true << QStringList();
        QTest::newRow("client leaves") << false << QStringList{preruseno};
    }
    void leaving_a_running_game()
    {
        QFETCH(bool, server);
        QFETCH(QStringList, zpravy);
        Prostredi p;
        auto m = p.okno();
        Protistrana k;
        QTcpServer test_server;
        QVERIFY(server ? server_s_klientem(*m, k) : klient_se_serverem(*m, test_server, k));
        // "Konec hry" from the game menu, answered Yes.
        stiskni(m->SpeedButton10);
        stiskni(m->SpeedButton6);
        zpravy.prepend(QStringLiteral("Opravdu si přejete ukončit hru?"));
        QCOMPARE(p.texty(), zpravy);   // told inside the close, if at all
        QVERIFY(m->nova->isVisible());
        QVERIFY(!pripojeno);
        QCOMPARE(pocet_klientu, 0);
        QVERIFY(!m->ServerSocket1->isListening());
        QTRY_VERIFY(k.odpojena());
        dobehni();
        QCOMPARE(p.texty(), zpravy);
        QCOMPARE(konec, !server);
    }

    void second_client_refused()
    {
        Prostredi p;
        auto m = p.okno();
        Protistrana k;
        QVERIFY(server_s_klientem(*m, k));
        QVERIFY(dorucit(*m, k, "$Jakub"));
        klikni(*m, 4, 3);
        QTRY_COMPARE(k.prijato, QByteArray("43"));
        QTcpSocket* prvni = m->spojeni;

        Protistrana druhy;
        QVERIFY(druhy.pripoj(m->ServerSocket1->serverPort()));
        QTRY_VERIFY(druhy.odpojena());
        QVERIFY(druhy.prijato.isEmpty());
        dobehni();
        QVERIFY(p.zpravy.isEmpty());
        QCOMPARE(pocet_klientu, 1);
        QCOMPARE(m->spojeni.data(), prvni);
        QVERIFY(pripojeno);
        QVERIFY(!konec);
        QCOMPARE(historie, QStringLiteral("43"));
        QCOMPARE(jmena[1], QStringLiteral("Jakub"));

        // The game goes on with the first client only.
        QVERIFY(dorucit(*m, k, "35"));
        QCOMPARE(historie, QStringLiteral("4335"));
        klikni(*m, 3, 6);
        QTRY_COMPARE(k.prijato, QByteArray("4336"));
        QVERIFY(m->ServerSocket1->isListening());
    }

    // The client has no take-back either: Backspace and Ctrl+Z change nothing, after its
    // own move and on its turn, and the peer reads nothing but the next move.
    void the_client_takes_nothing_back()
    {
        Prostredi p;
        auto m = otevri(p);
        QTcpServer server;
        Protistrana k;
        QVERIFY(klient_se_serverem(*m, server, k));
        QVERIFY(dorucit(*m, k, "$Eva"));
        QVERIFY(dorucit(*m, k, "43"));
        klikni(*m, 3, 5);
        QTRY_COMPARE(k.prijato, QByteArray("35"));
        const auto zpet = [&] {
            QCOMPARE(QApplication::focusWidget(), m->Image1);
            const QString pred = historie;
            const int radku = m->ListBox1->count();
            const Bunka na_tahu = hrac;
            for (QKeyCombination klavesy : {QKeyCombination(Qt::Key_Backspace), Qt::CTRL | Qt::Key_Z})
                QTest::keyClick(m->Image1, klavesy.key(), klavesy.keyboardModifiers());
            QCOMPARE(historie, pred);
            QCOMPARE(m->ListBox1->count(), radku);
            QCOMPARE(hrac, na_tahu);
        };
        zpet();   // after its own move
        if (QTest::currentTestFailed())
            return;
        // The server's next move fits the board the peer has.
        const QPoint tah = *prvni_tah(CERNY);
        QVERIFY(dorucit(*m, k, QByteArray::number(tah.x()) + QByteArray::number(tah.y())));
        QCOMPARE(historie.size(), 6);
        QCOMPARE(hrac, BILY);
        zpet();   // on its turn
        if (QTest::currentTestFailed())
            return;
        const QPoint dalsi = *prvni_tah();
        klikni(*m, dalsi.x(), dalsi.y());
        QTRY_COMPARE(k.prijato, "35" + QByteArray::number(dalsi.x()) + QByteArray::number(dalsi.y()));
        QVERIFY(p.zpravy.isEmpty());
    }
};

QTEST_MAIN(TestNetwork)
#include "test_network.moc"
