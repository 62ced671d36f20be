#!/usr/bin/env bash
# The browser version of the game, built from Debian's packages only.
#   ./web.sh              installs what is missing, builds the libraries once (build/web-libs/)
#                         and the site into build/web/
#   ./web.sh serve [PORT] serves build/web/ on http://127.0.0.1:PORT/ (default 8000)
#   ./web.sh test         builds, then runs the browser tests in headless chromium
set -euo pipefail
cd "$(dirname "$0")"
build() {
  tools/web/setup.sh
  tools/web/build-libs.sh
  tools/web/build-game.sh
}
case "${1:-build}" in
  build) build ;;
  serve)
    [ -f build/web/index.html ] || build
    exec python3 tools/web/serve.py build/web "${2:-8000}" ;;
  test)
    build
    python3 tests/web/browser_test.py build/web ;;
  *) echo "usage: ./web.sh [serve [PORT] | test]" >&2; exit 2 ;;
esac
