#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the fuzz preset) and runs each for a bounded time
# over its committed corpus in fuzz/corpus/<target>/. New inputs go to a scratch folder, so the
# committed corpus stays as it is. LUDO_FUZZ_SECONDS sets the time per target (default 60).
# Each target's output goes to build/fuzz/logs/<target>.log and is printed when it ends.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${LUDO_FUZZ_SECONDS:-60}"
targets=(fuzz_loader fuzz_typed_getters fuzz_record_reader)

cmake --preset fuzz
cmake --build --preset fuzz --target "${targets[@]}" -j "$(nproc)"

artifacts=build/fuzz/artifacts
logs=build/fuzz/logs
mkdir -p "$artifacts" "$logs"

# One target's bounded run, its output in its log.
fuzz_target() {
  local target=$1 scratch status=0
  scratch=$(mktemp -d)
  "./build/fuzz/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$artifacts/$target-" "$scratch" "fuzz/corpus/$target" >"$logs/$target.log" 2>&1 || status=$?
  rm -rf "$scratch"
  return "$status"
}

# Each run is single-threaded and bounded by wall time: as many run side by side as there are
# cores, so each still has a core of its own for its whole time.
slots=$(nproc)
declare -A running=()
failed=()
finish_one() {
  local pid status=0
  wait -n -p pid "${!running[@]}" || status=$?
  local target=${running[$pid]}
  unset "running[$pid]"
  cat "$logs/$target.log" >&2
  if [ "$status" -ne 0 ]; then
    echo "$target found a crash or a sanitizer report (inputs in $artifacts, output in $logs/$target.log)" >&2
    failed+=("$target")
  fi
}
for target in "${targets[@]}"; do
  [ "${#running[@]}" -lt "$slots" ] || finish_one
  echo "fuzzing $target for ${seconds}s"
  fuzz_target "$target" &
  running[$!]=$target
done
while [ "${#running[@]}" -gt 0 ]; do finish_one; done
[ "${#failed[@]}" -eq 0 ] || exit 1
