#!/usr/bin/env bash
# The README's GNU parallel recipe on this machine alone: a few hundred
# charts (some of them broken) cut into blocks of names, each block
# converted by its own kelconv with a report of its own, the reports
# merged. Every input must be in the merged report exactly once, and the
# broken ones as failed.
# Usage: parallel_recipe.sh KELCONV SAMPLES
set -euo pipefail
kelconv=$1
samples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work  # parallel's notice, and no user options
mkdir -p "$HOME/.parallel" && touch "$HOME/.parallel/will-cite"
cd "$work"

mkdir -p "archive/a b" archive/deep/er reports
n=0
for sample in "$samples"/*.kel; do
  for copy in $(seq 1 40); do
    n=$((n + 1))
    case $((n % 3)) in
      0) cp "$sample" "archive/$n.kel" ;;
      1) cp "$sample" "archive/a b/$n.kel" ;;
      2) cp "$sample" "archive/deep/er/$n.kel" ;;
    esac
  done
done
printf '' > archive/empty.kel
printf 'not a chart' > "archive/a b/wrong.kel"

# The recipe, with the local host (":") as the only login.
status=0
find archive -name '*.kel' -print0 |
  parallel -0 --pipe -N50 --recend '\0' -S 2/: \
    "$kelconv -q -j 1 -0 --no-user-options --files-from - --report reports/{#}.jsonl" \
    2> failures.log || status=$?
cat reports/*.jsonl > report.jsonl

# One job per block failed at most: the two with a broken chart.
if ((status < 1 || status > 2)); then
  echo "parallel exited with $status" >&2
  exit 1
fi
reported=$(jq -r .input report.jsonl | sort)
listed=$(find archive -name '*.kel' | sort)
if [[ $reported != "$listed" ]]; then
  diff <(echo "$listed") <(echo "$reported") >&2 || true
  echo "the merged report does not account for every input exactly once" >&2
  exit 1
fi
failed=$(jq -r 'select(.status == "failed") | .input' report.jsonl | sort | tr '\n' ' ')
[[ $failed == "archive/a b/wrong.kel archive/empty.kel " ]] || {
  echo "failed: $failed" >&2
  exit 1
}
[[ $(jq -r 'select(.status == "converted") | .outputs[0]' report.jsonl | wc -l) == "$n" ]]
[[ $(wc -l < failures.log) == 2 ]]
echo "$n charts and 2 broken files in $(ls reports | wc -l) blocks, each reported once"
