#!/usr/bin/env python3
"""Tests of the end-to-end driver (driver.py) and of the way e2e.py runs a case, with neither the
game nor a display: a stand-in program takes the game's place in its run folder, and the test
writes the report the game would write. The stand-in runs one frame of one step each time the
driver reads the report, so every wait is counted in its frames and steps, the same each run.

What is checked is what would let a case pass that should fail: a false check, a wait that never
comes true, a report from before the wait's mark, a key sent again while the game acts on it, a
half-written line, an ending that does not look at the game's exit status.

    driver_test.py
"""

import contextlib
import io
import os
import re
import shutil
import sys
import tempfile
import unittest
from collections import deque
from unittest import mock

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import driver  # noqa: E402
import e2e  # noqa: E402
from driver import KEY_ATTEMPTS, KEY_CODES, KEY_FRAMES, Failure, check  # noqa: E402

# The stand-in for the game: it prints the lines it is sent and ends with the status it is told,
# both through the pipe "control" in its run folder.
STAND_IN = """#!/bin/sh
while read -r word rest; do
  case $word in
    say) echo "$rest" ;;
    exit) exit "$rest" ;;
  esac
done < control
"""

# What the menu prints as it starts: the settings it loaded and shows, the desktop size, the
# title's position.
MENU_PRINTS = ('15', '25', '1', '15', '25', '1', '800', '600', '400', '60')


class StandInDisplay:
    """The display a case is given, which nothing here draws on."""

    def __init__(self, width=800, height=600):
        self.name, self.width, self.height = ':none', width, height

    def close(self):
        pass


class StandInGame(driver.Game):
    """The driver's Game on the stand-in. Each key sent goes to `answer(game, key name)`, which
    gives what the coming frames say (a list of lines a frame; ('say', text) prints a line,
    ('exit', status) ends the program); a frame with nothing to say ticks."""

    def __init__(self, answer=lambda game, name: []):
        self.answer = answer
        self.coming = deque()
        self.frame, self.step = 0, 0
        self.running = True
        self.written = []   # every line of the report, as written
        self.presses = []   # each key sent, and how many lines were written before it
        self.screen_now = 'Level'
        self._game_dir = tempfile.mkdtemp(prefix='korvane-stand-in-')
        program = os.path.join(self._game_dir, 'korvane')
        with open(program, 'w') as file:
            file.write(STAND_IN)
        os.chmod(program, 0o755)
        super().__init__(self._game_dir, StandInDisplay(), {}, assets=False,
                         prepare=lambda folder: os.mkfifo(os.path.join(folder, 'control')))
        # Opened for reading too, so that opening does not wait for the stand-in to start.
        self._control = os.fdopen(os.open(os.path.join(self.folder, 'control'), os.O_RDWR), 'w', buffering=1)
        self._report_out = open(self.report_path, 'a')

    def say(self, line):
        """Writes a line of the report now, at the frame and step the stand-in is at."""
        self.write(f'{self.frame} {self.step} {line}\n')

    def write(self, text):
        self.written.append(text)
        self._report_out.write(text)
        self._report_out.flush()

    def run_frame(self):
        self.frame += 1
        self.step += 1
        for item in (self.coming.popleft() if self.coming else None) or ['tick']:
            if isinstance(item, tuple):
                self._control.write(f'{item[0]} {item[1]}\n')
                self.running = item[0] != 'exit'
            else:
                self.say(item)

    def poll(self):
        if self.running:
            self.run_frame()
        return super().poll()

    def xdo(self, *args):
        if args[0] in ('key', 'keydown'):
            self.presses.append((args[1], len(self.written)))
            self.coming.extend(self.answer(self, args[1]))

    def cleanup(self):
        with contextlib.suppress(OSError):
            self._control.close()
        self._report_out.close()
        super().cleanup()
        for reader, stream in zip(self.readers, (self.process.stdout, self.process.stderr)):
            reader.join()
            stream.close()
        shutil.rmtree(self._game_dir, ignore_errors=True)


@contextlib.contextmanager
def stand_in(answer=lambda game, name: []):
    game = StandInGame(answer)
    try:
        yield game
    finally:
        game.cleanup()


# What the game does with one press of a key, as the frames from the next one on say it; the
# effect looked for is EFFECT.
EFFECT = 'state menu choice 1'


def press_answers(code):
    return {
        'acted on': [[f'key {code} read'], ['shown', EFFECT]],
        'dropped': [[f'key {code} dropped'], ['shown']],
        'missed': [],   # the press never reached the game: it only runs on
        # Acted on in the last frame the driver gives a key that was read.
        'acted on late': [[f'key {code} read'], ['shown'], *[[]] * (KEY_FRAMES - 2), [EFFECT]],
        'ignored': [[f'key {code} read'], ['shown']],
    }


def answering(*behaviours):
    """An answer that does with each press in turn what `behaviours` say."""
    left = list(behaviours)
    return lambda game, name: press_answers(KEY_CODES[name])[left.pop(0)]


# What the game does with each press, and how many presses press_until sends (None: it gives up).
PRESSES = [
    ('acted on at once', ['acted on'], 1),
    ('dropped twice', ['dropped', 'dropped', 'acted on'], 3),
    ('not reached the game once', ['missed', 'acted on'], 2),
    ('acted on late', ['acted on late'], 1),
    ('ignored every time', ['ignored'] * KEY_ATTEMPTS, None),
]


class Presses(unittest.TestCase):
    def test_a_press_is_answered_with_what_the_game_said_of_it(self):
        for behaviour, said in (('acted on', 'key 74 read'), ('dropped', 'key 74 dropped'), ('missed', None)):
            with self.subTest(behaviour), stand_in(answering(behaviour)) as game:
                answer = game.press('Down')
                self.assertEqual(answer and answer.text, said)

    def test_a_key_is_sent_again_only_when_the_game_did_not_act_on_it(self):
        for kind, behaviours, presses in PRESSES:
            with self.subTest(kind), stand_in(answering(*behaviours)) as game:
                # The effect was seen once before: that does not answer the press.
                game.say(EFFECT)
                before = game.poll()
                if presses is None:
                    with self.assertRaises(Failure) as failed:
                        game.press_until('Down', EFFECT)
                    self.assertIn(f"Down pressed {KEY_ATTEMPTS} times without '{EFFECT}'", str(failed.exception))
                    self.assertEqual(len(game.presses), KEY_ATTEMPTS)
                else:
                    found = game.press_until('Down', EFFECT)
                    self.assertEqual((found.text, len(game.presses)), (EFFECT, presses))
                    self.assertGreaterEqual(found.index, before)


class Waits(unittest.TestCase):
    def test_a_wait_that_never_comes_true_fails_once_the_game_ran_its_steps(self):
        for steps in (1, 30):
            with self.subTest(steps=steps), stand_in() as game:
                with self.assertRaises(Failure) as failed:
                    game.wait(lambda: None, 'the impossible', steps=steps, interval=0)
                ran = re.search(r'the game ran (\d+) steps without the impossible', str(failed.exception))
                self.assertIsNotNone(ran, str(failed.exception))
                self.assertIn(int(ran.group(1)), range(steps + 1, steps + 3))

    def test_a_report_in_the_last_step_allowed_ends_the_wait(self):
        steps = 30
        with stand_in() as game:
            start = game.step + 1   # the step the wait's first look at the report runs
            game.coming.extend([[]] * steps + [['state ready']])
            found = game.wait_report('state ready', 'the ready state', steps=steps)
            self.assertEqual(found.step, start + steps)

    def test_a_report_before_the_mark_does_not_end_the_wait(self):
        with stand_in() as game:
            game.say('screen ended')
            mark = game.mark()
            with self.assertRaises(Failure):
                game.wait_report('screen ended', 'the screen to end', mark, steps=10)
            game.coming.append(['screen ended'])
            found = game.wait_report('screen ended', 'the screen to end', mark)
            self.assertGreater(found.index, mark.report)

    def test_a_wait_on_a_game_that_ended_fails(self):
        # (A shorter ceiling, so that a wait that missed the end fails soon, and otherwise.)
        with stand_in() as game, mock.patch.object(driver, 'CEILING', 10):
            game.coming.append([('exit', 0)])
            game.poll()
            game.process.wait()
            with self.assertRaises(Failure) as failed:
                game.wait(lambda: None, 'the menu')
            self.assertIn('the game ended while waiting for the menu', str(failed.exception))


class Report(unittest.TestCase):
    def test_a_line_counts_once_it_is_whole(self):
        with stand_in() as game:
            game.running = False
            game.write('3 3 state menu choi')
            self.assertIsNone(game.current_state())
            game.write('ce 1 sliding\n')
            self.assertEqual(game.current_state(), 'menu choice 1 sliding')

    def test_a_press_is_placed_in_the_screen_and_state_it_came_in(self):
        with stand_in() as game:
            game.running = False
            for line in ('screen Level', 'state level wave 1 introduction', 'key 36 read', 'state level wave 1 fight',
                         'key 36 read', 'screen ended', 'key 36 dropped', 'screen Menu'):
                game.say(line)
            game.poll()
            presses = [report for report in game.reports if report.kind == 'key']
            self.assertEqual([(game.screen_when(r), game.state_when(r)) for r in presses],
                             [('Level', 'level wave 1 introduction'), ('Level', 'level wave 1 fight'), (None, None)])


# Frames the menu takes to fade in, dropping the keys meanwhile.
MENU_FADE = 12


def menu_settled(written):
    """The menu has said, in these lines of the report, that it takes the keys."""
    return any(line.endswith(' state menu choice 0\n') for line in written)


def leaving_and_quitting(status):
    """Escape on the level goes back to the menu; on the menu, once it has faded in, it ends the
    program with `status`."""
    def answer(game, name):
        code = KEY_CODES[name]
        if game.screen_now == 'Level':
            game.screen_now = 'Menu'
            return [[f'key {code} read'], ['shown', 'screen ended'],
                    ['screen Menu', *(('say', line) for line in MENU_PRINTS)], *[[]] * MENU_FADE,
                    ['state menu choice 0']]
        if not menu_settled(game.written):
            return [[f'key {code} dropped'], ['shown']]
        return [[f'key {code} read'], ['shown', 'screen ended', ('exit', status)]]
    return answer


def on_the_menu(game):
    game.screen_now = 'Menu'
    game.say('screen Menu')
    game.say('state menu choice 0')


# Where the case ends, the status the game ends with, and what the failure says (None: it passes).
QUITS = [
    ('on the menu', 'Menu', False, 0, None),
    ('on the menu, the game failing', 'Menu', False, 3, 'the game ended with status 3'),
    ('on the level, back to the menu first', 'Level', True, 0, None),
    ('on the level, the game failing', 'Level', True, 4, 'the game ended with status 4'),
]


class Quit(unittest.TestCase):
    def test_the_ending_leaves_for_the_menu_quits_and_checks_the_status(self):
        for kind, screen, leave, status, failure in QUITS:
            with self.subTest(kind), stand_in(leaving_and_quitting(status)) as game:
                if screen == 'Menu':
                    on_the_menu(game)
                if failure is None:
                    game.quit(leave=leave)
                else:
                    with self.assertRaises(Failure) as failed:
                        game.quit(leave=leave)
                    self.assertIn(failure, str(failed.exception))
                self.assertEqual(game.process.returncode, status)
                self.assertEqual(len(game.presses), 2 if leave else 1)
                if leave:
                    # The menu had started, printed and settled before the key that quits it.
                    _key, written = game.presses[1]
                    self.assertTrue(menu_settled(game.written[:written]))
                    self.assertEqual(game.stdout, list(MENU_PRINTS))


def run_case(function):
    """Runs `function` as e2e.py runs a case from the test command; returns its status and what
    it printed."""
    printed = io.StringIO()
    with mock.patch.dict(e2e.CASES, {'stand_in_case': (function, 800, 600)}), \
            mock.patch.object(e2e, 'VirtualDisplay', StandInDisplay), \
            mock.patch.object(sys, 'argv', ['e2e.py', '--game', tempfile.gettempdir(), 'stand_in_case']), \
            contextlib.redirect_stdout(printed):
        status = e2e.main()
    return status, printed.getvalue()


def checks_hold(game_dir, display, tools):
    check(display.width == 800, 'the display is 800 wide')
    check(2 + 2 == 4, 'two and two make four')


def a_check_fails(game_dir, display, tools):
    check(2 + 2 == 4, 'two and two make four')
    check(2 + 2 == 5, 'two and two make five')
    check(True, 'after the failed check')


def a_wait_fails(game_dir, display, tools):
    with stand_in() as game:
        game.wait_report('screen Menu', 'the menu', steps=20)


def the_game_fails(game_dir, display, tools):
    with stand_in(leaving_and_quitting(3)) as game:
        on_the_menu(game)
        game.quit()


# A case, the status e2e.py ends with and a pattern of what it prints.
RUNS = [
    (checks_hold, 0, r'passed stand_in_case\n'),
    (a_check_fails, 1, r'FAILED stand_in_case: two and two make five\n'),
    (a_wait_fails, 1, r'FAILED stand_in_case: the game ran \d+ steps without the menu: '),
    (the_game_fails, 1, r'FAILED stand_in_case: the game ended with status 3: '),
]


class RunningACase(unittest.TestCase):
    def test_a_case_fails_with_the_check_that_failed(self):
        for function, status, printed in RUNS:
            with self.subTest(function.__name__):
                ran, said = run_case(function)
                self.assertEqual(ran, status, said)
                self.assertRegex(said, '^' + printed)
                self.assertNotIn('after the failed check', said)


if __name__ == '__main__':
    os.environ.pop('KORVANE_E2E_WRAP', None)
    unittest.main()
