#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game on a virtual display under "<Doom>": "Open WAD..." through its shortcut, a freedoom
# WAD picked in the file dialog, a map chosen in "Select MAP", and the shaped field checked
# against the inspector's through the debug dump, at the map's own size and at Expert.
# usage: wad_freedoom.sh <kestrove executable> <kestrove-debug executable>
# Skipped (exit status 77) when the freedoom package is not installed. With SHOTS set to a folder,
# screenshots of each step are kept there.
set -euo pipefail

waddir=/usr/share/games/doom
[[ -f $waddir/freedoom2.wad && -f $waddir/freedoom1.wad ]] || { echo "freedoom not installed"; exit 77; }
source "$(dirname "$0")/e2e_lib.sh" wad_freedoom "$1"
inspector=$2

# A player on "<Doom>" whose WAD folder is freedoom's. Values are read in their fixed order, so
# the ones before SkinName are given too.
mkdir -p "$(dirname "$store")"
cat >"$store" <<REG
REGEDIT4

[HKEY_CURRENT_USER\\Software\\Kestrove 2000]
"LastPlayer"="Player"

[HKEY_CURRENT_USER\\Software\\Kestrove 2000\\Players\\Player]
"LastSize"=dword:00000000
"CustomHeight"=dword:00000008
"CustomWidth"=dword:00000008
"CustomNum"=dword:0000000a
"CenterWindow"=dword:00000000
"Marks"=dword:00000000
"AlwaysOnTop"=dword:00000000
"SkinName"="<Doom>"
"WADDir"="$waddir/"

REG

shot() { [[ -n ${SHOTS:-} ]] && import -window root "$SHOTS/$1.png" || true; }

"$work/kestrove" 2>"$work/kestrove.log" &
game=$!
win=$(timeout 60 xdotool search --sync --name '^Player - Kestrove$' | head -1) || fail "no game window"
[[ -n $win ]] || fail "no game window"

# Waits for a visible window named exactly $1 and prints its id.
# The mine flags of the dump in row order, as a string of 0 and 1.
dumped_mines() {
  od -v -An -w24 -t d4 "$work/DEBUG.BIN" | awk '{ printf "%d", $5 }'
}
dump() {
  rm -f "$work/DEBUG.BIN"
  timeout 10 xdotool windowfocus --sync "$win"
  timeout 10 xdotool key alt+g
  sleep 0.3
  timeout 10 xdotool key d
  for _ in $(seq 50); do [[ -s $work/DEBUG.BIN ]] && break; sleep 0.1; done
  [[ -s $work/DEBUG.BIN ]] || fail "no DEBUG.BIN"
}
# The inspector's field for map $1 of file $2 at $3 x $4, as the same string.
inspected_mines() {
  "$inspector" --wad "$2" --map "$1" --size "$3" "$4" | grep -v ':' | tr -d '\n' | tr '.#*' '001'
}

# One file with several maps: the file dialog, then the map window with its second map.
open_map() {
  local file=$1 down=$2
  timeout 10 xdotool windowfocus --sync "$win"
  timeout 10 xdotool key ctrl+w
  local dialog
  dialog=$(window_named "Open WAD file") || fail "no file dialog"
  sleep 0.5
  shot "$(basename "$file" .wad)-1-dialog"
  timeout 10 xdotool windowfocus --sync "$dialog" || true
  timeout 10 xdotool type --delay 20 "$(basename "$file")"
  timeout 10 xdotool key Return
  local maps
  maps=$(window_named "Select MAP") || fail "no map window for $file"
  sleep 0.3
  timeout 10 xdotool windowfocus --sync "$maps" || true
  for _ in $(seq "$down"); do timeout 10 xdotool key Down; done
  timeout 10 xdotool key Return
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Select MAP$' >/dev/null 2>&1 || break
    sleep 0.1
  done
  sleep 0.5
}

check_field() {
  local what=$1 map=$2 file=$3 width=$4 height=$5
  dump
  local size
  size=$(stat -c %s "$work/DEBUG.BIN")
  (( size == width * height * 24 )) || fail "$what: DEBUG.BIN of $size bytes, not a $width x $height field"
  local got expected
  got=$(dumped_mines)
  expected=$(inspected_mines "$map" "$file" "$width" "$height")
  [[ $got == "$expected" ]] || fail "$what: the mines differ from the inspector's"
  [[ $got == *1* ]] || fail "$what: no mines"
  echo "wad_freedoom: $what: $width x $height, $(tr -cd 1 <<<"$got" | wc -c) mines as the inspector has them"
}

# freedoom2.wad, MAP02: its grid is 23 x 22 blocks.
open_map "$waddir/freedoom2.wad" 1
shot freedoom2-2-own-size
grid=$("$inspector" --wad "$waddir/freedoom2.wad" --map MAP02 | tail -1)
[[ $grid == "grid: 23 x 22" ]] || fail "MAP02 has $grid"
check_field "MAP02 at its own size" MAP02 "$waddir/freedoom2.wad" 23 22
timeout 10 xdotool key ctrl+e
sleep 0.5
shot freedoom2-3-expert
check_field "MAP02 at Expert" MAP02 "$waddir/freedoom2.wad" 30 16

# freedoom1.wad, E1M1, replacing the open map.
open_map "$waddir/freedoom1.wad" 0
shot freedoom1-2-own-size
check_field "E1M1 at its own size" E1M1 "$waddir/freedoom1.wad" 29 26

# Close WAD: the next game is unshaped, with the map's mine count placed at the first release.
timeout 10 xdotool windowfocus --sync "$win"
timeout 10 xdotool key alt+g
sleep 0.3
timeout 10 xdotool key s
sleep 0.5
dump
[[ $(dumped_mines) != *1* ]] || fail "mines before the first release after Close WAD"

timeout 10 xdotool key alt+g
sleep 0.3
timeout 10 xdotool key x
game_ended "Exit did not end the game" "the game ended with status"
grep -q "\"WADDir\"=\"$waddir/\"" "$store" || fail "WADDir not kept"
echo "wad_freedoom: done"
