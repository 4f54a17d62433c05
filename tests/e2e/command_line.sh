#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game's command line with no display at all: --help and --version print and end with 0,
# a refused option ends with 2 and the usage on standard error, and Qt's own options still reach
# Qt (an unknown platform plugin is Qt's own complaint, not ours).
# usage: command_line.sh <kestrove> <version>
set -euo pipefail
game=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "command_line: $*" >&2; exit 1; }

# Runs the game without any display; sets status, out and err.
run() {
  status=0
  # In a subshell of its own, whose complaint about a run that aborts is not wanted.
  (env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work" XDG_CONFIG_HOME="$work/config" \
    XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work" timeout 20 "$game" "$@" \
    >"$work/out" 2>"$work/err"; exit $?) 2>/dev/null || status=$?
  out=$(cat "$work/out") err=$(cat "$work/err")
}

run --help
(( status == 0 )) || fail "--help ended with $status: $err"
[[ $out == "Usage: kestrove "* && -z $err ]] || fail "--help printed: $out / $err"
grep -q -- '-platform NAME' <<<"$out" || fail "--help does not list Qt's options"

for args in "--version" "-platform offscreen --version"; do
  run $args
  (( status == 0 )) || fail "$args ended with $status: $err"
  [[ $(head -1 <<<"$out") == "kestrove (Kestrove 2000) $version" && -z $err ]] ||
    fail "$args printed: $out / $err"
done
grep -q "GNU GPL version 3 or later" <<<"$out" || fail "--version names no licence"

for args in "--bogus" "-platform" "a-file"; do
  run $args
  (( status == 2 )) || fail "$args ended with $status, not 2"
  [[ -z $out && $err == "kestrove: "* && $err == *"Usage: kestrove "* ]] ||
    fail "$args printed: $out / $err"
done
[[ -e $work/config ]] && fail "a refused start wrote the settings folder"

# The platform option is read by Qt: an unknown plugin is refused by Qt, before any window.
run -platform nonesuch
(( status != 0 )) || fail "-platform nonesuch started"
grep -q 'nonesuch' <<<"$err" || fail "Qt did not see -platform: $err"
echo "command_line: --help, --version, refusals and Qt's options as expected"
