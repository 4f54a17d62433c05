#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game on a virtual display at 200%: Ctrl++ makes the window's client area exactly twice
# its size at 100%, a click lands on the cell under the pointer (read back from the debug dump),
# and the zoom is still there after a restart.
# usage: zoom.sh <kestrove executable>
set -euo pipefail

source "$(dirname "$0")/e2e_lib.sh" zoom "$1"
mkdir -p "$(dirname "$store")"
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Kestrove 2000]\n"LastPlayer"="Player"\n\n' >"$store"

start() {
  "$work/kestrove" 2>"$work/kestrove.log" &
  game=$!
  player_window
  focus
}
size() { eval "$(xdotool getwindowgeometry --shell "$win")"; }

start
size
(( WIDTH == 152 )) || fail "window width $WIDTH at 100%, not 152"
menu=$(( HEIGHT - 195 ))
keys ctrl+plus
for _ in $(seq 50); do size; (( WIDTH == 304 )) && break; sleep 0.1; done
(( WIDTH == 304 && HEIGHT == menu + 390 )) || fail "window ${WIDTH}x$HEIGHT at 200%, not 304x$(( menu + 390 ))"

# Cell (3, 4): the field starts 24 pixels in and 110 down at 200%; the pointer on the cell's
# lower right quarter, which at 100% would be cell (7, 9), off the field.
col=3 row=4
timeout 10 xdotool mousemove --window "$win" $(( 24 + 32 * col + 25 )) $(( menu + 110 + 32 * row + 25 )) click 1
sleep 0.5
request_dump "$work/DEBUG.BIN"
for _ in $(seq 50); do [[ -s $work/DEBUG.BIN ]] && break; sleep 0.1; done
[[ -s $work/DEBUG.BIN ]] || fail "no DEBUG.BIN"
read_dump "$work/DEBUG.BIN"
shown=${image[row * 8 + col]}
(( shown >= 7 && shown <= 15 )) || fail "cell ($col, $row) shows image $shown, not an open cell"
exit_game "$win"

start
for _ in $(seq 50); do size; (( WIDTH == 304 )) && break; sleep 0.1; done
(( WIDTH == 304 )) || fail "window width $WIDTH after the restart, not 304"
exit_game "$win"
echo "zoom: 200% doubles the client area, the click opened ($col, $row), kept across a restart"
