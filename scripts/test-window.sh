#!/usr/bin/env bash
# Drives the real converter window on a virtual X display as a user would:
# "Folder", the button, a folder holding a file that is no chart typed into
# the chooser, then reads the outcome box's text (selected and copied to the
# clipboard) and checks that it names the file and counts the files
# converted before it.
# Usage: scripts/test-window.sh [BUILD_DIR]      (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
source "$root/scripts/virtual-display.sh" 1024x768

mkdir "$scratch/charts"
for name in sales quarterly titles; do cp "$root/samples/$name.kel" "$scratch/charts/"; done
echo "Budget 2026: see the spreadsheet." > "$scratch/charts/budget.kel"

# The id of the visible window titled `$1`, once it is up.
await_window() {
  timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" ||
    { echo "test-window: no window \"$1\" appeared" >&2; exit 1; }
}

"$build/app/kel-converter" > "$scratch/window.log" 2>&1 &
pids+=($!)
window=$(await_window "Kel to text format converter")
xdotool windowfocus --sync "$window"
xdotool key alt+o alt+c
chooser=$(await_window "Find Directory")
xdotool windowfocus --sync "$chooser"
xdotool type --delay 10 "$scratch/charts"
xdotool key Return

box=$(outcome_box_of_batch)
[ -n "$box" ] || { echo "test-window: no outcome box appeared" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$box")"
# The message's first line starts beside the icon, at the box's top left.
xdotool windowfocus --sync "$box" mousemove "$((X + 70))" "$((Y + 20))" click 1
xdotool key ctrl+a ctrl+c
sleep 0.5
text=$(xclip -o -selection clipboard)
xdotool key Escape

converted=$(find "$scratch/charts" -name '*.txt' | wc -l)
expected="budget.kel: Wrong *.kel file format.
$converted of 4 files were converted before it; the rest were not."
[ "$converted" -eq 3 ] && expected=${expected/; the rest were not./.}
if [ "$text" != "$expected" ]; then
  printf 'test-window: the outcome box reads\n%s\ninstead of\n%s\n' "$text" "$expected" >&2
  exit 1
fi
echo "The window's outcome box reads: $text"
