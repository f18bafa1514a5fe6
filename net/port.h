#pragma once
#include <QString>
#include <optional>

// Reads a port typed by the user: leading blanks, one sign, then decimal digits, or hex digits
// after "$", "x" or "0x"; it must fit a signed 32-bit integer and be above 0. Nothing else,
// not even a trailing blank, is allowed. There is no upper limit here.
std::optional<int> cti_port(const QString& text);
