# shellcheck shell=bash
# Passes per second with the pointer at the picture's top-left (k = 0): the player against the
# bare SDL loop, runs alternating. The player's resident memory is read in the same runs, after
# start-up. Sourced by run.sh; sets PASSES_*, RSS_KB and HWM_KB.

# Runs one program, steers it to k = 0 and appends its redraws per second to $2; for the player
# also its VmRSS and VmHWM (kB) to the memory file.
measure_passes() {
  local command=$1 out=$2 memory=${3:-} pid window
  $command >/dev/null 2>&1 &
  pid=$!
  window=$(window_of "$pid")
  # The player takes input only once the deck is loaded; start-up then sets k, so move after.
  # The picture's top-left is 2 pixels in, past the picture box's edge.
  sleep 1.5
  xdotool mousemove --window "$window" 8 8 mousemove --window "$window" 2 2
  sleep 0.5
  "$TOOLS/present_rate" "$window" "$PASS_SECONDS" >>"$out"
  if [ -n "$memory" ]; then
    awk '/^VmRSS/ { r = $2 } /^VmHWM/ { h = $2 } END { print r, h }' "/proc/$pid/status" >>"$memory"
  fi
  end_process "$pid"
}

run_passes() {
  local run
  : >"$RESULTS/passes.player"
  : >"$RESULTS/passes.bare"
  : >"$RESULTS/memory.player"
  for run in $(seq "$RUNS"); do
    measure_passes "$PLAYER" "$RESULTS/passes.player" "$RESULTS/memory.player"
    measure_passes "$TOOLS/bare_loop $FRAMES/frame-00.jpg" "$RESULTS/passes.bare"
  done
  PASSES_PLAYER=$(median <"$RESULTS/passes.player")
  PASSES_BARE=$(median <"$RESULTS/passes.bare")
  RSS_KB=$(awk '{ print $1 }' "$RESULTS/memory.player" | median)
  HWM_KB=$(awk '{ print $2 }' "$RESULTS/memory.player" | median)
}
