#!/usr/bin/env bash
# Takes the README's pictures of the window on a virtual X display with the
# openbox window manager, title bars included: the window at 100 % and at
# 200 % scaling (docs/window.png, docs/window-200.png), and the outcome box
# of a folder batch that stopped at a file that is no chart, its details
# shown (docs/outcome.png), and the outcome box of one converted chart with
# its picture (docs/outcome-preview.png).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  xvfb openbox xdotool imagemagick > /dev/null
cmake -S "$root" -B "$build" -G Ninja -DKEL_WINDOW=ON > /dev/null
cmake --build "$build" --target kel-converter

source "$root/scripts/virtual-display.sh" 1280x1024
openbox > /dev/null 2>&1 &
pids+=($!)
sleep 1
mkdir -p "$root/docs"

# Saves the window `$1` with its frame to docs/$2.
shoot() {
  sleep 1
  import -frame -window "$1" "$root/docs/$2"
  echo "Saved $root/docs/$2"
}

for scale in 1 2; do
  QT_SCALE_FACTOR=$scale "$build/app/kel-converter" &
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kel to text format converter$')
  shoot "$window" "$([ $scale = 1 ] && echo window.png || echo window-200.png)"
  kill $!
  wait $! 2> /dev/null || true
done

# A folder of charts, one of them with a class the reader does not know and
# a property no class has, and one file that is no chart.
charts=$scratch/charts
mkdir "$charts"
for name in sales quarterly titles axes all_series walls_gradient; do
  cp "$root/samples/$name.kel" "$charts/"
done
printf 'object Chart1: TChart\n  object Series1: TNoSuchSeries\n  end\n  object Series2: TBarSeries\n    NoSuchProperty = 3\n  end\nend\n' \
  > "$charts/regions.kel"
echo "Budget 2026: see the spreadsheet." > "$charts/budget.kel"

"$build/app/kel-converter" &
pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kel to text format converter$')
xdotool windowactivate --sync "$window" key alt+o alt+c
chooser=$(timeout 20 xdotool search --sync --onlyvisible --name '^Find Directory$')
xdotool windowactivate --sync "$chooser" type --delay 10 "$charts"
xdotool key Return
box=$(outcome_box_of_batch)
[ -n "$box" ] || { echo "screenshot: no outcome box appeared" >&2; exit 1; }
# "Show Details..." comes just before the default button.
xdotool windowactivate --sync "$box" key shift+Tab space
shoot "$box" outcome.png

# One chart file given on the command line: its outcome box shows the chart.
kill "${pids[-1]}"
"$build/app/kel-converter" "$charts/sales.kel" &
pids+=($!)
box=$(timeout 20 xdotool search --sync --onlyvisible --pid "$!" --name '^kel-converter$' | tail -1)
shoot "$box" outcome-preview.png
