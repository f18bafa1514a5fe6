#pragma once
// What travels between the two copies of a network game: Windows-1250 text without framing.
// A name is "$" and the name; a move is the digit of the column and the digit of the row;
// a pass is "00". Whatever one read brings is taken as one message.

#include "platform/kodovani.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

// The longest name a player can type; a peer's longer name is cut to it.
inline constexpr int nejdelsi_jmeno = 16;

// What a received text is, by its bytes alone; every reader of the peer's texts goes by this.
enum class DruhTextu {
    prazdny,      // nothing
    jmeno,        // "$" and a name: only the first character tells it
    cislice,      // one digit: half of a move the network split
    tah,          // two digits: a move or a pass
    spatny_tah,   // two characters that are not both digits
    smeti,        // anything else: one other character, or three or more without "$"
};
DruhTextu druh_textu(const QByteArray& text);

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

// Joins a move that the network split into its two bytes. A read of one digit at the peer's
// turn waits and is put before the very next read if that is one digit too and the turn is
// still the same; any other next read drops it and is taken on its own. A lone digit that
// comes while the peer is not on turn is dropped at once.
class Prijem {
public:
    // The text to act on now; empty while a lone digit waits. `kolo` tells the peer's turn
    // apart from every other (for example by the number of moves and passes so far), or is
    // -1 when the peer is not on turn.
    QByteArray prijmi(const QByteArray& text, int kolo);
    void vyprazdni() { cekajici_.clear(); }

private:
    QByteArray cekajici_;
    int kolo_ = -1;
};

// The reads of one connection that wait to be handled, in the order they arrived, while an
// error box holds the handling up. Each read stays a message of its own. Only as much of a
// read is kept as can matter: a name's 16 characters, or three characters of a text that is
// neither a name nor a move. A name that comes right after a name replaces it, as it would
// once handled. At most `nejvic` reads wait; to make room the oldest that can be no move,
// nor half of one, nor a name is dropped. When all of them may matter there is no room: no
// peer that plays sends that much without an answer.
class Fronta {
public:
    static constexpr int nejvic = 64;
    // Whether one more read fits, after dropping the oldest junk if need be.
    bool misto();
    // Whether `text` fits: a name after a name always does, else as misto().
    bool misto_pro(const QByteArray& text);
    void pridej(const QByteArray& text);
    bool prazdna() const { return zpravy_.isEmpty(); }
    QByteArray vezmi() { return zpravy_.takeFirst(); }
    void vyprazdni() { zpravy_.clear(); }
    qsizetype pocet() const { return zpravy_.size(); }

private:
    // A name after a queued name takes that name's place.
    bool nahradi_jmeno(DruhTextu druh) const
    {
        return druh == DruhTextu::jmeno && !zpravy_.isEmpty() && druh_textu(zpravy_.last()) == DruhTextu::jmeno;
    }
    QList<QByteArray> zpravy_;
};
