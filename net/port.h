#pragma once
#include <QString>
#include <optional>

// The program's reading of a whole number: leading blanks, one sign, then decimal digits, or
// hex digits after "$", "x" or "0x"; leading zeros stay decimal. The value must fit a signed
// 32-bit integer; nothing else, not even a trailing blank, is allowed.
std::optional<int> cti_cislo(const QString& text);

// Reads a port typed by the user: a whole number as above, above 0. No upper limit here.
std::optional<int> cti_port(const QString& text);

inline constexpr int nejvyssi_port = 65535;

// A port that TCP can use: as cti_port, and at most 65535.
std::optional<int> cti_tcp_port(const QString& text);
