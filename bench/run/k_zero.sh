# shellcheck shell=bash
# One session of each program at k = 0 (pointer at the picture's top-left, window pixel 2,2),
# the programs in turn, RUNS times: passes per second, then key presses to the screen, then (the
# player) resident memory. The yardsticks are the bare SDL loop and the bare MIT-SHM put loop,
# each showing frame-00 every pass and stepping to frame-01 and back on a key; the MIT-SHM loop
# also paced, waiting for each put's completion before the next, which keeps the server's queue
# (and a key's wait behind it) short. Sourced by run.sh; sets PASSES_*, KEYS_* (see
# key_figures) and the memory figures (kB).

# name|command
k_zero_commands() {
  echo "player|$PLAYER"
  echo "bare_sdl|$TOOLS/bare_loop $FRAMES/frame-00.jpg $FRAMES/frame-01.jpg"
  echo "shm|$TOOLS/shm_loop $FRAMES/frame-00.jpg $FRAMES/frame-01.jpg"
  echo "shm_paced|$TOOLS/shm_loop --in-flight 1 $FRAMES/frame-00.jpg $FRAMES/frame-01.jpg"
}

# One session of program $1, started with the words of $2.
k_zero_session() {
  local name=$1 command=$2 pid window
  $command >/dev/null 2>&1 &
  pid=$!
  window=$(window_of "$pid")
  if [ -z "$window" ]; then
    echo "  $name: no window" >&2
    end_process "$pid"
    return 1
  fi
  # Two draws: the second is past the player's loading and start-up settings (its first pass),
  # which would undo an earlier move.
  if ! { "$TOOLS/damage_wait" "$window" 2 &&
    xdotool mousemove --window "$window" 8 8 mousemove --window "$window" 2 2 &&
    # Two more: the second comes after the pump that took the move, so k = 0 holds.
    "$TOOLS/damage_wait" "$window" 2 &&
    "$TOOLS/present_rate" "$window" "$PASS_SECONDS" >>"$RESULTS/passes.$name"; }; then
    echo "  $name: no passes at k = 0" >&2
    end_process "$pid"
    return 1
  fi
  # Stopped, the player shows its frame every pass until a key steps it (* on, / back).
  [ "$name" = player ] && xdotool key KP_Multiply
  "$TOOLS/key_latency" "$window" "$KEY_PRESSES" >>"$RESULTS/keys.$name" \
    2> >(sed "s/^/$name: /" >>"$RESULTS/keys.log") || echo "  $name: no key reached the screen" >&2
  if [ "$name" = player ]; then
    awk '/^(VmRSS|VmHWM|RssAnon|RssFile|RssShmem):/ { v[$1] = $2 }
      END { print v["VmRSS:"], v["VmHWM:"], v["RssAnon:"], v["RssFile:"], v["RssShmem:"] }' \
      "/proc/$pid/status" >>"$RESULTS/memory.player"
  fi
  end_process "$pid"
}

# A program's key times (ms): median and 95th percentile from the send to the screen, then the
# medians of the time the server took to deliver the press and of the rest (to the screen).
key_figures() {
  local file=$RESULTS/keys.$1
  echo "$(cut -d' ' -f1 "$file" | median_p95) $(cut -d' ' -f3 "$file" | median)" \
    "$(awk '{ print $1 - $3 }' "$file" | median)"
}

# Column $1 of the player's memory lines, median.
memory_median() { awk -v c="$1" '{ print $c }' "$RESULTS/memory.player" | median; }

run_k_zero() {
  local name command run
  : >"$RESULTS/memory.player"
  : >"$RESULTS/keys.log"
  while IFS='|' read -r name command; do
    : >"$RESULTS/passes.$name"
    : >"$RESULTS/keys.$name"
  done < <(k_zero_commands)
  for run in $(seq "$RUNS"); do
    while IFS='|' read -r name command; do
      k_zero_session "$name" "$command" </dev/null || echo "  (run $run)" >&2
    done < <(k_zero_commands)
  done
  PASSES_PLAYER=$(median <"$RESULTS/passes.player")
  PASSES_BARE_SDL=$(median <"$RESULTS/passes.bare_sdl")
  PASSES_SHM=$(median <"$RESULTS/passes.shm")
  PASSES_SHM_PACED=$(median <"$RESULTS/passes.shm_paced")
  KEYS_PLAYER=$(key_figures player)
  KEYS_BARE_SDL=$(key_figures bare_sdl)
  KEYS_SHM=$(key_figures shm)
  KEYS_SHM_PACED=$(key_figures shm_paced)
  # Sessions in which every press made exactly one new picture.
  KEYS_CLEAN=$(grep -c ' 0 changed the picture again, 0 changed nothing' "$RESULTS/keys.log" || true)
  KEYS_SESSIONS=$(grep -c 'presses,' "$RESULTS/keys.log" || true)
  RSS_KB=$(memory_median 1)
  HWM_KB=$(memory_median 2)
  RSS_ANON_KB=$(memory_median 3)
  RSS_FILE_KB=$(memory_median 4)
  RSS_SHMEM_KB=$(memory_median 5)
}
