#include "platform/kodovani.h"

#include <QHash>
#include <QValidator>
#include <QStringDecoder>
#include <cstdint>
#include <optional>

namespace {
// The code page as a table of its 256 characters. Without the system's converter the
// program still runs, reading the bytes as Latin-1.
struct Tabulka {
    char16_t znak[256];
    QHash<char16_t, std::uint8_t> bajt;
    Tabulka()
    {
        QStringDecoder prevod("windows-1250");
        for (int b = 0; b < 256; ++b) {
            const char c = char(b);
            const QString s = prevod.isValid() ? prevod(QByteArrayView(&c, 1)) : QString();
            znak[b] = s.size() == 1 ? s[0].unicode() : char16_t(b);
            bajt.insert(znak[b], std::uint8_t(b));
        }
    }
};

const Tabulka& tabulka()
{
    static const Tabulka t;
    return t;
}

// The character's byte in the code page, if it has one.
std::optional<std::uint8_t> bajt_1250(char32_t kod)
{
    if (kod > 0xffff)
        return std::nullopt;
    const auto b = tabulka().bajt.constFind(char16_t(kod));
    return b != tabulka().bajt.constEnd() ? std::optional<std::uint8_t>(*b) : std::nullopt;
}
} // namespace

QByteArray do_1250(const QString& text)
{
    QByteArray vysledek;
    for (const char32_t kod : text.toUcs4())
        vysledek.append(char(bajt_1250(kod).value_or('?')));
    return vysledek;
}

QString z_1250(const QByteArray& bajty)
{
    QString vysledek;
    vysledek.reserve(bajty.size());
    for (const char b : bajty)
        vysledek.append(QChar(tabulka().znak[std::uint8_t(b)]));
    return vysledek;
}

namespace {
bool v_1250(char32_t kod) { return bajt_1250(kod).has_value(); }

class Validator1250 : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int& kurzor) const override
    {
        const QString pred_kurzorem = jen_1250(text.left(kurzor));
        text = pred_kurzorem + jen_1250(text.mid(kurzor));
        kurzor = int(pred_kurzorem.size());
        return Acceptable;
    }
};
} // namespace

QString jen_1250(const QString& text)
{
    QString vysledek;
    for (const char32_t kod : text.toUcs4())
        if (v_1250(kod))
            vysledek.append(QChar(char16_t(kod)));
    return vysledek;
}

QValidator* validator_1250(QObject* rodic) { return new Validator1250(rodic); }
