#pragma once

#include <functional>
#include <QString>
#include <QStringList>

// The names the computer plays under, filled once at start-up.
extern QStringList jmena_pocitace;

void generuj_jmena();

// Draws the computer's name; index(n) returns a uniform index 0..n-1. Draws again while the name
// equals the human's, compared exactly (case counts).
QString vyber_jmeno_pocitace(const QString& jmeno_cloveka, const std::function<int(int)>& index);
