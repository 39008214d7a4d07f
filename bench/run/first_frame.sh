# shellcheck shell=bash
# Time from exec to the first frame on the screen: the player against feh (and mpv, where it is
# installed) showing frames/frame-00.jpg, runs alternating. Two yardsticks run alongside: the
# bare SDL loop (what any SDL program pays before its first frame) and plain Xlib after decoding
# all 72 frames (what the player's start-up could be without SDL). Sourced by run.sh; sets
# FIRST_*.

# name|inset of the picture in the window|part of the picture shown|command
first_frame_commands() {
  # The player's picture box has a 2-pixel sunken edge inside the 512 x 384 window.
  echo "player|2|510,382|$PLAYER"
  echo "feh|0|512,384|feh $FRAMES/frame-00.jpg"
  echo "bare_sdl|0|512,384|$TOOLS/bare_loop $FRAMES/frame-00.jpg"
  echo "xlib_deck|0|512,384|$TOOLS/xlib_show $FRAMES/frame-00.jpg $FRAMES"
  if command -v mpv >/dev/null; then
    echo "mpv|0|512,384|mpv --no-config --really-quiet --vo=x11 --mf-fps=24 mf://$FRAMES/frame-*.jpg"
  fi
}

# Where the program puts its picture, $2 pixels into its window; the run also brings its files
# into the page cache.
first_frame_origin() {
  local pid window
  $1 >/dev/null 2>&1 &
  pid=$!
  window=$(window_of "$pid")
  sleep 1
  window_origin "$window" | awk -F, -v inset="$2" '{ print $1 + inset "," $2 + inset }'
  end_process "$pid"
}

# Lines of the results file: milliseconds, then 0 for frame-00 seen or 1 for frame-01.
first_frame_median() {
  [ -s "$RESULTS/first_frame.$1" ] || { echo nan; return; }
  awk '{ print $1 }' "$RESULTS/first_frame.$1" | median
}

run_first_frame() {
  local name inset size command run
  declare -A at
  while IFS='|' read -r name inset size command; do
    at[$name]=$(first_frame_origin "$command" "$inset")
    : >"$RESULTS/first_frame.$name"
  done < <(first_frame_commands)
  for run in $(seq "$RUNS"); do
    while IFS='|' read -r name inset size command; do
      # shellcheck disable=SC2086  # the command is words on purpose
      "$TOOLS/first_frame" --at "${at[$name]}" --size "$size" \
        "$FRAMES/frame-00.jpg" "$FRAMES/frame-01.jpg" -- $command \
        </dev/null >>"$RESULTS/first_frame.$name" 2>/dev/null || echo "  $name run $run: no frame" >&2
      sleep 0.3
    done < <(first_frame_commands)
  done
  FIRST_PLAYER=$(first_frame_median player)
  FIRST_FEH=$(first_frame_median feh)
  FIRST_MPV=$(first_frame_median mpv)
  FIRST_BARE_SDL=$(first_frame_median bare_sdl)
  FIRST_XLIB_DECK=$(first_frame_median xlib_deck)
  # Runs in which frame-00 itself was caught; in the others frame-01 had already replaced it.
  FIRST_PLAYER_CAUGHT=$(awk '$2 == 0' "$RESULTS/first_frame.player" | wc -l)
}
