// Benchmark of a long session: many two-player games in one process, each played to its
// end through hraj and followed by a rematch with "Odveta". Prints the resident memory
// every 50 games.
//
//   tavrela_relace [GAMES]     (300 unless given; run on the offscreen platform)

#include "flow/stav.h"
#include "platform/platforma.h"
#include "ui/u_tavrela_main.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <random>

namespace {

long rss_kib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& radek : status.readAll().split('\n'))
        if (radek.startsWith("VmRSS:"))
            return radek.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication aplikace(argc, argv);
    const int her = argc > 1 ? std::atoi(argv[1]) : 300;
    QTemporaryDir pracovni;   // "tavrela.sav" is looked for here, not where the run started
    if (!pracovni.isValid() || !QDir::setCurrent(pracovni.path()))
        return 1;
    platforma::priprav_pisma();
    platforma::nastav_obrazovku({1024, 768});
    int zprav = 0;
    platforma::nastav_zachytavac([&zprav](const QString&, platforma::Ikona) { ++zprav; return true; });

    TMain Main;
    Main.zobraz_okno();
    Main.setEnabled(true);
    Main.start(QStringLiteral("Hráč 1"), QStringLiteral("Hráč 2"));

    std::mt19937 nahoda(1);
    const long na_zacatku = rss_kib();
    long po_prvnich = -1;
    std::printf("hra 0: %ld KiB\n", na_zacatku);
    for (int hra = 1; hra <= her; ++hra) {
        while (!konec) {
            int tahy[64][2], n = 0;
            for (int x = 1; x <= 8; ++x)
                for (int y = 1; y <= 8; ++y)
                    if (spravny_tah(x, y, hrac))
                        tahy[n][0] = x, tahy[n][1] = y, ++n;
            if (n == 0) {
                Main.vzdat_tah(hrac);
            } else {
                const auto& tah = tahy[std::uniform_int_distribution<int>(0, n - 1)(nahoda)];
                Main.hraj(tah[0], tah[1], hrac);
            }
            QApplication::processEvents();
        }
        if (!Main.vysledky->isVisible()) {
            std::fprintf(stderr, "game %d ended without the result box\n", hra);
            return 1;
        }
        Main.SpeedButton14->click();   // "Odveta"
        QApplication::processEvents();
        if (hra % 50 == 0) {
            const long rss = rss_kib();
            if (hra == 50)
                po_prvnich = rss;
            std::printf("hra %d: %ld KiB (%+ld KiB od hry 50)\n", hra, rss, rss - po_prvnich);
            std::fflush(stdout);
        }
    }
    if (zprav != 0) {
        std::fprintf(stderr, "%d unexpected message boxes\n", zprav);
        return 1;
    }
    return 0;
}
