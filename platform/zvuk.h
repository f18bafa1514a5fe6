#pragma once
// The move sound's player lives in a module of its own (the audio libraries come with it),
// opened on the first sound (platform/moduly.h): the program starts without them.

// The module's file name for QLibrary, without the platform's prefix and suffix.
#define TAVRELA_MODUL_ZVUKU "tavrela_zvuk"
// The module's one entry: plays the sound from `zdroj` (a const QUrl*), loading it on the
// first call. Without an audio device it stays silent.
#define TAVRELA_PREHRAJ_ZVUK "tavrela_prehraj_zvuk"
