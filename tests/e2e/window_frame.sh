#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game under a window manager, which puts a frame around it: "Center window" centres
# the frame from the start, so the first new game does not move the window, and after the menu
# bar was walked from the keyboard (a tap of Alt, left with Escape) Escape minimises again.
# usage: window_frame.sh <kestrove executable>
set -euo pipefail

source "$(dirname "$0")/e2e_lib.sh" window_frame "$1"

wm=
trap 'kill "$wm" 2>/dev/null || true; cleanup' EXIT
start_openbox

# Ann plays Beginner with "Center window" on; reading stops after CenterWindow, the rest is off.
mkdir -p "$(dirname "$store")"
printf '%s\n' 'REGEDIT4' '' '[HKEY_CURRENT_USER\Software\Kestrove 2000]' '"LastPlayer"="Ann"' '' \
  '[HKEY_CURRENT_USER\Software\Kestrove 2000\Players\Ann]' '"LastSize"=dword:00000000' \
  '"CustomHeight"=dword:00000000' '"CustomWidth"=dword:00000000' '"CustomNum"=dword:00000000' \
  '"CenterWindow"=dword:00000001' '' >"$store"

"$work/kestrove" 2>"$work/kestrove.log" &
game=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ann - Kestrove$' | head -1) || fail "no game window"
[[ -n $win ]] || fail "no game window"
timeout 10 xdotool windowactivate --sync "$win" || fail "cannot activate the window"
sleep 0.5

position() { xdotool getwindowgeometry "$win" | sed -n 's/.*Position: \([0-9]*,[0-9]*\).*/\1/p'; }
before=$(position)
eval "$(xdotool getwindowgeometry --shell "$win")"
# Centred across: the frame's side borders are alike, so the client area is centred too.
(( X * 2 + WIDTH >= 1024 - 2 && X * 2 + WIDTH <= 1024 + 2 )) || fail "the window at x $X is not centred"
timeout 10 xdotool key F2
sleep 0.5
after=$(position)
[[ $before == "$after" ]] || fail "the first new game moved the centred window from $before to $after"

iconic() { xprop -id "$win" WM_STATE 2>/dev/null | grep -q 'Iconic'; }
timeout 10 xdotool key alt
sleep 0.3
timeout 10 xdotool key Escape  # leaves the menu bar
sleep 0.3
iconic && fail "the Escape that left the menu bar minimised the window"
timeout 10 xdotool key Escape
for _ in $(seq 30); do iconic && break; sleep 0.1; done
iconic || fail "Escape did not minimise the window after the menu bar was left"
echo "window_frame: centred from the start, and Escape works after the menu bar"
