#!/usr/bin/env bash
# Photographs the player's window on a private Xvfb into docs/window.png.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh test
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLAYER_TESTS=OFF >/dev/null
cmake --build build-release --target stereo_player -j "$(nproc)" >/dev/null

workdir=$(mktemp -d)
xvfb_pid=""
player_pid=""
cleanup() {
  [ -n "$player_pid" ] && kill "$player_pid" 2>/dev/null && wait "$player_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$workdir"
}
trap cleanup EXIT

# The server picks a free display number and writes it once it accepts connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$workdir/display" \
  2>/dev/null &
xvfb_pid=$!
for _ in $(seq 300); do
  [ -s "$workdir/display" ] && break
  sleep 0.1
done
[ -s "$workdir/display" ] || { echo "screenshot: Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(head -n 1 "$workdir/display")"
export DISPLAY

# The pointer off the window, so that no move changes the start-up pace.
xdotool mousemove 0 0
build-release/player/stereo_player &
player_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Qesh NivoVantorixIn3Lifts ' |
  head -n 1)
[ -n "$window" ] || { echo "screenshot: the player's window did not appear" >&2; exit 1; }

# Until a frame is there, the inside of the picture is the plain background.
background="srgb(212,208,200)"
shown=""
for _ in $(seq 100); do
  xwd -silent -id "$window" | convert xwd:- "$workdir/window.png"
  pixel=$(convert "$workdir/window.png" -format '%[pixel:p{256,192}]' info:)
  if [ "$pixel" != "$background" ]; then
    shown=yes
    break
  fi
  sleep 0.1
done
[ -n "$shown" ] || { echo "screenshot: no frame appeared in the window" >&2; exit 1; }
mkdir -p docs
# Without time stamps, so that the same picture makes the same file.
convert "$workdir/window.png" -define png:exclude-chunks=date,time docs/window.png
echo "screenshot: docs/window.png ($(identify -format '%wx%h' docs/window.png))"
