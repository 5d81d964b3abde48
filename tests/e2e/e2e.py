#!/usr/bin/env python3
"""End-to-end tests of the shipped game.

Each case copies build/game into a fresh run folder, starts the real `korvane` there on its own
virtual display (Xvfb) of the case's size, drives it with synthetic keys and mouse (xdotool),
and checks what a player and a script see: console lines, exit status, data/options.xml,
screenshots and the sound OpenAL Soft captures.

    e2e.py --list
    e2e.py --game build/game --close-window build/tests/close_window CASE
"""

import argparse
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time

SETTINGS_HEADER = ('<?xml version="1.0" encoding="UTF-8" standalone="yes" ?>\n'
                   '<!DOCTYPE boost_serialization>\n'
                   '<boost_serialization signature="serialization::archive" version="18">\n')


def settings_text(volume, effects, difficulty):
    return (SETTINGS_HEADER +
            '<Options class_id="0" tracking_level="0" version="0">\n'
            f'\t<m_volume>{volume}</m_volume>\n'
            f'\t<m_effects>{effects}</m_effects>\n'
            f'\t<m_difficulty>{difficulty}</m_difficulty>\n'
            '</Options>\n</boost_serialization>\n')


def read_settings(path):
    with open(path, encoding='utf-8') as file:
        text = file.read()
    values = [int(re.search(f'<{name}>(-?[0-9]+)</{name}>', text).group(1))
              for name in ('m_volume', 'm_effects', 'm_difficulty')]
    return tuple(values)


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class VirtualDisplay:
    """An Xvfb server of the given size on a display number nobody else uses."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        for number in range(20, 99):
            if os.path.exists(f'/tmp/.X{number}-lock') or os.path.exists(f'/tmp/.X11-unix/X{number}'):
                continue
            # A named display takes the lock file, so a server started at the same moment by
            # another test moves on to the next number instead of sharing this one. Without
            # -noreset the server resets whenever its last client leaves, and a program that
            # connects twice in a row (the multimedia library does) can land in the reset.
            self.process = subprocess.Popen(
                ['Xvfb', f':{number}', '-screen', '0', f'{width}x{height}x24', '-nolisten', 'tcp', '-noreset'],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.name = f':{number}'
            deadline = time.monotonic() + 15
            while self.process.poll() is None and time.monotonic() < deadline:
                if subprocess.run(['xdotool', 'getdisplaygeometry'], env=dict(os.environ, DISPLAY=self.name),
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0:
                    return
                time.sleep(0.1)
            self.close()
        raise Failure('no virtual display could be started')

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=10)


class Game:
    """The shipped program running in its own run folder."""

    def __init__(self, game_dir, display, tools, assets=True, prepare=None, capture_audio=False):
        self.display = display
        self.tools = tools
        self.folder = tempfile.mkdtemp(prefix='korvane-e2e-')
        shutil.copy2(os.path.join(game_dir, 'korvane'), self.folder)
        if assets:
            for sub in ('img', 'sound', 'fonts'):
                shutil.copytree(os.path.join(game_dir, sub), os.path.join(self.folder, sub))
        if prepare:
            prepare(self.folder)
        self.env = dict(os.environ, DISPLAY=display.name)
        self.audio_file = None
        if capture_audio:
            self.audio_file = os.path.join(self.folder, 'out.wav')
            conf = os.path.join(self.folder, 'alsoft.conf')
            with open(conf, 'w') as file:
                file.write(f'[general]\ndrivers = wave\n[wave]\nfile = {self.audio_file}\n')
            self.env['ALSOFT_CONF'] = conf
            self.env.pop('ALSOFT_DRIVERS', None)
        else:
            self.env['ALSOFT_DRIVERS'] = 'null'
        self.stdout, self.stderr = [], []
        self.started = time.monotonic()
        wrapper = os.environ.get('KORVANE_E2E_WRAP', '').split()
        self.process = subprocess.Popen([*wrapper, './korvane'], cwd=self.folder, env=self.env,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.readers = [threading.Thread(target=self._collect, args=(self.process.stdout, self.stdout), daemon=True),
                        threading.Thread(target=self._collect, args=(self.process.stderr, self.stderr), daemon=True)]
        for reader in self.readers:
            reader.start()
        self.window = None

    @staticmethod
    def _collect(stream, into):
        for line in stream:
            into.append(line.rstrip('\n'))

    # ---- waiting and reading ----
    def elapsed(self):
        return time.monotonic() - self.started

    def wait_for(self, lines, predicate, timeout, what):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if any(predicate(line) for line in list(lines)):
                return
            check(self.process.poll() is None, f'the game ended while waiting for {what}: {self.report()}')
            time.sleep(0.05)
        raise Failure(f'timed out waiting for {what}: {self.report()}')

    def wait_for_stdout_count(self, count, timeout, what):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if len(self.stdout) >= count:
                return
            check(self.process.poll() is None, f'the game ended while waiting for {what}: {self.report()}')
            time.sleep(0.05)
        raise Failure(f'timed out waiting for {what}: {self.report()}')

    def menu_started(self, count_before, timeout=20):
        """The menu prints its two blocks of settings, the desktop size and the title position."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            tail = [line for line in self.stdout[count_before:] if not line.startswith('bound count : ')]
            if len(tail) >= 4 and str(self.display.width) in tail and str(self.display.height) in tail:
                # The title position follows the desktop size.
                index = max(i for i, line in enumerate(tail) if line == str(self.display.height))
                if len(tail) >= index + 3:
                    time.sleep(2.5)  # the fade-in lasts a second; selections count only after it
                    return tail
            time.sleep(0.05)
        raise Failure(f'the menu did not start: {self.report()}')

    def report(self):
        return f'\n  stdout: {self.stdout[-20:]}\n  stderr: {self.stderr[-20:]}\n  status: {self.process.poll()}'

    # ---- input ----
    def xdo(self, *args):
        subprocess.run(['xdotool', *args], env=self.env, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)

    def key(self, *names, gap=0.35):
        for name in names:
            self.xdo('key', name)
            time.sleep(gap)

    def click(self, x, y, button=1):
        self.xdo('mousemove', str(x), str(y))
        time.sleep(0.25)
        self.xdo('click', str(button))
        time.sleep(0.35)

    def close_window(self):
        ids = subprocess.run(['xdotool', 'search', '--name', '.'], env=self.env, capture_output=True,
                             text=True).stdout.split()
        check(ids, 'no window to close')
        for window in ids:
            subprocess.run([self.tools['close_window'], window], env=self.env, check=True)
        time.sleep(0.5)

    # ---- looking ----
    def screenshot(self, name):
        path = os.path.join(self.folder, f'{name}.png')
        subprocess.run(['import', '-window', 'root', path], env=self.env, check=True)
        keep = os.environ.get('KORVANE_E2E_SHOTS')
        if keep:
            os.makedirs(keep, exist_ok=True)
            shutil.copy2(path, os.path.join(keep, f'{name}_{self.display.width}x{self.display.height}.png'))
        return path

    @staticmethod
    def mean_colour(path, x, y, w, h):
        """Mean red, green and blue (0..1) of a region of a screenshot."""
        out = subprocess.run(['convert', path, '-crop', f'{int(w)}x{int(h)}+{int(x)}+{int(y)}', '+repage',
                              '-format', '%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]', 'info:'],
                             capture_output=True, text=True, check=True).stdout.split()
        return tuple(float(v) for v in out)

    # ---- ending ----
    def finish(self, timeout=30):
        try:
            status = self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Failure(f'the game did not end: {self.report()}')
        for reader in self.readers:
            reader.join(timeout=5)
        return status

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def cleanup(self):
        self.kill()
        shutil.rmtree(self.folder, ignore_errors=True)


def audio_levels(path):
    """RMS of each second of a 32-bit float stereo capture, read even if the file is unfinished."""
    with open(path, 'rb') as file:
        data = file.read()
    at = data.find(b'data')
    check(at >= 0, 'no audio data captured')
    samples = data[at + 8:]
    count = len(samples) // 4
    values = struct.unpack(f'<{count}f', samples[:count * 4])
    per_second = 44100 * 2
    levels = []
    for start in range(0, len(values), per_second):
        chunk = values[start:start + per_second]
        levels.append((sum(v * v for v in chunk) / max(1, len(chunk))) ** 0.5)
    return levels


# ============================================================================ the cases

CASES = {}


def case(name, width=800, height=600):
    def register(function):
        CASES[name] = (function, width, height)
        return function
    return register


def play_tour(game, w, h):
    """Intro, menu, options, info, a level to victory, a level to defeat, quit."""
    # The intro: the logo slides down over the first second and fades during the next.
    seen = 0.0
    while game.elapsed() < 3.5 and seen <= 0.01:
        time.sleep(0.3)
        shot = game.screenshot('intro')
        seen = max(game.mean_colour(shot, w * 0.3, 0, w * 0.4, h * 0.9))
    check(seen > 0.01, 'the intro logo is not shown')

    game.menu_started(0)
    shot = game.screenshot('menu')
    r, g, b = game.mean_colour(shot, 0, 0, w, h)
    check(g > 0.05 and r > 0.03, f'the menu hex grid is not shown: {(r, g, b)}')

    # Options: every row changed with the keys, then with the mouse.
    before = len(game.stdout)
    game.key('Down', 'Down', 'Return')
    time.sleep(1.5)
    shot = game.screenshot('options')
    r, g, b = game.mean_colour(shot, w * 0.02, h * 0.02, w * 0.3, h * 0.08)
    check(r > g > b and r > 0.4, f'the options backdrop is not orange: {(r, g, b)}')
    # No settings file yet: the rows start at volume 15, effects 25, "Easy as Pie".
    game.key('Left', 'Left', 'Left')           # volume 0 ("Off")
    game.key('Tab', 'Right', 'Right')          # effects 35
    game.key('Tab', 'Right')                   # difficulty 2
    # The mouse: the Up button at the left end of the effects row raises it once more.
    up_x = int(w * 0.5 - 0.5 * 0.95 * w + w * 0.06)
    game.click(up_x, int(h * 0.5))
    game.xdo('mousemove', str(w // 2), str(int(h * 0.05)))
    time.sleep(0.4)
    game.key('Escape')
    settings_path = os.path.join(game.folder, 'data', 'options.xml')
    deadline = time.monotonic() + 10
    while not os.path.exists(settings_path) and time.monotonic() < deadline:
        time.sleep(0.1)
    saved = read_settings(settings_path)
    check(saved[0] == 0 and saved[2] == 2 and saved[1] in (35, 40), f'the options were not saved: {saved}')

    menu = game.menu_started(before + 1)
    check(menu[:3] == [str(v) for v in saved], f'the menu did not load the saved options: {menu}')

    # Info: every tab, then back.
    before = len(game.stdout)
    game.key('Down', 'Return')
    time.sleep(1.5)
    game.key('Down', 'Down', 'Down')
    shot = game.screenshot('info')
    r, g, b = game.mean_colour(shot, 0, h * 0.3, w / 40, h * 0.6)
    check(r > 0.5 and b > 0.5 and g < 0.3, f'the info screen band is not magenta: {(r, g, b)}')
    game.key('Escape')
    game.menu_started(before + 1)

    # The level, to victory.
    game.key('Up', 'Up', 'Return')
    time.sleep(11)
    shot = game.screenshot('wave')
    r, g, b = game.mean_colour(shot, w * 0.3, h * 0.92, w * 0.3, h * 0.02)
    check(abs(r - g) < 0.08 and 0.2 < r < 0.6, f'the HUD panel is not grey: {(r, g, b)}')
    r, g, b = game.mean_colour(shot, 0, h * 0.9, w, 1)
    check(r > 0.5 and g < 0.2, f'the ground line is not red: {(r, g, b)}')
    game.key('space', 'Left', 'space')
    game.key('p')
    time.sleep(0.5)
    shot = game.screenshot('pause')
    # A patch of the panel above the banner and right of its magenta corner.
    r, g, b = game.mean_colour(shot, w * 0.575, h * 0.5 - h * 0.133, w * 0.03, h * 0.02)
    check(g + b > 0.5 and r < 0.4, f'the pause panel is not shown: {(r, g, b)}')
    game.key('p')
    for _ in range(3):
        game.key('Delete')
        time.sleep(11)
    time.sleep(1)
    game.screenshot('boss')
    before = len(game.stdout)
    game.key('f')
    time.sleep(1.5)
    shot = game.screenshot('victory')
    r, g, b = game.mean_colour(shot, w * 0.2, h * 0.45, w * 0.6, h * 0.1)
    check(r > g and r > b and r > 0.15, f'the victory caption is not shown: {(r, g, b)}')
    game.menu_started(before, timeout=20)

    # The level, to defeat.
    before = len(game.stdout)
    game.key('Return')
    time.sleep(11)
    game.key('l')
    time.sleep(1.5)
    shot = game.screenshot('defeat')
    r, g, b = game.mean_colour(shot, w * 0.2, h * 0.42, w * 0.6, h * 0.16)
    check(r > g and r > b and r > 0.15, f'the defeat caption is not shown: {(r, g, b)}')
    game.key('Escape')
    game.menu_started(before)
    game.key('Escape')
    status = game.finish()
    check(status == 0, f'the game ended with status {status}: {game.report()}')
    # Every file the game loads is in place: the only complaint allowed is the settings file,
    # which does not exist until the options screen is left.
    settings_lines = {'Could not load options data from options.xml', 'Could not load options.xml'}
    stray = [line for line in game.stderr if line.startswith('Could not load') and line not in settings_lines]
    check(not stray, f'the game could not load some of its files: {stray}')


@case('tour_800x600', 800, 600)
def tour_small(game_dir, display, tools):
    game = Game(game_dir, display, tools)
    try:
        play_tour(game, display.width, display.height)
    finally:
        game.cleanup()


@case('tour_1920x1080', 1920, 1080)
def tour_large(game_dir, display, tools):
    game = Game(game_dir, display, tools)
    try:
        play_tour(game, display.width, display.height)
    finally:
        game.cleanup()


@case('no_assets')
def no_assets(game_dir, display, tools):
    game = Game(game_dir, display, tools, assets=False)
    try:
        game.wait_for(game.stderr, lambda line: line == 'Could not load image.', 10, 'the intro to report its picture')
        game.menu_started(0)
        check('Could not load options data from options.xml' in game.stderr, game.report())
        check('Could not load contb.ttf.' in game.stderr and 'Could not load title.png.' in game.stderr,
              f'the menu did not report its files: {game.report()}')
        check('Could not open stream for beepboop.wav' in game.stdout, game.report())
        game.key('Escape')
        check(game.finish() == 0, game.report())
    finally:
        game.cleanup()


BAD_SETTINGS = {
    'empty': b'',
    'truncated': settings_text(40, 60, 2).encode()[:150],
    'ends_after_record': settings_text(40, 60, 2).encode().replace(b'</boost_serialization>\n', b''),
    'garbage': b'volume=loud\neffects=quiet\n',
    'binary': bytes(range(256)) * 64,
    'huge': (b'<' * 1000 + b'a' * 1000) * 20000,
}


def bad_settings_case(kind, content):
    def run(game_dir, display, tools):
        def prepare(folder):
            os.makedirs(os.path.join(folder, 'data'))
            with open(os.path.join(folder, 'data', 'options.xml'), 'wb') as file:
                file.write(content)
        game = Game(game_dir, display, tools, prepare=prepare)
        try:
            menu = game.menu_started(0)
            check('Could not load options data from options.xml' in game.stderr, game.report())
            check(menu[:3] == ['15', '15', '1'], f'the menu did not fall back to its defaults: {menu}')
            # Visiting the options screen writes a good file in place of the bad one.
            before = len(game.stdout)
            game.key('Down', 'Down', 'Return')
            time.sleep(1.5)
            game.key('Escape')
            game.menu_started(before)
            saved = read_settings(os.path.join(game.folder, 'data', 'options.xml'))
            check(saved == (15, 25, 1), f'the options screen did not save its defaults: {saved}')
            game.key('Escape')
            check(game.finish() == 0, game.report())
        finally:
            game.cleanup()
    return run


for _kind, _content in BAD_SETTINGS.items():
    CASES[f'bad_settings_{_kind}'] = (bad_settings_case(_kind, _content), 800, 600)


OUT_OF_RANGE = {'out_of_range': (250, 150, 7), 'negative': (-5, -20, -1)}


def odd_values_case(values):
    def run(game_dir, display, tools):
        def prepare(folder):
            os.makedirs(os.path.join(folder, 'data'))
            with open(os.path.join(folder, 'data', 'options.xml'), 'w') as file:
                file.write(settings_text(*values))
        game = Game(game_dir, display, tools, prepare=prepare)
        try:
            game.menu_started(0)
            check(game.stdout[:3] == [str(v) for v in values], f'the values were not loaded as they are: {game.report()}')
            # A level with such settings starts and runs (volumes are clamped for the sound library).
            before = len(game.stdout)
            game.key('Return')
            time.sleep(3)
            game.key('Escape')  # ignored during the wave's intro
            time.sleep(8.5)
            game.key('Escape')
            game.menu_started(before)
            game.key('Down', 'Down', 'Return')
            time.sleep(1.5)
            game.key('Escape')
            time.sleep(2)
            # Values above a row's maximum are kept as they are; negative ones start the row at 0.
            saved = read_settings(os.path.join(game.folder, 'data', 'options.xml'))
            expected = tuple(max(0, v) for v in values)
            check(saved == expected, f'saved {saved}, expected {expected}')
            game.key('Escape')
            check(game.finish() == 0, game.report())
        finally:
            game.cleanup()
    return run


for _kind, _values in OUT_OF_RANGE.items():
    CASES[f'settings_{_kind}'] = (odd_values_case(_values), 800, 600)


@case('padded_settings')
def padded_settings(game_dir, display, tools):
    """A valid record with 40,000 blank lines before the closing root tag: the game reads it
    (it used to crash before the menu) and quits with status 0 on Escape."""
    def prepare(folder):
        os.makedirs(os.path.join(folder, 'data'))
        text = settings_text(40, 60, 2)
        closing = text.rindex('</boost_serialization>')
        with open(os.path.join(folder, 'data', 'options.xml'), 'w') as file:
            file.write(text[:closing] + '\n' * 40000 + text[closing:])
    game = Game(game_dir, display, tools, prepare=prepare)
    try:
        menu = game.menu_started(0)
        check(menu[:6] == ['40', '60', '2', '40', '60', '2'], f'the padded record was not loaded: {game.report()}')
        check('Could not load options data from options.xml' not in game.stderr, game.report())
        game.key('Escape')
        check(game.finish() == 0, game.report())
    finally:
        game.cleanup()


@case('no_data_folder')
def no_data_folder(game_dir, display, tools):
    game = Game(game_dir, display, tools)
    try:
        game.menu_started(0)
        before = len(game.stdout)
        game.key('Down', 'Down', 'Return')
        time.sleep(1.5)
        game.key('Left', 'Escape')
        game.menu_started(before)
        check(read_settings(os.path.join(game.folder, 'data', 'options.xml')) == (10, 25, 1), game.report())
        game.key('Escape')
        check(game.finish() == 0, game.report())
    finally:
        game.cleanup()


@case('unwritable_settings')
def unwritable_settings(game_dir, display, tools):
    def prepare(folder):
        os.makedirs(os.path.join(folder, 'data', 'options.xml', 'in-the-way'))
    game = Game(game_dir, display, tools, prepare=prepare)
    try:
        game.menu_started(0)
        before = len(game.stdout)
        game.key('Down', 'Down', 'Return')
        time.sleep(1.5)
        game.key('Left', 'Escape')
        game.menu_started(before)
        check(any(line.startswith('Could not save options data to options.xml') for line in game.stderr),
              f'the failed save was not reported: {game.report()}')
        check(os.path.isdir(os.path.join(game.folder, 'data', 'options.xml', 'in-the-way')), 'the folder was touched')
        game.key('Escape')
        check(game.finish() == 0, game.report())
    finally:
        game.cleanup()


@case('close_every_screen')
def close_every_screen(game_dir, display, tools):
    game = Game(game_dir, display, tools)
    try:
        game.menu_started(0)
        # Options: closing saves and returns to the menu.
        for keys in (('Down', 'Down', 'Return'), ('Down', 'Return'), ('Return',)):
            before = len(game.stdout)
            game.key('Up', 'Up', *keys)
            time.sleep(2 if keys != ('Return',) else 3)
            game.close_window()
            game.menu_started(before)
        check(os.path.exists(os.path.join(game.folder, 'data', 'options.xml')), 'closing the options did not save')
        game.close_window()   # on the menu, closing quits
        check(game.finish() == 0, game.report())
    finally:
        game.cleanup()


@case('close_closing_screens')
def close_closing_screens(game_dir, display, tools):
    game = Game(game_dir, display, tools)
    try:
        game.menu_started(0)
        for key in ('f', 'l'):
            before = len(game.stdout)
            game.key('Return')
            time.sleep(11)
            game.key(key)
            time.sleep(1.5)
            game.close_window()
            game.menu_started(before)
        game.key('Escape')
        check(game.finish() == 0, game.report())
    finally:
        game.cleanup()


@case('audio')
def audio(game_dir, display, tools):
    def prepare(folder):
        os.makedirs(os.path.join(folder, 'data'))
        with open(os.path.join(folder, 'data', 'options.xml'), 'w') as file:
            file.write(settings_text(80, 100, 1))
    game = Game(game_dir, display, tools, prepare=prepare, capture_audio=True)
    try:
        game.menu_started(0)
        time.sleep(3)
        levels = audio_levels(game.audio_file)
        check(max(levels) > 0.01, f'the menu music is silent: {levels}')
        # In a fight, a shot adds to what is heard.
        game.key('Return')
        time.sleep(11)
        quiet = audio_levels(game.audio_file)
        for _ in range(6):
            game.key('space', gap=0.15)
        time.sleep(0.3)
        loud = audio_levels(game.audio_file)
        check(len(loud) > len(quiet) - 1 and max(loud[len(quiet) - 1:]) > 0.005,
              f'no shot was heard: {loud[-4:]}')
        before = len(game.stdout)
        game.key('Escape')
        game.menu_started(before)
        game.key('Escape')
        check(game.finish() == 0, game.report())
    finally:
        game.cleanup()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--list', action='store_true')
    parser.add_argument('--game')
    parser.add_argument('--close-window')
    parser.add_argument('case', nargs='?')
    args = parser.parse_args()
    if args.list:
        print('\n'.join(CASES))
        return 0
    function, width, height = CASES[args.case]
    display = VirtualDisplay(width, height)
    try:
        function(os.path.abspath(args.game), display, {'close_window': args.close_window})
    except Failure as failure:
        print(f'FAILED {args.case}: {failure}')
        return 1
    finally:
        display.close()
    print(f'passed {args.case}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
