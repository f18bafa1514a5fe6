#pragma once
// The look of Qt's standard controls in this program, as the desktop draws them: flat
// text fields and drop-down lists in the colours their handlers give them, check and radio
// indicators 13 pixels wide with a 4-pixel gap before the caption, and a focus frame in the
// caption's colour, so that it shows on navy.
//
// A control looks disabled only when it is switched off itself. A screen laid over another
// (the help, the result box) disables the screen beneath to stop its input, and that screen
// keeps looking as it did.

class QWidget;

// Gives the application this look; later calls keep it.
void nastav_vzhled();

// Whether the control itself is switched off, not just the screen it lies on.
bool vypnuty(const QWidget* w);
