// The game's messages: this side's name, moves and passes go out; the peer's come in and
// are checked against this side's own board before they are played.

#include "flow/stav.h"
#include "platform/platforma.h"
#include "ui/u_tavrela_main.h"

QTcpSocket* TMain::aktualni_spojeni() const
{
    switch (typ_hry) {
    case sit_server: return spojeni;
    case sit_klient: return ClientSocket1;
    default: return nullptr;
    }
}

void TMain::odesli_text(const QString& text)
{
    // A failed send comes back as the socket's error.
    QTcpSocket* cil = aktualni_spojeni();
    if (cil && cil->state() == QAbstractSocket::ConnectedState)
        cil->write(do_1250(text));
}

void TMain::cti_spojeni()
{
    // Called from the socket's readyRead, and once more when an error box has closed. The
    // error box of a bad move is never shown from inside the signal: its loop may end the
    // connection and delete this very socket, so the box waits until the signal has
    // returned. While that box is pending or open, what arrives stays unread and is read
    // once it is closed, so the boxes come one at a time.
    if (chyba_cteni_)
        return;
    QTcpSocket* zdroj = aktualni_spojeni();
    if (!zdroj || zdroj->bytesAvailable() == 0)
        return;
    try {
        if (typ_hry == sit_server)
            ServerSocket1ClientRead(zdroj);
        else
            ClientSocket1Read();
    } catch (...) {
        chyba_cteni_ = true;
        QMetaObject::invokeMethod(
            this,
            [this, selhani = std::current_exception()] {
                platforma::zobraz_selhani(selhani);
                chyba_cteni_ = false;
                // The connection may be another one by now, or none.
                cti_spojeni();
            },
            Qt::QueuedConnection);
    }
}

void TMain::ServerSocket1ClientRead(QTcpSocket* klient) { prijmi_zpravu(klient->readAll(), BILY); }

void TMain::ClientSocket1Read() { prijmi_zpravu(ClientSocket1->readAll(), CERNY); }

void TMain::prijmi_zpravu(const QByteArray& prijato, Bunka soupere)
{
    const Prijata zprava = rozeber(prijem_.prijmi(prijato));
    if (zprava.druh == Prijata::nazev) {
        jmena[soupere] = zprava.jmeno;
        // Each side marks the peer's name, never its own, when the two are the same.
        if (jmena[soupere] == jmena[1 - soupere])
            jmena[soupere] += u'1';
        zobraz_hrace();
    } else if (zprava.druh == Prijata::dvojice && hrac == soupere) {
        const auto [x, y] = cti_tah(zprava.znaky);
        if (x == 0)
            vzdat_tah(hrac);   // passes only if the peer really has no move
        else if (x <= 8 && y >= 1 && y <= 8 && spravny_tah(x, y, hrac))
            hraj(x, y, hrac);
    }
}
