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
  # Rows: "countedLoop/K/real_time",iterations,real_time in ms,... four to a round. The machine's
  # speed swings by several per cent over seconds, so each step time is taken relative to its
  # round's mean before the medians; the ns shown are those medians times the median step.
  COUNT_NS=$(awk -F, '
    { split($1, part, "/"); r = int((NR - 1) / 4); k = part[2]; ks[k] = 1
      step[r, k] = $3 * 1e6 / k; sum[r] += step[r, k]; all[NR] = step[r, k]; rounds = r + 1 }
    function median(v, n,   i, j, t) {
      for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] > v[j]; j--) {
        t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
      return (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    END {
      overall = median(all, NR)
      for (k = 1000; k <= 1000000; k *= 10) {
        if (!(k in ks)) continue
        n = 0; for (r = 0; r < rounds; r++) if ((r, k) in step) rel[++n] = step[r, k] / (sum[r] / 4)
        printf "%d=%.1f ", k, median(rel, n) * overall
      }
    }' "$RESULTS/count.csv")
  COUNT_SPREAD=$(echo "$COUNT_NS" | tr ' ' '\n' | awk -F= 'NF == 2 {
      if (min == "" || $2 < min) min = $2; if ($2 > max) max = $2 }
    END { printf "%.3f\n", max / min - 1 }')
}
