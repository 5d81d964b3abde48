"""The driver of the end-to-end tests: a virtual display, the shipped game in a run folder of its
own, and waits for what the game shows (console lines, window titles, pixels, captured sound),
each with a deadline, so a case goes as fast as the game allows and still passes on a slow,
busy machine.

Used by the cases in e2e.py, by tests/package/package_test.py and by tools/perf-report.py.
"""

import os
import re
import shutil
import struct
import subprocess
import tempfile
import threading
import time

# Deadlines are generous: on a loaded two-core machine a screenshot alone can take a second,
# and a screen change several. They only bound a failing case; a passing one never waits them out.
SCREEN_TIMEOUT = 60
INTRO_TIMEOUT = 90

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


def write_settings(folder, content):
    """Puts `content` (text or bytes) into the run folder's data/options.xml before the game starts."""
    os.makedirs(os.path.join(folder, 'data'), exist_ok=True)
    mode = 'wb' if isinstance(content, bytes) else 'w'
    with open(os.path.join(folder, 'data', 'options.xml'), mode) as file:
        file.write(content)


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_until(probe, timeout, what, interval=0.1, report=lambda: ''):
    """Calls `probe` until it returns something true and returns that; fails after `timeout`
    seconds. A probe may raise Failure to stop at once (the game ended, say)."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f'timed out after {timeout} s waiting for {what}{report()}')
        time.sleep(interval)


class VirtualDisplay:
    """An Xvfb server of the given size on a display number nobody else uses.

    The server picks the number itself (-displayfd) under its own lock file and tells it back, so
    servers started side by side by parallel tests never share or race for a number."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        for _attempt in range(3):
            reader, writer = os.pipe()
            # Without -noreset the server resets whenever its last client leaves, and a program that
            # connects twice in a row (the multimedia library does) can land in the reset.
            self.process = subprocess.Popen(
                ['Xvfb', '-displayfd', str(writer), '-screen', '0', f'{width}x{height}x24',
                 '-nolisten', 'tcp', '-noreset'],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(writer,))
            os.close(writer)
            with os.fdopen(reader) as pipe:
                number = pipe.readline().strip()   # empty when the server failed to start
            if number.isdigit():
                self.name = f':{number}'
                env = dict(os.environ, DISPLAY=self.name)
                deadline = time.monotonic() + 30
                while self.process.poll() is None and time.monotonic() < deadline:
                    if subprocess.run(['xdotool', 'getdisplaygeometry'], env=env, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL).returncode == 0:
                        return
                    time.sleep(0.1)
            self.close()
        raise Failure('no virtual display could be started')

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


# What the menu's chosen item turns to once its fade-in is over: from then on Return takes it.
MENU_COLOURS = (
    lambda r, g, b: r > 200 and g < 80 and b > 200,               # Play: magenta
    lambda r, g, b: r > 200 and 25 < g < 90 and b < 60,           # Info: orange red
    lambda r, g, b: r < 60 and g > 200 and b < 60,                # Options: green
)


class Game:
    """The shipped program running in its own run folder."""

    def __init__(self, game_dir, display, tools, assets=True, prepare=None, capture_audio=False, arguments=()):
        self.display = display
        # The size the screens lay out for: the display's, or the window's with --window.
        self.screen = (display.width, display.height)
        self.tools = tools
        self.folder = tempfile.mkdtemp(prefix='korvane-e2e-')
        shutil.copy2(os.path.join(game_dir, 'korvane'), self.folder)
        if assets:
            for sub in ('img', 'sound', 'fonts', 'demo'):
                if os.path.isdir(os.path.join(game_dir, sub)):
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
        wrapper = os.environ.get('KORVANE_E2E_WRAP', '').split()
        self._launch([*wrapper, './korvane', *arguments], self.folder)

    def _launch(self, command, cwd):
        """Starts the game and collects its two console streams line by line."""
        self.stdout, self.stderr = [], []
        self.started = time.monotonic()
        self.process = subprocess.Popen(command, cwd=cwd, env=self.env,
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

    @property
    def settings_path(self):
        return os.path.join(self.folder, 'data', 'options.xml')

    # ---- waiting and reading ----
    def elapsed(self):
        return time.monotonic() - self.started

    def report(self):
        return f'\n  stdout: {self.stdout[-20:]}\n  stderr: {self.stderr[-20:]}\n  status: {self.process.poll()}'

    def alive(self, what):
        check(self.process.poll() is None, f'the game ended while waiting for {what}: {self.report()}')

    def wait(self, probe, what, timeout=SCREEN_TIMEOUT, interval=0.1):
        """Waits for `probe` while the game runs; returns what the probe returned."""
        def step():
            value = probe()
            if not value:
                self.alive(what)
            return value
        return wait_until(step, timeout, what, interval, lambda: ': ' + self.report())

    def wait_for(self, lines, predicate, timeout, what):
        self.wait(lambda: any(predicate(line) for line in list(lines)), what, timeout, 0.05)

    def wait_for_stdout_count(self, count, timeout, what):
        self.wait(lambda: len(self.stdout) >= count, what, timeout, 0.05)

    def has_title(self, title):
        """The game's window carries this title (each screen sets its own as it starts)."""
        found = subprocess.run(['xdotool', 'search', '--name', f'^{re.escape(title)}$'], env=self.env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return found.returncode == 0

    def wait_title(self, title, timeout=SCREEN_TIMEOUT):
        """Waits for the screen of that title: a screen takes its title once it has set itself
        up and dropped the keys that came meanwhile, so from then on the keys go to it."""
        self.wait(lambda: self.has_title(title), f'the window titled "{title}"', timeout)

    def menu_started(self, count_before, timeout=SCREEN_TIMEOUT, live=True):
        """The menu prints its two blocks of settings, the desktop size and the title position,
        then takes its title: from then on it reads the keys (a key that comes while a screen
        sets itself up is dropped). With `live`, also waits for its fade-in to end (the chosen
        item takes its colour), after which Return takes the chosen item; a menu without its font
        has no items to wait for."""
        def printed():
            tail = [line for line in self.stdout[count_before:] if not line.startswith('bound count : ')]
            width, height = (str(size) for size in self.screen)
            if len(tail) >= 4 and width in tail and height in tail:
                # The title position follows the desktop size.
                index = max(i for i, line in enumerate(tail) if line == height)
                if len(tail) >= index + 3:
                    return tail
            return None
        tail = self.wait(printed, 'the menu to start', timeout, 0.05)
        self.wait_title('Menu', timeout)
        if live:
            self.wait_menu_choice(0, timeout)
        return tail

    def menu_choice_shown(self, index):
        """The menu item `index` is drawn in its chosen colour (the others stay white)."""
        w, h = self.display.width, self.display.height
        scale = w / 800
        shot = self.screenshot('probe-menu-choice')
        matching = self.count_pixels(shot, 0, h * 0.45, w * 0.7, h * 0.5, MENU_COLOURS[index])
        os.remove(shot)
        return matching >= 150 * scale * scale

    def wait_menu_choice(self, index, timeout=SCREEN_TIMEOUT):
        self.wait(lambda: self.menu_choice_shown(index), f'the menu to show item {index} chosen', timeout, 0.2)

    def menu_take(self, index):
        """From a live menu with Play chosen: moves to item `index`, waits until the menu shows it
        chosen, and takes it with Return."""
        self.key(*(['Down'] * index))
        self.wait_menu_choice(index)
        self.key('Return')

    def caption_shown(self):
        """The caption of a wave's or the boss's introduction covers the middle of the screen,
        as far down as the play reaches: half the height at 4:3, two thirds at 16:9."""
        w, h = self.display.width, self.display.height
        drop = min(max((w / 800) / (h / 600), 1.0), 4 / 3)
        shot = self.screenshot('probe-caption')
        r, g, b = self.mean_colour(shot, w * 0.4, h * (0.5 * drop - 0.08), w * 0.2, h * 0.16)
        os.remove(shot)
        return g > 0.12 and b > 0.12

    def wait_intro_showing(self, timeout=INTRO_TIMEOUT):
        self.wait(self.caption_shown, 'a wave or boss introduction to show its caption', timeout, 0.1)

    def wait_intro_over(self, timeout=INTRO_TIMEOUT):
        """Waits for an introduction's caption to show, then for it to go: the ten seconds in which
        the level takes no keys are over."""
        self.wait_intro_showing(timeout)
        # Two dark looks in a row: the caption is gone for good, not between two of its lines.
        self.wait(lambda: not self.caption_shown() and not self.caption_shown(),
                  'the introduction to end', timeout, 0.1)

    def wait_pixels(self, name, region, test, what, timeout=SCREEN_TIMEOUT):
        """Takes screenshots until the mean colour of `region` (x, y, w, h) passes `test`; returns
        the last screenshot's path and colour. On the deadline it fails with the colour last seen."""
        seen = {}

        def probe():
            shot = self.screenshot(name)
            seen['colour'] = self.mean_colour(shot, *region)
            return (shot, seen['colour']) if test(*seen['colour']) else None
        try:
            return self.wait(probe, what, timeout, 0.1)
        except Failure as failure:
            raise Failure(f'{failure}\n  last colour: {seen.get("colour")}') from None

    def wait_saved(self, what, timeout=SCREEN_TIMEOUT):
        """Waits for data/options.xml to hold a complete record and returns its three values."""
        def probe():
            try:
                return read_settings(self.settings_path)
            except (OSError, AttributeError):
                return None
        return self.wait(probe, what, timeout)

    def visible_window(self, title):
        """The id of the game's window once it shows with this title (the library does not name
        the process on its window, so the title finds it)."""
        def probe():
            found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', f'^{re.escape(title)}$'],
                                   env=self.env, capture_output=True, text=True, timeout=20).stdout.split()
            return found[0] if found else None
        return self.wait(probe, f'the window titled "{title}" to show')

    def window_geometry(self, window):
        """(x, y, width, height) of a window on the display."""
        out = subprocess.run(['xwininfo', '-id', window], env=self.env, capture_output=True, text=True,
                             check=True, timeout=20).stdout
        fields = dict(line.strip().split(':', 1) for line in out.splitlines() if ':' in line)
        return tuple(int(fields[name].strip()) for name in
                     ('Absolute upper-left X', 'Absolute upper-left Y', 'Width', 'Height'))

    def pointer_showing(self):
        """How many pixels of the mouse pointer's picture show where the pointer is now."""
        out = subprocess.run([self.tools['cursor_image']], env=self.env, capture_output=True, text=True,
                             check=True, timeout=20).stdout.split()
        return int(out[2])

    # ---- input ----
    def xdo(self, *args):
        subprocess.run(['xdotool', *args], env=self.env, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)

    def key(self, *names, gap=0.35):
        """Sends keys a few frames apart, so that each arrives in a frame of its own."""
        for name in names:
            self.xdo('key', name)
            time.sleep(gap)

    def pointer(self):
        out = subprocess.run(['xdotool', 'getmouselocation', '--shell'], env=self.env, capture_output=True,
                             text=True, check=True).stdout
        values = dict(line.split('=', 1) for line in out.split())
        return int(values['X']), int(values['Y'])

    def move_pointer(self, x, y):
        self.xdo('mousemove', str(x), str(y))
        self.wait(lambda: self.pointer() == (x, y), f'the pointer to reach {(x, y)}')

    def click(self, x, y, button=1):
        # Press and release in frames of their own, as with keys: a screen that looks at the
        # last event of a frame would miss a press released in the same frame.
        self.move_pointer(x, y)
        self.xdo('mousedown', str(button))
        time.sleep(0.35)
        self.xdo('mouseup', str(button))
        time.sleep(0.35)

    def close_window(self):
        ids = subprocess.run(['xdotool', 'search', '--name', '.'], env=self.env, capture_output=True,
                             text=True).stdout.split()
        check(ids, 'no window to close')
        for window in ids:
            subprocess.run([self.tools['close_window'], window], env=self.env, check=True)

    # ---- looking ----
    def screenshot(self, name):
        """A screenshot of the whole display; KORVANE_E2E_SHOTS=DIR keeps a copy of each (but the
        probes of the waits)."""
        # The probes of the waits are uncompressed: quicker to take on a busy machine.
        probe = name.startswith('probe-')
        path = os.path.join(self.folder, f'{name}.{"bmp" if probe else "png"}')
        subprocess.run(['import', '-window', 'root', path], env=self.env, check=True)
        if not probe:
            self.screenshot_kept(path, name)
        return path

    def screenshot_kept(self, path, name):
        shots = os.environ.get('KORVANE_E2E_SHOTS')
        if shots:
            os.makedirs(shots, exist_ok=True)
            subprocess.run(['convert', path, os.path.join(shots, f'{name}_{self.display.width}x{self.display.height}.png')],
                           check=True)

    @staticmethod
    def mean_colour(path, x, y, w, h):
        """Mean red, green and blue (0..1) of a region of a screenshot."""
        out = subprocess.run(['convert', path, '-crop', f'{int(w)}x{int(h)}+{int(x)}+{int(y)}', '+repage',
                              '-format', '%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]', 'info:'],
                             capture_output=True, text=True, check=True).stdout.split()
        return tuple(float(v) for v in out)

    @staticmethod
    def count_pixels(path, x, y, w, h, test):
        """How many pixels (red, green, blue 0..255) of a region of a screenshot pass `test`."""
        data = subprocess.run(['convert', path, '-crop', f'{int(w)}x{int(h)}+{int(x)}+{int(y)}', '+repage',
                               '-depth', '8', 'rgb:-'], capture_output=True, check=True).stdout
        return sum(1 for r, g, b in zip(data[0::3], data[1::3], data[2::3]) if test(r, g, b))

    # ---- ending ----
    def finish(self, timeout=SCREEN_TIMEOUT):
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
