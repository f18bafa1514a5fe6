#!/usr/bin/env bash
# Installs what is missing, builds into build/ and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
source tools/priprava.sh
exec build/tavrela
