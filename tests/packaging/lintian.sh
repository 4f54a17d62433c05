#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# lintian on the package `make deb` left in <folder>; skipped (77) when lintian is not installed
# or no package was built there.
# usage: lintian.sh <folder> <scripts/lintian-deb>
set -euo pipefail
command -v lintian >/dev/null || { echo "lintian is not installed: skipped"; exit 77; }
shopt -s nullglob
debs=("$1"/kestrove_*.deb)
(( ${#debs[@]} )) || { echo "no package in $1 (make deb builds one): skipped"; exit 77; }
exec "$2" "${debs[0]}"
