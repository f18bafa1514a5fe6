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
    // Each read is a message of its own. It joins the queue and the queue is handled in
    // order, at once unless the error box of a bad move is pending or open: that box is never
    // shown from inside the signal (its loop may end the connection and delete this very
    // socket), and while it is, the reads that come wait in the queue, one message each, so
    // that the boxes come one at a time and nothing merges.
    QTcpSocket* zdroj = aktualni_spojeni();
    if (zdroj && zdroj->bytesAvailable() > 0 && fronta_.misto())
        fronta_.pridej(zdroj->readAll());
    zpracuj_frontu();
}

void TMain::zpracuj_frontu()
{
    // A read that arrives while a message is being handled only joins the queue; this loop
    // takes it next.
    if (chyba_cteni_ || zpracovava_)
        return;
    zpracovava_ = true;
    while (!chyba_cteni_) {
        QTcpSocket* zdroj = aktualni_spojeni();
        if (!zdroj || zdroj->state() != QAbstractSocket::ConnectedState) {
            // What a connection that has ended left behind belongs to no game any more.
            fronta_.vyprazdni();
            break;
        }
        if (fronta_.prazdna()) {
            // A read left in the network while the queue was full.
            if (zdroj->bytesAvailable() == 0)
                break;
            fronta_.pridej(zdroj->readAll());
            continue;
        }
        const QByteArray text = fronta_.vezmi();
        try {
            prijmi_zpravu(text, typ_hry == sit_server ? BILY : CERNY);
        } catch (...) {
            chyba_cteni_ = true;
            QMetaObject::invokeMethod(
                this,
                [this, selhani = std::current_exception()] {
                    platforma::zobraz_selhani(selhani);
                    chyba_cteni_ = false;
                    // The connection may be another one by now, or none.
                    zpracuj_frontu();
                },
                Qt::QueuedConnection);
        }
    }
    zpracovava_ = false;
}

void TMain::ServerSocket1ClientRead(QTcpSocket* klient)
{
    if (klient == spojeni)
        cti_spojeni();
}

void TMain::ClientSocket1Read() { cti_spojeni(); }

void TMain::prijmi_zpravu(const QByteArray& prijato, Bunka soupere)
{
    // A digit waits for its other half only through the peer's own turn.
    const int kolo = hrac == soupere ? ListBox1->count() : -1;
    const Prijata zprava = rozeber(prijem_.prijmi(prijato, kolo));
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
