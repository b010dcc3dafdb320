#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the fuzz preset) and runs each for a bounded time
# over its committed corpus in fuzz/corpus/<target>/. New inputs go to a scratch folder, so the
# committed corpus stays as it is. LUDO_FUZZ_SECONDS sets the time per target (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${LUDO_FUZZ_SECONDS:-60}"
targets=(fuzz_loader fuzz_typed_getters fuzz_record_reader)

cmake --preset fuzz
cmake --build --preset fuzz --target "${targets[@]}" -j "$(nproc)"

artifacts=build/fuzz/artifacts
mkdir -p "$artifacts"
for target in "${targets[@]}"; do
  scratch=$(mktemp -d)
  echo "fuzzing $target for ${seconds}s"
  status=0
  "./build/fuzz/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$artifacts/$target-" "$scratch" "fuzz/corpus/$target" || status=$?
  rm -rf "$scratch"
  if [ "$status" -ne 0 ]; then
    echo "$target found a crash or a sanitizer report (inputs in $artifacts)" >&2
    exit "$status"
  fi
done
