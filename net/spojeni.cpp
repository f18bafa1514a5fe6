// The connection of a network game: listening or connecting behind a waiting screen, the
// start of the game once the connection stands, and its end, whether a side leaves or the
// network fails.
//
// Qt's sockets signal differently from the sockets this program was laid out for; the
// handlers below keep the program's behaviour, not Qt's order of signals:
// - the peer's close arrives as errorOccurred(RemoteHostClosedError) and then disconnected;
//   that error is only the end of the connection and is left to the disconnect handler;
// - abort() of a standing connection emits disconnected inside the call, so the disconnect
//   handler runs nested, before the close returns; close() would signal later if data were
//   still unsent, so a side that leaves flushes and then aborts;
// - a refused connection or a failed lookup gives errorOccurred alone, never disconnected;
// - a failure during a game may bring errorOccurred and disconnected in either nesting, so
//   every handler settles the state before it shows its box, and exactly one box is shown;
// - QTcpServer keeps no list of its connections: the server keeps its one client in
//   `spojeni`, and a connection that has ended is released with deleteLater;
// - a peer whose machine vanished is noticed only by the socket's own time-outs (net/hlidani.h),
//   set on both sides when the connection stands; Qt reports them as a failure of the
//   connection, which ends the game like a peer's close.

#include "flow/stav.h"
#include "net/adresa.h"
#include "net/hlidani.h"
#include "platform/platforma.h"
#include "ui/u_tavrela_main.h"

#include <QPainter>
#include <stdexcept>

namespace {
const QString preruseno = QStringLiteral("Síťové spojení bylo přerušeno.\nVe hře nelze dále pokračovat.");
// The turn line once the connection has broken.
const QString preruseno_radek = QStringLiteral("Spojení přerušeno");
const QString neplatna = QStringLiteral("Neplatná adresa serveru. Adresu zadávejte ve tvaru doménového jména (%1), "
                                        "kanonického jména (%2) nebo IP adresy (%3).")
                             .arg(priklad_domeny, priklad_jmena_serveru, priklad_ip_adresy);
const QColor barva_pruhu(51, 85, 153);
// The most Qt holds unread from the peer; more waits in the network. A peer's texts are a few
// bytes; this only keeps a flood out of memory when the queue of reads is full.
constexpr qint64 nejvic_necteno = 64 * 1024;

// Qt reports the peer's close as an error just before the disconnect; only real failures
// reach the error handlers.
template <typename F> auto jen_selhani(F handler)
{
    return [handler](QAbstractSocket::SocketError kod) {
        if (kod != QAbstractSocket::RemoteHostClosedError)
            platforma::osetri([&] { handler(kod); });
    };
}
} // namespace

void TMain::vytvor_sit()
{
    Timer2 = new QTimer(this);
    Timer2->setInterval(10);
    connect(Timer2, &QTimer::timeout, this, obsluha([this] { Timer2Timer(); }));

    ServerSocket1 = new QTcpServer(this);
    connect(ServerSocket1, &QTcpServer::newConnection, this, obsluha([this] {
        while (QTcpSocket* klient = ServerSocket1->nextPendingConnection())
            zapoj_klienta(klient);
    }));
    // A connection the server could not accept is the failure of a client's connection.
    connect(ServerSocket1, &QTcpServer::acceptError, this,
            jen_selhani([this](QAbstractSocket::SocketError kod) { ServerSocket1ClientError(nullptr, kod); }));

    ClientSocket1 = new QTcpSocket(this);
    ClientSocket1->setReadBufferSize(nejvic_necteno);
    connect(ClientSocket1, &QTcpSocket::connected, this, obsluha([this] { ClientSocket1Connect(); }));
    connect(ClientSocket1, &QTcpSocket::readyRead, this, [this] { ClientSocket1Read(); });
    connect(ClientSocket1, &QTcpSocket::disconnected, this, obsluha([this] { ClientSocket1Disconnect(); }));
    connect(ClientSocket1, &QTcpSocket::errorOccurred, this,
            jen_selhani([this](QAbstractSocket::SocketError kod) { ClientSocket1Error(kod); }));
}

void TMain::ztis_sit()
{
    // The window is going and its sockets with it; none may call a handler on the way.
    ServerSocket1->disconnect(this);
    ClientSocket1->disconnect(this);
    if (spojeni)
        spojeni->disconnect(this);
}

void TMain::start_sit(bool server, const QString& adresa, int port)
{
    if (server) {
        hrac = 0;
        typ_hry = sit_server;
        jmena[0] = Edit1->text();   // as typed, blanks and all
        pripojeno = false;
        pocet_klientu = 0;
        if (!ServerSocket1->listen(QHostAddress::Any, static_cast<quint16>(port)))
            throw std::runtime_error(QStringLiteral("Port %1 nelze otevřít: %2")
                                         .arg(port)
                                         .arg(ServerSocket1->errorString())
                                         .toStdString());
        cekat_klienta();
        return;
    }

    const int druh = spravna_adresa(adresa);
    if (druh == neplatna_adresa) {
        platforma::zprava(neplatna);
        Edit4->setFocus();
        Edit4->selectAll();
        return;
    }
    hrac = 0;
    typ_hry = sit_klient;
    pripojeno = false;
    jmena[1] = Edit2->text();
    // A numeric address is given as the number the check read, so 010 is ten, not eight.
    if (druh == ciselna_adresa)
        ClientSocket1->connectToHost(QHostAddress(hodnota_adresy(adresa)), static_cast<quint16>(port));
    else
        ClientSocket1->connectToHost(adresa, static_cast<quint16>(port));
    cekat_server();
}

void TMain::cekat_klienta() { cekej(Panel4, Image10); }
void TMain::cekat_server() { cekej(Panel5, Image9); }

void TMain::cekej(Panel* panel, Obrazek* pruh)
{
    nova->hide();
    vycentruj(panel);
    panel->show();
    pruh->Tag = 0;
    Timer2->start();
}

void TMain::Timer2Timer()
{
    // The bar grows by a pixel a tick up to the whole width and starts again from nothing.
    Obrazek* pruh = typ_hry == sit_server ? Image10 : Image9;
    QPainter p(&pruh->platno);
    p.fillRect(pruh->platno.rect(), barvy::nebeska);
    pruh->Tag = pruh->Tag == pruh->width() ? 0 : pruh->Tag + 1;
    p.fillRect(0, 0, pruh->Tag, pruh->height(), barva_pruhu);
    p.end();
    pruh->update();
}

void TMain::SpeedButton11Click()
{
    Timer2->stop();
    zavri_server();
    Panel4->hide();
    nova->show();
}

void TMain::SpeedButton12Click()
{
    Timer2->stop();
    ClientSocket1->abort();   // also abandons a lookup or a connection still in progress
    Panel5->hide();
    nova->show();
}

void TMain::zapoj_klienta(QTcpSocket* klient)
{
    if (spojeni || preruseni_ukazano_) {
        // A client plays already, or the box that says the last game cannot go on is open: the
        // newcomer is closed at once, and the game on the screen stays as it is. Its signals
        // never reach the handlers.
        klient->abort();
        klient->deleteLater();
        return;
    }
    spojeni = klient;
    klient->setReadBufferSize(nejvic_necteno);
    connect(klient, &QTcpSocket::readyRead, this, [this, klient] { ServerSocket1ClientRead(klient); });
    connect(klient, &QTcpSocket::disconnected, this, obsluha([this, klient] { ServerSocket1ClientDisconnect(klient); }));
    connect(klient, &QTcpSocket::errorOccurred, this,
            jen_selhani([this, klient](QAbstractSocket::SocketError kod) { ServerSocket1ClientError(klient, kod); }));
    ServerSocket1ClientConnect(klient);
}

void TMain::uvolni_klienta(QTcpSocket* klient)
{
    // An ended connection leaves the server only after the current event.
    klient->disconnect(this);
    if (spojeni == klient)
        spojeni = nullptr;
    klient->deleteLater();
}

void TMain::zavri_server()
{
    // Stops listening and closes the client too; no disconnect handler runs on this side.
    ServerSocket1->close();
    if (QTcpSocket* klient = spojeni) {
        uvolni_klienta(klient);
        klient->flush();
        klient->abort();
    }
}

void TMain::ServerSocket1ClientConnect(QTcpSocket*)
{
    ++pocet_klientu;
    spojeni_stoji(Panel4, CERNY);
}

void TMain::ClientSocket1Connect() { spojeni_stoji(Panel5, BILY); }

void TMain::spojeni_stoji(Panel* cekani, Bunka vlastni)
{
    konec = false;
    pripojeno = true;
    // Black opens every game on both boards, also when a server whose last game broke off at
    // white's turn takes a new client.
    hrac = CERNY;
    prijem_.vyprazdni();
    fronta_.vyprazdni();
    ++cislo_spojeni_;
    spatnych_tahu_ = 0;
    spatne_casy_.clear();
    hodiny_spojeni_.start();
    jmeno_prijato_ = false;
    odlozene_.clear();
    // A peer whose machine vanishes ends the game like one that closes.
    if (QTcpSocket* s = aktualni_spojeni())
        hlidej_spojeni(s->socketDescriptor());
    odesli_text(QStringLiteral("$") + jmena[vlastni]);
    Timer2->stop();
    cekani->hide();
    // A client may join a server whose last game still shows its result: the new game
    // replaces it.
    if (vysledky->isVisible())
        SpeedButton13Click();
    zacni_partii();
}

void TMain::ServerSocket1ClientDisconnect(QTcpSocket* klient)
{
    uvolni_klienta(klient);
    pocet_klientu = 0;
    spojeni_skoncilo();
}

void TMain::ClientSocket1Disconnect() { spojeni_skoncilo(); }

bool TMain::skonci_sitovou_hru()
{
    // Told only when a running game breaks; the game is over before the box shows.
    const bool hlasit = !konec && pripojeno;
    if (hlasit)
        Label23->setText(preruseno_radek);
    konec = true;
    Timer1->stop();
    return hlasit;
}

void TMain::spojeni_skoncilo()
{
    const bool hlasit = skonci_sitovou_hru();
    pripojeno = false;
    if (hlasit)
        ukaz_preruseni();
    else
        box_tahu_.zavri();
}

void TMain::ukaz_preruseni()
{
    // A bad move's box still open belongs to the connection that has ended: it goes first, so
    // that one OK is enough.
    box_tahu_.zavri();
    preruseni_ukazano_ = true;
    platforma::zprava(preruseno, platforma::Ikona::chyba);
    preruseni_ukazano_ = false;
}

void TMain::odmitni_soupere()
{
    // The peer keeps sending what no game sends: the connection ends as one that failed.
    const bool hlasit = skonci_sitovou_hru();
    fronta_.vyprazdni();
    prijem_.vyprazdni();
    box_tahu_.zavri();
    // The nested disconnect handlers find nothing to tell.
    if (typ_hry == sit_server) {
        if (QTcpSocket* klient = spojeni) {
            klient->abort();
            uvolni_klienta(klient);
        }
        pocet_klientu = 0;
    } else {
        ClientSocket1->abort();
    }
    pripojeno = false;
    // Shown once the read that ended it has returned, as the bad move's box is.
    if (hlasit)
        QMetaObject::invokeMethod(this, [this] { platforma::osetri([this] { ukaz_preruseni(); }); }, Qt::QueuedConnection);
}

QString TMain::selhani(Panel* cekani, const QString& pri_pripojovani)
{
    if (!pripojeno) {   // the connection never stood
        Timer2->stop();
        cekani->hide();
        nova->show();
        return pri_pripojovani;
    }
    return skonci_sitovou_hru() ? preruseno : QString();
}

namespace {
// Why a connection to the server could not be made, in Czech: the usual reasons in words of
// the program's own, any other in Qt's words (which the program's Czech translation gives).
QString duvod_selhani(QAbstractSocket::SocketError kod, const QString& jinak)
{
    switch (kod) {
    case QAbstractSocket::HostNotFoundError:
        return QStringLiteral("Počítač se zadaným jménem nebyl nalezen.");
    case QAbstractSocket::ConnectionRefusedError:
        return QStringLiteral("Server spojení odmítl: na zadaném portu nikdo nečeká.");
    case QAbstractSocket::SocketTimeoutError:
        return QStringLiteral("Server neodpověděl včas.");
    case QAbstractSocket::NetworkError:
        return QStringLiteral("Síť nebo server není dosažitelný.");
    default:
        return jinak;
    }
}
} // namespace

void TMain::ClientSocket1Error(QAbstractSocket::SocketError kod)
{
    const QString zprava = selhani(Panel5, QStringLiteral("Během připojování k serveru došlo k chybě.\n")
                                               + duvod_selhani(kod, ClientSocket1->errorString()));
    ClientSocket1->abort();   // the nested disconnect handler finds nothing to tell
    pripojeno = false;
    ohlas_selhani(zprava);
}

void TMain::ServerSocket1ClientError(QTcpSocket* klient, QAbstractSocket::SocketError)
{
    const bool cekal = !pripojeno;
    const QString zprava = selhani(Panel4, QStringLiteral("Během připojování klienta došlo k chybě."));
    // Back on the new-game screen nothing may listen behind it.
    if (cekal)
        zavri_server();
    if (klient) {
        klient->abort();   // the nested disconnect handler finds nothing to tell
        uvolni_klienta(klient);
    }
    pripojeno = false;
    pocet_klientu = 0;
    ohlas_selhani(zprava);
}

void TMain::ohlas_selhani(const QString& zprava)
{
    if (zprava == preruseno)
        ukaz_preruseni();
    else {
        box_tahu_.zavri();
        if (!zprava.isEmpty())
            platforma::zprava(zprava, platforma::Ikona::chyba);
    }
}

void TMain::odpoj()
{
    if (typ_hry == sit_server) {
        zavri_server();
        pripojeno = false;
        pocet_klientu = 0;
    } else if (typ_hry == sit_klient) {
        // With the connection standing, the client's own disconnect handler runs inside the
        // close while pripojeno is still set: a user who leaves a running game is told too.
        ClientSocket1->flush();
        ClientSocket1->abort();
        pripojeno = false;
    }
}
