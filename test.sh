#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless.
#   ./test.sh             the normal build in build-test/ (./run.sh keeps build/ for playing)
#   ./test.sh --sanitize  the same tests built with AddressSanitizer and UBSan, in build-san/
#   ./test.sh --fuzz      the fuzz targets, built with clang's libFuzzer in build-fuzz/, each
#                         for a fixed number of inputs
#   ./test.sh --thread    the tests that use the engine's worker thread, and the engine's own,
#                         built with ThreadSanitizer in build-tsan/
set -euo pipefail
cd "$(dirname "$0")"

# The tests build with warnings as errors; a user's or a packager's build does not.
case "${1:-}" in
    "")
        sestaveni=build-test
        volby_cmake=(-DTAVRELA_WERROR=ON)
        ;;
    --sanitize)
        sestaveni=build-san
        volby_cmake=(-DTAVRELA_WERROR=ON -DTAVRELA_SANITIZE=ON)
        # Any report ends the test program with a failure; the suppressions hold only
        # reports from outside our code, each with its reason. The paths are quoted for the
        # sanitizers' own option parser, which splits at blanks.
        export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:strict_string_checks=1"
        export LSAN_OPTIONS="suppressions='$PWD/tools/lsan.supp':print_suppressions=0"
        export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions='$PWD/tools/ubsan.supp'"
        ;;
    --fuzz)
        sestaveni=build-fuzz
        volby_cmake=(-DTAVRELA_WERROR=ON -DTAVRELA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++)
        dalsi_balicky=(clang libclang-rt-14-dev)
        export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions='$PWD/tools/ubsan.supp'"
        ;;
    --thread)
        sestaveni=build-tsan
        volby_cmake=(-DTAVRELA_WERROR=ON -DTAVRELA_TSAN=ON)
        cile=(test_levels test_engine test_rozbor test_nboard test_hodnoty test_rozbor_okno test_vlakna)
        testy="^($(IFS='|'; echo "${cile[*]}"))\$"
        # Any report fails the test; Debian's Qt is not built for the thread checker, so
        # reports from inside it are suppressed, each with its reason.
        export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions='$PWD/tools/tsan.supp'"
        ;;
    *)
        echo "Usage: $0 [--sanitize | --fuzz | --thread]" >&2
        exit 2
        ;;
esac

pro_testy=1
source tools/priprava.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$sestaveni" --output-on-failure ${testy:+-R "$testy"}
