#pragma once

// The training tool's commands, each given its own arguments (after the command's name).

namespace trenink {

int prikaz_hry(int argc, char** argv);     // self-play games
int prikaz_oznac(int argc, char** argv);   // labels for their positions
int prikaz_fit(int argc, char** argv);     // the weights fitted to the labels
int prikaz_zapas(int argc, char** argv);   // a match of the two evaluations
int prikaz_chyba(int argc, char** argv);   // the evaluations' error against exact results
int prikaz_mpc(int argc, char** argv);     // the selective search's statistics
int prikaz_bench(int argc, char** argv);   // the middle game's search measured

} // namespace trenink
