#!/usr/bin/env bash
# The git set-up of the README in a real repository: with "*.kel diff=kel"
# and kelconv to-text as the text converter, git diff of a changed binary
# chart shows the changed property lines.
# Usage: git_textconv.sh KELCONV
set -euo pipefail
kelconv=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No configuration of the machine or the user takes part.
export HOME=$work GIT_CONFIG_NOSYSTEM=1 XDG_CONFIG_HOME=$work/config
git init -q "$work/repo"
cd "$work/repo"
git config user.name CI
git config user.email ci@example.invalid
echo '*.kel diff=kel' > .gitattributes
git config diff.kel.textconv "$kelconv to-text"

printf 'object TChart\r\n  Width = 400\r\n  Height = 300\r\nend\r\n' | "$kelconv" to-binary - chart.kel
git add .gitattributes chart.kel
git commit -qm "A chart"
printf 'object TChart\r\n  Width = 500\r\n  Height = 300\r\nend\r\n' | "$kelconv" to-binary - chart.kel

diff=$(git diff --no-color chart.kel | tr -d '\r')
expected='@@ -1,4 +1,4 @@
 object TChart
-  Width = 400
+  Width = 500
   Height = 300
 end'
if [[ $diff != *"$expected" ]]; then
  printf 'git diff shows:\n%s\n\nexpected it to end with:\n%s\n' "$diff" "$expected" >&2
  exit 1
fi
# Without the set-up the chart is only a binary file to git.
git config --unset diff.kel.textconv
[[ $(git diff --no-color chart.kel) == *"Binary files a/chart.kel and b/chart.kel differ" ]]
