# shellcheck shell=bash
# Helpers shared by the whole-program benchmarks. Sourced, not run.

# Median of the numbers on standard input, one a line.
median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) { print "nan"; exit }
    print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# a / b to three decimals.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f\n", a / b }'; }

# Starts one Xvfb on a free display and exports DISPLAY; stop_xvfb ends it.
start_xvfb() {
  local d=90
  while [ -e "/tmp/.X$d-lock" ]; do d=$((d + 1)); done
  # No reset when the last client leaves: a program starting during a reset is refused.
  Xvfb ":$d" -screen 0 1024x768x24 -noreset -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  export DISPLAY=":$d"
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.05; done
  echo "Xvfb did not start" >&2
  return 1
}
stop_xvfb() { kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null || true; }

# The first top-level window of a process, waiting for it to appear.
window_of() { timeout 10 xdotool search --sync --onlyvisible --pid "$1" | head -1; }

# "X,Y" of a window on the screen.
window_origin() {
  [ -n "$1" ] || { echo "no window found" >&2; return 1; }
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    END { print x "," y }'
}

# Ends a process started by the benchmark, by its id.
end_process() { kill "$1" 2>/dev/null; wait "$1" 2>/dev/null || true; }
