#!/usr/bin/env bash
# Drives `ludo prefs` on a scratch folder: what it writes, reads back, and refuses.
set -euo pipefail
ludo="$1"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
data="$scratch/data"
file="$data/GameData.QVSF"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
prefs() { "$ludo" prefs "$@" --data-dir "$data"; }
expect_error() {
  local text="$1"
  shift
  if prefs "$@" >"$scratch/out" 2>"$scratch/err"; then fail "prefs $* succeeded"; fi
  grep -qF "$text" "$scratch/err" || fail "prefs $*: stderr lacks '$text': $(cat "$scratch/err")"
}

expect_error "no save file at $file" show
expect_error "no save file at $file" get GameMode
[ ! -e "$data" ] || fail "reading created the folder"

prefs set GameMode 3
prefs set RedTokenName "Zoë \"Z\""
prefs set GameMode 4
[ "$(prefs get GameMode)" = 4 ] || fail "get GameMode"
[ "$(prefs get RedTokenName)" = "Zoë \"Z\"" ] || fail "get RedTokenName"
[ "$(prefs path)" = "$file" ] || fail "path"
[ "$("$ludo" --data-dir "$data" prefs get GameMode)" = 4 ] || fail "--data-dir before prefs"
[ "$(wc -l <"$file")" = 1 ] || fail "the file is not one line"

expected='{
  "playerPrefs": [
    {
      "key": "GameMode",
      "value": "4"
    },
    {
      "key": "RedTokenName",
      "value": "Zoë \"Z\""
    }
  ]
}'
[ "$(prefs show)" = "$expected" ] || fail "show printed: $(prefs show)"

expect_error 'no key "Nope"' get Nope
expect_error 'no key "Nope"' delete Nope
prefs delete GameMode
expect_error 'no key "GameMode"' get GameMode

echo "garbage" >"$file"
expect_error "cannot be decoded" show
expect_error "cannot be decoded" set Attempts 1
[ "$(cat "$file")" = garbage ] || fail "a damaged file was changed"

echo "ludo prefs: every check passed"
