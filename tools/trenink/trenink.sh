#!/usr/bin/env bash
# The learned evaluation from nothing: self-play games, their labels, the fitted weights.
#   tools/trenink/trenink.sh DATA [GAMES]
# DATA is a folder outside the source tree (games, labels, the build, the logs); GAMES the
# number of games (default 200000). Every step continues where a stopped run left it: run
# the same command again. The weights come out as DATA/vzory.tvz, the selective search's
# statistics for them as DATA/probcut.inc; copy them to ai/motor/data/ to ship them. VLAKNA (default 8) is the threads used in all:
# three eighths play the games, the rest label them as they come (a game takes about
# half as long to play as to label).
set -euo pipefail
zdroj="$(cd "$(dirname "$0")/../.." && pwd)"
data="$(mkdir -p "$1" && cd "$1" && pwd)"
her="${2:-200000}"
vlakna="${VLAKNA:-8}"
hracu=$(( vlakna * 3 / 8 > 0 ? vlakna * 3 / 8 : 1 ))
znacicu=$(( vlakna - hracu > 0 ? vlakna - hracu : 1 ))

cmake -S "$zdroj" -B "$data/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$data/build" --target tavrela_trenink -j"$vlakna"
nastroj="$data/build/tools/trenink/tavrela_trenink"

cas() { date +%s; }
zacatek=$(cas)
# The games at the engine's depth 6 with a little randomness after 8 to 12 random moves;
# the labels exact from 18 empty squares on, as the games come.
"$nastroj" games --out "$data/hry" --games "$her" --threads "$hracu" --depth 6 >>"$data/hry.log" 2>&1 &
hry=$!
"$nastroj" label --games "$data/hry" --out "$data/pozice" --threads "$znacicu" --solve-from 18 --follow 1 \
    >>"$data/oznac.log" 2>&1 &
znacky=$!
trap 'kill $hry $znacky 2>/dev/null' INT TERM
wait $hry
wait $znacky
echo "games and labels: $(( $(cas) - zacatek )) s"

zacatek=$(cas)
"$nastroj" fit --data "$data/pozice" --out "$data/vzory.tvz" --cache "$data/fit" --threads "$vlakna" \
    2>&1 | tee -a "$data/fit.log"
echo "fit: $(( $(cas) - zacatek )) s"

# The selective search's statistics, searched with the new weights.
zacatek=$(cas)
"$nastroj" mpc --data "$data/pozice" --weights "$data/vzory.tvz" --raw "$data/mpc.raw" --out "$data/probcut.inc" \
    --threads "$vlakna" 2>&1 | tee -a "$data/mpc.log"
echo "mpc: $(( $(cas) - zacatek )) s"
