#pragma once
// The program's artwork: the stone images of the board, the named icons and pictures,
// and the sound of a move. Everything here is our own, drawn by code or kept as SVG
// in the resources; the pictures at the sizes the program shows are rasterised from
// the SVG when the program is built. Other sizes and ratios are drawn from the SVG by
// the program's SVG module (svg_modul.h), opened then; without it they are null.
//
// Sizes are device-independent pixels. A device pixel ratio `pomer` of 0 means the
// screen's (the highest of the application's screens): a picture for ratio 2 has twice
// the pixels each way and carries the ratio, so it is drawn at its size, sharp.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QList>
#include <QUrl>
#include <utility>

namespace artwork {

// The four 70 × 70 stone images, indexed by a board cell's value: 0 black, 1 white,
// 2 empty (fully transparent), 3 draw (half black, half white). Any other index gives
// a null pixmap. Each is drawn once per ratio.
QPixmap kamen(int index, qreal pomer = 0);

// A named picture at the given size (icons are square; pictures keep their aspect inside
// the size). An unknown name or an empty size gives a null pixmap.
QPixmap obrazek(const QString& jmeno, QSize velikost, qreal pomer = 0);
// The same as an image, for drawing into a canvas: a picture rasterised at build time is
// read in place from the program, with no copy.
QImage obraz(const QString& jmeno, QSize velikost, qreal pomer = 0);

// The device pixel ratio of the screen: the highest of the application's screens, 1
// without a GUI application.
qreal pomer_obrazovky();

// The pictures rasterised at build time, as (name, size) pairs, each there for ratios 1 and 2.
QList<std::pair<QString, QSize>> predkreslene();

// The program's icon, drawn from tavrela.svg: the window icon and, installed, the desktop's.
QIcon ikona();

// The short sound played for a move: a WAV file in the resources.
QUrl zvuk_tahu();

}  // namespace artwork
