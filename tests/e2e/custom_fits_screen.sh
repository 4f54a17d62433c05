#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The custom field window under a window manager, which frames the game with a title bar and
# borders: the largest field it accepts, with and without the status bar, puts the whole window
# on the screen (no row and no status bar below its edge), and one row more is refused.
# usage: custom_fits_screen.sh <kestrove executable>
set -euo pipefail

source "$(dirname "$0")/e2e_lib.sh" custom_fits_screen "$1"
wm=
trap 'kill "$wm" 2>/dev/null || true; cleanup' EXIT
start_openbox

mkdir -p "$(dirname "$store")"
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Kestrove 2000]\n"LastPlayer"="Ann"\n\n' >"$store"
"$work/kestrove" 2>"$work/kestrove.log" &
game=$!
win=$(window_named "Ann - Kestrove") || fail "no game window"
activate "$win"
sleep 0.5
read -r screen_w screen_h < <(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) .*/\1 \2/p')

custom_shown() { xdotool search --onlyvisible --name '^Custom Field$' 2>/dev/null | head -1; }
# Asks for a field of $1 columns and $2 rows; true when the window accepted it.
try_field() {
  activate "$win"
  keys ctrl+c
  local dialog
  dialog=$(window_named "Custom Field") || fail "no custom field window"
  activate "$dialog"
  keys ctrl+a
  timeout 10 xdotool type "$2"
  keys Tab ctrl+a
  timeout 10 xdotool type "$1"
  keys Tab ctrl+a
  timeout 10 xdotool type 10
  keys Return
  # Accepted, the window goes; refused, the message that the field is too big comes up over it.
  local box=
  for _ in $(seq 200); do
    [[ -z $(custom_shown) ]] && { sleep 0.3; return 0; }
    box=$(xdotool search --onlyvisible --name '^Kestrove 2000$' 2>/dev/null | head -1) || true
    [[ -n $box ]] && break
    sleep 0.1
  done
  [[ -n $box ]] || fail "the custom field window neither closed nor refused $1 x $2"
  activate "$box"
  keys Return
  sleep 0.3
  activate "$dialog"
  keys Escape
  for _ in $(seq 30); do [[ -z $(custom_shown) ]] && break; sleep 0.1; done
  return 1
}
# The game's frame on the screen: left top right bottom (the last pixel's column and row + 1).
# The client area's place as the X server has it (xdotool's adds the frame's offset once more),
# widened by the frame's extents.
frame_box() {
  local l r t b x y w h
  IFS=, read -r l r t b < <(xprop -id "$win" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
  read -r x y w h < <(xwininfo -id "$win" | awk '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }')
  echo "$((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))"
}

# From a field whose client area alone already fills the screen, down to the first accepted.
largest_rows() {
  local columns=$1 rows=$2
  while ! try_field "$columns" "$rows"; do
    rows=$((rows - 1))
    (( rows >= 5 )) || fail "no field of $columns columns was accepted"
  done
  echo "$rows"
}

for status in off on; do
  if [[ $status == on ]]; then
    activate "$win"; keys alt+o; sleep 0.3; keys b; sleep 0.5
    columns=58 bar=19
  else
    columns=10 bar=0
  fi
  # The client area without the frame: 16 rows + 67 (+ 19); the largest that fits the screen.
  start=$(( (screen_h - 67 - bar) / 16 ))
  rows=$(largest_rows "$columns" "$start")
  (( rows < start )) || fail "status bar $status: $columns x $rows accepted though only its client area fits the screen"
  sleep 0.5
  read -r left top right bottom < <(frame_box)
  (( left >= 0 && top >= 0 && right <= screen_w && bottom <= screen_h )) ||
    fail "status bar $status: $columns x $rows accepted, but the window ($left,$top)-($right,$bottom) leaves the ${screen_w}x$screen_h screen"
  (( bottom + 16 > screen_h )) ||
    fail "status bar $status: one more row than $rows would still fit ($bottom of $screen_h)"
done
exit_game "$win"
echo "custom_fits_screen: the largest accepted field keeps the whole window on the screen"
