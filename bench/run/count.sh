# shellcheck shell=bash
# The counted loop's time per step at k = 1000 .. 1000000. Each round runs every k once, in an
# order that turns from round to round, so a drift in the machine's load falls on all of them
# alike; medians over COUNT_ROUNDS rounds. Sourced by run.sh; sets COUNT_NS (k=ns pairs) and
# COUNT_SPREAD (slowest over fastest step, minus 1).
run_count() {
  local round k
  local -a counts=(1000 10000 100000 1000000)
  : >"$RESULTS/count.csv"
  for round in $(seq "${COUNT_ROUNDS:-15}"); do
    for k in "${counts[@]:round % 4}" "${counts[@]:0:round % 4}"; do
      "$TOOLS/counted_loop_bench" --benchmark_filter="^countedLoop/$k/" \
        --benchmark_format=csv 2>/dev/null | grep '^"countedLoop/' >>"$RESULTS/count.csv"
    done
  done
  # Rows: "countedLoop/K/real_time",iterations,real_time in ms,...
  COUNT_NS=$(awk -F, '{ split($1, part, "/"); print part[2], $3 * 1e6 / part[2] }' \
    "$RESULTS/count.csv" | sort -k1,1n -k2,2g | awk '
      { k[NR] = $1; v[NR] = $2 }
      END {
        for (i = 1; i <= NR; i = j) {
          for (j = i; j <= NR && k[j] == k[i]; j++) {}
          n = j - i; m = (n % 2) ? v[i + (n - 1) / 2] : (v[i + n / 2 - 1] + v[i + n / 2]) / 2
          printf "%s=%.1f ", k[i], m
        }
      }')
  COUNT_SPREAD=$(echo "$COUNT_NS" | tr ' ' '\n' | awk -F= 'NF == 2 {
      if (min == "" || $2 < min) min = $2; if ($2 > max) max = $2 }
    END { printf "%.3f\n", max / min - 1 }')
}
