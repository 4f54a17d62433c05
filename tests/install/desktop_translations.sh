#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry and the metainfo made with a language's texts (a sample German .ini with the
# characters that need care: "&", "<", ";" and brackets): each text in its place, escaped where
# XML needs it, and both files still valid for the desktop's own checkers.
# usage: desktop_translations.sh <source folder> <work folder>
set -euo pipefail
src=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
fail() { echo "desktop_translations: $*" >&2; exit 1; }

cmake -DDESKTOP_IN="$src/data/org.kestrove.kestrove.desktop" -DDESKTOP_OUT="$work/org.kestrove.kestrove.desktop" \
  -DMETAINFO_IN="$src/data/org.kestrove.kestrove.metainfo.xml.in" -DMETAINFO_OUT="$work/metainfo.xml.in" \
  -DINI_DIR="$src/tests/install/fixtures/desktop" -P "$src/cmake/DesktopTranslations.cmake"
cmake -DKESTROVE_METAINFO_IN="$work/metainfo.xml.in" -DKESTROVE_METAINFO="$work/org.kestrove.kestrove.metainfo.xml" \
  -DKESTROVE_SHOT=/nonexistent -DKESTROVE_SHOT_URL=https://kestrove.example/screenshot.png \
  -DKESTROVE_WEB_URL=https://kestrove.example -DKESTROVE_BUGS_URL=https://kestrove.example/issues \
  -DKESTROVE_RELEASE_DATE=2026-12-24 -DPROJECT_VERSION=1.0 -P "$src/cmake/Metainfo.cmake"
desktop=$work/org.kestrove.kestrove.desktop
metainfo=$work/org.kestrove.kestrove.metainfo.xml

# Each translated key right after its English line; the rest of the entry as it was.
for key in Name GenericName Comment Keywords; do
  grep -A1 "^$key=" "$desktop" | tail -n1 | grep -q "^$key\[de\]=" || fail "$key[de] does not follow $key"
done
grep -qxF 'Comment[de]=Minen [versteckt] & Flaggen: ein Feld durch Denken räumen' "$desktop" || fail "Comment[de] changed"
grep -qxF 'Keywords[de]=Minen;Minenfeld;Flaggen & Fahnen;Logik;' "$desktop" || fail "Keywords[de] changed"
diff <(grep -v '\[de\]=' "$desktop") "$src/data/org.kestrove.kestrove.desktop" || fail "the English entry changed"
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[[ -z $out ]] || fail "desktop-file-validate: $out"

# The metainfo: the summary, one paragraph after each English one, the caption, the keywords.
for line in '<summary xml:lang="de">Ein Feld &lt;versteckter&gt; Minen räumen</summary>' \
            '<p xml:lang="de">Erster Absatz &amp; mehr.</p>' \
            '<p xml:lang="de">Zweiter Absatz; mit Semikolon.</p>' \
            '<p xml:lang="de">Dritter Absatz [mit Klammer.</p>' \
            '<caption xml:lang="de">Ein Spiel der Stufe „Profi“</caption>' \
            '<keyword xml:lang="de">Flaggen &amp; Fahnen</keyword>'; do
  grep -qF "$line" "$metainfo" || fail "no line $line"
done
order=$(grep -o '<p\( xml:lang="de"\)\?>' "$metainfo" | tr '\n' ' ')
[[ $order == '<p> <p xml:lang="de"> <p> <p xml:lang="de"> <p> <p xml:lang="de"> ' ]] ||
  fail "paragraphs out of order: $order"
[[ $(grep -c '<keyword xml:lang="de">' "$metainfo") == 4 ]] || fail "not four German keywords"
out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli: $out"
! grep -qE '(^|\n)[EWIP]: ' <<<"$out" || fail "appstreamcli: $out"
echo "desktop_translations: entry and metainfo carry the sample language and validate"
