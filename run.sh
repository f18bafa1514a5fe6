#!/usr/bin/env bash
# Installs what is missing for building and playing the game, builds the game, its modules and
# tavrela-engine into build/ (warnings shown, not errors; no tests: ./test.sh builds those in
# build-test/) and starts the game. Arguments go to the game (./run.sh --version).
set -euo pipefail
cd "$(dirname "$0")"
volby_cmake=(-DTAVRELA_WERROR=OFF -DTAVRELA_TESTS=OFF)
source tools/priprava.sh
exec build/tavrela "$@"
