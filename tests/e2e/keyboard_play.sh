#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game on a virtual display, played as a player would: a Beginner game won from the
# keyboard alone (the cell cursor moved with the arrow keys and h j k l, cells opened with Space
# and Enter, mines flagged with F and a chord with D), the mines known from the game's own debug
# dump; then a game lost with the mouse; then a restart, where "Hi Scores" opens and the store
# still holds the won time as place 1.
# usage: keyboard_play.sh <kestrove executable>
set -euo pipefail

source "$(dirname "$0")/e2e_lib.sh" keyboard_play "$1"
mkdir -p "$(dirname "$store")"
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Kestrove 2000]\n"LastPlayer"="Player"\n\n' >"$store"
dump=$work/DEBUG.BIN

start_game() {
  "$work/kestrove" 2>>"$work/kestrove.log" &
  game=$!
  player_window
  focus
}
# A message box of the game ("Kestrove 2000") showing now, answered with Return; false if none.
answer_box() {
  local box
  box=$(timeout "${1:-1}" xdotool search --sync --onlyvisible --name '^Kestrove 2000$' 2>/dev/null | head -1) ||
    return 1
  [[ -n $box ]] || return 1
  boxes=$(( ${boxes:-0} + 1 ))
  [[ -n ${KESTROVE_E2E_SHOTS:-} ]] && import -window "$box" "$KESTROVE_E2E_SHOTS/box$boxes.png"
  timeout 10 xdotool windowfocus --sync "$box" || fail "cannot focus the message box"
  keys Return
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Kestrove 2000$' >/dev/null 2>&1 || break
    sleep 0.1
  done
  focus
}
# Writes DEBUG.BIN through the Game menu and reads it into mine[] and image[] (row order).
# False when no dump comes: a message box of the game is up, and the window takes no keys.
# (Keys reach the game in the order they were sent, so a box that a click opens is up before
# the menu keys of the next dump arrive.)
read_field() {
  request_dump "$dump"
  for _ in $(seq 100); do
    [[ -s $dump && $(stat -c %s "$dump") -eq 1536 ]] && break
    xdotool search --onlyvisible --name '^Kestrove 2000$' >/dev/null 2>&1 && return 1
    sleep 0.1
  done
  [[ $(stat -c %s "$dump" 2>/dev/null || echo 0) -eq 1536 ]] || fail "neither a dump nor a message box"
  read_dump "$dump"
}

# ---- a Beginner game won from the keyboard ----
start_game
col=0 row=0
keys Down  # the first cursor key shows the cursor at the top-left cell
# Moves the cursor to (c, r): left and right by arrows on even rows and by h and l on odd ones,
# up and down by k and j.
move_to() {
  local c=$1 r=$2 seq=()
  while (( row < r )); do seq+=(j); row=$(( row + 1 )); done
  while (( row > r )); do seq+=(k); row=$(( row - 1 )); done
  while (( col < c )); do seq+=($(( r % 2 )) ); col=$(( col + 1 )); done
  while (( col > c )); do seq+=(-$(( r % 2 )) ); col=$(( col - 1 )); done
  local out=()
  for k in "${seq[@]}"; do
    case $k in 0) out+=(Right) ;; 1) out+=(l) ;; -0) out+=(Left) ;; -1) out+=(h) ;; *) out+=("$k") ;; esac
  done
  (( ${#out[@]} == 0 )) || keys "${out[@]}"
}
# The cells around cell $1 (row order), into around[].
neighbours() {
  local c=$(( $1 % 8 )) r=$(( $1 / 8 )) dc dr
  around=()
  for dr in -1 0 1; do
    for dc in -1 0 1; do
      (( dc == 0 && dr == 0 )) && continue
      (( c + dc >= 0 && c + dc < 8 && r + dr >= 0 && r + dr < 8 )) || continue
      around+=($(( (r + dr) * 8 + c + dc )))
    done
  done
}
keys space  # the first release: the mines are placed away from (0, 0)
won=0 chorded=-1 flagged=()
for round in $(seq 64); do
  # Once the last safe cell is open, the congratulation is up and no dump comes.
  if ! read_field; then
    answer_box 10 || fail "the message box went away unanswered"
    won=1
    break
  fi
  (( mine[0] == 0 && image[0] >= 7 )) || fail "the first release did not open (0, 0)"
  for i in $(seq 0 63); do
    (( image[i] == 3 )) && fail "the keyboard game hit a mine at $i (cursor meant at $col,$row)"
  done
  if (( chorded < 0 )); then
    # Once: F flags the mines around an open number that has covered safe cells beside it too,
    # and D chords on that number.
    for i in $(seq 0 63); do
      (( image[i] >= 7 && image[i] <= 14 )) || continue
      neighbours "$i"
      mines=() safe=0
      for j in "${around[@]}"; do
        (( mine[j] )) && mines+=("$j")
        (( !mine[j] && image[j] == 0 )) && safe=1
      done
      (( safe )) || continue
      for j in "${mines[@]}"; do move_to $(( j % 8 )) $(( j / 8 )); keys f; done
      move_to $(( i % 8 )) $(( i / 8 ))
      keys d
      chorded=$i flagged=("${mines[@]}")
      continue 2
    done
    fail "no open number with covered cells around it after the first release"
  fi
  if (( ${#flagged[@]} )); then
    for j in "${flagged[@]}"; do (( image[j] == 1 )) || fail "F did not flag the mine at $j"; done
    neighbours "$chorded"
    for j in "${around[@]}"; do
      (( mine[j] || image[j] >= 7 )) || fail "D on $chorded left the safe cell $j covered"
    done
    flagged=()
  fi
  target=-1
  for i in $(seq 0 63); do
    if (( mine[i] == 0 && image[i] == 0 )); then target=$i; break; fi
  done
  (( target >= 0 )) || fail "no covered safe cell left, yet no congratulation"
  move_to $(( target % 8 )) $(( target / 8 ))
  if (( round % 2 )); then keys Return; else keys space; fi
done
(( won )) || fail "the keyboard game was not won"
# The box was the congratulation, not a loss report: every safe cell open, every mine flagged.
read_field || fail "no DEBUG.BIN after the won game"
for i in $(seq 0 63); do
  if (( mine[i] )); then (( image[i] == 1 )) || fail "mine $i not flagged after the victory"
  else (( image[i] >= 7 )) || fail "safe cell $i not open after the victory"; fi
done
[[ -f $work/Player0.bmp ]] || fail "no record picture for the first place"

# ---- a game lost with the mouse ----
focus
keys F2
eval "$(xdotool getwindowgeometry --shell "$win")"
menu=$(( HEIGHT - 195 ))  # Beginner without the status bar: the client area is 152 x 195
click_cell() {
  timeout 10 xdotool mousemove --window "$win" $(( 12 + 16 * $1 + 8 )) $(( menu + 55 + 16 * $2 + 8 )) click 1
  sleep 0.2
}
click_cell 4 4
# A first opening that wins at once (it can, rarely) is answered, and the next game is tried.
until read_field; do
  answer_box 10 || fail "the message box went away unanswered"
  keys F2
  click_cell 4 4
done
lost=0
for i in $(seq 0 63); do
  (( mine[i] == 1 && image[i] == 0 )) || continue
  click_cell $(( i % 8 )) $(( i / 8 ))
  if ! read_field; then  # the loss report, when the position offered a safe move
    answer_box 10 || fail "the message box went away unanswered"
    read_field || fail "no DEBUG.BIN after the loss report"
  fi
  for j in $(seq 0 63); do (( image[j] == 3 )) && lost=1; done
  (( lost )) && break  # otherwise the mine was flagged by the rescue: on to the next one
done
(( lost )) || fail "the mouse game was not lost"
exit_game "$win"
grep -qF '[HKEY_CURRENT_USER\Software\Kestrove 2000\Players\Player\Beginner]' "$store" ||
  fail "no Beginner table in the store"

# ---- the restart: the time is still there, and "Hi Scores" opens ----
start_game
keys ctrl+t
scores=$(timeout 20 xdotool search --sync --onlyvisible --name '^Hi Scores$' | head -1) ||
  fail "no \"Hi Scores\" window"
[[ -n $scores ]] || fail "no \"Hi Scores\" window"
[[ -n ${KESTROVE_E2E_SHOTS:-} ]] && import -window "$scores" "$KESTROVE_E2E_SHOTS/hi_scores.png"
timeout 10 xdotool windowfocus --sync "$scores" || fail "cannot focus \"Hi Scores\""
keys Return
for _ in $(seq 50); do
  xdotool search --onlyvisible --name '^Hi Scores$' >/dev/null 2>&1 || break
  sleep 0.1
done

exit_game "$win"

block=$(sed -n '/^\[HKEY_CURRENT_USER\\Software\\Kestrove 2000\\Players\\Player\\Beginner\]/,/^$/p' "$store")
hex=$(sed -n 's/^"1"=dword:\([0-9a-f]*\)$/\1/p' <<<"$block")
[[ -n $hex ]] || fail "no time at place 1 of Beginner"
seconds=$(( 16#$hex ))
(( seconds < 999 )) || fail "place 1 of Beginner holds $seconds, no won time"
echo "keyboard_play: won from the keyboard in $seconds s, lost with the mouse, place 1 kept after a restart"
