#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the include lines of a source tree laid out in layer folders:
#   - a file includes only its own layer and the layers below it
#     (platform < field, engine, analysis < players, sound, wad, skinfiles < widgets
#      < window, skins, dialogs, shell < app);
#   - the layers below the windows include no Qt header;
#   - the includes between the tree's files form no circle, and neither do those between its
#     folders: two folders of one floor may not both include the other, even through a third.
# Usage: LayerCheck.sh SRC_DIR      checks the tree, prints every fault, fails on any
#        LayerCheck.sh --self-test  shows that each kind of fault is caught
set -u

level() {
    case $1 in
        platform) echo 0 ;;
        field | engine | analysis) echo 1 ;;
        players | sound | wad | skinfiles) echo 2 ;;
        widgets) echo 3 ;;
        window | skins | dialogs | shell) echo 4 ;;
        app) echo 5 ;;
        *) echo -1 ;;
    esac
}

check() {
    local src=$1 fail=0 file rel dir own inc target tl
    local edges folders
    edges=$(mktemp)
    folders=$(mktemp)
    while IFS= read -r file; do
        rel=${file#"$src"/}
        dir=${rel%%/*}
        own=$(level "$dir")
        if [ "$own" -lt 0 ]; then
            echo "$rel: the folder \"$dir\" belongs to no layer"
            fail=1
            continue
        fi
        echo "$rel $rel" >>"$edges"
        while IFS= read -r inc; do
            case $inc in
                */*) target=$inc ;;
                *) target=$dir/$inc ;;  # beside the file
            esac
            tl=$(level "${target%%/*}")
            if [ "$tl" -lt 0 ]; then
                echo "$rel includes \"$inc\", which is in no layer"
                fail=1
            elif [ "$tl" -gt "$own" ]; then
                echo "$rel includes \"$inc\" from a layer above its own"
                fail=1
            fi
            if [ "$target" = "$rel" ]; then
                echo "$rel includes itself"
                fail=1
            elif [ -f "$src/$target" ]; then
                echo "$rel $target" >>"$edges"
                # One line per include between folders: the two folders, then the include.
                [ "${target%%/*}" = "$dir" ] ||
                    echo "$dir ${target%%/*} $rel $target" >>"$folders"
            fi
        done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
        if [ "$own" -le 2 ] &&
            grep -Eq '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file"; then
            echo "$rel includes a Qt header below the windows"
            fail=1
        fi
    done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inc' \) | sort)
    # tsort names the files of a circle when there is one.
    if ! tsort "$edges" >/dev/null 2>"$edges.loop"; then
        echo "the includes form a circle:"
        sed -n 's/^tsort: //p' "$edges.loop" | grep -v 'input contains a loop'
        fail=1
    fi
    folder_circles "$folders" || fail=1
    rm -f "$edges" "$edges.loop" "$folders"
    return $fail
}

# Fails on a circle between folders, naming the folders of each circle and, for every step of it,
# one include that makes the step. $1 holds lines "FROM TO FILE INCLUDED".
folder_circles() {
    local lines=$1 loop from to
    if cut -d' ' -f1,2 "$lines" | sort -u | tsort >/dev/null 2>"$lines.loop"; then
        rm -f "$lines.loop"
        return 0
    fi
    # tsort names each circle it breaks, one folder a line in the order of the circle, after a
    # line of its own: one line per circle here.
    while read -r loop; do
        echo "the folders form a circle:" $loop
        for from in $loop; do
            for to in $loop; do
                awk -v f="$from" -v t="$to" '$1 == f && $2 == t {
                    print "  " f " -> " t ": " $3 " includes " $4; exit }' "$lines"
            done
        done
    done < <(awk '/input contains a loop/ { if (l != "") print l; l = ""; next }
        { sub(/^tsort: /, ""); l = l " " $0 } END { if (l != "") print l }' "$lines.loop")
    rm -f "$lines.loop"
    return 1
}

self_test() {
    local tree out status=0
    tree=$(mktemp -d)
    mkdir -p "$tree"/platform "$tree"/engine "$tree"/players "$tree"/window
    printf '#include "window/Panel.h"\n' >"$tree/platform/Low.h"
    printf '#include <QString>\n' >"$tree/players/Store.h"
    printf '#include "engine/B.h"\n' >"$tree/engine/A.h"
    printf '#include "engine/A.h"\n' >"$tree/engine/B.h"
    printf '#include <QWidget>\n#include "players/Store.h"\n#include "Panel.h"\n' >"$tree/window/Panel.h"
    out=$(check "$tree") && {
        echo "self-test: a faulty tree passed"
        status=1
    }
    for expected in 'platform/Low.h includes "window/Panel.h" from a layer above its own' \
        'players/Store.h includes a Qt header below the windows' \
        'the includes form a circle:' 'engine/A.h' 'engine/B.h'; do
        grep -qF "$expected" <<<"$out" || {
            echo "self-test: not reported: $expected"
            status=1
        }
    done
    # The window may include its own layer and the layers below it, Qt included; a file that
    # includes itself is a circle.
    grep -q 'window/Panel.h includes "players/Store.h"\|window/Panel.h includes a Qt' \
        <<<"$out" && {
        echo "self-test: an allowed include was reported"
        status=1
    }
    grep -qF 'window/Panel.h includes itself' <<<"$out" || {
        echo "self-test: a file that includes itself was not reported"
        status=1
    }
    rm -rf "$tree"

    # Two folders of one floor that include each other through different files: no file reaches
    # itself, but the folders do.
    tree=$(mktemp -d)
    mkdir -p "$tree"/engine "$tree"/analysis "$tree"/players
    printf '#include "analysis/y.h"\n' >"$tree/engine/x.h"
    printf '\n' >"$tree/analysis/y.h"
    printf '#include "engine/w.h"\n' >"$tree/analysis/z.h"
    printf '\n' >"$tree/engine/w.h"
    printf '#include "engine/x.h"\n#include "analysis/z.h"\n' >"$tree/players/p.h"
    out=$(check "$tree") && {
        echo "self-test: a folder circle passed"
        status=1
    }
    for expected in 'the folders form a circle:' 'engine -> analysis: engine/x.h includes analysis/y.h' \
        'analysis -> engine: analysis/z.h includes engine/w.h'; do
        grep -qF "$expected" <<<"$out" || {
            echo "self-test: not reported: $expected"
            status=1
        }
    done
    grep -q 'the includes form a circle\|players' <<<"$out" && {
        echo "self-test: a folder circle was reported as something else:"
        echo "$out"
        status=1
    }
    rm -rf "$tree"
    return $status
}

case ${1:-} in
    --self-test) self_test ;;
    "") echo "usage: $0 SRC_DIR | --self-test" >&2; exit 2 ;;
    *) check "$1" ;;
esac
