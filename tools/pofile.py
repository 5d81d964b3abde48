"""Reads and writes the gettext catalogs of the game (po/*.po, po/korvane.pot).

Only what xgettext and the translators write: comments, flags, msgctxt, msgid, msgid_plural,
msgstr and msgstr[N], each a run of quoted strings. Read line by line, in one pass.
"""

import re

PLACEHOLDER = re.compile(r'\{[1-9]\}')


class Entry:
    def __init__(self):
        self.context = None
        self.msgid = None
        self.plural = None
        self.msgstr = {}  # form number (0 for a text without plural) -> text
        self.flags = set()
        self.comments = []  # the lines starting with '#', as read
        self.obsolete = False

    @property
    def key(self):
        return (self.context, self.msgid, self.plural)

    def translated(self):
        forms = self.msgstr.values()
        return bool(forms) and all(forms) and 'fuzzy' not in self.flags


def unquote(text):
    text = text.strip()
    if len(text) < 2 or text[0] != '"' or text[-1] != '"':
        raise ValueError('not a quoted string: ' + text)
    body = text[1:-1]
    out = []
    i = 0
    escapes = {'n': '\n', 't': '\t', '"': '"', '\\': '\\', 'r': '\r', 'a': '\a', 'b': '\b', 'f': '\f', 'v': '\v'}
    while i < len(body):
        c = body[i]
        if c == '\\' and i + 1 < len(body):
            out.append(escapes.get(body[i + 1], body[i + 1]))
            i += 2
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def quote(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n').replace('\t', '\\t') + '"'


def read(path):
    """The catalog's entries in order; the header is the entry whose msgid is empty."""
    entries = []
    entry = Entry()
    field = None
    index = 0

    def finish():
        nonlocal entry
        if entry.msgid is not None:
            entries.append(entry)
        entry = Entry()

    with open(path, encoding='utf-8') as f:
        for raw in f:
            line = raw.rstrip('\n')
            if not line.strip():
                finish()
                field = None
                continue
            if line.startswith('#~'):
                entry.obsolete = True
                line = line[2:].strip()
                if not line:
                    continue
            elif line.startswith('#'):
                if entry.msgid is not None and field is not None and field != 'msgctxt':
                    finish()
                if line.startswith('#,'):
                    entry.flags.update(flag.strip() for flag in line[2:].split(','))
                entry.comments.append(line)
                continue
            if line.startswith('"'):
                value = unquote(line)
                if field == 'msgctxt':
                    entry.context += value
                elif field == 'msgid':
                    entry.msgid += value
                elif field == 'msgid_plural':
                    entry.plural += value
                elif field == 'msgstr':
                    entry.msgstr[index] += value
                continue
            keyword, _, rest = line.partition(' ')
            if keyword == 'msgctxt':
                if entry.msgid is not None:
                    finish()
                field, entry.context = 'msgctxt', unquote(rest)
            elif keyword == 'msgid':
                if entry.msgid is not None:
                    finish()
                field, entry.msgid = 'msgid', unquote(rest)
            elif keyword == 'msgid_plural':
                field, entry.plural = 'msgid_plural', unquote(rest)
            elif keyword.startswith('msgstr'):
                field = 'msgstr'
                index = int(keyword[7:-1]) if keyword.startswith('msgstr[') else 0
                entry.msgstr[index] = unquote(rest)
            else:
                raise ValueError(f'{path}: cannot read: {line}')
    finish()
    return entries


def field(keyword, text):
    """A keyword and its text, a text of several lines one quoted line each, as gettext writes."""
    lines = text.split('\n')
    if len(lines) <= 2 and not lines[-1] or len(lines) == 1:
        return keyword + ' ' + quote(text) + '\n'
    pieces = [line + '\n' for line in lines[:-1]] + ([lines[-1]] if lines[-1] else [])
    return keyword + ' ""\n' + ''.join(quote(piece) + '\n' for piece in pieces)


def write(path, entries):
    with open(path, 'w', encoding='utf-8') as f:
        for number, entry in enumerate(entries):
            if number:
                f.write('\n')
            for comment in entry.comments:
                f.write(comment + '\n')
            if entry.context is not None:
                f.write('msgctxt ' + quote(entry.context) + '\n')
            f.write(field('msgid', entry.msgid))
            if entry.plural is not None:
                f.write(field('msgid_plural', entry.plural))
                for form in sorted(entry.msgstr):
                    f.write(field(f'msgstr[{form}]', entry.msgstr[form]))
            else:
                f.write(field('msgstr', entry.msgstr.get(0, '')))
