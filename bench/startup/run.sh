#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary DESTDIR under /usr, as the Debian package does, and runs the
# start-up benchmark on a virtual display of its own: the installed game started from its desktop
# entry's Exec line through PATH, beside the bare Qt window built in the same tree; once with a
# plain player (the built-in skin, the sound off) and once with sound and skins loaded (the
# shipped folder skin, every sound on).
# usage: bench/startup/run.sh <build folder> [--rounds=N] [benchmark flags]
set -euo pipefail
build=$(realpath "$1")
shift
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
cleanup() {
  # A copy of the game that outlives the benchmark (a sanitized one can hang in its runtime once
  # its display is gone) would spin on for the rest of the machine's work: every process running
  # a program of this install ends with it.
  local exe
  for exe in /proc/[0-9]*/exe; do
    [[ $(readlink "$exe" 2>/dev/null) == "$work/"* ]] && kill -KILL "${exe//[!0-9]/}" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

DESTDIR=$work/root cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 || {
  cat "$work/install.log" >&2; echo "startup bench: cmake --install failed" >&2; exit 1; }
usr=$work/root/usr
exec_line=$(sed -n 's/^Exec=//p' "$usr/share/applications/org.kestrove.kestrove.desktop")
[[ -n $exec_line ]] || { echo "startup bench: no Exec line" >&2; exit 1; }

export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run
# No session bus and none launched for the game (see tests/e2e/e2e_lib.sh).
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/kestrove-test-bus
# SDL's silent device: the sounds are read and played as on a desktop, without a sound server.
export SDL_AUDIODRIVER=dummy
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME/Kestrove 2000"
sed -e 's/^"SkinName"=.*/"SkinName"="<Default>"/' -e 's/^"SoundON"=.*/"SoundON"=dword:00000000/' \
  "$here/registry.reg" >"$work/plain.reg"

PATH=$usr/games:$PATH "$here/../../tests/e2e/with_xvfb.sh" "$build/bench/kestrove_startup_bench" \
  --game="$exec_line" --proxy="$build/bench/kestrove_bare_window" \
  --store-to="$XDG_CONFIG_HOME/Kestrove 2000/registry.reg" \
  --store=plain:"$work/plain.reg" --store=sound_and_skins:"$here/registry.reg" "$@"
