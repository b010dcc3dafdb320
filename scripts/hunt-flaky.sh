#!/usr/bin/env bash
# Hunts for tests that fail by chance: runs the test suite again and again on a few cores that
# busy loops keep loaded, as on a small, shared CI machine, and counts the failures by test name.
# Not part of CI.
#
#   bash scripts/hunt-flaky.sh [--runs N] [--cores LIST] [--load N] [--jobs N] [--preset NAME]
#                              [--out DIR] [--no-build] [-- CTEST ARGUMENTS...]
#
#   --runs N       whole-suite runs (default 20)
#   --cores LIST   the cores the tests and the load share, as taskset takes them (default 0,1)
#   --load N       busy loops on those cores (default 4)
#   --jobs N       tests ctest runs at once (default 2)
#   --preset NAME  the configure and test preset (default ci)
#   --out DIR      where the output of failing runs is kept (default build/NAME/flaky-hunt)
#   --no-build     test the build as it is
#   -- ARGS...     more arguments for ctest, for example -- -R FeedbackMenu or -- -L smoke
#
# Progress goes to standard error; the summary (failures by test name) to standard output. The
# exit status is 1 when any run failed. Do not run tests in the same build folder meanwhile.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=20
cores=0,1
load=4
jobs=2
preset=ci
out=""
build=1
ctest_args=()
usage() { sed -n '6,16p' "$0" | sed 's/^# \{0,1\}//' >&2; }
number() {
  [[ "$2" =~ ^[0-9]+$ ]] || {
    echo "hunt-flaky: $1 takes a whole number, not '$2'" >&2
    exit 2
  }
}
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) number "$1" "${2:-}"; runs=$2; shift 2 ;;
    --load) number "$1" "${2:-}"; load=$2; shift 2 ;;
    --jobs) number "$1" "${2:-}"; jobs=$2; shift 2 ;;
    --cores) cores=${2:?--cores takes a list of cores}; shift 2 ;;
    --preset) preset=${2:?--preset takes a name}; shift 2 ;;
    --out) out=${2:?--out takes a folder}; shift 2 ;;
    --no-build) build=0; shift ;;
    --) shift; ctest_args=("$@"); break ;;
    -h | --help) usage; exit 0 ;;
    *) echo "hunt-flaky: unknown argument '$1'" >&2; usage; exit 2 ;;
  esac
done
[ "$runs" -gt 0 ] || { echo "hunt-flaky: --runs must be at least 1" >&2; exit 2; }
taskset -c "$cores" true 2>/dev/null || {
  echo "hunt-flaky: taskset cannot use cores '$cores' here" >&2
  exit 2
}
out=${out:-build/$preset/flaky-hunt}
mkdir -p "$out"

if [ "$build" -eq 1 ]; then
  [ -d "build/$preset" ] || cmake --preset "$preset" >&2
  cmake --build --preset "$preset" -j "$(nproc)" >&2
fi

busy=()
stop_load() {
  for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap stop_load EXIT
for _ in $(seq "$load"); do
  taskset -c "$cores" bash -c 'while :; do :; done' &
  busy+=("$!")
done

failures="$out/failures.txt"  # one line per failed test and run: "run<TAB>name (why)"
: >"$failures"
failed_runs=0
started=$SECONDS
line_end='\n'
[ -t 2 ] && line_end='\r'
progress() {
  local elapsed=$((SECONDS - started)) done=$1 left=""
  if [ "$done" -gt 0 ] && [ "$done" -lt "$runs" ]; then
    local rest=$((elapsed * (runs - done) / done))
    left=$(printf ', about %dm%02ds left' $((rest / 60)) $((rest % 60)))
  fi
  printf "run %d/%d done, %d failing, %dm%02ds%s   $line_end" "$done" "$runs" "$failed_runs" \
    $((elapsed / 60)) $((elapsed % 60)) "$left" >&2
}

for run in $(seq "$runs"); do
  progress $((run - 1))
  log="$out/run-$run.log"
  if taskset -c "$cores" ctest --preset "$preset" -j "$jobs" "${ctest_args[@]}" >"$log" 2>&1; then
    rm -f "$log"
  else
    failed_runs=$((failed_runs + 1))
    # ctest lists them after "The following tests FAILED:" as "  12 - Name (Failed)".
    sed -n '/The following tests FAILED:/,$p' "$log" |
      sed -n 's/^[[:space:]]*[0-9]* - \(.*\)$/\1/p' | sed "s/^/$run\t/" >>"$failures"
    grep -q "^$run	" "$failures" || printf '%s\t(ctest failed without a test failing)\n' "$run" >>"$failures"
  fi
done
progress "$runs"
[ "$line_end" = '\n' ] || echo >&2

elapsed=$((SECONDS - started))
echo "$runs runs of the $preset tests on cores $cores with $load busy loops, -j $jobs:" \
  "$failed_runs failing, $((elapsed / 60))m$((elapsed % 60))s"
if [ "$failed_runs" -gt 0 ]; then
  echo "failures by test (runs):"
  cut -f2 "$failures" | sort | uniq -c | sort -rn
  echo "the output of each failing run: $out/run-N.log"
  exit 1
fi
