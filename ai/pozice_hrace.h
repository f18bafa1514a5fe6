#pragma once
// The board `pole` as the engine reads it.

#include "ai/motor/motor.h"
#include "rules/pravidla.h"

// The board from player p's view: its stones and the other side's, cell (x, y) at bit
// misto_v_pozici(x, y).
motor::Pozice pozice_pro(Bunka p);
