#!/usr/bin/env python3
"""Extracts the game's texts from its sources into a gettext template.

Runs xgettext on the given sources (paths written relative to --source-dir, so the template is
the same from any checkout) with the game's own markers: tr() and trUtf8() for a text, trn() and
trnUtf8() for a text with a count, trc() and trcUtf8() for a text in a context, N_() and NC_() for
the same in a table, translated where it is shown, and countedPhrase() for a phrase's pattern with
a count (language/phrase.hpp).
The creation date is left out, so the same sources always give the same bytes.
"""

import argparse
import os
import subprocess
import sys

KEYWORDS = ['tr', 'trUtf8', 'trn:1,2', 'trnUtf8:1,2', 'trc:1c,2', 'trcUtf8:1c,2', 'N_', 'NC_:1c,2', 'countedPhrase:1,2']


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--xgettext', default='xgettext')
    parser.add_argument('--source-dir', required=True)
    parser.add_argument('--output', required=True)
    parser.add_argument('sources', nargs='+')
    args = parser.parse_args()
    sources = sorted(os.path.relpath(source, args.source_dir) for source in args.sources)
    command = [args.xgettext, '--language=C++', '--from-code=UTF-8', '--add-comments=TRANSLATORS:',
               '--package-name=korvane', '--msgid-bugs-address=korvane@example.org', '--no-wrap', '--add-location=file',
               '--sort-by-file', '--output=-']
    command += ['--keyword=' + keyword for keyword in KEYWORDS] + sources
    result = subprocess.run(command, cwd=args.source_dir, capture_output=True, text=True)
    if result.returncode != 0:
        sys.stderr.write(result.stderr)
        return result.returncode
    lines = [line for line in result.stdout.splitlines(keepends=True)
             if not line.startswith('"POT-Creation-Date:')]
    lines = [line.replace('charset=CHARSET', 'charset=UTF-8') for line in lines]
    with open(args.output, 'w', encoding='utf-8') as f:
        f.writelines(lines)
    return 0


if __name__ == '__main__':
    sys.exit(main())
