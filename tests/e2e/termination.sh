#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Ended from outside while a box waits for an answer: SIGTERM, SIGINT and SIGHUP each end the
# game within a second, whatever is open. With a write-protected store (its "cannot be saved"
# notice up) nothing is written and nothing more is asked; with a writable one and the sound
# options window open, the player is saved as by "Exit".
# usage: termination.sh <kestrove executable> [limit in ms, 1000 by default: a sanitized build,
#        several times slower at everything, its exit included, is given more]
set -euo pipefail

source "$(dirname "$0")/e2e_lib.sh" termination "$1"
limit_ms=${2:-1000}

mkdir -p "$(dirname "$store")"
seed_store() {
  chmod u+w "$store" 2>/dev/null || true
  printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Kestrove 2000]\n"LastPlayer"="Ann"\n\n[HKEY_CURRENT_USER\\Software\\Kestrove 2000\\Players\\Ann]\n"LastSize"=dword:00000000\n\n' >"$store"
}
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
# Sends signal $1 to the game and fails unless it has ended, with status 0, within the limit.
end_with() {
  local sent gone status=0
  sent=$(now_ms)
  kill -"$1" "$game"
  while kill -0 "$game" 2>/dev/null && (( $(now_ms) - sent < 3000 )); do sleep 0.01; done
  gone=$(now_ms)
  kill -0 "$game" 2>/dev/null && fail "SIG$1 did not end the game within 3 s"
  wait "$game" || status=$?
  game=
  (( gone - sent <= limit_ms )) || fail "SIG$1 took $(( gone - sent )) ms to end the game"
  (( status == 0 )) || fail "SIG$1 ended the game with status $status"
  echo "termination: SIG$1 ended the game in $(( gone - sent )) ms"
}

# ---- a write-protected store: the notice is up, nobody answers it ----
for signal in TERM INT HUP; do
  seed_store
  chmod 0444 "$store"
  cp "$store" "$work/before.reg"
  "$work/kestrove" 2>>"$work/kestrove.log" &
  game=$!
  main=$(window_named "Ann - Kestrove") || fail "no main window for Ann"
  activate_first "$main"
  window_named "Kestrove 2000" >/dev/null || fail "no \"cannot be saved\" notice"
  end_with "$signal"
  cmp -s "$store" "$work/before.reg" || fail "the write-protected store changed"
  [[ $(stat -c %a "$store") == 444 ]] || fail "the store lost its write protection"
done
grep -q "were not saved" "$work/kestrove.log" || fail "what could not be saved was not reported on stderr"

# ---- a writable store, a modal window open: the level chosen is saved ----
seed_store
"$work/kestrove" 2>>"$work/kestrove.log" &
game=$!
win=$(window_named "Ann - Kestrove") || fail "no main window for Ann"
focus
keys ctrl+e
sleep 0.3
keys ctrl+d
window_named "Sound" >/dev/null || fail "the sound options window did not open"
end_with TERM
grep -qF '"LastSize"=dword:00000002' "$store" || fail "the level chosen before SIGTERM was not saved"
echo "termination: each signal ends the game within a second, saving what can be saved"
