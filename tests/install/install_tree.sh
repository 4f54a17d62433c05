#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into DESTDIR=<root> under the prefix /usr, as the Debian package does, and
# makes the installed tree read-only, as a system's installed files are to a player.
# usage: install_tree.sh <build folder> <root>
set -euo pipefail
build=$1 root=$2
if [[ -e $root ]]; then
  chmod -R u+w "$root"
  rm -rf "$root"
fi
DESTDIR=$root cmake --install "$build" --prefix /usr >"$root.log" 2>&1 || {
  cat "$root.log" >&2; echo "install_tree: cmake --install failed" >&2; exit 1; }
chmod -R a-w "$root/usr"
echo "install_tree: installed into $root/usr, read-only"
