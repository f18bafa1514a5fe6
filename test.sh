#!/usr/bin/env bash
# Installs what is missing, builds into build/ and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
source tools/priprava.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure
