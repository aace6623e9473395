# Sourced by the scripts that drive the window: a scratch folder ($scratch)
# and a virtual X display of the size given ($1, e.g. 1024x768) that the
# window's programs use; both go when the script ends, with every process
# listed in `pids`.
scratch=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 "${1}x24" 3> "$scratch/display" > /dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
DISPLAY=:$(cat "$scratch/display")
export DISPLAY QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$scratch/config

# Prints the id of the outcome box of a folder batch: the later of the two
# windows with the program's title, as the progress dialog stays up behind
# it; nothing when no box appears within 20 seconds.
outcome_box_of_batch() {
  local boxes
  for _ in $(seq 100); do
    boxes=$(xdotool search --onlyvisible --name '^kel-converter$' || true)
    if [ "$(echo "$boxes" | grep -c .)" -ge 2 ]; then
      echo "$boxes" | sort -n | tail -1
      return
    fi
    sleep 0.2
  done
}
