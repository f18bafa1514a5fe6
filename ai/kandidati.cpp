#include "ai/kandidati.h"

QList<TTah> tahy;

namespace {

constexpr int BONUS_ROH = 4;
constexpr int BONUS_PRED_ROHEM = -4;

struct PredRohem { int x, y, roh_x, roh_y; };

// The three squares beside each corner and the corner each of them depends on.
constexpr PredRohem pred_rohy[12] = {
    {1, 2, 1, 1}, {2, 1, 1, 1}, {2, 2, 1, 1},
    {7, 1, 8, 1}, {7, 2, 8, 1}, {8, 2, 8, 1},
    {1, 7, 1, 8}, {2, 7, 1, 8}, {2, 8, 1, 8},
    {7, 7, 8, 8}, {7, 8, 8, 8}, {8, 7, 8, 8},
};

} // namespace

int mozne_tahy(Bunka p)
{
    tahy.clear();
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            if (!spravny_tah(x, y, p))
                continue;
            int bonus = 0;
            if (roh(x, y))
                bonus = BONUS_ROH;
            else if (pred_rohem(x, y, p))
                bonus = BONUS_PRED_ROHEM;
            tahy.append(TTah{x, y, pocet_obracenych(x, y, p), bonus});
        }
    return int(tahy.size());
}

bool roh(int x, int y)
{
    return (x == 1 || x == 8) && (y == 1 || y == 8);
}

bool pred_rohem(int x, int y, Bunka p)
{
    for (const PredRohem& c : pred_rohy)
        if (c.x == x && c.y == y)
            return pole[c.roh_x][c.roh_y] != p;
    return false;
}

int vyber_tah(const QList<TTah>& kandidati, const std::function<int()>& mince)
{
    if (kandidati.isEmpty())
        return -1;
    int nejlepsi = skore(kandidati[0]);
    int vybrany = 0;
    for (int i = 1; i < int(kandidati.size()); ++i) {
        const int s = skore(kandidati[i]);
        if (s > nejlepsi) {
            nejlepsi = s;
            vybrany = i;
        } else if (s == nejlepsi && mince() == 1) {
            vybrany = i;
        }
    }
    return vybrany;
}
