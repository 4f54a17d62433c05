#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "Help Topics" on the real game: the desktop's opener is asked first, and where it reports that
# it could not show the text (as xdg-open does when the program for text files needs a terminal
# and there is none) the game shows the text in a window of its own, which Escape closes.
# usage: help_fallback.sh <kestrove executable>
set -euo pipefail

source "$(dirname "$0")/e2e_lib.sh" help_fallback "$1"
cp "$(dirname "$1")/kestrove.txt" "$work/kestrove.txt"

# The desktop's opener, as this run wants it to behave: it records what it was given and exits
# with $work/opener_status.
mkdir -p "$work/bin"
cat >"$work/bin/xdg-open" <<'OPENER'
#!/bin/sh
printf '%s\n' "$*" >>"$(dirname "$0")/../opened"
status=$(cat "$(dirname "$0")/../opener_status")
[ "$status" = 0 ] || echo "/usr/bin/xdg-open: 882: x-terminal-emulator: not found" >&2
exit "$status"
OPENER
chmod +x "$work/bin/xdg-open"
export PATH=$work/bin:$PATH

mkdir -p "$(dirname "$store")"
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Kestrove 2000]\n"LastPlayer"="Ann"\n\n' >"$store"
(cd "$work" && exec "$work/kestrove" 2>"$work/kestrove.log") &
game=$!
win=$(window_named "Ann - Kestrove") || fail "no game window"
help_topics() {
  activate "$win"
  keys alt+h
  sleep 0.3
  keys h
}
help_shown() { xdotool search --onlyvisible --name '^Kestrove Help$' 2>/dev/null | head -1; }

# ---- the opener shows the text: the game shows nothing of its own ----
echo 0 >"$work/opener_status"
help_topics
for _ in $(seq 50); do [[ -s $work/opened ]] && break; sleep 0.1; done
[[ $(cat "$work/opened" 2>/dev/null) == *"$work/kestrove.txt" ]] ||
  fail "the opener was not given the help text: $(cat "$work/opened" 2>/dev/null)"
sleep 1
[[ -z $(help_shown) ]] || fail "the game showed its own help window although the opener succeeded"

# ---- the opener fails: the game's own window, with the whole text ----
echo 4 >"$work/opener_status"
help_topics
help=$(window_named "Kestrove Help") || fail "no help window of the game's own after the opener failed"
(( $(wc -l <"$work/opened") == 2 )) || fail "the opener was not asked first the second time"
timeout 10 xdotool windowfocus --sync "$help" || fail "cannot focus the help window"
keys Escape
for _ in $(seq 50); do [[ -z $(help_shown) ]] && break; sleep 0.1; done
[[ -z $(help_shown) ]] || fail "Escape did not close the help window"
exit_game "$win"
echo "help_fallback: the opener first, the game's own window when it fails, closed by Escape"
