# shellcheck shell=bash
# Helpers shared by the whole-program benchmarks. Sourced, not run.

# Median and 95th percentile (nearest rank) of the numbers on standard input, one a line.
median_p95() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) { print "nan nan"; exit }
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    r = int(NR * 0.95); if (r < NR * 0.95) r++; print m, v[r] }'
}
median() { median_p95 | cut -d' ' -f1; }

# a / b to three decimals.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f\n", a / b }'; }

# Starts one Xvfb and exports DISPLAY; stop_xvfb ends it. The server picks a free display
# itself and writes its number once it accepts connections.
start_xvfb() {
  local display
  XVFB_DIR=$(mktemp -d)
  mkfifo "$XVFB_DIR/display"
  # No reset when the last client leaves: a program starting during a reset is refused.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$XVFB_DIR/display" \
    >"$XVFB_DIR/log" 2>&1 &
  XVFB_PID=$!
  if ! read -r -t 30 display <"$XVFB_DIR/display"; then
    echo "Xvfb did not start:" >&2
    cat "$XVFB_DIR/log" >&2
    return 1
  fi
  export DISPLAY=":$display"
}
stop_xvfb() {
  kill "$XVFB_PID" 2>/dev/null
  wait "$XVFB_PID" 2>/dev/null || true
  rm -rf "$XVFB_DIR"
}

# The first top-level window of a process, waiting for it to appear.
window_of() { timeout 10 xdotool search --sync --onlyvisible --pid "$1" | head -1; }

# Ends a process started by the benchmark, by its id.
end_process() { kill "$1" 2>/dev/null; wait "$1" 2>/dev/null || true; }
