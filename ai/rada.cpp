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

QString text_vysledku_rady(int skore)
{
    if (skore == 0)
        return QStringLiteral("Výsledek: remíza.");
    return (skore > 0 ? QStringLiteral("Výsledek: výhra o ") : QStringLiteral("Výsledek: prohra o "))
         + QString::number(skore > 0 ? skore : -skore) + u'.';
}

QString text_odhadu_rady(int skore)
{
    if (skore == 0)
        return QStringLiteral("Odhad: asi remíza.");
    return (skore > 0 ? QStringLiteral("Odhad: výhra asi o ") : QStringLiteral("Odhad: prohra asi o "))
         + QString::number(skore > 0 ? skore : -skore) + u'.';
}
