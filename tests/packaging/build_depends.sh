#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every package debian/control builds with is one scripts/install-deps installs, so that what
# `make test` builds, `make deb` builds too.
# usage: build_depends.sh <source folder>
set -euo pipefail
src=$1
needed=$(sed -n '/^Build-Depends:/,/^[A-Z][A-Za-z-]*:/p' "$src/debian/control" |
  sed -e '/^#/d' -e 's/^Build-Depends://' -e '/^[A-Z][A-Za-z-]*:/d' | tr ',' '\n' |
  sed -e 's/[[:space:]]*([^)]*)//' -e 's/\[.*\]//' -e 's/[[:space:]]//g' | sed '/^$/d')
[[ -n $needed ]] || { echo "build_depends: no Build-Depends read from debian/control" >&2; exit 1; }
installed=$(sed -n '/^packages=(/,/^)/p' "$src/scripts/install-deps" | sed 's/#.*//' | tr -s ' \t' '\n')
missing=()
for p in $needed; do
  [[ $p == debhelper-compat ]] && p=debhelper
  grep -qx -- "$p" <<<"$installed" || missing+=("$p")
done
if (( ${#missing[@]} )); then
  echo "build_depends: debian/control builds with packages scripts/install-deps does not install: ${missing[*]}" >&2
  exit 1
fi
echo "build_depends: all $(wc -w <<<"$needed") Build-Depends are installed by scripts/install-deps"
