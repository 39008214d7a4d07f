# shellcheck shell=bash
# The Google Benchmark programs, each as it prints itself. Sourced by run.sh.
run_micro() {
  local name
  for name in variant_bench counted_loop_bench decode_bench playback_bench; do
    [ -x "$TOOLS/$name" ] || continue
    echo "== $name"
    "$TOOLS/$name" --benchmark_out="$RESULTS/$name.json" --benchmark_out_format=json 2>&1 |
      grep -v '^\*\*\*'
  done
}
