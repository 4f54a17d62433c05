#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game on a virtual display, with an empty store: "Select player" opens by itself, a
# typed name becomes the current player and names the window, "Exit" writes the store with
# "LastPlayer" and the player's values, and the next start brings the player back without asking.
# A damaged store is then put aside and reported once, and a SIGTERM saves like "Exit".
# usage: players_first_start.sh <kestrove executable>
set -euo pipefail

source "$(dirname "$0")/e2e_lib.sh" players_first_start "$1"

start_game() {
  "$work/kestrove" 2>>"$work/kestrove.log" &
  game=$!
}

# ---- first start: the selection window opens over the main window ----
start_game
main=$(window_named "Kestrove") || fail "no main window captioned \"Kestrove\" while nobody plays"
[[ -f $store ]] || fail "the game's key was not created at start-up"
activate_first "$main"
select=$(window_named "Select player") || fail "no \"Select player\" window at the first activation"
activate "$select"
timeout 10 xdotool type --delay 20 "Ann"
timeout 10 xdotool key Return
main=$(window_named "Ann - Kestrove") || fail "the caption did not become \"Ann - Kestrove\""
xdotool search --onlyvisible --name '^Select player$' >/dev/null 2>&1 && fail "the selection window stayed open"
exit_game "$main"

grep -q '^"LastPlayer"="Ann"' "$store" || fail "no \"LastPlayer\"=\"Ann\" in the store"
grep -qF '[HKEY_CURRENT_USER\Software\Kestrove 2000\Players\Ann]' "$store" || fail "no key for Ann"
grep -qF '[HKEY_CURRENT_USER\Software\Kestrove 2000\Players\Ann\Beginner]' "$store" || fail "no Beginner table"
for value in '"LastSize"=dword:00000000' '"ClickStartsNewGame"=dword:00000001' '"SkinName"="<Default>"' \
             '"UseSolveable"=dword:00000001' '"Sound7"=dword:00000001' '"1"=dword:000003e7' '"Date10"=hex:'; do
  grep -qF "$value" "$store" || fail "the store lacks $value"
done

# ---- the restart brings Ann back at once ----
start_game
main=$(window_named "Ann - Kestrove") || fail "the restart did not bring Ann back"
activate "$main"
sleep 0.5
xdotool search --onlyvisible --name '^Select player$' >/dev/null 2>&1 && fail "the restart asked for a player"
exit_game "$main"

# ---- a damaged store: kept aside, reported once, and the player chooses again ----
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Kestrove 2000]\n"LastPlayer"=dword:zz\n' >"$store"
start_game
main=$(window_named "Kestrove") || fail "no main window after the damaged store"
activate_first "$main"
notice=$(window_named "Kestrove 2000") || fail "no notice about the damaged store"
aside=( "$store".damaged-* )
[[ -f ${aside[0]} ]] || fail "the damaged store was not kept aside"
activate "$notice"
timeout 10 xdotool key Return
select=$(window_named "Select player") || fail "no \"Select player\" after the damaged store"
activate "$select"
timeout 10 xdotool type --delay 20 "Bo"
timeout 10 xdotool key Return
main=$(window_named "Bo - Kestrove") || fail "the caption did not become \"Bo - Kestrove\""
exit_game "$main"
grep -q '^"LastPlayer"="Bo"' "$store" || fail "no \"LastPlayer\"=\"Bo\" after the damaged store"
# ---- ended from outside (as at logout): the player is saved as by "Exit" ----
start_game
main=$(window_named "Bo - Kestrove") || fail "the restart did not bring Bo back"
activate "$main"
timeout 10 xdotool key ctrl+e
sleep 0.3
kill -TERM "$game"
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "SIGTERM did not end the game"
game=
grep -qF '"LastSize"=dword:00000002' "$store" || fail "the level chosen before SIGTERM was not saved"
echo "players_first_start: first start, restart, damaged store and termination behave"
