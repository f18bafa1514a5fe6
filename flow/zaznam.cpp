#include "flow/zaznam.h"

QString text_hodin(std::int32_t sekundy)
{
    const int m = (sekundy % 3600) / 60;
    const int s = sekundy % 60;
    return QStringLiteral("%1:%2").arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
}

QString radek_tahu(const QString& jmeno, int x, int y)
{
    if (x == 0)
        return jmeno + QStringLiteral(" se vzdává tahu");
    return jmeno + QStringLiteral(" táhne na ") + QChar(u'A' + x - 1) + QString::number(y);
}

QString pridej_do_historie(const QString& historie, int x, int y)
{
    return (historie + QString::number(x) + QString::number(y)).left(nejdelsi_historie);
}

QString orizni_jmeno(const QString& jmeno)
{
    qsizetype zacatek = 0, konec = jmeno.size();
    while (zacatek < konec && jmeno[zacatek].unicode() <= 32)
        ++zacatek;
    while (konec > zacatek && jmeno[konec - 1].unicode() <= 32)
        --konec;
    return jmeno.mid(zacatek, konec - zacatek);
}

QString text_hra_skoncila() { return QStringLiteral("Nemůžete se vzdát tahu.\nHra už totiž skončila."); }
QString text_nejste_na_rade() { return QStringLiteral("Nemůžete se vzdát tahu.\nNejste totiž na řadě."); }

QString text_mate_moznosti(int n)
{
    const QString slovo = n == 1 ? QStringLiteral("možnost") : n <= 4 ? QStringLiteral("možnosti") : QStringLiteral("možností");
    return QStringLiteral("Nemůžete se vzdát tahu.\nMáte %1 %2, kam umístit kámen.").arg(n).arg(slovo);
}

Vysledek vyhodnot(int a, int b, const QString& jmeno_cerneho, const QString& jmeno_bileho)
{
    // Empty squares go to the winner, so the scores always add up to 64. Names are joined,
    // not substituted, so a "%1" typed into a name stays as typed.
    auto vitez = [](const QString& jmeno, int skore) {
        return QStringLiteral("Hra skončila.\nVítězem je ") + jmeno + QStringLiteral(",\ncelkem získává ")
               + QString::number(skore) + QStringLiteral(" kamenů.");
    };
    if (a > b) {
        const int skore = a + b == 64 ? a : 64 - b;
        return {0, skore, vitez(jmeno_cerneho, skore)};
    }
    if (b > a) {
        const int skore = a + b == 64 ? b : 64 - a;
        return {1, skore, vitez(jmeno_bileho, skore)};
    }
    return {3, 32,
            QStringLiteral("Hra skončila remízou.\n") + jmeno_cerneho + QStringLiteral(" i ") + jmeno_bileho
                + QStringLiteral(" získali shodně 32 kamenů.")};
}
