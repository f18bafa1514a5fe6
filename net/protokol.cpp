#include "net/protokol.h"

#include <algorithm>
#include <stdexcept>

namespace {
bool je_cislice(char c) { return c >= '0' && c <= '9'; }
} // namespace

Prijata rozeber(const QByteArray& text)
{
    Prijata p;
    if (text.startsWith('$')) {
        p.druh = Prijata::nazev;
        // Only the part that can be a name is decoded, however much came.
        p.jmeno = z_1250(text.mid(1, nejdelsi_jmeno));
    } else if (text.size() == 2) {
        p.druh = Prijata::dvojice;
        p.znaky = text;
    }
    return p;
}

std::pair<int, int> cti_tah(const QByteArray& znaky)
{
    for (const char c : znaky)
        if (!je_cislice(c)) {
            // Control characters, a NUL above all, would cut or garble the box's text.
            QString ukazat = z_1250(znaky);
            for (QChar& z : ukazat)
                if (z.unicode() < 32)
                    z = u'?';
            throw std::runtime_error(QStringLiteral("Přijatý tah „%1“ není dvojice číslic.").arg(ukazat).toStdString());
        }
    return {znaky[0] - '0', znaky[1] - '0'};
}

QByteArray Prijem::prijmi(const QByteArray& text, int kolo)
{
    if (text.isEmpty())
        return {};
    QByteArray cely = text;
    // Only a digit that completes the waiting one to two characters at the same turn is
    // joined to it; anything else is a message of its own and the waiting digit is dropped.
    if (!cekajici_.isEmpty() && kolo >= 0 && kolo == kolo_ && text.size() == 1 && je_cislice(text[0]))
        cely.prepend(cekajici_);
    cekajici_.clear();
    if (cely.size() == 1 && je_cislice(cely[0])) {
        if (kolo >= 0) {
            cekajici_ = cely;
            kolo_ = kolo;
        }
        return {};
    }
    return cely;
}

namespace {
// A read that can be no move, nor half of one, nor a name.
bool smeti(const QByteArray& text)
{
    if (text.startsWith('$'))
        return false;
    return text.size() > 2 || !std::all_of(text.begin(), text.end(), je_cislice);
}
} // namespace

bool Fronta::misto()
{
    if (zpravy_.size() < nejvic)
        return true;
    const auto prvni = std::find_if(zpravy_.begin(), zpravy_.end(), smeti);
    if (prvni == zpravy_.end())
        return false;
    zpravy_.erase(prvni);
    return true;
}

void Fronta::pridej(const QByteArray& text)
{
    if (text.isEmpty())
        return;
    // What rozeber and Prijem look at, no more: a name's first 16 characters, or that a text
    // of three characters or more is no move.
    zpravy_.append(text.left(text.startsWith('$') ? 1 + nejdelsi_jmeno : 3));
}
