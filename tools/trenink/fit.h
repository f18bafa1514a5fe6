#pragma once

// Fitting the weights of one stage: the least squares of the positions' final margins by the
// sum of their entries' weights, with a small ridge term, solved by conjugate gradients on
// the normal equations with each weight scaled by how often it is met (a few dozen steps do
// what plain gradient descent needs thousands for). Entries standing for the same
// configuration by the patterns' symmetries are one weight.

#include <cstdint>
#include <utility>
#include <vector>

#include "ai/motor/vzory.h"

namespace trenink {

struct Nastaveni_fitu {
    int kroku = 60;          // conjugate-gradient steps at most
    double hrebenovy = 2.0;  // the ridge term, as a number of positions pulling a weight to 0
};

struct Prubeh_fitu {
    std::vector<double> ztrata;    // the training positions' mean squared error, before each step and at the end
    std::vector<double> overeni;   // the held-out positions' (when there are any)
    int nejlepsi_krok = 0;         // the step whose weights were kept (the best on the held-out ones)
};

// x: each position's entries (motor::vzory::prvky), y: its margin in discs. The positions
// from `overovacich` on are held out: the weights kept are those best on them. Returns one
// weight (discs) per entry of a stage, equal over symmetric entries.
std::vector<float> fituj_fazi(std::vector<motor::vzory::Prvky> x, const std::vector<float>& y,
                              std::size_t overovacich, const Nastaveni_fitu& n, Prubeh_fitu* prubeh);

// The fitted weights of every stage, as the weights file keeps them (hundredths of a disc).
void zapis_fazi(motor::vzory::Vahy_vzoru& v, int faze, const std::vector<float>& w);

// The line y ~ a * x + b through the points by least squares, with the residual's standard
// deviation; for the selective search's statistics (deep results by shallow ones). Nothing
// fitted (n 0) from fewer than three points or all at one x.
struct Primka {
    double a = 1, b = 0, sigma = 0;
    std::size_t n = 0;
};
Primka proloz(const std::vector<std::pair<double, double>>& body);

} // namespace trenink
