#!/usr/bin/env python3
"""Compares two builds of the package (or of the source release) byte for byte.

When the two files differ it says where: for a .deb, which ar members differ, and within
control.tar and data.tar which members differ in name, order, owner, mode, date, size or
content; for a .tar.gz, the same for its members. Exits 0 when the files are identical.

    compare_packages.py build/korvane_1.0_amd64.deb elsewhere/build/korvane_1.0_amd64.deb
"""

import hashlib
import io
import sys
import tarfile


def ar_members(data):
    """The members of an ar archive, in order, as (header, content)."""
    if not data.startswith(b'!<arch>\n'):
        raise ValueError('not an ar archive')
    members, offset = [], 8
    while offset + 60 <= len(data):
        header = data[offset:offset + 60]
        size = int(header[48:58].decode().strip())
        members.append((header, data[offset + 60:offset + 60 + size]))
        offset += 60 + size + (size % 2)
    return members


def describe(member, content):
    digest = hashlib.sha256(content).hexdigest()[:16] if content is not None else '-'
    return (f'{member.name} type {member.type!r} mode {member.mode:o} owner {member.uid}/{member.gid} '
            f'{member.uname}/{member.gname} date {member.mtime} size {member.size} link {member.linkname!r} '
            f'content {digest}')


def tar_entries(data):
    with tarfile.open(fileobj=io.BytesIO(data)) as archive:
        return [describe(member, archive.extractfile(member).read() if member.isfile() else None)
                for member in archive.getmembers()]


def tar_differences(label, first, second):
    """Lines naming the members of two tar archives that differ."""
    a, b = tar_entries(first), tar_entries(second)
    if [entry.split(' ')[0] for entry in a] != [entry.split(' ')[0] for entry in b]:
        names_a, names_b = [entry.split(' ')[0] for entry in a], [entry.split(' ')[0] for entry in b]
        if sorted(names_a) == sorted(names_b):
            return [f'{label}: the same members in another order']
        return [f'{label}: only in the first: {sorted(set(names_a) - set(names_b))[:10]}',
                f'{label}: only in the second: {sorted(set(names_b) - set(names_a))[:10]}']
    lines = [f'{label}: {x}\n{" " * len(label)}  vs {y}' for x, y in zip(a, b) if x != y]
    if not lines:
        lines = [f'{label}: the same members, but the compressed archives differ (a compression timestamp?)']
    return lines


def deb_differences(first, second):
    a, b = ar_members(first), ar_members(second)
    lines = []
    if [header[:16] for header, _ in a] != [header[:16] for header, _ in b]:
        return ['the packages hold other members: '
                f'{[h[:16].decode().strip() for h, _ in a]} and {[h[:16].decode().strip() for h, _ in b]}']
    for (header_a, content_a), (header_b, content_b) in zip(a, b):
        name = header_a[:16].decode().strip().rstrip('/')
        if header_a != header_b:
            lines.append(f'{name}: ar header {header_a.decode(errors="replace")!r} vs {header_b.decode(errors="replace")!r}')
        if content_a != content_b:
            lines.extend(tar_differences(name, content_a, content_b) if '.tar' in name else [f'{name}: contents differ'])
    return lines


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    first, second = (open(path, 'rb').read() for path in sys.argv[1:])
    if first == second:
        print(f'identical: {sys.argv[1]} and {sys.argv[2]}, sha256 {hashlib.sha256(first).hexdigest()}')
        return 0
    print(f'DIFFERENT: {sys.argv[1]} and {sys.argv[2]}')
    differences = deb_differences(first, second) if first.startswith(b'!<arch>') else tar_differences(
        'the archive', first, second)
    differences = differences or ['the files differ, but no member does']
    shown = 40
    print('\n'.join(differences[:shown]))
    if len(differences) > shown:
        print(f'... and {len(differences) - shown} more')
    return 1


if __name__ == '__main__':
    sys.exit(main())
