#!/usr/bin/env bash
# Builds the benchmarks and the player, then runs every benchmark under one Xvfb and prints the
# figures against their goals.
#
#   bench/run.sh            RUNS=7 (runs of each whole-program benchmark), PASS_SECONDS=3,
#                           KEY_PRESSES=20 (key presses timed in each k = 0 run),
#                           COUNT_ROUNDS=15 (rounds of the counted loop at each k),
#                           BUILD=build-bench, PLAYER=<path to the player, found in BUILD>
set -euo pipefail

SOURCE=$(cd "$(dirname "$0")/.." && pwd)
"$SOURCE/scripts/setup.sh" bench
BUILD=${BUILD:-$SOURCE/build-bench}
RUNS=${RUNS:-7}
PASS_SECONDS=${PASS_SECONDS:-3}
KEY_PRESSES=${KEY_PRESSES:-20}
FRAMES=$SOURCE/frames
TOOLS=$BUILD/bench
RESULTS=$BUILD/bench-results
DECK_BYTES=$((72 * 512 * 384 * 4))

for part in common micro first_frame k_zero count; do
  # shellcheck source=/dev/null
  . "$SOURCE/bench/run/$part.sh"
done

cmake -S "$SOURCE" -B "$BUILD" -G Ninja -DPLAYER_BENCH=ON -DPLAYER_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j4 >/dev/null
PLAYER=${PLAYER:-$BUILD/player/stereo_player}
[ -x "${PLAYER:-}" ] || { echo "no player program in $BUILD/player (set PLAYER)" >&2; exit 1; }
mkdir -p "$RESULTS"

start_xvfb
trap stop_xvfb EXIT

echo "machine: $(nproc) cores, $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)," \
  "$(awk '/^MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo);" \
  "load average $(cut -d' ' -f1-3 /proc/loadavg)"

run_micro
echo "== whole program ($RUNS runs each, alternating; load average $(cut -d' ' -f1-3 /proc/loadavg))"
run_first_frame
run_k_zero
run_count

verdict() { awk -v r="$1" -v g="$3" -v op="$2" 'BEGIN {
  ok = (op == "<=") ? r <= g : r >= g; print ok ? "met" : "MISSED" }'; }
FIRST_RATIO=$(ratio "$FIRST_PLAYER" "$FIRST_FEH")
PASS_RATIO_SDL=$(ratio "$PASSES_PLAYER" "$PASSES_BARE_SDL")
PASS_RATIO_SHM=$(ratio "$PASSES_PLAYER" "$PASSES_SHM")
RSS_RATIO=$(ratio "$((RSS_KB * 1024))" "$DECK_BYTES")
KEY_COUNT=$(wc -l <"$RESULTS/keys.player")
ms() {
  awk '{ printf "median %s ms, 95th percentile %s ms (delivered in %s, then %s)", $1, $2, $3, $4 }' <<<"$1"
}
cat <<REPORT

first frame on screen   player $FIRST_PLAYER ms, feh $FIRST_FEH ms, mpv $FIRST_MPV ms
                        (player: frame-00 itself caught in $FIRST_PLAYER_CAUGHT of $RUNS runs)
                        window mapped: player $MAPPED_PLAYER ms, feh $MAPPED_FEH ms
                        yardsticks: bare SDL loop $FIRST_BARE_SDL ms ($(ratio "$FIRST_BARE_SDL" "$FIRST_FEH") x feh),
                        bare MIT-SHM loop $FIRST_SHM_ONE ms ($(ratio "$FIRST_SHM_ONE" "$FIRST_FEH") x feh),
                        MIT-SHM after decoding 72 $FIRST_SHM_DECK ms ($(ratio "$FIRST_SHM_DECK" "$FIRST_FEH") x feh)
                        player / feh = $FIRST_RATIO (goal <= 0.75: $(verdict "$FIRST_RATIO" "<=" 0.75))
passes per second, k=0  player $PASSES_PLAYER, bare SDL loop $PASSES_BARE_SDL, bare MIT-SHM loop $PASSES_SHM
                        (paced MIT-SHM loop, one put in flight: $PASSES_SHM_PACED)
                        player / bare SDL = $PASS_RATIO_SDL (goal >= 1.0: $(verdict "$PASS_RATIO_SDL" ">=" 1.0))
                        player / bare MIT-SHM = $PASS_RATIO_SHM (aim >= 0.9: $(verdict "$PASS_RATIO_SHM" ">=" 0.9))
key to screen, k=0      player $(ms "$KEYS_PLAYER") ($KEY_COUNT presses)
                        bare SDL loop $(ms "$KEYS_BARE_SDL")
                        bare MIT-SHM loop $(ms "$KEYS_SHM")
                        paced MIT-SHM loop $(ms "$KEYS_SHM_PACED")
                        (every press one new picture in $KEYS_CLEAN of $KEYS_SESSIONS sessions; see keys.log)
resident memory         VmRSS $RSS_KB kB (peak $HWM_KB kB): RssAnon $RSS_ANON_KB, RssFile $RSS_FILE_KB,
                        RssShmem $RSS_SHMEM_KB kB; decoded deck $((DECK_BYTES / 1024)) kB
                        VmRSS / deck = $RSS_RATIO (goal <= 1.1: $(verdict "$RSS_RATIO" "<=" 1.1))
counted loop, ns/step   $COUNT_NS
                        spread = $COUNT_SPREAD (goal <= 0.05: $(verdict "$COUNT_SPREAD" "<=" 0.05))
REPORT
