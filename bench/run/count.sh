# shellcheck shell=bash
# The counted loop's time per step at k = 1000 .. 1000000, medians of repetitions. Sourced by
# run.sh; sets COUNT_NS (k=ns pairs) and COUNT_SPREAD (slowest over fastest step, minus 1).
run_count() {
  "$TOOLS/counted_loop_bench" --benchmark_repetitions="$RUNS" \
    --benchmark_report_aggregates_only=true --benchmark_format=csv \
    >"$RESULTS/count.csv" 2>/dev/null
  # Rows like "countedLoop/1000/real_time_median",iterations,real_time(ms),...
  COUNT_NS=$(awk -F, '/_median"/ { split($1, part, "/"); k = part[2]
    printf "%s=%.1f ", k, $3 * 1e6 / k }' "$RESULTS/count.csv")
  COUNT_SPREAD=$(echo "$COUNT_NS" | tr ' ' '\n' | awk -F= 'NF == 2 {
      if (min == "" || $2 < min) min = $2; if ($2 > max) max = $2 }
    END { printf "%.3f\n", max / min - 1 }')
}
