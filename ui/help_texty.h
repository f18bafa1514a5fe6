#pragma once
// The help screen's eight topics: the item of the topic list and the text of its box.

#include <QString>
#include <array>

struct TemaNapovedy {
    QString nazev;   // the item of the topic list, and the screen's title while it is shown
    QString text;    // the box's text, a line break after every line
};

inline constexpr int pocet_temat = 8;
const std::array<TemaNapovedy, pocet_temat>& temata_napovedy();
