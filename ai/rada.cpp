#include "ai/rada.h"

QString text_rady(int n, const QString& nazev)
{
    if (n <= 0)
        return QStringLiteral("Nemůžete táhnout.\nVzdejte se tahu.");
    if (n == 1)
        return QStringLiteral("Máte 1 možný tah.\nHrajte na ") + nazev + u'.';
    const QString tahu = n <= 4 ? QStringLiteral(" možné tahy.") : QStringLiteral(" možných tahů.");
    return QStringLiteral("Máte ") + QString::number(n) + tahu
         + QStringLiteral("\nNejvýhodnější je na ") + nazev + u'.';
}
