#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a window manager with a tray (openbox and trayer): with "Center window" off, a window
# moved by the player, hidden into the tray with Escape and brought back with a click on the
# tray icon comes back where it was, not where the window manager puts new windows.
# usage: tray_position.sh <kestrove executable>
set -euo pipefail

source "$(dirname "$0")/e2e_lib.sh" tray_position "$1"
wm= tray=
trap 'kill "$tray" "$wm" 2>/dev/null || true; cleanup' EXIT
start_openbox
trayer --edge top --align right --widthtype pixel --width 200 --height 32 >>"$work/trayer.log" 2>&1 &
tray=$!
tray_up() { [[ $(xwininfo -root -tree 2>/dev/null) == *'"panel": ("panel" "trayer")'* ]]; }
for _ in $(seq 300); do tray_up && break; sleep 0.1; done
tray_up || { cat "$work/trayer.log" >&2; fail "trayer did not start"; }

# The client area's place on the screen as the X server has it.
place() { xwininfo -id "$win" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x "," y }'; }

# Ann plays Beginner with "Center window" off.
mkdir -p "$(dirname "$store")"
printf '%s\n' 'REGEDIT4' '' '[HKEY_CURRENT_USER\Software\Kestrove 2000]' '"LastPlayer"="Ann"' '' \
  '[HKEY_CURRENT_USER\Software\Kestrove 2000\Players\Ann]' '"LastSize"=dword:00000000' \
  '"CustomHeight"=dword:00000000' '"CustomWidth"=dword:00000000' '"CustomNum"=dword:00000000' \
  '"CenterWindow"=dword:00000000' '' >"$store"
"$work/kestrove" 2>"$work/kestrove.log" &
game=$!
win=$(window_named "Ann - Kestrove") || fail "no game window"
activate "$win"
sleep 0.5
timeout 10 xdotool windowmove --sync "$win" 517 333 || true
sleep 0.5
before=$(place)
for round in 1 2; do
  activate "$win"
  keys Escape
  for _ in $(seq 50); do [[ $(map_state "$win") == IsUnMapped ]] && break; sleep 0.1; done
  [[ $(map_state "$win") == IsUnMapped ]] || fail "Escape did not hide the window"
  at=
  for _ in $(seq 50); do at=$(tray_icon); [[ -n $at ]] && break; sleep 0.1; done
  [[ -n $at ]] || fail "no icon of the game in the tray"
  read -r x y <<<"$at"
  timeout 10 xdotool mousemove "$x" "$y" click 1
  for _ in $(seq 50); do [[ $(map_state "$win") == IsViewable ]] && break; sleep 0.1; done
  [[ $(map_state "$win") == IsViewable ]] || fail "a click on the tray icon did not bring the window back"
  sleep 0.5
  after=$(place)
  [[ $after == "$before" ]] || fail "round $round: the window left at $before came back at $after"
done
exit_game "$win"
echo "tray_position: the window comes back from the tray where it was"
