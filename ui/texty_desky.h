#pragma once
// The texts of the board view and of the player panel beside it that a screen reader reads.

#include <QString>

namespace texty_desky {

inline const QString deska = QStringLiteral("Hrací deska");
inline const QString cerny_kamen = QStringLiteral("černý kámen");
inline const QString bily_kamen = QStringLiteral("bílý kámen");
inline const QString prazdne_pole = QStringLiteral("prázdné pole");
inline const QString mozny_tah = QStringLiteral(", možný tah");
inline const QString zadny_tah = QStringLiteral("Nemáte žádný tah, stiskněte Vzdát tah.");
inline const QString nic_k_vraceni = QStringLiteral("Není co vrátit.");
inline const QString nic_k_opakovani = QStringLiteral("Není co znovu zahrát.");
inline const QString klavesy_vraceni = QStringLiteral("Backspace, Ctrl+Z");
inline const QString klavesy_opakovani = QStringLiteral("Ctrl+Y, Ctrl+Shift+Z");
inline const QString hra_skoncila = QStringLiteral("Hra skončila.");
inline const QString nevraci_se_v_siti = QStringLiteral("V síťové hře nelze vracet tahy.");
inline const QString escape_na_desce = QStringLiteral("Escape na desce nic nezavírá, menu hry je za tlačítkem Menu.");
inline const QString vysledek = QStringLiteral("Výsledek hry");

// "1 kámen", "3 kameny", "12 kamenů".
inline QString kamenu(int n)
{
    const char* tvar = n == 1 ? "kámen" : (n >= 2 && n <= 4) ? "kameny" : "kamenů";
    return QString::number(n) + u' ' + QString::fromUtf8(tvar);
}

// A player's box as read aloud: "Černý: Šárka, 12 kamenů, 01:15".
inline QString box_hrace(int barva, const QString& jmeno, int kamenu_na_desce, const QString& cas)
{
    return QString::fromUtf8(barva == 0 ? "Černý: " : "Bílý: ") + jmeno + QStringLiteral(", ") +
           kamenu(kamenu_na_desce) + QStringLiteral(", ") + cas;
}

} // namespace texty_desky
