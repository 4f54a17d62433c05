#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR under the prefix /usr, as the Debian package does,
# checks every installed file the desktop uses (desktop entry, AppStream metainfo, icons, manual
# pages), then starts the installed game from its desktop entry's Exec line on a virtual display:
# it must come up as the stored player, and "Dump DEBUG file" must write into the per-user data
# folder, not among the installed files.
# usage: install_check.sh <build folder> <kestrove executable>
set -euo pipefail

build=$1
source "$(dirname "$0")/../e2e/e2e_lib.sh" install_check "$2"

root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" || {
  cat "$work/install.log" >&2; fail "cmake --install failed"; }
usr=$root/usr

for f in games/kestrove games/kestrove-debug share/applications/kestrove.desktop \
         share/metainfo/org.kestrove.kestrove.metainfo.xml \
         share/icons/hicolor/scalable/apps/kestrove.svg \
         share/man/man6/kestrove.6.gz share/man/man6/kestrove-debug.6.gz; do
  [[ -f $usr/$f ]] || fail "not installed: $f"
done
[[ -x $usr/games/kestrove && -x $usr/games/kestrove-debug ]] || fail "the programs are not executable"
[[ -d $usr/share/kestrove ]] || fail "no share/kestrove folder"

for size in 16 22 24 32 48 64 128 256; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/kestrove.png
  [[ -f $png ]] || fail "no ${size}x${size} icon"
  got=$(identify -format '%m %wx%h' "$png")
  [[ $got == "PNG ${size}x${size}" ]] || fail "the ${size}x${size} icon is $got"
done

desktop-file-validate "$usr/share/applications/kestrove.desktop" >"$work/desktop.log" 2>&1 || {
  cat "$work/desktop.log" >&2; fail "desktop-file-validate refused the desktop entry"; }
[[ ! -s $work/desktop.log ]] || { cat "$work/desktop.log" >&2; fail "desktop-file-validate complained"; }
appstreamcli validate --no-net --pedantic "$usr/share/metainfo/org.kestrove.kestrove.metainfo.xml" \
  >"$work/appstream.log" 2>&1 || { cat "$work/appstream.log" >&2; fail "appstreamcli refused the metainfo"; }

for page in kestrove kestrove-debug; do
  # groff reports mistakes of the roff on standard error.
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$usr/share/man/man6/$page.6.gz" 2>"$work/man.log")
  [[ ! -s $work/man.log ]] || { cat "$work/man.log" >&2; fail "man reports mistakes in $page.6"; }
  grep -q "^NAME" <<<"$out" || fail "$page.6 renders without a NAME section"
  grep -q "@PROJECT_VERSION@" <<<"$out" && fail "$page.6 kept an unconfigured version"
done

# ---- the installed game, started as the desktop starts it ----
exec_line=$(sed -n 's/^Exec=//p' "$usr/share/applications/kestrove.desktop")
[[ -n $exec_line ]] || fail "no Exec line"
mkdir -p "$(dirname "$store")"
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Kestrove 2000]\n"LastPlayer"="Player"\n\n' >"$store"
# The Exec line names the program as the menu would run it: through PATH.
PATH=$usr/games:$PATH bash -c "exec $exec_line" 2>"$work/kestrove.log" &
game=$!
win=$(timeout 20 xdotool search --sync --name '^Player - Kestrove$' | head -1) || fail "no game window"
[[ -n $win ]] || fail "no game window"
timeout 10 xdotool windowfocus --sync "$win" || fail "cannot focus the window"
timeout 10 xdotool key alt+g
sleep 0.3
timeout 10 xdotool key d
dump="$XDG_DATA_HOME/Kestrove 2000/DEBUG.BIN"
for _ in $(seq 50); do [[ -s $dump ]] && break; sleep 0.1; done
[[ -s $dump ]] || fail "DEBUG.BIN is not in the per-user data folder"
[[ -e $usr/games/DEBUG.BIN ]] && fail "DEBUG.BIN was written among the installed files"

timeout 10 xdotool key alt+g
sleep 0.3
timeout 10 xdotool key x
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "Exit did not end the game"
status=0
wait "$game" || status=$?
game=
(( status == 0 )) || fail "the installed game ended with status $status"
echo "install_check: installed files valid; the installed game started from its menu entry"
