#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the locales the locale tests run under into a folder of the build tree (LOCPATH), so
# they need neither root nor the system's generated locales. Exit 77 (skipped) without localedef
# or the locale sources (Debian package "locales").
set -u
out=$1
shift
if ! command -v localedef >/dev/null 2>&1; then
    echo "SKIPPED: localedef is not installed (Debian package \"locales\")"
    exit 77
fi
mkdir -p "$out" || exit 1
for name in "$@"; do    # de_DE.UTF-8, ...
    lang=${name%%.*}
    if [ ! -f "/usr/share/i18n/locales/$lang" ]; then
        echo "SKIPPED: no locale source /usr/share/i18n/locales/$lang (Debian package \"locales\")"
        exit 77
    fi
    [ -f "$out/$name/LC_CTYPE" ] && continue
    # Warnings about the locale sources (exit status 1) leave a usable locale; only a missing
    # result is a failure.
    localedef -i "$lang" -f "${name#*.}" "$out/$name" || [ -f "$out/$name/LC_NUMERIC" ] || exit 1
    echo "built $out/$name"
done
