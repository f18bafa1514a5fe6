/*
 * Gives TMain::odpoj an empty body; net/spojeni.cpp defines it too, so a program links only one of
 * them.
 */
#include "ui/u_tavrela_main.h"

void TMain::odpoj() {}
