#pragma once
// The graphical desktop the window needs. Without one Qt aborts with a text of its own that
// suggests reinstalling; the game says instead, in one sentence, what is missing, and ends
// with its own exit code.

#include <QProcessEnvironment>
#include <QString>

namespace displej {

// The exit code when no desktop can be reached (the manual page names it).
inline constexpr int kod_bez_plochy = 3;

// The sentence for a desktop that is not there at all: no platform chosen (QT_QPA_PLATFORM)
// and no display named (DISPLAY, WAYLAND_DISPLAY). Empty when one of them is set: whether
// that display opens is known only when Qt tries it (hlidej_start).
QString chybejici_plocha(const QProcessEnvironment& prostredi);

// The sentence for a display or platform that was named and did not start.
QString neotevrena_plocha(const QProcessEnvironment& prostredi);

// Czech under a Czech locale (LC_ALL, LC_MESSAGES, LANG in that order), otherwise English:
// a terminal under LANG=C may not show the Czech letters.
bool cesky(const QProcessEnvironment& prostredi);

// Watches the application object's construction: while it lives, a fatal message (the
// platform plugin did not start) prints neotevrena_plocha and ends the program with
// kod_bez_plochy; the platform's own warnings are held back and, when the start succeeds,
// passed on as they came.
class HlidaniStartu {
public:
    HlidaniStartu();
    ~HlidaniStartu();
    HlidaniStartu(const HlidaniStartu&) = delete;
    HlidaniStartu& operator=(const HlidaniStartu&) = delete;
};

}  // namespace displej
