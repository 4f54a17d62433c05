#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What `make install` put under <root>/usr (install_tree.sh): the programs, the files the game
# reads, the icons in every size, manual pages that render without a mistake of the roff, and
# the metainfo's screenshot installed with the size the metainfo gives, and each language's
# translation and help text.
# usage: installed_files.sh <root>
set -euo pipefail
usr=$1/usr
fail() { echo "installed_files: $*" >&2; exit 1; }

for f in games/kestrove games/kestrove-debug share/kestrove/kestrove.txt \
         share/kestrove/SKINS/Blueprint/DATA.INI share/kestrove/screenshot.png \
         share/applications/org.kestrove.kestrove.desktop share/metainfo/org.kestrove.kestrove.metainfo.xml \
         share/icons/hicolor/scalable/apps/kestrove.svg \
         share/man/man6/kestrove.6.gz share/man/man6/kestrove-debug.6.gz; do
  [[ -f $usr/$f ]] || fail "not installed: $f"
done
[[ -x $usr/games/kestrove && -x $usr/games/kestrove-debug ]] || fail "the programs are not executable"
# Each language's translation and help text, as the source tree holds them.
src=$(cd "$(dirname "$0")/../.." && pwd)
for ts in "$src"/translations/kestrove_*.ts; do
  [[ -e $ts ]] || continue
  qm=$(basename "$ts" .ts).qm
  [[ -s $usr/share/kestrove/translations/$qm ]] || fail "not installed: share/kestrove/translations/$qm"
done
for text in "$src"/translations/help/*/kestrove.txt; do
  [[ -e $text ]] || continue
  language=$(basename "$(dirname "$text")")
  cmp -s "$text" "$usr/share/kestrove/help/$language/kestrove.txt" ||
    fail "not installed as it is: share/kestrove/help/$language/kestrove.txt"
done
# Both answer --version without a display, before any window.
for program in kestrove kestrove-debug; do
  version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/games/$program" --version) ||
    fail "the installed $program --version failed"
  [[ $(head -1 <<<"$version") == "$program (Kestrove 2000) "[0-9]* ]] ||
    fail "the installed $program --version printed: $version"
done
# Nothing the game reads or writes lies beside the installed programs.
extra=$(ls -A "$usr/games" | grep -vx -e kestrove -e kestrove-debug || true)
[[ -z $extra ]] || fail "more than the programs in games/: $extra"

for size in 16 22 24 32 48 64 128 256; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/kestrove.png
  [[ -f $png ]] || fail "no ${size}x${size} icon"
  got=$(identify -format '%m %wx%h' "$png")
  [[ $got == "PNG ${size}x${size}" ]] || fail "the ${size}x${size} icon is $got"
done

shot=$(identify -format '%m %wx%h' "$usr/share/kestrove/screenshot.png")
metainfo=$usr/share/metainfo/org.kestrove.kestrove.metainfo.xml
size=$(sed -n 's/.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">.*/\1x\2/p' "$metainfo")
[[ $shot == "PNG $size" ]] || fail "the screenshot is $shot, the metainfo says $size"
grep -q '@[A-Z_]*@' "$metainfo" && fail "the metainfo kept an unconfigured value"

for page in kestrove kestrove-debug; do
  # groff reports mistakes of the roff on standard error.
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$usr/share/man/man6/$page.6.gz" 2>"$1/man.log")
  [[ ! -s $1/man.log ]] || { cat "$1/man.log" >&2; fail "man reports mistakes in $page.6"; }
  grep -q "^NAME" <<<"$out" || fail "$page.6 renders without a NAME section"
  grep -q "@PROJECT_VERSION@" <<<"$out" && fail "$page.6 kept an unconfigured version"
done
echo "installed_files: programs, game files, icons, screenshot and manual pages in place"
