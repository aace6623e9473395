#!/usr/bin/env bash
# A small chart through kelconv as a user runs it: the conversion to text
# against the same conversion with both pictures, and against the preview
# command alone; each run 20 times in turns, best of 5 rounds, in
# microseconds per run.
#
# Usage: preview_vs_text.sh KELCONV SAMPLE.kel SCRATCH_FOLDER
set -euo pipefail
kelconv=$1 sample=$2 scratch=$3
cp "$sample" "$scratch/chart.kel"
cd "$scratch"
declare -A best
sides=(text text+pictures preview-png)
run() {
  case $1 in
    text) "$kelconv" --no-data chart.kel ;;
    text+pictures) "$kelconv" --no-data --preview svg,png chart.kel ;;
    preview-png) "$kelconv" preview chart.kel chart.png ;;
  esac
}
for round in 1 2 3 4 5; do
  for side in "${sides[@]}"; do
    start=$(date +%s%N)
    for i in $(seq 20); do run "$side"; done
    us=$(( ($(date +%s%N) - start) / 20000 ))
    if [ -z "${best[$side]:-}" ] || [ "$us" -lt "${best[$side]}" ]; then best[$side]=$us; fi
  done
done
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
for side in "${sides[@]}"; do
  echo "$side: ${best[$side]} us per run ($(awk "BEGIN{printf \"%.2f\", ${best[$side]}/${best[text]}}")x text)"
done
