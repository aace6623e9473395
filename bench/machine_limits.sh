#!/usr/bin/env bash
# Times kelconv against what the machine itself can do, each pair in turns,
# best of ROUNDS, and prints every ratio with its goal and the load average:
#   small files  3,000 small charts with -j 1 against the file-system floor
#                (a script that only reads each input and writes its outputs
#                through a temporary file and a rename);
#   stdout       to-text of a 100 MB chart into a pipe against into a file,
#                with the peak memory of each;
#   text         the same to-text into a file against base64 of the chart,
#                and against cat of as many bytes as the text has;
#   start-up     kelconv --version and the conversion of one small chart
#                against a C++ program that only returns, built with the
#                same compiler;
#   large        10 x 1,000,000 points to text and XML against dd writing
#                as many bytes, both until the bytes are on the disk.
#
# Usage: bench/machine_limits.sh KELCONV LINE_CHART_FILE_TOOL FLOOR_SCRIPT SCRATCH [ROUNDS]
# FLOOR_SCRIPT is the floor of the small files (file-floor.py FOLDER).
set -euo pipefail
kelconv=$(realpath "$1")
make_chart=$(realpath "$2")
floor=$(realpath "$3")
folder=$4/machine_limits
rounds=${5:-5}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/timing.sh"

rm -rf "$folder"
mkdir -p "$folder/small" "$folder/big"
trap 'rm -rf "$folder"' EXIT
echo "$(machine_line)"

# The best of `rounds` runs of two shell commands taken in turns, each run
# after the function `prepare`; prints "BEST_A BEST_B".
best_in_turns() {
  local prepare=$1 a=$2 b=$3 best_a="" best_b="" t
  for ((round = 1; round <= rounds; ++round)); do
    "$prepare"
    t=$(seconds_of sh -c "$a")
    best_a=$(min_of "$best_a" "$t")
    "$prepare"
    t=$(seconds_of sh -c "$b")
    best_b=$(min_of "$best_b" "$t")
  done
  echo "$best_a $best_b"
}

# Peak resident memory of a command in MB.
peak_mb() {
  /usr/bin/time -f %M sh -c "$1" 2>&1 >/dev/null | tail -n 1 | awk '{ printf "%.1f\n", $1 / 1024 }'
}

report() {  # NAME RATIO GOAL_CONDITION GOAL_TEXT
  echo "$1: $2 ($4: $(verdict "$3")); $(load_line)"
}

# Small files: every sample and test chart, in both forms, copied round.
count=3000
forms=()
for chart in "$here"/../samples/*.kel "$here"/../tests/data/*.kel; do
  name=$(basename "$chart" .kel)
  "$kelconv" to-text "$chart" "$folder/big/${name}_t.kel" && forms+=("$folder/big/${name}_t.kel")
  "$kelconv" to-binary "$chart" "$folder/big/${name}_b.kel" && forms+=("$folder/big/${name}_b.kel")
done
for ((i = 0; i < count; ++i)); do
  cp "${forms[i % ${#forms[@]}]}" "$folder/small/$(printf '%05d' "$i").kel"
done
rm -f "$folder"/big/*
clear_small() {
  find "$folder/small" -type f ! -name '*.kel' -delete
  sync
}
read -r t_kelconv t_floor < <(best_in_turns clear_small \
  "\"$kelconv\" -q -j 1 \"$folder/small\" 2>/dev/null; [ \$? -le 1 ]" \
  "python3 \"$floor\" \"$folder/small\"")
ratio=$(calc "$t_kelconv / $t_floor")
echo "small files: $count charts, -j 1 $t_kelconv s ($(calc "$t_kelconv * 1000 / $count") ms per file), floor $t_floor s"
report "small files, kelconv / floor" "$ratio" "$ratio <= 1.5" "goal <= 1.5"

# A 100 MB chart of series data blocks.
"$make_chart" "$folder/big/chart.kel" 625000
big="$folder/big/chart.kel"
clear_big() { rm -f "$folder/big/chart.txt" "$folder/big/out"; }
read -r t_file t_pipe < <(best_in_turns clear_big \
  "\"$kelconv\" to-text \"$big\" \"$folder/big/chart.txt\"" \
  "\"$kelconv\" to-text \"$big\" - | cat > \"$folder/big/out\"")
ratio=$(calc "$t_pipe / $t_file")
echo "stdout: to-text of $(($(stat -c %s "$big") / 1000000)) MB into a file $t_file s, into a pipe $t_pipe s"
report "stdout, pipe / file" "$ratio" "$ratio <= 1.2" "goal <= 1.2"
pipe_mb=$(peak_mb "\"$kelconv\" to-text \"$big\" - | cat > /dev/null")
file_mb=$(peak_mb "\"$kelconv\" to-text \"$big\" \"$folder/big/chart.txt\"")
echo "stdout: peak memory $pipe_mb MB into a pipe, $file_mb MB into a file ($(verdict "$pipe_mb < 64") goal < 64 MB)"

"$kelconv" to-text "$big" "$folder/big/chart.txt"
text_bytes=$(stat -c %s "$folder/big/chart.txt")
head -c "$text_bytes" /dev/zero > "$folder/big/zeros"
read -r t_text t_base64 < <(best_in_turns clear_big \
  "\"$kelconv\" to-text \"$big\" \"$folder/big/chart.txt\"" \
  "base64 \"$big\" > \"$folder/big/out\"")
read -r t_text2 t_cat < <(best_in_turns clear_big \
  "\"$kelconv\" to-text \"$big\" \"$folder/big/chart.txt\"" \
  "cat \"$folder/big/zeros\" > \"$folder/big/out\"")
ratio=$(calc "$t_text / $t_base64")
echo "text: to-text $t_text s, base64 $t_base64 s, cat of the text's $text_bytes bytes $t_cat s"
report "text, to-text / base64" "$ratio" "$ratio <= 0.5" "goal <= 0.5"
echo "text: to-text / cat $(calc "$t_text2 / $t_cat")"
rm -f "$folder"/big/*

# Start-up.
printf 'int main() {}\n' > "$folder/empty.cpp"
${CXX:-c++} -O2 -o "$folder/empty" "$folder/empty.cpp"
cp "$here/../tests/data/axes.kel" "$folder/one.kel"
startup_rounds=$((rounds * 20))
best_version="" best_one="" best_empty="" t=""
for ((round = 1; round <= startup_rounds; ++round)); do
  t=$(seconds_of "$kelconv" --version); best_version=$(min_of "$best_version" "$t")
  t=$(seconds_of "$kelconv" "$folder/one.kel"); best_one=$(min_of "$best_one" "$t")
  t=$(seconds_of "$folder/empty"); best_empty=$(min_of "$best_empty" "$t")
done
echo "start-up: --version $best_version s, one small chart $best_one s, empty program $best_empty s (best of $startup_rounds)"
ratio=$(calc "$best_version / $best_empty")
report "start-up, --version / empty" "$ratio" "$ratio <= 2" "goal <= 2"
ratio=$(calc "$best_one / $best_empty")
report "start-up, one chart / empty" "$ratio" "$ratio <= 2" "goal <= 2"

# Large charts, until the bytes are on the disk.
"$make_chart" "$folder/big/large.kel" 1000000
clear_large() {
  rm -f "$folder/big/large.txt" "$folder/big/large.xml" "$folder/big/dd.out"
  sync
}
"$kelconv" "$folder/big/large.kel"
bytes=$(($(stat -c %s "$folder/big/large.txt") + $(stat -c %s "$folder/big/large.xml")))
read -r t_large t_dd < <(best_in_turns clear_large \
  "\"$kelconv\" \"$folder/big/large.kel\" && sync \"$folder/big/large.txt\" \"$folder/big/large.xml\"" \
  "dd if=/dev/zero of=\"$folder/big/dd.out\" bs=1M count=$bytes iflag=count_bytes conv=fsync")
ratio=$(calc "$t_large / $t_dd")
echo "large: 10 x 1,000,000 points to text and XML ($bytes bytes) $t_large s, dd $t_dd s"
report "large, kelconv / dd" "$ratio" "$ratio <= 1.3" "goal <= 1.3"
