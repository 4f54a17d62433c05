# SPDX-License-Identifier: GPL-3.0-or-later
# Shared set-up of the end-to-end runs; sourced by each script after `set -euo pipefail`.
# Gives: $work (a temporary folder removed at exit), $work/kestrove (a copy of the game, so
# files written beside the executable land in this run's folder), per-run XDG folders, a
# virtual display of its own in $DISPLAY, fail MESSAGE, and $game for the game's process id;
# window_named, activate and exit_game for any window of the game; player_window, focus and keys
# for a run that plays a stored player's window.
# usage: source e2e_lib.sh NAME EXECUTABLE

e2e_name=$1
work=$(mktemp -d)
xvfb= game=
cleanup() {
  [[ -n $game ]] && kill "$game" 2>/dev/null || true
  # Every copy of the game this run started ends with the run: each gets 5 s to close while its
  # display is still there, then is killed, so none is left behind (a sanitized one that loses
  # its display while it ends can hang in its runtime).
  for _ in $(seq 50); do pgrep -f "^$work/kestrove" >/dev/null || break; sleep 0.1; done
  pkill -KILL -f "^$work/kestrove" 2>/dev/null || true
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "$e2e_name: $*" >&2
  [[ -f $work/kestrove.log ]] && cat "$work/kestrove.log" >&2
  exit 1
}

cp "$2" "$work/kestrove"
# The game's sounds go to SDL's silent device unless a run captures them (SDL_AUDIODRIVER=disk).
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
# No session bus, and none started on the game's behalf: without an address the D-Bus library
# forks a helper to launch one, and a sanitized game's fork child can hang for good in the
# sanitizer's allocator while the game waits on it, with no window. A run that needs a bus starts
# its own (dbus-run-session gives its children their own address).
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/kestrove-test-bus
store=$XDG_CONFIG_HOME/"Kestrove 2000"/registry.reg

# Xvfb picks a free display number itself and reports it, so parallel runs never collide. It does
# not reset when its last client leaves (between two starts of the game, between two xdotool
# calls): a game connecting during such a reset could find no display.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "Xvfb did not start"
export DISPLAY=:$(tr -d '[:space:]' <"$work/display")

# The id of a visible window captioned exactly $1, waited for up to 60 s (a sanitized build on a
# busy machine starts slowly); false if none came. A search that meets a window going away as it
# looks (an X error ends xdotool) is asked again.
window_named() {
  local id end=$((SECONDS + 60))
  while ((SECONDS < end)); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) || true
    [[ -n $id ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
# Asks the game for its debug dump into the file $1 (Game menu, D), the old one removed first.
request_dump() {
  rm -f "$1"
  keys alt+g
  sleep 0.2
  keys d
}
# The debug dump $1 into mine[] and image[], cell by cell in row order.
read_dump() {
  mine=() image=()
  local i=0 values
  while read -r -a values; do
    mine[i]=${values[4]} image[i]=${values[5]}
    i=$(( i + 1 ))
  done < <(od -v -An -w24 -t d4 "$1")
}
# The window of the player "Player", waited for, in $win.
player_window() { win=$(window_named "Player - Kestrove") || fail "no game window"; }
focus() { timeout 10 xdotool windowfocus --sync "$win" || fail "cannot focus the game window"; }
keys() { timeout 20 xdotool key --delay 20 "$@"; }
# Waits up to 10 s for the game to end, with status 0: game_ended NOT-ENDED-MESSAGE STATUS-MESSAGE
# (the status is appended to the second).
game_ended() {
  for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game" 2>/dev/null && fail "$1"
  local status=0
  wait "$game" || status=$?
  game=
  (( status == 0 )) || fail "$2 $status"
}

# There is no window manager on the virtual display: focusing a window activates it.
activate() { timeout 10 xdotool windowfocus --sync "$1" || fail "cannot focus window $1"; }
# The first activation of a main window can bring up a modal window, which then holds the focus
# (and Qt often activates the game on its own before this asks): the focus is asked for without
# waiting for the main window to keep it.
activate_first() { timeout 10 xdotool windowfocus "$1" || fail "cannot focus window $1"; }
# "Exit" from the Game menu of main window $1, and the game's clean end.
exit_game() {
  activate "$1"
  timeout 10 xdotool key alt+g
  sleep 0.3
  timeout 10 xdotool key x
  game_ended "Exit did not end the game" "the game ended with status"
}

# Starts openbox on the test's display and returns once it manages it; its pid is left in $wm for
# the caller's EXIT trap to end. On a loaded machine the window manager can be slow to take the
# display: it is given 30 s and, when it ended on its own, a second try.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
start_openbox() {
  command -v openbox >/dev/null || fail "openbox is missing (scripts/install-deps installs it)"
  local try
  for try in 1 2; do
    HOME=$work openbox --sm-disable >>"$work/openbox.log" 2>&1 &
    wm=$!
    for _ in $(seq 300); do
      wm_running && return 0
      kill -0 "$wm" 2>/dev/null || break
      sleep 0.1
    done
    kill "$wm" 2>/dev/null || true
    wait "$wm" 2>/dev/null || true
  done
  cat "$work/openbox.log" >&2 || true
  fail "openbox did not start"
}

# The game's icon in trayer's panel: the centre of its window, "x y"; nothing while there is none.
tray_icon() {
  local tree
  tree=$(xwininfo -root -tree 2>/dev/null) || return 0
  awk '
    /"panel": \("panel" "trayer"\)/ { inpanel = 1; next }
    inpanel && /^     0x/ { inpanel = 0 }
    inpanel && /\("kestrove" "Kestrove 2000"\)/ {
      split($0, parts, "  *"); for (i in parts) if (parts[i] ~ /^[0-9]+x[0-9]+\+/) size = parts[i]
      if (match($0, /\+-?[0-9]+\+-?[0-9]+$/)) {
        split(substr($0, RSTART + 1), at, "+"); split(size, wh, "[x+]")
        print at[1] + int(wh[1] / 2), at[2] + int(wh[2] / 2); exit
      }
    }' <<<"$tree"
}
# A window's map state as the X server has it: IsViewable, IsUnMapped, ...
map_state() { xwininfo -id "$1" | sed -n 's/^ *Map State: //p'; }
