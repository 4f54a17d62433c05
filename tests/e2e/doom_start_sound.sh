#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game on a virtual display with the "<Doom>" skin and SDL's disk driver in place of a
# sound card: the game the last player starts with plays the "Start game" wave, and the captured
# samples hold that wave whole, as the built-in bank has it.
# usage: doom_start_sound.sh <kestrove executable> <e2e_sound_compare executable>
set -euo pipefail

source "$(dirname "$0")/e2e_lib.sh" doom_start_sound "$1"
compare=$2
capture=$work/audio.raw

# A first run stores the player "Player" with a new player's settings, the "<Default>" skin...
mkdir -p "$(dirname "$store")"
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Kestrove 2000]\n"LastPlayer"="Player"\n\n' >"$store"
"$work/kestrove" 2>"$work/kestrove.log" &
game=$!
win=$(window_named "Player - Kestrove") || fail "no game window"
exit_game "$win"
grep -q '^"SkinName"="<Default>"' "$store" || fail "the player's skin was not stored"
# ...which becomes "<Doom>" for the second run, whose sounds are captured.
sed -i 's/^"SkinName"="<Default>"/"SkinName"="<Doom>"/' "$store"

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$capture "$work/kestrove" 2>>"$work/kestrove.log" &
game=$!
win=$(window_named "Player - Kestrove") || fail "no game window"
# The start wave lasts 1.62 s; the device takes 22050 16-bit samples a second, in real time.
want=$(( (1620 + 400) * 22050 / 1000 * 2 ))
for _ in $(seq 100); do
  [[ -f $capture ]] && (( $(stat -c %s "$capture") >= want )) && break
  sleep 0.1
done
[[ -f $capture ]] || fail "the game opened no sound device"
exit_game "$win"

result=$("$compare" "$capture" 0) || fail "the start wave did not reach the device: $result"
echo "doom_start_sound: $result"
