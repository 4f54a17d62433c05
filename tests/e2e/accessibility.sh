#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game read through the desktop's accessibility bus (AT-SPI), in a D-Bus session of its
# own whose accessibility services start on demand: the field's table, a cell's name before and
# after a keyboard move opens it, the cursor's focus, and the face's name after a loss
# (accessibility.py). Skipped (77) only where the accessibility stack is not installed.
# usage: accessibility.sh <kestrove executable>
set -euo pipefail

python=/usr/bin/python3  # the system's, which has the AT-SPI bindings
missing=
for need in dbus-run-session dbus-daemon xdotool /usr/libexec/at-spi-bus-launcher \
  /usr/libexec/at-spi2-registryd; do
  command -v "$need" >/dev/null || missing+=" $need"
done
"$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
  2>/dev/null || missing+=" gir1.2-atspi-2.0 (python3-gi)"
if [[ -n $missing ]]; then
  echo "accessibility: SKIPPED, the accessibility stack is missing:$missing (scripts/install-deps installs it)"
  exit 77
fi

source "$(dirname "$0")/e2e_lib.sh" accessibility "$1"
mkdir -p "$(dirname "$store")"
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Kestrove 2000]\n"LastPlayer"="Player"\n\n' >"$store"

# The services the session started end with it; any left after a moment are ended here.
end_services() {
  [[ -f $work/atspi.pids ]] || return 0
  local pid
  for _ in $(seq 20); do
    pid=
    while read -r pid; do kill -0 "$pid" 2>/dev/null && break; pid=; done <"$work/atspi.pids"
    [[ -z $pid ]] && return 0
    sleep 0.1
  done
  while read -r pid; do kill "$pid" 2>/dev/null || true; done <"$work/atspi.pids"
}
status=0
timeout 60 dbus-run-session -- "$python" "$(dirname "$0")/accessibility.py" "$work/kestrove" "$work" ||
  status=$?
end_services
(( status == 0 )) || fail "the accessibility check failed ($status)"
