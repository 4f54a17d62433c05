#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The picture of the AppStream metainfo: the game on a virtual display with an Expert game under
# way and the status bar shown. A first click opens the field; the game's own debug dump then
# tells which cells along the open area are safe, and a few of them are opened and a few of the
# mines beside them flagged, so the picture shows numbers, flags and a running clock.
# The picture is written to a temporary name and then moved into place, so a reader never sees
# half of it.
# usage: screenshot.sh <kestrove executable> <picture.png>
set -euo pipefail

source "$(dirname "$0")/../e2e/e2e_lib.sh" install_screenshot "$1"
out=$2
mkdir -p "$(dirname "$store")"
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Kestrove 2000]\n"LastPlayer"="Player"\n\n' >"$store"

"$work/kestrove" 2>"$work/kestrove.log" &
game=$!
player_window
focus
keys ctrl+e
sleep 0.3
keys alt+o
sleep 0.3
keys b
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$win")"
(( WIDTH == 504 )) || fail "the Expert window is $WIDTH wide, not 504"
menu=$(( HEIGHT - 342 ))  # Expert with the status bar: the client area is 504 x 342
cols=30 rows=16
click_cell() {  # column, row, mouse button
  timeout 10 xdotool mousemove --window "$win" $(( 12 + 16 * $1 + 8 )) $(( menu + 55 + 16 * $2 + 8 )) \
    click "$3"
  sleep 0.05
}

dump=$work/DEBUG.BIN
read_field() {  # the game's debug dump into mine[] and image[], row by row
  request_dump "$dump"
  local size=$(( cols * rows * 24 ))
  for _ in $(seq 50); do [[ $(stat -c %s "$dump" 2>/dev/null || echo 0) -eq $size ]] && break; sleep 0.1; done
  [[ $(stat -c %s "$dump" 2>/dev/null || echo 0) -eq $size ]] || fail "no Expert DEBUG.BIN"
  read_dump "$dump"
}
# Sets around and beside for cell i: the mines around it, and whether an open cell touches it.
look_around() {
  local c=$(( $1 % cols )) r=$(( $1 / cols )) dr dc j
  around=0 beside=0
  for dr in -1 0 1; do
    for dc in -1 0 1; do
      (( c + dc >= 0 && c + dc < cols && r + dr >= 0 && r + dr < rows )) || continue
      j=$(( (r + dr) * cols + c + dc ))
      around=$(( around + mine[j] ))
      (( image[j] >= 7 )) && beside=1
    done
  done
  return 0
}

click_cell 14 8 1
sleep 0.3
read_field
# A few safe cells without a mine around them, each opening an area, from the middle rows out.
areas=0
for r in 8 5 11 3 13; do
  for (( c = 4; c < cols - 4 && areas < 3; c += 5 )); do
    i=$(( r * cols + c ))
    look_around "$i"
    (( mine[i] == 0 && image[i] == 0 && around == 0 )) || continue
    click_cell "$c" "$r" 1
    areas=$(( areas + 1 ))
  done
done
sleep 0.2
read_field
# Along the open area: a few mines flagged and a few safe cells opened.
opened=0 flagged=0
for (( i = 0; i < cols * rows; i++ )); do
  (( image[i] == 0 )) || continue
  look_around "$i"
  (( beside )) || continue
  if (( mine[i] == 0 && opened < 6 )); then
    click_cell $(( i % cols )) $(( i / cols )) 1
    opened=$(( opened + 1 ))
  elif (( mine[i] == 1 && flagged < 12 )); then
    click_cell $(( i % cols )) $(( i / cols )) 3
    flagged=$(( flagged + 1 ))
  fi
done
# The clock shows a few seconds; the pointer stays off the field.
timeout 10 xdotool mousemove --window "$win" 470 $(( menu + 20 ))
sleep 2.2
import -window "$win" "$work/shot.png"
mkdir -p "$(dirname "$out")"
mv -f "$work/shot.png" "$out.part" && mv -f "$out.part" "$out"

keys alt+g
sleep 0.3
keys x
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
status=0
wait "$game" || status=$?
game=
(( status == 0 )) || fail "the game ended with status $status"
echo "install_screenshot: $(identify -format '%wx%h' "$out") picture in $out"
