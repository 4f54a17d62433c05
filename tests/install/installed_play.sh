#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed game (install_tree.sh: under <root>/usr, read-only) started as the desktop starts
# it, from its desktop entry's Exec line through PATH, and played on a virtual display:
# "&Help Topics" opens the installed help text; the skins window lists a skin of the player's own
# and the shipped one, and each applies; a won Beginner game leaves its record picture and "Dump
# DEBUG file" its dump in the per-user data folder, nothing among the installed files; "Exit"
# ends it cleanly.
# usage: installed_play.sh <root>
set -euo pipefail

usr=$(realpath "$1/usr")
source "$(dirname "$0")/../e2e/e2e_lib.sh" installed_play "$usr/games/kestrove"
data=$XDG_DATA_HOME/"Kestrove 2000"
mkdir -p "$(dirname "$store")"
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Kestrove 2000]\n"LastPlayer"="Player"\n\n' >"$store"
# A skin of the player's own, in a colour of its own.
mkdir -p "$data/SKINS/Mine"
printf '[Colors]\nBaseColorR=200\nBaseColorG=40\nBaseColorB=40\n' >"$data/SKINS/Mine/DATA.INI"
# The desktop's document opener, recording what it was asked to open.
mkdir -p "$work/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s/opened"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"

exec_line=$(sed -n 's/^Exec=//p' "$usr/share/applications/org.kestrove.kestrove.desktop")
[[ -n $exec_line ]] || fail "no Exec line"
mkdir -p "$work/home"
(cd "$work/home" && PATH=$usr/games:$work/bin:$PATH exec bash -c "exec $exec_line") \
  2>"$work/kestrove.log" &
game=$!
player_window
focus

# ---- the help text ----
keys alt+h
sleep 0.3
keys h
for _ in $(seq 50); do [[ -s $work/opened ]] && break; sleep 0.1; done
[[ -s $work/opened ]] || fail "\"Help Topics\" opened nothing"
opened=$(head -1 "$work/opened")
[[ $opened == "file://$usr/share/kestrove/kestrove.txt" ]] || fail "\"Help Topics\" opened $opened"

# ---- the skins: the player's own listed first, then the shipped one ----
# The colour of the window's own background, in the margin left of the field.
background() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  import -window "$win" "$work/win.png"
  convert "$work/win.png" -format "%[pixel:p{5,$(( HEIGHT - 100 ))}]" info:
}
# Opens "Skins", moves the selection with the keys given and confirms.
choose_skin() {
  focus
  keys ctrl+s
  local box
  box=$(timeout 10 xdotool search --sync --onlyvisible --name '^Skins$' | head -1) ||
    fail "no \"Skins\" window"
  timeout 10 xdotool windowfocus --sync "$box" || fail "cannot focus \"Skins\""
  keys "$@" Return
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Skins$' >/dev/null 2>&1 || break
    sleep 0.1
  done
  sleep 0.3
}
before=$(background)
choose_skin Down Down  # "<Default>", "<Doom>", then the player's "Mine"
[[ $(background) == "srgb(200,40,40)" ]] || fail "the player's own skin gave $(background)"
choose_skin Down  # then the shipped "Blueprint"
[[ $(background) == "srgb(88,128,184)" ]] || fail "the shipped skin gave $(background)"
choose_skin Up Up Up
[[ $(background) == "$before" ]] || fail "\"<Default>\" gave $(background), not $before"
focus

# ---- a won Beginner game: the record picture ----
dump=$XDG_DATA_HOME/"Kestrove 2000"/DEBUG.BIN
read_field() {
  request_dump "$dump"
  for _ in $(seq 50); do [[ $(stat -c %s "$dump" 2>/dev/null || echo 0) -eq 1536 ]] && break; sleep 0.1; done
  [[ $(stat -c %s "$dump" 2>/dev/null || echo 0) -eq 1536 ]] ||
    fail "no Beginner DEBUG.BIN in the per-user data folder"
  read_dump "$dump"
}
box_shown() { xdotool search --onlyvisible --name '^Kestrove 2000$' 2>/dev/null | head -1 || true; }
eval "$(xdotool getwindowgeometry --shell "$win")"
menu=$(( HEIGHT - 195 ))  # Beginner without the status bar: the client area is 152 x 195
click_cell() {
  timeout 10 xdotool mousemove --window "$win" $(( 12 + 16 * $1 + 8 )) $(( menu + 55 + 16 * $2 + 8 )) click 1
  sleep 0.05
}
click_cell 0 0  # the first release: the mines are placed away from it
sleep 0.3
read_field
congratulated=
for i in $(seq 0 63); do
  (( mine[i] == 0 && image[i] == 0 )) || continue
  congratulated=$(box_shown)
  [[ -n $congratulated ]] && break
  click_cell $(( i % 8 )) $(( i / 8 ))
done
for _ in $(seq 50); do
  [[ -n $congratulated ]] && break
  congratulated=$(box_shown)
  sleep 0.1
done
[[ -n $congratulated ]] || fail "no congratulation for the won game"
timeout 10 xdotool windowfocus --sync "$congratulated" || fail "cannot focus the congratulation"
keys Return
picture=$data/Player0.bmp
for _ in $(seq 50); do [[ -s $picture ]] && break; sleep 0.1; done
[[ -s $picture ]] || fail "no record picture in the per-user data folder"
focus
read_field

written=$(find "$usr" -newer "$store" | head -5)
[[ -z $written ]] || fail "written among the installed files: $written"

keys alt+g
sleep 0.3
keys x
game_ended "Exit did not end the game" "the installed game ended with status"
grep -q '^"SkinName"="<Default>"' "$store" || fail "the skin chosen last was not stored"
echo "installed_play: help, skins of both folders, record picture and dump in the user's folder"
