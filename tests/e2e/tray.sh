#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game on a virtual display with a real tray host (trayer): Escape hides the window and
# puts the game's icon into the tray, a click on the icon brings the window back, a tray that goes
# away gives the window back by itself, and with "Right click closes Kestrove" a right click on
# the icon ends the game, saving the player as "Exit" does.
# usage: tray.sh <kestrove executable>
set -euo pipefail

source "$(dirname "$0")/e2e_lib.sh" tray "$1"

tray=
stop_tray() {
  [[ -n $tray ]] && kill "$tray" 2>/dev/null || true
  [[ -n $tray ]] && wait "$tray" 2>/dev/null || true
  tray=
}
trap 'stop_tray; cleanup' EXIT

start_tray() {
  # On a loaded machine the tray host can be slow to map its panel, or give up on a display
  # still busy: it is given 30 s and, when it ended on its own, a second try.
  local try
  for try in 1 2; do
    trayer --edge top --align right --widthtype pixel --width 200 --height 32 \
      >>"$work/trayer.log" 2>&1 &
    tray=$!
    for _ in $(seq 300); do
      xwininfo -root -tree 2>/dev/null | grep -q '"panel": ("panel" "trayer")' && return 0
      kill -0 "$tray" 2>/dev/null || break
      sleep 0.1
    done
    stop_tray
  done
  cat "$work/trayer.log" >&2 || true
  fail "trayer did not start"
}

start_game() {
  "$work/kestrove" 2>>"$work/kestrove.log" &
  game=$!
}

wait_map_state() {
  for _ in $(seq 50); do
    [[ $(map_state "$1") == "$2" ]] && return 0
    sleep 0.1
  done
  return 1
}

wait_tray_icon() {
  local at
  for _ in $(seq 50); do
    at=$(tray_icon)
    [[ -n $at ]] && { echo "$at"; return 0; }
    sleep 0.1
  done
  return 1
}

hide_with_escape() {
  timeout 10 xdotool windowfocus --sync "$1" || fail "cannot focus the game"
  timeout 10 xdotool key Escape
  wait_map_state "$1" IsUnMapped || fail "Escape did not hide the window"
}

mkdir -p "$XDG_CONFIG_HOME/Kestrove 2000"
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Kestrove 2000]\n"LastPlayer"="Ann"\n\n' >"$store"

# ---- Escape into the tray, a click on the icon back ----
start_tray
start_game
main=$(window_named "Ann - Kestrove") || fail "no main window for Ann"
hide_with_escape "$main"
at=$(wait_tray_icon) || fail "no icon of the game in the tray"
read -r x y <<<"$at"
timeout 10 xdotool mousemove "$x" "$y" click 1
wait_map_state "$main" IsViewable || fail "a click on the tray icon did not bring the window back"
sleep 0.3
[[ -z $(tray_icon) ]] || fail "the tray icon stayed after the window came back"

# ---- the tray host ends while the game is hidden in it ----
hide_with_escape "$main"
wait_tray_icon >/dev/null || fail "no icon of the game in the tray the second time"
stop_tray
for _ in $(seq 60); do [[ $(map_state "$main") == IsViewable ]] && break; sleep 0.1; done
[[ $(map_state "$main") == IsViewable ]] || fail "the window did not come back when the tray went away"

# ---- "Right click closes Kestrove": a right click ends the game and saves the player ----
start_tray
timeout 10 xdotool windowfocus --sync "$main"
timeout 10 xdotool key ctrl+e
sleep 0.3
kill -TERM "$game"
wait "$game" || true
game=
grep -qF '"RightClose"=dword:00000000' "$store" || fail "no RightClose value in the store"
sed -i 's/"RightClose"=dword:00000000/"RightClose"=dword:00000001/; s/"LastSize"=dword:00000002/"LastSize"=dword:00000001/' "$store"
start_game
main=$(window_named "Ann - Kestrove") || fail "no main window after the restart"
timeout 10 xdotool windowfocus --sync "$main"
timeout 10 xdotool key ctrl+e
sleep 0.3
hide_with_escape "$main"
at=$(wait_tray_icon) || fail "no icon of the game in the tray after the restart"
read -r x y <<<"$at"
timeout 10 xdotool mousemove "$x" "$y" click 3
game_ended "a right click on the tray icon did not end the game" "the game ended with status"
grep -qF '"LastSize"=dword:00000002' "$store" || fail "the player was not saved when the tray ended the game"
echo "tray: hide, click back, tray gone and right-click close behave"
