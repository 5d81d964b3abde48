#!/usr/bin/env python3
"""Checks the game's catalogs against its sources.

    check-catalogs.py EXTRACTED_TEMPLATE PO_FOLDER

Fails (status 1, one line a fault) when the template extracted from the sources and the committed
po/korvane.pot hold different texts (a text added to the sources without the template being made
again, or one left behind), or when a catalog of po/LINGUAS lacks a text of the template, leaves
one untranslated or fuzzy, keeps one the template no longer has, or drops or adds a placeholder
("{1}"). `msgfmt --check` runs on each catalog as the build does.
"""

import os
import subprocess
import sys

import pofile


def languages(folder):
    with open(os.path.join(folder, 'LINGUAS'), encoding='utf-8') as f:
        return [line.strip() for line in f if line.strip() and not line.startswith('#')]


def describe(key):
    context, msgid, plural = key
    return (f'[{context}] ' if context else '') + repr(msgid)


def placeholders(text):
    return sorted(pofile.PLACEHOLDER.findall(text))


def main():
    extracted_path, folder = sys.argv[1:3]
    faults = []
    committed = {e.key: e for e in pofile.read(os.path.join(folder, 'korvane.pot')) if e.msgid}
    extracted = {e.key: e for e in pofile.read(extracted_path) if e.msgid}
    for key in extracted.keys() - committed.keys():
        faults.append(f'po/korvane.pot lacks {describe(key)}, which the sources show (run tools/update-catalogs.sh)')
    for key in committed.keys() - extracted.keys():
        faults.append(f'po/korvane.pot holds {describe(key)}, which no source shows now (run tools/update-catalogs.sh)')
    for language in languages(folder):
        path = os.path.join(folder, language + '.po')
        if not os.path.exists(path):
            faults.append(f'po/{language}.po is missing')
            continue
        entries = {e.key: e for e in pofile.read(path) if e.msgid and not e.obsolete}
        for key in committed.keys() - entries.keys():
            faults.append(f'po/{language}.po lacks {describe(key)}')
        for key in entries.keys() - committed.keys():
            faults.append(f'po/{language}.po holds {describe(key)}, which the template no longer has')
        for key in committed.keys() & entries.keys():
            entry = entries[key]
            if not entry.translated():
                faults.append(f'po/{language}.po leaves {describe(key)} untranslated or fuzzy')
                continue
            expected = placeholders(key[1])
            for form, text in entry.msgstr.items():
                if placeholders(text) != expected and not (key[2] is not None and form > 0 and not expected):
                    faults.append(f'po/{language}.po: {describe(key)} has placeholders {placeholders(text)}, '
                                  f'not {expected}')
        check = subprocess.run(['msgfmt', '--check', '-o', os.devnull, path], capture_output=True, text=True)
        if check.returncode != 0:
            faults.append(f'po/{language}.po: msgfmt --check: {check.stderr.strip()}')
    for fault in sorted(faults):
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
