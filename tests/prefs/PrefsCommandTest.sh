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

# When there is no save file, the message says what stands in its way.
expect_error_in() {
  local folder="$1" text="$2"
  shift 2
  if "$ludo" prefs "$@" --data-dir "$folder" >"$scratch/out" 2>"$scratch/err"; then
    fail "prefs $* in $folder succeeded"
  fi
  grep -qF "$text" "$scratch/err" || fail "prefs $* in $folder: stderr lacks '$text': $(cat "$scratch/err")"
}
touch "$scratch/plain-file"
for action in show "get GameMode" "set GameMode 1"; do
  # shellcheck disable=SC2086
  expect_error_in "$scratch/plain-file" \
    "no save file at $scratch/plain-file/GameData.QVSF: $scratch/plain-file is a file, not a folder" $action
  # shellcheck disable=SC2086
  expect_error_in "$scratch/plain-file/deeper" "$scratch/plain-file is a file, not a folder" $action
done
[ ! -s "$scratch/plain-file" ] || fail "the file in the folder's place was written"

mkdir -p "$scratch/holder/GameData.QVSF"
for action in show "set GameMode 1"; do
  # shellcheck disable=SC2086
  expect_error_in "$scratch/holder" \
    "no save file at $scratch/holder/GameData.QVSF: a folder stands where the file should be" $action
done
[ "$(ls -A "$scratch/holder")" = GameData.QVSF ] || fail "something was written beside the folder"

mkdir -p "$scratch/piped"
mkfifo "$scratch/piped/GameData.QVSF"
expect_error_in "$scratch/piped" "found a named pipe there" show

mkdir -p "$scratch/dangling" && ln -s "$scratch/nowhere/file" "$scratch/dangling/GameData.QVSF"
expect_error_in "$scratch/dangling" "it is a link to $scratch/nowhere/file" show

if [ "$(id -u)" != 0 ]; then  # permissions do not hold for root
  mkdir -p "$scratch/locked/data"
  chmod 000 "$scratch/locked"
  expect_error_in "$scratch/locked/data" "the folder $scratch/locked cannot be read" show
  chmod 700 "$scratch/locked"
fi

echo "ludo prefs: every check passed"
