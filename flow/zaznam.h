#pragma once
// Texts and records of the game flow that need no window: the clock text, the move-list
// line, the compact history, the pass refusals, the result and the trimming of names.

#include <QString>
#include <cstdint>

inline constexpr int nejdelsi_historie = 128;

// Seconds as mm:ss; the hours are dropped, so the display wraps every hour.
QString text_hodin(std::int32_t sekundy);
// The move-list line of a move, or of a pass when x is 0.
QString radek_tahu(const QString& jmeno, int x, int y);
// The history with the entry appended, cut to its 128 characters.
QString pridej_do_historie(const QString& historie, int x, int y);
// Names lose leading and trailing blanks and control characters.
QString orizni_jmeno(const QString& jmeno);

// Why the pass button refuses.
QString text_hra_skoncila();
QString text_nejste_na_rade();
QString text_mate_moznosti(int n);

// The result of a finished game: the stone to show (0 black, 1 white, 3 draw) and the text.
struct Vysledek {
    int kamen;
    int skore;
    QString text;
};
Vysledek vyhodnot(int cernych, int bilych, const QString& jmeno_cerneho, const QString& jmeno_bileho);
