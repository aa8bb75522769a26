#!/usr/bin/env bash
# Makes docs/screenshot.png: the program in a private Xvfb, the case bw 20,
# h 50, x 20 typed in with xdotool, the window photographed with ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh xvfb xdotool imagemagick
build=${BUILD_DIR:-build-run}
cmake -S . -B "$build" -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target torvex318 >/dev/null

# A display of our own: Xvfb picks a free number and writes it to fd 3.
exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset 2>/dev/null & echo "pid $!")
read -r _ xvfb_pid <&3
read -r number <&3
export DISPLAY=":$number"

# The program runs from a folder of its own, so that no report file is left.
folder=$(mktemp -d)
cp "$build/src/torvex318" "$folder/"
"$folder/torvex318" &
program_pid=$!
finish() {
  kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
  kill "$xvfb_pid" 2>/dev/null
  rm -rf "$folder"
}
trap finish EXIT

window=$(timeout 20 xdotool search --sync --name '^ TORVEX318$' | head -1)
xdotool windowfocus "$window"
for answer in V1 s 20 50 20; do
  xdotool type --delay 20 "$answer"
  xdotool key Return
done
sleep 1  # the typed-ahead keys take effect
import -window "$window" docs/screenshot.png
echo "wrote docs/screenshot.png"
