#pragma once
// The program's artwork: the stone images of the board, the named icons and pictures,
// and the sound of a move. Everything here is our own, drawn by code or kept as SVG
// in the resources.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QUrl>

namespace artwork {

// The four 70 × 70 stone images, indexed by a board cell's value: 0 black, 1 white,
// 2 empty (fully transparent), 3 draw (half black, half white). Any other index gives
// a null pixmap.
QPixmap kamen(int index);

// A named picture rendered at the given size (icons are square; pictures keep their
// aspect inside the size). An unknown name or an empty size gives a null pixmap.
QPixmap obrazek(const QString& jmeno, QSize velikost);

// The program's icon, drawn from tavrela.svg: the window icon and, installed, the desktop's.
QIcon ikona();

// The short sound played for a move: a WAV file in the resources.
QUrl zvuk_tahu();

}  // namespace artwork
