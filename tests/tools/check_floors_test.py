#!/usr/bin/env python3
"""Tests of tools/check-floors.py on a small tree of its own.

The tree has three floors: the ground (base), a floor of three rooms (gui, effects, and kept,
whose one file lives in app's folder) and app on top. Its clean form passes; then each kind of
include the table forbids is written into it alone, and the script must name exactly that line
and fail.

    check_floors_test.py
"""

import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / 'tools' / 'check-floors.py'

TABLE = """\
# A floor a line from the ground up.
base
gui effects kept=app/kept
app
"""

# Every include a room may make: its own room, the floors below, a file that lives outside its
# folder, a header of the standard library and one the build generates.
CLEAN = {
    'base/clock.hpp': '#pragma once\n#include <vector>\n',
    'base/clock.cpp': '#include "base/clock.hpp"\n',
    'base/list.def': 'ITEM(one)\n',
    'gui/button.hpp': '#pragma once\n#include "base/clock.hpp"\n#include "base/list.def"\n',
    'gui/button.cpp': '#include "gui/button.hpp"\n#include "generated/buildVersion.hpp"\n',
    'effects/fade.hpp': '#pragma once\n#include "base/clock.hpp"\n',
    'app/kept.hpp': '#pragma once\n#include "base/clock.hpp"\n',
    'app/kept.cpp': '#include "app/kept.hpp"\n',
    'app/shell.cpp': ('#include "app/kept.hpp"\n#include "gui/button.hpp"\n'
                      '#include "effects/fade.hpp"\n#include "buildVersion.hpp"\n'),
    'README.md': '#include "app/shell.hpp" is not a source line\n',
}

# One breach each: the file written into the clean tree, and the line the script must print.
BREACHES = [
    ('another room of the same floor', 'gui/button.cpp',
     '#include "gui/button.hpp"\n#include "effects/fade.hpp"\n',
     'src/gui/button.cpp:2: gui -> effects runs up (src/floors.txt)'),
    ('a room of the floor above', 'base/clock.cpp',
     '#include "base/clock.hpp"\n#include "gui/button.hpp"\n',
     'src/base/clock.cpp:2: base -> gui runs up (src/floors.txt)'),
    ('the top floor from a file kept lower, in its folder', 'app/kept.cpp',
     '#include "app/kept.hpp"\n#include "app/shell.hpp"\n',
     'src/app/kept.cpp:2: kept -> app runs up (src/floors.txt)'),
    ('a file kept lower, from its own floor', 'effects/fade.cpp',
     '#include "effects/fade.hpp"\n#include "app/kept.hpp"\n',
     'src/effects/fade.cpp:2: effects -> kept runs up (src/floors.txt)'),
    ('a room the table does not name', 'sound/mixer.cpp', '#include "base/clock.hpp"\n',
     'src/sound/mixer.cpp:0: sound -> (a room the table does not name) runs up (src/floors.txt)'),
]


def write_tree(root, files):
    (root / 'src').mkdir()
    (root / 'src' / 'floors.txt').write_text(TABLE)
    for name, text in files.items():
        path = root / 'src' / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


def check(root):
    result = subprocess.run([sys.executable, str(SCRIPT), '--src', str(root / 'src'), '--table',
                             str(root / 'src' / 'floors.txt')],
                            capture_output=True, text=True, timeout=60, cwd=root)
    return result.returncode, result.stdout.splitlines(), result.stderr


class CheckFloors(unittest.TestCase):
    def test_a_tree_that_keeps_the_table_passes(self):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            write_tree(root, CLEAN)
            self.assertEqual(check(root), (0, [], ''))

    def test_each_breach_is_named_on_its_line_and_fails(self):
        for kind, name, text, line in BREACHES:
            with self.subTest(kind), tempfile.TemporaryDirectory() as folder:
                root = pathlib.Path(folder)
                write_tree(root, {**CLEAN, name: text})
                self.assertEqual(check(root), (1, [line], ''))


if __name__ == '__main__':
    unittest.main()
