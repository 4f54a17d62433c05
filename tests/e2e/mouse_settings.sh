#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game on a virtual display runs the desktop's pointer settings program from
# "Configure mouse..." and waits for it: meanwhile its keys do nothing; once the program has ended
# (here a stand-in that changes the display's pointer acceleration), the parameters then in force
# are the player's and are stored at "Exit", and the display gets its own parameters back.
# usage: mouse_settings.sh <kestrove executable>
set -euo pipefail

source "$(dirname "$0")/e2e_lib.sh" mouse_settings "$1"

# The stand-in for the desktop's settings program, found first for this desktop.
mkdir -p "$work/bin"
cat >"$work/bin/lxinput" <<SCRIPT
#!/bin/sh
xset m 4/1 7
touch "$work/settings-open"
sleep 1.5
touch "$work/settings-closed"
SCRIPT
chmod +x "$work/bin/lxinput"
export PATH=$work/bin:$PATH XDG_CURRENT_DESKTOP=LXDE

mkdir -p "$XDG_CONFIG_HOME/Kestrove 2000"
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Kestrove 2000]\n"LastPlayer"="Ann"\n\n' >"$store"
before=$(xset q | grep -A1 'Pointer Control' | tail -1)

"$work/kestrove" 2>>"$work/kestrove.log" &
game=$!
main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ann - Kestrove$' | head -1) ||
  fail "no main window for Ann"
width() { xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p'; }
beginner=$(width)

# "Configure mouse..." is the last item of the Options menu.
timeout 10 xdotool windowfocus --sync "$main"
timeout 10 xdotool key alt+o
sleep 0.3
timeout 10 xdotool key Up Return
for _ in $(seq 50); do [[ -e $work/settings-open ]] && break; sleep 0.1; done
[[ -e $work/settings-open ]] || fail "the mouse settings program did not start"
timeout 10 xdotool windowfocus --sync "$main"
timeout 10 xdotool key ctrl+e
sleep 0.3
[[ ! -e $work/settings-closed ]] || fail "the stand-in ended too early for the test"
[[ $(width) == "$beginner" ]] || fail "a key reached the game while it waited for the settings"
for _ in $(seq 50); do [[ -e $work/settings-closed ]] && break; sleep 0.1; done
sleep 0.5
kill -0 "$game" 2>/dev/null || fail "the game ended while waiting"

# Keys work again, and "Exit" stores the player with the new parameters.
timeout 10 xdotool windowfocus --sync "$main"
timeout 10 xdotool key ctrl+e
for _ in $(seq 30); do [[ $(width) != "$beginner" ]] && break; sleep 0.1; done
[[ $(width) != "$beginner" ]] || fail "keys did not reach the game after the settings closed"
timeout 10 xdotool key alt+g
sleep 0.3
timeout 10 xdotool key x
game_ended "Exit did not end the game" "the game ended with status"

# Threshold 7 (and twice that), acceleration 4/1 as level 2.
grep -qF '"MouseMetrics"=hex:07,00,00,00,0e,00,00,00,02,00,00,00' "$store" ||
  fail "the player's mouse parameters are not the ones set: $(grep MouseMetrics "$store")"
after=$(xset q | grep -A1 'Pointer Control' | tail -1)
[[ $after == "$before" ]] || fail "the display's pointer parameters were not put back ($before / $after)"
echo "mouse_settings: waited for the settings program, took and stored its parameters"
