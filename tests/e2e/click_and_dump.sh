#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game on a virtual display: one click on the field, "Dump DEBUG file" through the
# keyboard, the dump read back to show the clicked cell opened, then "Exit" through the keyboard.
# usage: click_and_dump.sh <kestrove executable>
set -euo pipefail

source "$(dirname "$0")/e2e_lib.sh" click_and_dump "$1"
# A store whose last player is "Player": the game starts with that player's defaults, unasked.
mkdir -p "$(dirname "$store")"
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Kestrove 2000]\n"LastPlayer"="Player"\n\n' >"$store"

"$work/kestrove" 2>"$work/kestrove.log" &
game=$!
# The caption is exact: the player's name and " - Kestrove", nothing appended.
win=$(timeout 20 xdotool search --sync --name '^Player - Kestrove$' | head -1) || fail "no game window"
[[ -n $win ]] || fail "no game window"
timeout 10 xdotool windowfocus --sync "$win" || fail "cannot focus the window"
eval "$(xdotool getwindowgeometry --shell "$win")"

# Beginner without the status bar: the client area is 152 × 195 below the menu bar, and the
# field starts 12 pixels in and 55 pixels down inside it.
(( WIDTH == 152 )) || fail "window width $WIDTH, not 152"
menu=$(( HEIGHT - 195 ))
col=3 row=4
timeout 10 xdotool mousemove --window "$win" $(( 12 + 16 * col + 8 )) $(( menu + 55 + 16 * row + 8 )) click 1
sleep 0.5

dump=$work/DEBUG.BIN
timeout 10 xdotool key alt+g
sleep 0.3
timeout 10 xdotool key d
for _ in $(seq 50); do [[ -s $dump ]] && break; sleep 0.1; done
[[ -s $dump ]] || fail "no DEBUG.BIN"
size=$(stat -c %s "$dump")
(( size == 8 * 8 * 24 )) || fail "DEBUG.BIN has $size bytes, not 1536"

# The record of (col, row): level, mines, mines left, unresolved, mine, image.
read -r level mines left unresolved mine image < <(od -v -An -w24 -t d4 -j $(( (row * 8 + col) * 24 )) -N 24 "$dump")
(( level == 0 && mines == 10 && left == 10 )) || fail "record header $level $mines $left"
(( mine == 0 )) || fail "the first click's cell holds a mine"
(( image >= 7 && image <= 15 )) || fail "the clicked cell shows image $image, not an open cell"
(( unresolved < 64 )) || fail "nothing was opened ($unresolved unresolved)"

timeout 10 xdotool key alt+g
sleep 0.3
timeout 10 xdotool key x
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "Exit did not end the game"
status=0
wait "$game" || status=$?
game=
(( status == 0 )) || { cat "$work/kestrove.log" >&2; fail "the game ended with status $status"; }
echo "click_and_dump: cell ($col, $row) opened as image $image; exit status 0"
