#pragma once

#include <cstdint>
#include <functional>
#include <QList>

#include "rules/pravidla.h"

// One candidate move; its score is otocenych + bonus.
struct TTah {
    std::int32_t x, y, otocenych, bonus;
};

// The program's one candidate list: filled by mozne_tahy, emptied again by whoever asked for it.
extern QList<TTah> tahy;

// Fills tahy with the player's legal moves column by column (A1, A2, …, H8); returns their number.
int mozne_tahy(Bunka p);
bool roh(int x, int y);
bool pred_rohem(int x, int y, Bunka p);

inline int skore(const TTah& t) { return t.otocenych + t.bonus; }

// The best-candidate rule shared by the computer and the advisor; returns an index into kandidati
// (-1 for an empty list). mince() is asked once for every tie met in list order and returns 0 or 1;
// 1 takes the later entry, so later entries of equal score are favoured.
int vyber_tah(const QList<TTah>& kandidati, const std::function<int()>& mince);
