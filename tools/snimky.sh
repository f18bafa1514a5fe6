#!/usr/bin/env bash
# Makes the README's pictures from the built program: the new-game screen and a game in
# progress, on a 1024 x 768 screen of the offscreen platform.
#   tools/snimky.sh [build directory, default build]
# With --vse after it, runs under Xvfb instead and adds the states with pop-ups (the opened
# slot list, the help, the question of "Konec hry") into /tmp/tavrela-snimky.
set -euo pipefail
cd "$(dirname "$0")/.."
sestaveni="${1:-build}"
program="$sestaveni/tools/tavrela_snimky"
[ -x "$program" ] || cmake --build "$sestaveni" --target tavrela_snimky
pracovni="$(mktemp -d)"
trap 'rm -rf "$pracovni"' EXIT
echo '{"screens":[{"width":1024,"height":768}]}' > "$pracovni/obrazovka.json"

if [ "${2:-}" = "--vse" ]; then
    mkdir -p /tmp/tavrela-snimky
    (cd "$pracovni" && xvfb-run -a -s "-screen 0 1024x768x24" "$OLDPWD/$program" /tmp/tavrela-snimky --vse)
    exit 0
fi
mkdir -p docs
# The save file the program reads and writes stays in the temporary folder.
(cd "$pracovni" && QT_QPA_PLATFORM="offscreen:configfile=$pracovni/obrazovka.json" "$OLDPWD/$program" "$OLDPWD/docs")
