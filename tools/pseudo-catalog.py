#!/usr/bin/env python3
"""Makes the tests' pseudo-language from the template: every text bracketed and lengthened by a
third ("[Options~~~]"), its placeholders kept, so a text drawn without the catalog, or one that no
longer fits when a language needs more room, shows at once. The fonts' names stay the game's.

    pseudo-catalog.py po/korvane.pot build/po/qps.po
"""

import sys

import pofile


def lengthened(text):
    """The text bracketed and each of its lines a third longer; newlines that open or close it stay outside the
    brackets, as msgfmt --check asks."""
    body = text.strip('\n')
    if not body:
        return text
    start = text[:len(text) - len(text.lstrip('\n'))]
    end = text[len(text.rstrip('\n')):]
    # Each line a third longer, as a longer language's lines are.
    lines = [line + '~' * (len(line) // 3) if line.strip() else line for line in body.split('\n')]
    return start + '[' + '\n'.join(lines) + ']' + end


def main():
    template, output = sys.argv[1:3]
    entries = pofile.read(template)
    for entry in entries:
        entry.flags.discard('fuzzy')
        entry.comments = [c for c in entry.comments if not c.startswith('#,')]
        if entry.msgid == '':
            entry.msgstr = {0: 'Project-Id-Version: korvane\nLanguage: qps\nMIME-Version: 1.0\n'
                               'PO-Revision-Date: 2027-01-04 16:30+0000\nLast-Translator: the build\nLanguage-Team: none\n'
                               'Content-Type: text/plain; charset=UTF-8\nContent-Transfer-Encoding: 8bit\n'
                               'Plural-Forms: nplurals=2; plural=(n != 1);\n'}
        elif entry.context == 'font':
            entry.msgstr = {0: entry.msgid}
        elif entry.plural is not None:
            entry.msgstr = {0: lengthened(entry.msgid), 1: lengthened(entry.plural)}
        else:
            entry.msgstr = {0: lengthened(entry.msgid)}
    pofile.write(output, entries)
    return 0


if __name__ == '__main__':
    sys.exit(main())
