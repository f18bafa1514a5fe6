#pragma once

#include <QString>

// The advisor's text for a player with n legal moves; nazev is the square it recommends
// (e.g. "F5"), unused when n is 0. "\n" breaks the text into its two lines.
QString text_rady(int n, const QString& nazev);

// The exact result of the game that the advice's move leads to, from the advised player's
// view: `skore` discs ahead (negative: behind), e.g. "Výsledek: výhra o 6.".
QString text_vysledku_rady(int skore);

// The engine's estimate of the same, when the end is too far to be solved: e.g.
// "Odhad: výhra asi o 4.".
QString text_odhadu_rady(int skore);
