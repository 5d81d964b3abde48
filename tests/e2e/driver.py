"""The driver of the end-to-end tests: a virtual display, the shipped game in a run folder of its
own, and waits on what the game itself says: the report of its state it writes for tests
(KORVANE_STATE_REPORT, src/base/stateReport.hpp: each screen as it starts and ends, each key it
reads or drops, what the screen is at, a tick every sixty steps), its window titles, its console
lines and the sound it makes. Nothing is decided from the time that went by or from how the
screen looks: a screenshot is taken only once the game has said what it shows, and a key is sent
again only when the game says it did not act on it.

A wait is bounded in the game's own steps (1/60 s of play each, which it counts and reports), so
a game that a busy machine slows down gets the same steps to do its part; a ceiling in seconds
still ends a wait on a game that hangs.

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
from collections import namedtuple

# How many of the game's steps a wait may take: thirty seconds of play, more than any screen or
# phase the cases wait for needs (the ten-second introductions, the ten-second closing screens).
STEPS = 1800
# Seconds: a wait on a game that hangs ends after this, and so does one on a game that says
# nothing for SILENCE seconds (a running game ticks every second of its steps; only a screen
# setting itself up on a very busy machine is quiet that long).
CEILING = 600
SILENCE = 300
# Seconds for what the display does by itself (a window's geometry, the pointer, a server).
DISPLAY_TIMEOUT = 120
# Frames in which a key the game read must show its effect before it is sent again, and how often.
KEY_FRAMES = 8
KEY_ATTEMPTS = 5

# The old names of the deadlines, in seconds of play.
SCREEN_TIMEOUT = STEPS // 60
INTRO_TIMEOUT = STEPS // 60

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
    seconds. For what no game says (a server starting, a window of another program); a probe may
    raise Failure to stop at once."""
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
                deadline = time.monotonic() + DISPLAY_TIMEOUT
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


# What the menu's chosen item looks like once its fade-in is over.
MENU_COLOURS = (
    lambda r, g, b: r > 200 and g < 80 and b > 200,               # Play: magenta
    lambda r, g, b: r > 200 and 25 < g < 90 and b < 60,           # Info: orange red
    lambda r, g, b: r < 60 and g > 200 and b < 60,                # Options: green
)

# The game reports keys by the multimedia library's codes (sf::Keyboard::Key).
KEY_CODES = {'Escape': 36, 'space': 57, 'Return': 58, 'BackSpace': 59, 'Tab': 60, 'Delete': 66,
             'Left': 71, 'Right': 72, 'Up': 73, 'Down': 74, 'F11': 95,
             **{chr(ord('a') + i): i for i in range(26)}}
# xdotool's buttons 1, 2, 3 are the library's Left, Right and Middle.
BUTTON_CODES = {1: 0, 3: 1, 2: 2}

# One line of the game's report: the frames it had shown and the steps it had run, what kind of
# line ("screen", "state", "key", "click", "window", "shown", "tick") and the rest of it.
Report = namedtuple('Report', 'index frame step kind words')
Report.text = property(lambda r: f'{r.kind} {r.words}' if r.words else r.kind)


def state_matcher(state):
    """A test of a report's state words: one text, any of several, or a function of the words."""
    if callable(state):
        return state
    if isinstance(state, str):
        return lambda words: words == state
    return lambda words: words in state


def report_matcher(until):
    """A test of a whole report: its text ("screen Level", "state menu choice 1"), any of several
    texts, or a function of the report."""
    if callable(until):
        return until
    if isinstance(until, str):
        return lambda report: report.text == until
    return lambda report: report.text in until


class Mark(int):
    """Where the game's console lines and its report stood: an int (the console lines so far), so
    it goes where the number of lines went before, and `report`, the report lines so far."""

    def __new__(cls, lines, report):
        mark = super().__new__(cls, lines)
        mark.report = report
        return mark


class Game:
    """The shipped program running in its own run folder."""

    def __init__(self, game_dir, display, tools, assets=True, prepare=None, capture_audio=False, arguments=(),
                 language=None):
        self.display = display
        # The size the screens lay out for: the display's, or the window's with --window.
        self.screen = (display.width, display.height)
        self.tools = tools
        self.folder = tempfile.mkdtemp(prefix='korvane-e2e-')
        shutil.copy2(os.path.join(game_dir, 'korvane'), self.folder)
        if assets:
            for sub in ('img', 'sound', 'fonts', 'demo', 'locale'):
                if os.path.isdir(os.path.join(game_dir, sub)):
                    shutil.copytree(os.path.join(game_dir, sub), os.path.join(self.folder, sub))
        if prepare:
            prepare(self.folder)
        self.env = dict(os.environ, DISPLAY=display.name)
        # The game speaks English unless a case asks for a language (`language`: the variables
        # to set, such as {'LANG': 'de_DE.UTF-8'}), whatever the tester's own locale is.
        for variable in ('LANGUAGE', 'LC_ALL', 'LC_MESSAGES'):
            self.env.pop(variable, None)
        self.env['LANG'] = 'C.UTF-8'
        self.env.update(language or {})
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
        """Starts the game, asking it for its report, and collects its two console streams line by
        line."""
        self.stdout, self.stderr = [], []
        descriptor, self.report_path = tempfile.mkstemp(prefix='korvane-state-', suffix='.txt')
        os.close(descriptor)
        self.env['KORVANE_STATE_REPORT'] = self.report_path
        self.reports = []
        self._report_file = open(self.report_path, 'rb')
        self._report_rest = b''
        self._last_said = time.monotonic()
        self._last_key = 0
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

    # ---- the game's report ----
    def poll(self):
        """Reads what the game has added to its report; returns the number of lines so far."""
        if self._report_file is None:
            return len(self.reports)
        data = self._report_rest + self._report_file.read()
        lines = data.split(b'\n')
        self._report_rest = lines.pop()
        for line in lines:
            frame, step, kind, *words = line.decode('utf-8', 'replace').split(' ', 3)
            self.reports.append(Report(len(self.reports), int(frame), int(step), kind, ' '.join(words)))
        if lines:
            self._last_said = time.monotonic()
        return len(self.reports)

    def mark(self):
        """Where the console and the report stand now: give it to the waits that look for what
        comes after."""
        return Mark(len(self.stdout), self.poll())

    @staticmethod
    def _report_start(after):
        """A mark, a report (the lines after it) or a report index."""
        if isinstance(after, Report):
            return after.index + 1
        return getattr(after, 'report', after) if after is not None else 0

    def find(self, until, after=0):
        """The first report from `after` (a mark or a report index) on that `until` matches."""
        match = report_matcher(until)
        self.poll()
        return next((r for r in self.reports[self._report_start(after):] if match(r)), None)

    def last(self, until):
        """The latest report that `until` matches, or None."""
        match = report_matcher(until)
        self.poll()
        return next((r for r in reversed(self.reports) if match(r)), None)

    def steps_run(self):
        self.poll()
        return self.reports[-1].step if self.reports else 0

    def frames_shown(self):
        self.poll()
        return self.reports[-1].frame if self.reports else 0

    def state_when(self, report):
        """What the screen that wrote `report` was at then (the last state it said before it)."""
        for earlier in reversed(self.reports[:report.index]):
            if earlier.kind == 'screen':
                return None
            if earlier.kind == 'state':
                return earlier.words
        return None

    def screen_when(self, report):
        """The screen that was running when `report` was written (None between two)."""
        for earlier in reversed(self.reports[:report.index]):
            if earlier.kind == 'screen':
                return None if earlier.words == 'ended' else earlier.words
        return None

    def current_screen(self):
        """The title of the screen that reads the keys now; None between two screens."""
        self.poll()
        for report in reversed(self.reports):
            if report.kind == 'screen':
                return None if report.words == 'ended' else report.words
        return None

    def current_state(self):
        """What the screen that runs now last said it is at (None before it said anything)."""
        self.poll()
        for report in reversed(self.reports):
            if report.kind == 'screen':
                return None
            if report.kind == 'state':
                return report.words
        return None

    # ---- waiting ----
    def elapsed(self):
        return time.monotonic() - self.started

    def report(self):
        said = [r.text for r in self.reports[-12:] if r.kind != 'tick']
        return (f'\n  stdout: {self.stdout[-20:]}\n  stderr: {self.stderr[-20:]}\n  status: {self.process.poll()}'
                f'\n  the game last said (at step {self.steps_run()}): {said}')

    def alive(self, what):
        check(self.process.poll() is None, f'the game ended while waiting for {what}: {self.report()}')

    def wait(self, probe, what, timeout=None, interval=0.05, steps=None, while_running=True):
        """Waits for `probe` and returns what it returned. The game may run `steps` of its steps
        meanwhile (`timeout`, from the old callers, is seconds of play); the wait also ends on
        the wall-clock ceiling and when the game falls silent. With `while_running`, a game that
        ends fails the wait."""
        if steps is None:
            steps = int(timeout * 60) if timeout is not None else STEPS
        first_step = self.steps_run()
        started = time.monotonic()
        while True:
            value = probe()
            if value:
                return value
            if while_running:
                self.alive(what)
            now = time.monotonic()
            ran = self.steps_run() - first_step
            if ran > steps:
                raise Failure(f'the game ran {ran} steps without {what}: {self.report()}')
            if now - started > CEILING:
                raise Failure(f'timed out after {CEILING} s waiting for {what}: {self.report()}')
            if now - self._last_said > SILENCE and self.process.poll() is None:
                raise Failure(f'the game said nothing for {SILENCE} s while waiting for {what}: {self.report()}')
            time.sleep(interval)

    def wait_report(self, until, what, after=0, steps=None):
        """Waits for a report that `until` matches (see report_matcher), from `after` on."""
        return self.wait(lambda: self.find(until, after), what, steps=steps)

    def wait_for_state(self, state, after=None, steps=None):
        """Waits until the running screen is at `state` (its words: "level wave 1 fight", or any of
        several, or a function of the words). With `after` (a mark), a report of it since then."""
        match = state_matcher(state)
        if after is None:
            found = self.wait(lambda: (lambda s: s if s is not None and match(s) else None)(self.current_state()),
                              f'the state {state!r}', steps=steps)
            return found
        return self.wait_report(lambda r: r.kind == 'state' and match(r.words), f'the state {state!r}', after,
                                steps).words

    def wait_steps(self, count):
        """Lets the game run `count` more steps (in place of a sleep: a slow game gets as many)."""
        target = self.steps_run() + count
        self.wait(lambda: self.steps_run() >= target, f'{count} more steps', steps=count + STEPS)

    def wait_for(self, lines, predicate, timeout, what):
        self.wait(lambda: any(predicate(line) for line in list(lines)), what, timeout)

    def wait_for_stdout_count(self, count, timeout, what):
        self.wait(lambda: len(self.stdout) >= count, what, timeout)

    def has_title(self, title):
        """The screen of that title is the one running (each screen takes its title as it starts
        reading the keys)."""
        return self.current_screen() == title

    def wait_title(self, title, timeout=None, after=None):
        """Waits for the screen of that title: from then on the keys go to it. With `after` (a
        mark), a start of it since then."""
        if after is None:
            self.wait(lambda: self.has_title(title), f'the screen "{title}"', timeout)
        else:
            self.wait_report(f'screen {title}', f'the screen "{title}" to start', after)

    def wait_screen_ended(self, after, what='the screen to end'):
        return self.wait_report('screen ended', what, after)

    def menu_started(self, before, timeout=None, live=True):
        """Waits for the menu to start after `before` (a mark; a number of console lines, as the old
        callers give, waits for the menu that prints after them) and returns what it printed: its
        two blocks of settings, the desktop size and the title position. With `live`, also waits
        for its fade-in to end, after which Return takes the chosen item; a menu without its font
        has no items, but says so all the same."""
        def printed():
            tail = [line for line in self.stdout[before:] if not line.startswith('bound count : ')]
            width, height = (str(size) for size in self.screen)
            if len(tail) >= 4 and width in tail and height in tail:
                # The title position follows the desktop size.
                index = max(i for i, line in enumerate(tail) if line == height)
                if len(tail) >= index + 3:
                    return tail
            return None
        if isinstance(before, Mark):
            self.wait_title('Menu', after=before)
        tail = self.wait(printed, 'the menu to print its settings', timeout)
        self.wait_title('Menu', timeout)
        if live:
            self.wait_for_state(lambda words: words.startswith('menu choice'))
        return tail

    def menu_choice_shown(self, index):
        """The menu takes Return now, with item `index` chosen."""
        return self.current_state() in (f'menu choice {index}', f'menu choice {index} sliding')

    def wait_menu_choice(self, index, timeout=None):
        self.wait(lambda: self.menu_choice_shown(index), f'the menu to have item {index} chosen', timeout)

    def wait_menu_settled(self):
        """The menu's items are in place (its fade-in and their slide are over)."""
        return self.wait_for_state(lambda words: words.startswith('menu choice') and not words.endswith('sliding'))

    def menu_take(self, index, title=None):
        """From a live menu: chooses item `index` with Up and Down, each press until the menu says
        it is chosen, and takes it with Return, until the menu ends; with `title`, until that
        screen reads the keys."""
        self.wait_for_state(lambda words: words.startswith('menu choice'))
        chosen = int(self.current_state().split()[2])
        while chosen != index:
            move = 1 if index > chosen else -1
            chosen += move
            self.press_until('Down' if move > 0 else 'Up',
                             (f'state menu choice {chosen}', f'state menu choice {chosen} sliding'))
        mark = self.mark()
        self.press_until('Return', 'screen ended')
        if title:
            self.wait_title(title, after=mark)

    def introduction_showing(self):
        state = self.current_state() or ''
        return state.startswith('level') and state.endswith('introduction')

    def fighting(self):
        state = self.current_state() or ''
        return state.startswith('level') and state.endswith('fight')

    def caption_shown(self):
        """A wave's or the boss's introduction is on (the level takes no keys)."""
        return self.introduction_showing()

    def wait_intro_showing(self, timeout=None):
        self.wait(self.introduction_showing, 'a wave or boss introduction', timeout)

    def wait_intro_over(self, timeout=None):
        """Waits for the introduction that began since the last key sent (or is on now) to end:
        from then on the level takes the keys."""
        def began():
            return self.introduction_showing() or self.find(
                lambda r: r.kind == 'state' and r.words.endswith('introduction'), self._last_key)
        self.wait(began, 'a wave or boss introduction', timeout)
        self.wait(self.fighting, 'the introduction to end', timeout)

    def wait_fight(self, what, after=None):
        """Waits for the fight of `what` ("wave 2", "boss") to take the keys."""
        return self.wait_for_state(f'level {what} fight', after)

    def check_intro_picture(self):
        """The intro shows its second picture: looked at while the game says the picture is up,
        both before and after the screenshot. Says so when the intro went by before a look could
        be made (on a very busy machine)."""
        w, h = self.display.width, self.display.height

        def look():
            if not self.has_title('Intro'):
                return 'over' if self.find('screen Intro') else None
            if self.current_state() != 'intro picture':
                return None
            before = self.poll()
            shot = self.screenshot('probe-intro')
            if self.find(lambda r: r.kind in ('state', 'screen'), before):
                return None   # the intro moved on meanwhile: this look proves nothing
            self.screenshot_kept(shot, 'intro')
            return 'seen' if max(self.mean_colour(shot, w * 0.3, 0, w * 0.4, h * 0.9)) > 0.01 else 'dark'
        seen = self.wait(look, 'the intro picture', interval=0.02)
        check(seen != 'dark', f'the intro picture is not shown: {self.report()}')
        if seen == 'over':
            print('the intro went by before its picture could be looked at')

    def check_pixels(self, name, region, test, what):
        """One screenshot, taken once the game has said the screen shows what is looked for: the
        mean colour of `region` (x, y, w, h) passes `test`. Returns the screenshot and the colour."""
        shot = self.screenshot(name)
        colour = self.mean_colour(shot, *region)
        check(test(*colour), f'{what}: the mean colour is {colour}')
        return shot, colour

    def wait_pixels(self, name, region, test, what, timeout=None):
        """Takes screenshots until the mean colour of `region` (x, y, w, h) passes `test`; returns
        the last screenshot's path and colour. Only for a picture the game has already said is
        shown and which the display may take a moment to show whole; readiness is the game's to
        say (wait_for_state)."""
        seen = {}

        def probe():
            shot = self.screenshot(name)
            seen['colour'] = self.mean_colour(shot, *region)
            return (shot, seen['colour']) if test(*seen['colour']) else None
        try:
            return self.wait(probe, what, timeout, 0.1)
        except Failure as failure:
            raise Failure(f'{failure}\n  last colour: {seen.get("colour")}') from None

    def wait_saved(self, what, timeout=None):
        """Waits for data/options.xml to hold a complete record and returns its three values."""
        def probe():
            try:
                return read_settings(self.settings_path)
            except (OSError, AttributeError):
                return None
        return self.wait(probe, what, timeout)

    def wait_controls_hold(self, line, what):
        """Waits for data/controls to hold `line` (a whole line, such as "fire hold")."""
        path = os.path.join(self.folder, 'data', 'controls')

        def probe():
            try:
                with open(path) as file:
                    return f'{line}\n' in file.read()
            except OSError:
                return False
        return self.wait(probe, what)

    def visible_window(self, title):
        """The id of the game's window once it shows with this title (the library does not name
        the process on its window, so the title finds it)."""
        def probe():
            found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', f'^{re.escape(title)}$'],
                                   env=self.env, capture_output=True, text=True, timeout=DISPLAY_TIMEOUT).stdout.split()
            return found[0] if found else None
        return self.wait(probe, f'the window titled "{title}" to show', interval=0.1)

    def window_geometry(self, window):
        """(x, y, width, height) of a window on the display."""
        out = subprocess.run(['xwininfo', '-id', window], env=self.env, capture_output=True, text=True,
                             check=True, timeout=DISPLAY_TIMEOUT).stdout
        fields = dict(line.strip().split(':', 1) for line in out.splitlines() if ':' in line)
        return tuple(int(fields[name].strip()) for name in
                     ('Absolute upper-left X', 'Absolute upper-left Y', 'Width', 'Height'))

    def pointer_showing(self):
        """How many pixels of the mouse pointer's picture show where the pointer is now."""
        out = subprocess.run([self.tools['cursor_image']], env=self.env, capture_output=True, text=True,
                             check=True, timeout=DISPLAY_TIMEOUT).stdout.split()
        return int(out[2])

    # ---- input ----
    def xdo(self, *args):
        subprocess.run(['xdotool', *args], env=self.env, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=DISPLAY_TIMEOUT)

    def _sent(self, kind, code, *xdotool):
        """Sends a press and returns the game's word on it: its report ("key 58 read" or "... dropped")
        once the frame that took it is shown, or None when the game showed a whole frame after the
        press without getting it."""
        start = self.poll()
        self._last_key = start
        self.xdo(*xdotool)
        # Every line read from here on was written after the press reached the display. The game
        # writes its lines once a frame has looked at the events, so a line two frames on from
        # the first such line comes from a frame that looked after the press came.
        after = self.poll()
        words = (f'{code} read', f'{code} dropped')

        def answer():
            said = self.find(lambda r: r.kind == kind and r.words in words, start)
            if said:
                shown = self.find(lambda r: r.kind in ('shown', 'screen', 'tick', 'state') and r.frame > said.frame,
                                  said.index)
                return ('said', said) if shown or self.process.poll() is not None else None
            later = self.reports[after:]
            if later and any(r.frame > later[0].frame + 2 for r in later):
                return ('missed', None)
            return ('ended', None) if self.process.poll() is not None else None
        return self.wait(answer, f'the game to read {" ".join(xdotool)}', while_running=False)[1]

    def press(self, name):
        """Presses and lets go of a key; returns the game's report on it (None if it never came)."""
        return self._sent('key', KEY_CODES[name], 'key', name)

    def hold(self, name):
        """Presses a key and keeps it down (let_go lets it go); returns the game's report on it."""
        return self._sent('key', KEY_CODES[name], 'keydown', name)

    def let_go(self, name):
        self.xdo('keyup', name)

    def key(self, *names, gap=None):
        """Sends keys one after another, each once the frame that took the one before is shown, so
        that each arrives in a frame of its own. Returns the game's report on each."""
        return [self.press(name) for name in names]

    def press_until(self, name, until, attempts=KEY_ATTEMPTS, hold=False):
        """Presses a key until the game reports `until` (a report's text, such as "state menu choice
        1" or "screen Level", several texts, or a function of a report): again when the game
        dropped the key, never got it, or read it and showed KEY_FRAMES frames without `until`
        (a screen that ignored it). With `hold` the key stays down (let_go lets it go). Returns
        the report that answered."""
        match = report_matcher(until)
        for _attempt in range(attempts):
            mark = self.poll()
            said = self.hold(name) if hold else self.press(name)
            if said is not None and said.words.endswith('read'):
                def effect():
                    found = self.find(match, mark)
                    if found:
                        return ('found', found)
                    if self.find(lambda r: r.frame > said.frame + KEY_FRAMES, said.index):
                        return ('ignored', None)
                    return None
                outcome, found = self.wait(effect, f'{until!r} after {name}')
                if outcome == 'found':
                    return found
                if hold:
                    self.let_go(name)
            else:
                found = self.find(match, mark)
                if found:
                    return found
                if hold:
                    self.let_go(name)
                # Dropped while a screen set itself up, or during the intro: send it once the
                # game has shown another frame.
                frame = self.frames_shown()
                self.wait(lambda: self.frames_shown() > frame, 'another frame')
        raise Failure(f'{name} pressed {attempts} times without {until!r}: {self.report()}')

    def pointer(self):
        out = subprocess.run(['xdotool', 'getmouselocation', '--shell'], env=self.env, capture_output=True,
                             text=True, check=True, timeout=DISPLAY_TIMEOUT).stdout
        values = dict(line.split('=', 1) for line in out.split())
        return int(values['X']), int(values['Y'])

    def move_pointer(self, x, y):
        self.xdo('mousemove', str(x), str(y))
        wait_until(lambda: self.pointer() == (x, y), DISPLAY_TIMEOUT, f'the pointer to reach {(x, y)}')

    def click(self, x, y, button=1):
        """Presses and lets go of a mouse button at (x, y) in frames of their own: a screen that
        looks at the last event of a frame would miss a press released in the same frame. Returns
        the game's report on the press."""
        self.move_pointer(x, y)
        said = self._sent('click', BUTTON_CODES[button], 'mousedown', str(button))
        self.xdo('mouseup', str(button))
        return said

    def close_window(self):
        ids = subprocess.run(['xdotool', 'search', '--name', '.'], env=self.env, capture_output=True,
                             text=True, timeout=DISPLAY_TIMEOUT).stdout.split()
        check(ids, 'no window to close')
        for window in ids:
            subprocess.run([self.tools['close_window'], window], env=self.env, check=True, timeout=DISPLAY_TIMEOUT)

    # ---- looking ----
    def screenshot(self, name):
        """A screenshot of the whole display; KORVANE_E2E_SHOTS=DIR keeps a copy of each (but the
        probes)."""
        # The probes are uncompressed: quicker to take on a busy machine.
        probe = name.startswith('probe-')
        path = os.path.join(self.folder, f'{name}.{"bmp" if probe else "png"}')
        subprocess.run(['import', '-window', 'root', path], env=self.env, check=True, timeout=DISPLAY_TIMEOUT)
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
    def leave_to_menu(self, key='Escape'):
        """Leaves the running screen with `key`, pressed until that screen ends, and waits for the
        live menu it goes back to; returns what the menu printed (see menu_started)."""
        mark = self.mark()
        self.press_until(key, 'screen ended')
        return self.menu_started(mark)

    def quit(self, leave=False, key='Escape'):
        """How a case ends: with `leave`, back to the menu from the running screen first
        (leave_to_menu); then `key` until the screen that reads it ends, which ends the program
        (the menu, or a viewer the command line started), and the game must end with status 0."""
        if leave:
            self.leave_to_menu(key)
        self.press_until(key, 'screen ended')
        status = self.finish()
        check(status == 0, f'the game ended with status {status}: {self.report()}')

    def finish(self, timeout=None):
        """Waits for the game to end (it has been told to) and returns its exit status."""
        try:
            self.wait(lambda: self.process.poll() is not None, 'the game to end', timeout, while_running=False)
        except Failure:
            self.process.kill()
            raise
        status = self.process.wait()
        for reader in self.readers:
            reader.join(timeout=DISPLAY_TIMEOUT)
        return status

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        if self._report_file is not None:
            self._report_file.close()
            self._report_file = None
            os.remove(self.report_path)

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
