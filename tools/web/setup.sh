#!/usr/bin/env bash
# Installs what the web build needs from Debian's archive, only what is missing: emscripten
# (which brings Node.js), dpkg-dev to fetch the libraries' source packages, fonttools to cut the
# font, the font itself, and chromium for the browser tests. The source packages come from the
# system's own Debian mirror through an entry of our own, in a sources file of its own.
set -euo pipefail

packages=(emscripten nodejs dpkg-dev python3-fonttools fonts-ipafont-gothic chromium)
sources_file=/etc/apt/sources.list.d/seishun-web-src.sources

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  as_root=(false)
fi
export DEBIAN_FRONTEND=noninteractive

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
need_update=0
if [ ! -f "$sources_file" ]; then
  # Binaries come from the system's entries; these add only the sources of the same releases.
  tmp="$(mktemp)"
  cat >"$tmp" <<'SOURCES'
# Source packages for the web build's libraries (./web.sh); nothing else is taken from here.
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  "${as_root[@]}" install -m 0644 "$tmp" "$sources_file" || {
    rm -f "$tmp"; echo "web: cannot add $sources_file (root or sudo is needed)" >&2; exit 1; }
  rm -f "$tmp"
  need_update=1
fi
if [ ${#missing[@]} -gt 0 ] || [ $need_update -eq 1 ]; then
  [ ${#missing[@]} -gt 0 ] && echo "web: installing ${missing[*]}"
  "${as_root[@]}" apt-get update -q >/dev/null || { echo "web: apt-get update failed" >&2; exit 1; }
  if [ ${#missing[@]} -gt 0 ]; then
    "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
fi
