# shellcheck shell=bash
# Time from exec to the first frame on the screen: the player against feh (and mpv, where it is
# installed) showing frames/frame-00.jpg, runs alternating. Yardsticks run alongside: the bare
# SDL loop (what any SDL program pays before its first frame), the bare MIT-SHM put loop with
# one picture (what an Xlib program pays), and the same after decoding all 72 frames into
# shared memory (what a start-up that decodes the whole deck first pays). Sourced by run.sh;
# sets FIRST_*.

# name|inset of the picture in the window|part of the picture shown|command
first_frame_commands() {
  # The player's picture box has a 2-pixel sunken edge; it shows the picture's 508 x 382.
  echo "player|2|508,382|$PLAYER"
  echo "feh|0|512,384|feh $FRAMES/frame-00.jpg"
  echo "bare_sdl|0|512,384|$TOOLS/bare_loop $FRAMES/frame-00.jpg"
  echo "shm_one|2|508,382|$TOOLS/shm_loop $FRAMES/frame-00.jpg"
  echo "shm_deck|2|508,382|$TOOLS/shm_loop $(echo "$FRAMES"/frame-??.jpg)"
  if command -v mpv >/dev/null; then
    echo "mpv|0|512,384|mpv --no-config --really-quiet --vo=x11 --mf-fps=24 mf://$FRAMES/frame-*.jpg"
  fi
}

# Lines of the results file: milliseconds, then 0 for frame-00 seen or 1 for frame-01, then
# milliseconds to the window's map. The median of column $2 (default 1).
first_frame_median() {
  [ -s "$RESULTS/first_frame.$1" ] || { echo nan; return; }
  awk -v c="${2:-1}" '{ print $c }' "$RESULTS/first_frame.$1" | median
}

# One timed start of a program; appends its line to $1.
first_frame_run() {
  local out=$1 inset=$2 size=$3 command=$4
  # shellcheck disable=SC2086  # the command is words on purpose
  "$TOOLS/first_frame" --inset "$inset" --size "$size" \
    "$FRAMES/frame-00.jpg" "$FRAMES/frame-01.jpg" -- $command </dev/null >>"$out"
}

run_first_frame() {
  local name inset size command run
  # A first start of each, not counted, brings its files into the page cache.
  while IFS='|' read -r name inset size command; do
    first_frame_run /dev/null "$inset" "$size" "$command" 2>/dev/null ||
      echo "  $name: no frame in the warm-up run" >&2
    : >"$RESULTS/first_frame.$name"
  done < <(first_frame_commands)
  for run in $(seq "$RUNS"); do
    while IFS='|' read -r name inset size command; do
      first_frame_run "$RESULTS/first_frame.$name" "$inset" "$size" "$command" \
        2>>"$RESULTS/first_frame.log" || echo "  $name run $run: no frame" >&2
    done < <(first_frame_commands)
  done
  FIRST_PLAYER=$(first_frame_median player)
  FIRST_FEH=$(first_frame_median feh)
  FIRST_MPV=$(first_frame_median mpv)
  FIRST_BARE_SDL=$(first_frame_median bare_sdl)
  FIRST_SHM_ONE=$(first_frame_median shm_one)
  FIRST_SHM_DECK=$(first_frame_median shm_deck)
  MAPPED_PLAYER=$(first_frame_median player 3)
  MAPPED_FEH=$(first_frame_median feh 3)
  # Runs in which frame-00 itself was caught; in the others frame-01 had already replaced it.
  FIRST_PLAYER_CAUGHT=$(awk '$2 == 0' "$RESULTS/first_frame.player" | wc -l)
}
