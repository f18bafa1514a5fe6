// A peer's texts fed to the read handler of either side at any moment of a network game,
// between this side's own moves and passes.
//
// The input is a series of steps. Its first byte chooses the side (even: server, odd:
// client). Each step starts with a byte c:
//   c % 4 == 0 or 1  the peer's read of the next c / 4 bytes (0..63), as they are;
//   c % 4 == 2       this side's player clicks its legal move number c / 4 (modulo their
//                    count) on the board, or presses "Vzdát tah" when it has none;
//   c % 4 == 3       the peer plays its legal move number c / 8 correctly, in one read, or
//                    split into its two bytes when c / 4 is odd; "00" when it has none.

#include "flow/stav.h"
#include "fuzz/prostredi.h"
#include "rules/pravidla.h"

#include <QByteArray>
#include <QListWidget>
#include <array>
#include <cstring>

namespace {

using Deska = std::array<std::array<Bunka, 9>, 9>;

Deska snimek()
{
    Deska d;
    std::memcpy(d.data(), pole, sizeof pole);
    return d;
}

// The squares where `p` may move now, column by column.
QList<QPoint> tahy_hrace(Bunka p)
{
    QList<QPoint> t;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (spravny_tah(x, y, p))
                t.append({x, y});
    return t;
}

// The peer's read must leave the board as it was, or changed by exactly one legal move
// of the peer at its turn; a pass only when the peer had no move.
void zkontroluj_cteni(const TMain& m, const Deska& pred, Bunka hrac_pred, const QString& historie_pred,
                      int radku_pred, Bunka soupere)
{
    FUZZ_OVER(hrac == CERNY || hrac == BILY);
    const Deska po = snimek();
    const int nove_radky = m.ListBox1->count() - radku_pred;
    FUZZ_OVER(nove_radky == 0 || nove_radky == 1);
    if (po == pred) {
        if (nove_radky == 1) {   // a pass
            FUZZ_OVER(hrac_pred == soupere);
            std::memcpy(pole, pred.data(), sizeof pole);
            FUZZ_OVER(moznych_tahu(soupere) == 0);
            FUZZ_OVER(historie_pred.size() == 128 || historie == historie_pred + QStringLiteral("00"));
        } else {
            FUZZ_OVER(hrac == hrac_pred && historie == historie_pred);
        }
        return;
    }
    FUZZ_OVER(hrac_pred == soupere && nove_radky == 1);
    int novy_x = 0, novy_y = 0, zmen = 0;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            if (po[x][y] == pred[x][y])
                continue;
            ++zmen;
            FUZZ_OVER(po[x][y] == soupere);
            if (pred[x][y] == PRAZDNO) {
                FUZZ_OVER(novy_x == 0);
                novy_x = x;
                novy_y = y;
            } else {
                FUZZ_OVER(pred[x][y] == souper(soupere));
            }
        }
    FUZZ_OVER(novy_x != 0);
    std::memcpy(pole, pred.data(), sizeof pole);
    FUZZ_OVER(spravny_tah(novy_x, novy_y, soupere));
    FUZZ_OVER(zmen == 1 + pocet_obracenych(novy_x, novy_y, soupere));
    std::memcpy(pole, po.data(), sizeof pole);
    FUZZ_OVER(historie_pred.size() == 128
              || historie == historie_pred + QString::number(novy_x) + QString::number(novy_y));
}

// The move list and the compact history describe the game on the board: replayed from the
// starting position they give it, as long as the history holds every entry.
void zkontroluj_zaznam(TMain& m)
{
    FUZZ_OVER(historie.size() % 2 == 0);
    if (m.ListBox1->count() > 64)
        return;
    FUZZ_OVER(m.ListBox1->count() == historie.size() / 2);
    const Deska po = snimek();
    nastav_kreslic({});
    inicializuj_pole();
    for (int k = 0; k + 1 < historie.size(); k += 2) {
        const int x = historie[k].digitValue(), y = historie[k + 1].digitValue();
        if (x == 0)
            continue;
        FUZZ_OVER(spravny_tah(x, y, Bunka(k / 2 % 2)));
        pole[x][y] = Bunka(k / 2 % 2);
        otoc_kameny(x, y, Bunka(k / 2 % 2));
    }
    FUZZ_OVER(snimek() == po);
    nastav_kreslic([&m](int x, int y, Bunka kamen) { m.vykresli_kamen(x, y, kamen); });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::spustit(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    Prostredi& p = *fuzz::beh().prostredi;
    TMain& m = *fuzz::beh().okno;
    p.zpravy.clear();
    p.zvuky.clear();

    // The connection stands: a new game from the starting position, as its handler starts it.
    const bool server = data[0] % 2 == 0;
    const Bunka vlastni = server ? CERNY : BILY, soupere = souper(vlastni);
    typ_hry = server ? sit_server : sit_klient;
    jmena[vlastni] = QStringLiteral("Alena");
    jmena[soupere] = QString();
    pocet_klientu = 0;
    m.nova->hide();
    if (server)
        m.ServerSocket1ClientConnect(nullptr);
    else
        m.ClientSocket1Connect();
    FUZZ_OVER(hrac == CERNY && !konec && historie.isEmpty() && m.ListBox1->count() == 0);

    auto cti = [&](const QByteArray& text) {
        const Deska pred = snimek();
        const Bunka hrac_pred = hrac;
        const QString historie_pred = historie;
        const int radku_pred = m.ListBox1->count();
        // As the socket's read does it: a failure goes to the error box and the game goes on.
        platforma::osetri([&] { m.prijmi_zpravu(text, soupere); });
        zkontroluj_cteni(m, pred, hrac_pred, historie_pred, radku_pred, soupere);
    };

    for (std::size_t i = 1; i < size;) {
        const std::uint8_t c = data[i++];
        switch (c % 4) {
        case 0:
        case 1: {
            const std::size_t delka = std::min<std::size_t>(c / 4, size - i);
            cti(QByteArray(reinterpret_cast<const char*>(data + i), qsizetype(delka)));
            i += delka;
            break;
        }
        case 2: {
            if (konec || hrac != vlastni)
                break;
            const QList<QPoint> tahy = tahy_hrace(vlastni);
            if (tahy.isEmpty()) {
                m.SpeedButton9Click();
            } else {
                const QPoint t = tahy[(c / 4) % tahy.size()];
                klikni(m, t.x(), t.y());
            }
            break;
        }
        case 3: {
            if (konec || hrac != soupere)
                break;
            const QList<QPoint> tahy = tahy_hrace(soupere);
            const QByteArray tah = tahy.isEmpty()
                ? QByteArray("00")
                : QByteArray::number(tahy[(c / 8) % tahy.size()].x()) + QByteArray::number(tahy[(c / 8) % tahy.size()].y());
            if ((c / 4) % 2) {
                cti(tah.left(1));
                cti(tah.mid(1));
            } else {
                cti(tah);
            }
            break;
        }
        }
        FUZZ_OVER(hrac == CERNY || hrac == BILY);
    }
    zkontroluj_zaznam(m);
    fuzz::dobehni();
    return 0;
}
