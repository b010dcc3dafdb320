#!/usr/bin/env bash
# The WebAssembly rules and the native build play the same seeded matches; their lines (a hash
# of every state, and whether the snapshot restores) must be identical.
# Usage: rules-agreement.sh NATIVE_TOOL NODE AGREEMENT_SCRIPT RULES_MODULE MATCHES
set -euo pipefail
native=$("$1" "$5")
wasm=$("$2" "$3" "$4" "$5")
if [ "$native" != "$wasm" ]; then
  diff <(echo "$native") <(echo "$wasm") | head -20 >&2
  echo "the WebAssembly rules and the native build disagree" >&2
  exit 1
fi
if grep -q differs <<<"$native"; then
  echo "a snapshot did not restore its match" >&2
  exit 1
fi
echo "$(wc -l <<<"$native") matches agree"
