#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every language not listed in translations/incomplete is complete for the current sources.

Copies translations/kestrove_<ll>.ts, refreshes the copies from the sources with
scripts/update-translations (so a text added to the code since counts as untranslated), and for
each complete language checks that every message is translated and that each translation keeps
its source's placeholders (%1.. %9, %n) and line breaks.

usage: translations_complete.py <source folder> <work folder>
       translations_complete.py --self-test
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:[1-9]|n)")


def translations_of(message):
    t = message.find("translation")
    if t is None:
        return None, []
    forms = [f.text or "" for f in t.findall("numerusform")] or [t.text or ""]
    return t, forms


def problems_of(ts_file):
    """The problems of one .ts file, one line each, naming context and source."""
    found = []
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            where = "%s: %r" % (name, source)
            t, forms = translations_of(message)
            if t is None or t.get("type") in ("unfinished", "vanished", "obsolete") or not any(forms):
                found.append("%s is not translated" % where)
                continue
            for text in forms:
                if sorted(set(PLACEHOLDER.findall(text))) != sorted(set(PLACEHOLDER.findall(source))):
                    found.append("%s: %r does not keep the placeholders %s" % (
                        where, text, " ".join(sorted(set(PLACEHOLDER.findall(source)))) or "(none)"))
                for brk, shown in (("\r\n", "\\r\\n"), ("\n", "\\n")):
                    if text.count(brk) != source.count(brk):
                        found.append("%s: %r has %d %s, the source %d" % (
                            where, text, text.count(brk), shown, source.count(brk)))
                        break
    return found


def check(root, work):
    with open(os.path.join(root, "translations", "incomplete"), encoding="utf-8") as f:
        incomplete = {line.strip() for line in f if line.strip() and not line.startswith("#")}
    if os.path.isdir(work):
        shutil.rmtree(work)
    os.makedirs(work)
    languages = []
    for name in sorted(os.listdir(os.path.join(root, "translations"))):
        m = re.fullmatch(r"kestrove_(\w+)\.ts", name)
        if m:
            languages.append(m.group(1))
            shutil.copy(os.path.join(root, "translations", name), work)
    if not languages:
        print("translations_complete: no translations/kestrove_*.ts", file=sys.stderr)
        return 1
    unknown = incomplete - set(languages)
    if unknown:
        print("translations_complete: translations/incomplete names languages without a .ts file: "
              + " ".join(sorted(unknown)), file=sys.stderr)
        return 1
    complete = [ll for ll in languages if ll not in incomplete]
    if complete:
        env = dict(os.environ, KESTROVE_TS_DIR=work)
        subprocess.run([os.path.join(root, "scripts", "update-translations")] + complete,
                       check=True, env=env)
    failed = False
    for ll in complete:
        found = problems_of(os.path.join(work, "kestrove_%s.ts" % ll))
        if found:
            failed = True
            print("translations_complete: %s (%d problems):\n  %s" % (ll, len(found), "\n  ".join(found)),
                  file=sys.stderr)
    print("translations_complete: complete %s; incomplete, not checked: %s" % (
        " ".join(complete) or "(none)", " ".join(sorted(incomplete)) or "(none)"))
    return 1 if failed else 0


SAMPLE = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>TGame</name>
    <message><source>Eff: %1% (%2)</source><translation>Eff.: %1% (%2)</translation></message>
    <message><source>H:%1</source><translation>B:</translation></message>
    <message><source>Paused</source><translation type="unfinished"></translation></message>
    <message><source>Guess?</source><translation></translation></message>
    <message><source>A&#xd;
B %1</source><translation>A B %1</translation></message>
    <message><source>%2 of %1</source><translation>%1 von %2</translation></message>
</context>
</TS>
"""


def self_test():
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "kestrove_de.ts")
        with open(path, "w", encoding="utf-8") as f:
            f.write(SAMPLE)
        found = problems_of(path)
    expected = [
        "TGame: 'H:%1': 'B:' does not keep the placeholders %1",
        "TGame: 'Paused' is not translated",
        "TGame: 'Guess?' is not translated",
        "TGame: 'A\\r\\nB %1': 'A B %1' has 0 \\r\\n, the source 1",
    ]
    if found != expected:
        print("translations_complete self test: found\n  %s\nexpected\n  %s" % (
            "\n  ".join(found), "\n  ".join(expected)), file=sys.stderr)
        return 1
    print("translations_complete self test: unfinished, empty, lost placeholders and line breaks found")
    return 0


if __name__ == "__main__":
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(self_test())
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(check(sys.argv[1], sys.argv[2]))
