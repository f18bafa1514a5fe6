#include "net/protokol.h"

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

QByteArray Prijem::prijmi(const QByteArray& text)
{
    if (text.isEmpty())
        return {};
    QByteArray cely = text;
    // Only a digit that completes the waiting one to two characters is joined to it; a read
    // of more characters is a message of its own and the waiting digit is dropped.
    if (!cekajici_.isEmpty() && text.size() == 1 && je_cislice(text[0]))
        cely.prepend(cekajici_);
    cekajici_.clear();
    if (cely.size() == 1 && je_cislice(cely[0])) {
        cekajici_ = cely;
        return {};
    }
    return cely;
}
