#include "net/protokol.h"

#include <algorithm>
#include <stdexcept>

namespace {
bool je_cislice(char c) { return c >= '0' && c <= '9'; }
} // namespace

DruhTextu druh_textu(const QByteArray& text)
{
    if (text.isEmpty())
        return DruhTextu::prazdny;
    if (text.startsWith('$'))
        return DruhTextu::jmeno;
    if (text.size() == 1)
        return je_cislice(text[0]) ? DruhTextu::cislice : DruhTextu::smeti;
    if (text.size() == 2)
        return je_cislice(text[0]) && je_cislice(text[1]) ? DruhTextu::tah : DruhTextu::spatny_tah;
    return DruhTextu::smeti;
}

Prijata rozeber(const QByteArray& text)
{
    Prijata p;
    switch (druh_textu(text)) {
    case DruhTextu::jmeno:
        p.druh = Prijata::nazev;
        // Only the part that can be a name is decoded, however much came.
        p.jmeno = z_1250(text.mid(1, nejdelsi_jmeno));
        break;
    case DruhTextu::tah:
    case DruhTextu::spatny_tah:
        p.druh = Prijata::dvojice;
        p.znaky = text;
        break;
    default:
        break;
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
    if (!cekajici_.isEmpty() && kolo >= 0 && kolo == kolo_ && druh_textu(text) == DruhTextu::cislice)
        cely.prepend(cekajici_);
    cekajici_.clear();
    if (druh_textu(cely) == DruhTextu::cislice) {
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
    const DruhTextu druh = druh_textu(text);
    return druh == DruhTextu::spatny_tah || druh == DruhTextu::smeti;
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

bool Fronta::misto_pro(const QByteArray& text)
{
    return nahradi_jmeno(druh_textu(text)) || misto();
}

void Fronta::pridej(const QByteArray& text)
{
    const DruhTextu druh = druh_textu(text);
    if (druh == DruhTextu::prazdny)
        return;
    // What rozeber and Prijem look at, no more: a name's first 16 characters, or that a text
    // of three characters or more is no move.
    const QByteArray kus = text.left(druh == DruhTextu::jmeno ? 1 + nejdelsi_jmeno : 3);
    // The later name replaces the earlier one when it is handled: it does so here already.
    if (nahradi_jmeno(druh))
        zpravy_.last() = kus;
    else
        zpravy_.append(kus);
}
