#!/usr/bin/env bash
# Installs, with apt-get, whatever the build and the tests need and the
# machine lacks. Does nothing when everything is there already.
set -euo pipefail

packages=(
  g++ cmake make
  qt6-base-dev            # Qt 6 Widgets, PrintSupport, Test
  qt6-svg-dev             # the report preview saves pages as SVG pictures
  libxcb1-dev             # dialogs ask the X11 window manager its name (close-only title bars)
  libxlsxwriter-dev       # the report preview saves spreadsheets (.xlsx)
  pkgconf                 # finds libxlsxwriter for CMake
  qt6-translations-l10n   # the toolkit's own texts (question box buttons, file dialogs) in Spanish
  libgtest-dev libgmock-dev
  shapelib                # dbfdump: an independent dBase reader used by the tests
  clang-format            # the test command checks the tree's formatting
  fonts-liberation2       # report fonts metric-compatible with Arial, the settings' default
  poppler-utils           # pdftotext, pdfinfo and pdftoppm read the reports' PDF in the tests
  unzip                   # the tests open the saved .xlsx and .odt as zip archives
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
