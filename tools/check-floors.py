#!/usr/bin/env python3
"""Checks that no file of src/ includes from a room on its own floor or above.

The rooms and floors are those of src/floors.txt. Every `#include "room/..."` line of every
source file is read; one naming a room the file's own room may not use is printed as
`file:line: room -> room`, and the exit status is 1 when there is any. `--count` prints how
many include lines and how many room-to-room arrows break the table, then exits 0.
"""

import argparse
import pathlib
import sys

INCLUDE = '#include "'


def read_table(path):
    """Returns (floor of each room, room of each file stem that lives outside its folder)."""
    floor_of = {}
    room_of_stem = {}
    floor = 0
    for line in path.read_text().splitlines():
        if not line.strip() or line.startswith('#'):
            continue
        for room in line.split():
            name, _, stems = room.partition('=')
            floor_of[name] = floor
            for stem in filter(None, stems.split(',')):
                room_of_stem[stem] = name
        floor += 1
    return floor_of, room_of_stem


def room_of(path_in_src, room_of_stem):
    stem = path_in_src.rsplit('.', 1)[0]
    return room_of_stem.get(stem, path_in_src.split('/', 1)[0])


def breaches(src, floor_of, room_of_stem):
    """Yields (file, line number, its room, the included room) for each include that runs up."""
    for path in sorted(src.rglob('*')):
        if path.suffix not in ('.hpp', '.cpp', '.def') or not path.is_file():
            continue
        own = room_of(path.relative_to(src).as_posix(), room_of_stem)
        if own not in floor_of:
            yield path, 0, own, '(a room the table does not name)'
            continue
        for number, line in enumerate(path.read_text().splitlines(), 1):
            if not line.startswith(INCLUDE):
                continue
            target = line[len(INCLUDE):].split('"', 1)[0]
            if '/' not in target:
                continue
            other = room_of(target, room_of_stem)
            if other == own or other not in floor_of:
                continue  # its own room, or outside src (the build's generated headers)
            if floor_of[other] >= floor_of[own]:
                yield path, number, own, other


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--src', type=pathlib.Path, default=root / 'src')
    parser.add_argument('--table', type=pathlib.Path, default=root / 'src' / 'floors.txt')
    parser.add_argument('--count', action='store_true')
    args = parser.parse_args()
    floor_of, room_of_stem = read_table(args.table)
    found = list(breaches(args.src, floor_of, room_of_stem))
    if args.count:
        arrows = sorted({(own, other) for _, _, own, other in found})
        print(f'{len(found)} include lines run up, {len(arrows)} arrows: '
              + ', '.join(f'{a} -> {b}' for a, b in arrows))
        return 0
    for path, number, own, other in found:
        print(f'{path.relative_to(args.src.parent)}:{number}: {own} -> {other} runs up (src/floors.txt)')
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
