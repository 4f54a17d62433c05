#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game on a virtual display moves its players to another installation: one run with a
# store of two players (settings and best times) exports them from the Options menu through the
# save dialog; a run with a fresh store imports the file through the open dialog, ends with
# DefaultPlayer, and stores both players at once; after a restart both are still there, every
# setting and time as in the first store.
# usage: players_ini.sh <kestrove executable>
set -euo pipefail

source "$(dirname "$0")/e2e_lib.sh" players_ini "$1"

start_game() {
  "$work/kestrove" 2>>"$work/kestrove.log" &
  game=$!
}

# Runs the Options menu item with accelerator $2 in main window $1 and answers its file dialog
# (captioned $3) with the path $4.
file_command() {
  local dialog= attempt
  # A key pressed while another window is still closing can go astray: the menu is tried again.
  for attempt in 1 2 3; do
    activate "$1"
    timeout 10 xdotool key alt+o
    sleep 0.3
    timeout 10 xdotool key "$2"
    dialog=$(timeout 5 xdotool search --sync --onlyvisible --name "^$3\$" | head -1) && break
    # A menu left open is closed (one Escape: a second one would go to the main window).
    (( $(xdotool search --onlyvisible --pid "$game" 2>/dev/null | wc -l) > 1 )) &&
      timeout 10 xdotool key Escape
  done
  [[ -n $dialog ]] || fail "no \"$3\" dialog"
  activate "$dialog"
  timeout 10 xdotool type --delay 10 "$4"
  timeout 10 xdotool key Return
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$3\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the \"$3\" dialog stayed open"
}

# Every value of the player's keys in a store, as "key<TAB>value" lines in sorted order.
player_values() {
  awk -v pfx="[HKEY_CURRENT_USER\\\\Software\\\\Kestrove 2000\\\\Players\\\\$2" '
    /^\[/ { key = $0; next }
    NF && (index(key, pfx "]") == 1 || index(key, pfx "\\") == 1) { print key "\t" $0 }
  ' "$1" | sort
}

# ---- the first installation: Ann (the last player) and Bob, with settings and best times ----
hexday() {
  case $1 in
    36424) echo 00,00,00,00,00,c9,e1,40 ;; 45000) echo 00,00,00,00,00,f9,e5,40 ;;
    45001) echo 00,00,00,00,20,f9,e5,40 ;; 45100) echo 00,00,00,00,80,05,e6,40 ;;
    45200) echo 00,00,00,00,00,12,e6,40 ;;
  esac
}
# level_block NAME LEVEL "seconds:day ..." (places after those given hold 999 seconds)
level_block() {
  printf '[HKEY_CURRENT_USER\\Software\\Kestrove 2000\\Players\\%s\\%s]\n' "$1" "$2"
  local place=1 entry
  for entry in $3 $(printf '999:36424 %.0s' $(seq 10)); do
    (( place > 10 )) && break
    printf '"%d"=dword:%08x\n"Date%d"=hex:%s\n' $place "${entry%%:*}" $place "$(hexday "${entry##*:}")"
    place=$((place + 1))
  done
  echo
}
# player_block NAME LASTSIZE MARKS STATUSBAR SKIN MOUSEMETRICS SOUND3
player_block() {
  printf '[HKEY_CURRENT_USER\\Software\\Kestrove 2000\\Players\\%s]\n' "$1"
  printf '"LastSize"=dword:%08x\n"CenterWindow"=dword:00000001\n"Marks"=dword:%08x\n' "$2" "$3"
  printf '"AlwaysOnTop"=dword:00000000\n"ClickStartsNewGame"=dword:00000000\n"OpenChunk"=dword:00000001\n'
  printf '"SkinName"="%s"\n"WADDir"="/home/wads"\n"IconModule"=""\n' "$5"
  printf '"CustomWidth"=dword:0000001e\n"CustomHeight"=dword:00000014\n"CustomNum"=dword:00000063\n'
  printf '"SoundON"=dword:00000001\n"StatusBar"=dword:%08x\n"ErrorCorrection"=dword:00000001\n' "$4"
  printf '"UseSolveable"=dword:00000000\n"DisplayStatus"=dword:00000000\n"RightClose"=dword:00000001\n'
  printf '"UseDefaultIcon"=dword:00000001\n"MouseMetrics"=hex:%s\n' "$6"
  local i
  for i in 0 1 2 4 5 6 7; do printf '"Sound%d"=dword:00000001\n' $i; done
  printf '"Sound3"=dword:%08x\n"NoGuess"=dword:00000001\n"Zoom"=dword:000000c8\n\n' "$7"
}
mkdir -p "$(dirname "$store")"
{
  printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Kestrove 2000]\n"LastPlayer"="Ann"\n\n'
  printf '[HKEY_CURRENT_USER\\Software\\Kestrove 2000\\Players]\n\n'
  # Pointer parameters as this display reports them back (threshold, twice it, level).
  player_block Ann 2 1 1 "<Default>" 05,00,00,00,0a,00,00,00,01,00,00,00 0
  level_block Ann Beginner "31:45000 45:45001"
  level_block Ann Intermediate ""
  level_block Ann Expert "240:45100"
  player_block Bob 1 0 0 "Ice" 03,00,00,00,06,00,00,00,02,00,00,00 1
  level_block Bob Beginner ""
  level_block Bob Intermediate "77:45200"
  level_block Bob Expert ""
} >"$store"
first_store=$store

start_game
main=$(window_named "Ann - Kestrove") || fail "the first installation did not start with Ann"
file_command "$main" e "Save As" "$work/players"
ini=$work/players.INI
for _ in $(seq 100); do grep -q '^MouseMetrics3=' "$ini" 2>/dev/null && break; sleep 0.1; done
[[ -f $ini ]] || fail "the export wrote no $ini"
for line in Count=2 Player0=Ann Player1=Bob Score0=31 Date0=45000 Score1=45 Date1=45001 \
            Score0=240 Date0=45100 Score0=77 Date0=45200 SkinName=Ice MouseMetrics1=5 Sound3=0 \
            NoGuess=1 Zoom=200; do
  grep -qx "$line" "$ini" || fail "the export lacks $line"
done
exit_game "$main"

# ---- the second installation: a fresh store, a player of its own, then the import ----
export XDG_CONFIG_HOME=$work/config2
store=$XDG_CONFIG_HOME/"Kestrove 2000"/registry.reg
start_game
main=$(window_named "Kestrove") || fail "no main window in the second installation"
activate_first "$main"
select=$(window_named "Select player") || fail "no \"Select player\" in the second installation"
activate "$select"
timeout 10 xdotool type --delay 20 "Zed"
timeout 10 xdotool key Return
main=$(window_named "Zed - Kestrove") || fail "the caption did not become \"Zed - Kestrove\""
file_command "$main" i "Open" "$ini"
main=$(window_named "DefaultPlayer - Kestrove") || fail "the import did not end with DefaultPlayer"
# Stored at once, while neither is the player in use.
for name in Ann Bob; do
  [[ $(player_values "$store" $name) == "$(player_values "$first_store" $name)" ]] ||
    fail "$name was not stored by the import as the first installation had her: $(diff <(player_values "$first_store" $name) <(player_values "$store" $name))"
done
exit_game "$main"

# ---- the restart: both players are listed; Ann comes back at her level ----
start_game
main=$(window_named "DefaultPlayer - Kestrove") || fail "the restart did not bring DefaultPlayer back"
activate "$main"
timeout 10 xdotool key F3
select=$(window_named "Select player") || fail "no \"Select player\" on F3"
activate "$select"
timeout 10 xdotool type --delay 20 "Ann"
timeout 10 xdotool key Return
main=$(window_named "Ann - Kestrove") || fail "Ann was not listed after the restart"
width=$(xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
(( width > 400 )) || fail "Ann came back at another level than Expert (window $width wide)"
exit_game "$main"
for name in Ann Bob; do
  [[ $(player_values "$store" $name) == "$(player_values "$first_store" $name)" ]] ||
    fail "$name changed after the restart: $(diff <(player_values "$first_store" $name) <(player_values "$store" $name))"
done
echo "players_ini: an export imports into a fresh store intact, and the players stay after a restart"
