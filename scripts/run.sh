#!/usr/bin/env bash
# Builds the program in Release and starts it in its program folder
# (build/release/programa), which holds the files that come with the program
# and the sample school in its data folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZEL_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "zelterra: no display found (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
  echo "Start it from a desktop session, or under Xvfb: xvfb-run $0" >&2
  exit 1
fi

# The sample school goes into the data folder (the program folder until the
# planner picks another) the first time; a copy there is never overwritten,
# since the planner may have worked on it.
for f in EJEMPLO.DAT EJEMPLO.CFG; do
  [ -e "$build/programa/$f" ] || cp "$build/escuela-ejemplo/$f" "$build/programa/$f"
done

# With no document named, the program opens the sample school; a document
# named relative to where the script was called keeps naming that file once
# the program runs in its own folder.
if [ $# -eq 0 ]; then
  set -- "$build/programa/EJEMPLO.DAT"
elif [ $# -eq 1 ]; then
  set -- "$(realpath -m -- "$1")"
fi
cd "$build/programa"
exec "$build/bin/zelterra" "$@"
