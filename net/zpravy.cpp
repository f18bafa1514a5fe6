// The game's messages: this side's name, moves and passes go out; the peer's come in and
// are checked against this side's own board before they are played.

#include "flow/stav.h"
#include "platform/platforma.h"
#include "ui/u_tavrela_main.h"

#include <utility>

namespace {
// More bad moves than this within a second are a flood.
constexpr int nejvic_spatnych_za_sekundu = 3;
} // namespace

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
    if (!cil || cil->state() != QAbstractSocket::ConnectedState)
        return;
    // The server's moves wait for the client's name. The client takes whatever has come as one
    // message, so a move right behind the server's name could be read as part of that name;
    // once the client's name is here, the client has long been reading.
    if (typ_hry == sit_server && !jmeno_prijato_ && !text.startsWith(u'$')) {
        odlozene_ << text;
        return;
    }
    cil->write(do_1250(text));
}

void TMain::cti_spojeni()
{
    // Each read is a message of its own. It joins the queue and the queue is handled in
    // order, at once unless the error box of a bad move is pending or open: that box is never
    // shown from inside the signal (its loop may end the connection and delete this very
    // socket), and while it is, the reads that come wait in the queue, one message each, so
    // that the boxes come one at a time and nothing merges.
    // Every read is taken off the connection at once: left there, later reads would merge
    // with it into one text.
    QTcpSocket* zdroj = aktualni_spojeni();
    if (zdroj && zdroj->bytesAvailable() > 0) {
        const QByteArray text = zdroj->readAll();
        // While the box of a bad move is open, further bad moves are counted, not shown.
        if (chyba_cteni_ && druh_textu(text) == DruhTextu::spatny_tah) {
            if (zaplava_spatnych_tahu())
                odmitni_soupere();
            return;
        }
        // A queue full of reads that all matter comes from no peer that plays.
        if (!fronta_.misto_pro(text))
            return odmitni_soupere();
        fronta_.pridej(text);
    }
    zpracuj_frontu();
}

bool TMain::zaplava_spatnych_tahu()
{
    const qint64 ted = hodiny_spojeni_.elapsed();
    spatne_casy_.append(ted);
    while (ted - spatne_casy_.first() >= 1000)
        spatne_casy_.removeFirst();
    return spatne_casy_.size() > nejvic_spatnych_za_sekundu;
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
            // The first bad move gets its box, and its time starts the count of a flood; a
            // second one ends the connection, so that the player can always leave.
            if (++spatnych_tahu_ > 1) {
                odmitni_soupere();
                break;
            }
            spatne_casy_.append(hodiny_spojeni_.elapsed());
            chyba_cteni_ = true;
            QMetaObject::invokeMethod(
                this,
                [this, selhani = std::current_exception(), cislo = cislo_spojeni_] {
                    // Never for a connection that has ended meanwhile.
                    if (cislo == cislo_spojeni_ && pripojeno)
                        platforma::zobraz_selhani(selhani, &box_tahu_);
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
        if (!jmeno_prijato_) {
            jmeno_prijato_ = true;
            for (const QString& odlozeny : std::exchange(odlozene_, {}))
                odesli_text(odlozeny);
        }
    } else if (zprava.druh == Prijata::dvojice && hrac == soupere) {
        const auto [x, y] = cti_tah(zprava.znaky);
        if (x == 0)
            vzdat_tah(hrac);   // passes only if the peer really has no move
        else if (x <= 8 && y >= 1 && y <= 8 && spravny_tah(x, y, hrac))
            hraj(x, y, hrac);
    }
}
