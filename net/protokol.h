#pragma once
// What travels between the two copies of a network game: Windows-1250 text without framing.
// A name is "$" and the name; a move is the digit of the column and the digit of the row;
// a pass is "00". Whatever one read brings is taken as one message.

#include "platform/kodovani.h"

#include <QByteArray>
#include <QString>
#include <utility>

// The longest name a player can type; a peer's longer name is cut to it.
inline constexpr int nejdelsi_jmeno = 16;

// A received text by its kind.
struct Prijata {
    enum Druh { nic, nazev, dvojice };
    Druh druh = nic;
    QString jmeno;        // a name message's name
    QByteArray znaky;     // the two characters of a would-be move
};
// Only the first character tells a name; any two characters may be a move; anything else
// is nothing to act on.
Prijata rozeber(const QByteArray& text);

// The column and row of a two-character move, each a decimal digit; a column 0 is a pass.
// Anything but two digits throws, with a text for the error box.
std::pair<int, int> cti_tah(const QByteArray& znaky);

// Joins a move that the network split into its two bytes: a read of one digit waits and is
// put before the next read if that is one digit too; otherwise it is dropped and the next
// read is taken on its own.
class Prijem {
public:
    // The text to act on now; empty while a lone digit waits.
    QByteArray prijmi(const QByteArray& text);
    void vyprazdni() { cekajici_.clear(); }

private:
    QByteArray cekajici_;
};
