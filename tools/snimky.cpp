// Pictures of the program made by the program itself: the main window is built as at
// start-up (without the splash), put into a few states and grabbed into PNG files.
//
//   tavrela_snimky DIR          nova.png (the new-game screen), hra.png (a game between two
//                               players in progress), mozne_tahy.png (the same game with the
//                               legal moves marked) and otaceni.png (the next move's stones
//                               halfway through turning), the main window's own pixels
//   tavrela_snimky DIR --vse    also the states with pop-ups, grabbed from the whole screen
//                               (run it under Xvfb): the opened slot list of the game menu,
//                               the game menu and the settings over it, the help on the
//                               network game, the question of "Konec hry",
//                               the new-game screen of a server and with its slot list
//                               focused and opened
//
// The save file is read and written in the current directory, as by the program.

#include "flow/stav.h"
#include "platform/platforma.h"
#include "rules/pravidla.h"
#include "ui/animace.h"
#include "ui/u_tavrela_main.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTextCursor>
#include <QTimer>
#include <cstdio>

namespace {

QString adresar;
bool cela_obrazovka = false;

void uloz(TMain& main, const QString& jmeno)
{
    QApplication::processEvents();
    QPixmap obraz;
    if (cela_obrazovka)
        obraz = QGuiApplication::primaryScreen()->grabWindow(0);
    if (obraz.isNull())
        obraz = main.grab();
    const QString soubor = QDir(adresar).filePath(jmeno + QStringLiteral(".png"));
    if (!obraz.save(soubor, "PNG", 0)) {   // the smallest file
        std::fprintf(stderr, "cannot write %s\n", qPrintable(soubor));
        std::exit(1);
    }
    std::printf("%s\n", qPrintable(soubor));
}

// A click on the board in the middle of the square, as the mouse gives it; the square must
// be a legal move of the player on turn.
void tah(TMain& main, int x, int y)
{
    if (!spravny_tah(x, y, hrac)) {
        std::fprintf(stderr, "not a legal move: %d %d\n", x, y);
        std::exit(1);
    }
    main.Image1MouseDown(Qt::LeftButton, (x - 1) * 70 + 35, (y - 1) * 70 + 35);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication aplikace(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DIR [--vse]\n", argv[0]);
        return 2;
    }
    adresar = QString::fromLocal8Bit(argv[1]);
    cela_obrazovka = argc > 2 && QByteArray(argv[2]) == "--vse";
    QApplication::setApplicationName(QStringLiteral("Tavrela 1.1"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tavrela 1.1"));
    platforma::priprav_pisma();
    platforma::priprav_cestinu();

    TMain main;
    if (main.odmitnuto())
        return 1;
    // The pictures show the program as it starts for a new user, whatever this user set.
    main.volby_ = volby::Volby{};
    main.animace->nastav_delku(0);
    main.zobraz_okno();
    main.setEnabled(true);

    // The new-game screen with two players' names typed.
    main.RadioButton4->setChecked(true);
    main.RadioButton4Click();
    main.Edit1->setText(QStringLiteral("Šárka Čapková"));
    main.Edit2->setText(QStringLiteral("Řehoř Žďárský"));
    main.Edit2->setFocus();
    main.Edit2->deselect();
    uloz(main, QStringLiteral("nova"));

    if (cela_obrazovka) {
        // The server's side: the long yellow label of the white player.
        main.RadioButton2->setChecked(true);
        uloz(main, QStringLiteral("nova_server"));
        // A saved game: the slot list focused, then opened, with accented capitals.
        main.RadioButton1->setChecked(true);
        main.RadioButton7->setChecked(true);
        main.ComboBox1->setItemText(0, QStringLiteral("ŽĎÁRSKÝ ŘEHOŘ ŠČ"));
        main.ComboBox1->setItemText(1, QStringLiteral("ŠČŘŽÝÁÍÉÚŮĎŤŇ"));
        main.ComboBox1->setCurrentIndex(0);
        main.ComboBox1->setFocus(Qt::TabFocusReason);
        uloz(main, QStringLiteral("nova_sloty_fokus"));
        main.ComboBox1->showPopup();
        uloz(main, QStringLiteral("nova_sloty"));
        main.ComboBox1->hidePopup();
        main.RadioButton4->setChecked(true);
        main.Edit1->setText(QStringLiteral("Šárka Čapková"));
        main.Edit2->setText(QStringLiteral("Řehoř Žďárský"));
    }

    // A few moves into the game.
    main.SpeedButton1Click();
    for (const auto& [x, y] : {std::pair{6, 5}, {6, 4}, {3, 3}, {4, 6}, {7, 4}, {5, 3}, {4, 7}, {3, 7}, {6, 2}, {5, 2},
                               {6, 6}, {4, 3}})
        tah(main, x, y);
    uloz(main, QStringLiteral("hra"));

    // The legal moves marked, as the settings can ask.
    main.volby_.znacky = true;
    main.Image1->update();
    uloz(main, QStringLiteral("mozne_tahy"));
    main.volby_.znacky = false;
    main.Image1->update();

    // The move that turns the most stones, a third of the way through its turning.
    QPoint nejvic;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (spravny_tah(x, y, hrac) && (nejvic.isNull() || pocet_obracenych(x, y, hrac) >
                                                                   pocet_obracenych(nejvic.x(), nejvic.y(), hrac)))
                nejvic = {x, y};
    main.animace->nastav_delku(volby::delka_animace(volby::Rychlost::pomalu));
    main.animace->hodiny = [] { return qint64(200); };
    tah(main, nejvic.x(), nejvic.y());
    uloz(main, QStringLiteral("otaceni"));
    main.animace->dokonci();
    main.animace->nastav_delku(0);
    if (!cela_obrazovka)
        return 0;

    // The game menu, then the settings over it.
    main.SpeedButton10Click();
    uloz(main, QStringLiteral("menu"));
    main.zobraz_nastaveni();
    uloz(main, QStringLiteral("nastaveni"));
    main.zavri_nastaveni();

    // The game menu with its slot list opened.
    main.ComboBox2->showPopup();
    uloz(main, QStringLiteral("menu_sloty"));
    main.ComboBox2->hidePopup();

    // The help on the network game, at its line on the port.
    main.SpeedButton7Click();
    main.TreeView1->setCurrentItem(main.TreeView1->topLevelItem(2));
    main.RichEdit3->moveCursor(QTextCursor::End);
    main.RichEdit3->ensureCursorVisible();
    uloz(main, QStringLiteral("help_sit"));
    main.SpeedButton8Click();

    // The question of "Konec hry", grabbed while it waits and answered No.
    QTimer::singleShot(300, [&main] {
        uloz(main, QStringLiteral("otazka"));
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    main.SpeedButton6Click();
    return 0;
}
