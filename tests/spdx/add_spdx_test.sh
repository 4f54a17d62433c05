#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/add-spdx on a small tree outside git: the line goes first, or after a first line that
# must stay first; a line lower in the header moves up; --check names what lacks it, then passes.
# usage: add_spdx_test.sh <scripts/add-spdx>
set -euo pipefail
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "add_spdx_test: $*" >&2; exit 1; }

printf '// The entry.\nint main() {}\n' >"$work/a.cpp"
printf '#!/bin/sh\necho hi\n' >"$work/run"
printf '/* XPM */\nstatic const char *x[] = {\r\n' >"$work/x.xpm"
printf '# Tests.\n# SPDX-License-Identifier: GPL-3.0-or-later\nadd_test()\n' >"$work/CMakeLists.txt"
printf 'plain data\n' >"$work/notes.ini"
chmod +x "$work/run"

out=$("$tool" --check "$work" 2>&1) && fail "--check passed a tree without the lines"
for f in a.cpp run x.xpm CMakeLists.txt; do
  grep -q "^$f: " <<<"$out" || fail "--check did not name $f: $out"
done
grep -q notes.ini <<<"$out" && fail "--check named a data file"

"$tool" "$work" >/dev/null
expect() { [[ $(cat "$work/$1") == "$2" ]] || fail "$1 became: $(cat "$work/$1")"; }
expect a.cpp $'// SPDX-License-Identifier: GPL-3.0-or-later\n// The entry.\nint main() {}'
expect run $'#!/bin/sh\n# SPDX-License-Identifier: GPL-3.0-or-later\necho hi'
expect x.xpm $'/* XPM */\n/* SPDX-License-Identifier: GPL-3.0-or-later */\nstatic const char *x[] = {\r'
expect CMakeLists.txt $'# SPDX-License-Identifier: GPL-3.0-or-later\n# Tests.\nadd_test()'
expect notes.ini 'plain data'
[[ -x $work/run ]] || fail "the script lost its mode"
"$tool" --check "$work" || fail "--check failed after the lines were added"
echo "add_spdx_test: lines placed, misplaced line moved, check passes"
