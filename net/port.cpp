/*
 * Reads typed numbers in three layers: cti_cislo parses, cti_port adds the lower bound and
 * cti_tcp_port the upper one. A failure at one layer passes up as an empty result.
 */
#include "net/port.h"

#include <limits>

std::optional<int> cti_cislo(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool zaporne = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        zaporne = text[i] == u'-';
        ++i;
    }
    int zaklad = 10;
    if (i < text.size() && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        zaklad = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        zaklad = 16;
        i += 2;
    }
    // Blanks, a sign or a prefix with no digit after them are no number.
    if (i == text.size())
        return std::nullopt;
    long long hodnota = 0;
    for (; i < text.size(); ++i) {
        // isDigit also accepts digits of other scripts, whose codes minus '0' would be no digit
        // value; hence the limit of 128.
        const int cislice = text[i].isDigit() && text[i].unicode() < 128 ? text[i].unicode() - u'0'
                            : zaklad == 16 && QStringLiteral("abcdef").contains(text[i].toLower())
                                ? 10 + (text[i].toLower().unicode() - u'a')
                                : -1;
        if (cislice < 0)
            return std::nullopt;
        hodnota = hodnota * zaklad + cislice;
        // Checked at each digit, so a long text cannot overflow hodnota. One above the maximum
        // passes here because -2147483648 is valid; without the minus, the check after the loop
        // refuses it.
        if (hodnota > std::numeric_limits<int>::max() + 1LL)
            return std::nullopt;
    }
    if (zaporne)
        hodnota = -hodnota;
    if (hodnota < std::numeric_limits<int>::min() || hodnota > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(hodnota);
}

std::optional<int> cti_port(const QString& text)
{
    const std::optional<int> port = cti_cislo(text);
    if (!port || *port <= 0)
        return std::nullopt;
    return port;
}

std::optional<int> cti_tcp_port(const QString& text)
{
    const std::optional<int> port = cti_port(text);
    if (!port || *port > nejvyssi_port)
        return std::nullopt;
    return port;
}
