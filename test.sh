#!/usr/bin/env bash
# Sets up (packages, configure, build) and runs every test: unit suites, scenario scripts and the
# content check. `./test.sh debug` runs them with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
preset="${1:-release}"
tools/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"${SEISHUN_JOBS:-$(nproc)}"
ctest --preset "$preset" -j"${SEISHUN_JOBS:-$(nproc)}"
