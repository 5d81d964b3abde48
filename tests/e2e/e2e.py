#!/usr/bin/env python3
"""End-to-end tests of the shipped game.

Each case copies build/game into a fresh run folder, starts the real `korvane` there on its own
virtual display (Xvfb) of the case's size, drives it with synthetic keys and mouse (xdotool),
and checks what a player and a script see: console lines, exit status, data/options.xml,
screenshots and the sound OpenAL Soft captures. Every wait is on what the game says (its report
of its state, its titles, its console lines: driver.py), never on the clock or the look of the
screen, and a key is sent again only when the game says it did not act on it; so independent
cases run side by side, each on a display of its own, on a machine as busy as it may be.

    e2e.py --list
    e2e.py --game build/game --close-window build/tests/close_window --cursor-image build/tests/cursor_image CASE
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

from driver import (CEILING, DISPLAY_TIMEOUT, MENU_COLOURS, SCREEN_TIMEOUT, Failure, Game,  # noqa: F401
                    VirtualDisplay, audio_levels, check, read_settings, settings_text, wait_until, write_settings)

# ============================================================================ the cases

CASES = {}
# Cases left out of --list, and so of the test command, with the reason; each still runs by name.
HELD_BACK = {}


def up_button(game, w, h):
    """The middle of the white "Up" label at the left end of the options row across the middle
    of the screen."""
    shot = game.screenshot('options-row')
    y = h // 2
    left = int(w * 0.025)
    row = subprocess.run(['convert', shot, '-crop', f'{w // 3}x1+{left}+{y}', '+repage', '-depth', '8', 'rgb:-'],
                         capture_output=True, check=True).stdout
    white = [x for x in range(len(row) // 3) if min(row[3 * x:3 * x + 3]) > 240]
    check(white, 'no Up button on the options row')
    label = [x for x in white if x - white[0] < 60 * w / 800]
    return left + (label[0] + label[-1]) // 2, y


def case(name, width=800, height=600):
    def register(function):
        CASES[name] = (function, width, height)
        return function
    return register


def options_state(row, volume, effects, difficulty):
    return f'state options row {row} volume {volume} effects {effects} difficulty {difficulty}'


def info_at(tab, difficulty=None, run=None):
    """The info screen's report of a tab (the Scores tab at a difficulty, in the table at a run:
    out of it unless `run` is given), its tabs in place or still sliding in."""
    def test(report):
        if report.kind != 'state' or not report.words.startswith('info tab '):
            return False
        words = report.words.split()
        fields = dict(zip(words[1::2], words[2::2]))
        return (fields.get('tab') == str(tab) and (difficulty is None or fields.get('difficulty') == str(difficulty))
                and fields.get('run') == (None if run is None else str(run)))
    return test


def dismiss_closing(game, kind, title, key='Escape'):
    """On a closing screen ("victory" or "defeat", titled `title`) that has just started: `key` ends
    it early, back to the menu. False when the screen's ten seconds were nearly over (the key could
    reach the menu instead): then it is left to end by itself."""
    started = game.last(f'screen {title}')
    if game.steps_run() - started.step > 300:
        game.wait_for_state(f'{kind} timed out', after=started)
        return False
    game.press_until(key, f'state {kind} dismissed')
    return True


def play_tour(game, w, h):
    """Intro, menu, options, info, a level to victory, a level to defeat, quit."""
    game.check_intro_picture()

    game.menu_started(0)
    game.check_pixels('menu', (0, 0, w, h), lambda r, g, b: g > 0.05 and r > 0.03, 'the menu hex grid')

    # Options: every row changed with the keys, then with the mouse.
    game.menu_take(2, 'Options')
    game.wait_for_state(lambda words: words.startswith('options'))
    game.check_pixels('options', (w * 0.02, h * 0.02, w * 0.3, h * 0.08), lambda r, g, b: r > g > b and r > 0.4,
                      'the orange options backdrop')
    # No settings file yet: the rows start at volume 15, effects 25, "Easy as Pie".
    for key, state in (('Left', options_state(0, 10, 25, 1)), ('Left', options_state(0, 5, 25, 1)),
                       ('Left', options_state(0, 0, 25, 1)),            # volume 0 ("Off")
                       ('Tab', options_state(1, 0, 25, 1)), ('Right', options_state(1, 0, 30, 1)),
                       ('Right', options_state(1, 0, 35, 1)),           # effects 35
                       ('Tab', options_state(2, 0, 35, 1)), ('Right', options_state(2, 0, 35, 2))):
        game.press_until(key, state)
    # The mouse: the Up button at the left end of the effects row raises it once more. The click
    # goes to the middle of its white label, found on the screen.
    mark = game.mark()
    game.click(*up_button(game, w, h))
    game.wait_report(options_state(2, 0, 40, 2), 'the click to raise the effects', mark)
    game.move_pointer(w // 2, int(h * 0.05))
    mark = game.mark()
    game.press_until('Escape', 'screen ended')
    saved = read_settings(game.settings_path)
    check(saved == (0, 40, 2), f'the options were not saved as the keys and the click set them: {saved}')
    menu = game.menu_started(mark)
    check(menu[:3] == [str(v) for v in saved], f'the menu did not load the saved options: {menu}')

    # Info: every tab, then back.
    game.menu_take(1, 'Info')
    for tab in (1, 2, 3):
        game.press_until('Down', info_at(tab))
    game.wait_for_state('info tab 3')   # the tabs in place
    game.check_pixels('info', (0, h * 0.3, w / 40, h * 0.6), lambda r, g, b: r > 0.5 and b > 0.5 and g < 0.3,
                      'the magenta band of the info screen')
    mark = game.mark()
    game.press_until('Escape', 'screen ended')
    game.menu_started(mark)

    # The level, to victory.
    mark = game.mark()
    game.press_until('Return', 'screen ended')
    game.wait_title('Level', after=mark)
    game.wait_fight('wave 1', after=mark)
    shot = game.screenshot('wave')
    r, g, b = game.mean_colour(shot, w * 0.3, h * 0.92, w * 0.3, h * 0.02)
    check(abs(r - g) < 0.08 and 0.2 < r < 0.6, f'the HUD panel is not grey: {(r, g, b)}')
    r, g, b = game.mean_colour(shot, 0, h * 0.9, w, 1)
    check(r > 0.5 and g < 0.2, f'the ground line is not red: {(r, g, b)}')
    game.key('space', 'Left', 'space')
    game.press_until('p', 'state level wave 1 fight paused')
    # A patch of the panel above the banner and right of its magenta corner.
    game.check_pixels('pause', (w * 0.575, h * 0.5 - h * 0.133, w * 0.03, h * 0.02),
                      lambda r, g, b: g + b > 0.5 and r < 0.4, 'the pause panel')
    game.press_until('p', 'state level wave 1 fight')
    for following in ('wave 2', 'wave 3', 'boss'):
        mark = game.mark()
        game.press_until('Delete', f'state level {following} introduction')
        game.wait_fight(following, after=mark)
    game.screenshot('boss')
    mark = game.mark()
    game.press_until('f', 'screen ended')
    game.wait_title('You Win!', after=mark)
    game.wait_for_state('victory', after=mark)
    game.check_pixels('victory', (w * 0.2, h * 0.45, w * 0.6, h * 0.1),
                      lambda r, g, b: r >= g and r >= b and r > 0.15, 'the victory caption')
    # The victory screen goes back to the menu by itself.
    game.menu_started(mark)

    # The level, to defeat; Escape ends the defeat screen early (unless the machine was so slow
    # that its ten seconds were nearly over before the key could be sent: then once more).
    for _attempt in range(3):
        mark = game.mark()
        game.press_until('Return', 'screen ended')
        game.wait_fight('wave 1', after=mark)
        game.press_until('l', 'screen ended')
        game.wait_title('You Lose!', after=mark)
        game.wait_for_state('defeat', after=mark)
        game.check_pixels('defeat', (w * 0.2, h * 0.42, w * 0.6, h * 0.16),
                          lambda r, g, b: r >= g and r >= b and r > 0.15, 'the defeat caption')
        dismissed = dismiss_closing(game, 'defeat', 'You Lose!')
        game.menu_started(mark)
        if dismissed:
            break
    else:
        raise Failure('the defeat screen was never on long enough to be dismissed')
    game.press_until('Escape', 'screen ended')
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
        game.wait_for(game.stderr, lambda line: line == 'Could not load image.', 60, 'the intro to report its picture')
        game.menu_started(0, live=False)   # without its font the menu has no items to show
        for lines, line in ((game.stderr, 'Could not load options data from options.xml'),
                            (game.stderr, 'Could not load contb.ttf.'), (game.stderr, 'Could not load title.png.'),
                            (game.stdout, 'Could not open stream for beepboop.wav')):
            game.wait_for(lines, lambda printed: printed == line, 10, f'the menu to report "{line}"')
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


def visit_options(game, *keys):
    """From a live menu: the options screen, the keys (each read by it), back to the menu (leaving
    saves the file)."""
    game.menu_take(2, 'Options')
    for said in game.key(*keys):
        check(said is not None and said.words.endswith('read'), f'the options screen did not read a key: {said}')
    mark = game.mark()
    game.press_until('Escape', 'screen ended')
    return game.menu_started(mark)


def bad_settings_case(kind, content):
    def run(game_dir, display, tools):
        game = Game(game_dir, display, tools, prepare=lambda folder: write_settings(folder, content))
        try:
            menu = game.menu_started(0)
            game.wait_for(game.stderr, lambda line: line == 'Could not load options data from options.xml', 10,
                          'the damaged file to be reported')
            check(menu[:3] == ['15', '15', '1'], f'the menu did not fall back to its defaults: {menu}')
            # Visiting the options screen writes a good file in place of the bad one.
            visit_options(game)
            saved = read_settings(game.settings_path)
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
        game = Game(game_dir, display, tools, prepare=lambda folder: write_settings(folder, settings_text(*values)))
        try:
            game.menu_started(0)
            check(game.stdout[:3] == [str(v) for v in values], f'the values were not loaded as they are: {game.report()}')
            # A level with such settings starts and runs (volumes are clamped for the sound library).
            mark = game.mark()
            game.press_until('Return', 'screen ended')
            game.wait_for_state('level wave 1 introduction', after=mark)
            # Escape is ignored during the wave's intro (the game says it read it then).
            said = game.press('Escape')
            check(said is not None and said.words.endswith('read'), f'the level did not read Escape: {said}')
            check(game.state_when(said) == 'level wave 1 introduction',
                  f'Escape came after the introduction: {game.report()}')
            game.wait_fight('wave 1', after=mark)
            check(not game.find('screen ended', game.last('screen Level')) and game.has_title('Level'),
                  f'Escape left the level during its introduction: {game.report()}')
            mark = game.mark()
            game.press_until('Escape', 'screen ended')
            game.menu_started(mark)
            visit_options(game)
            # Values above a row's maximum are kept as they are; negative ones start the row at 0.
            saved = read_settings(game.settings_path)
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
    text = settings_text(40, 60, 2)
    closing = text.rindex('</boost_serialization>')
    padded = text[:closing] + '\n' * 40000 + text[closing:]
    game = Game(game_dir, display, tools, prepare=lambda folder: write_settings(folder, padded))
    try:
        menu = game.menu_started(0, live=False)   # Escape quits at any time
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
        visit_options(game, 'Left')
        check(read_settings(game.settings_path) == (10, 25, 1), game.report())
        game.key('Escape')
        check(game.finish() == 0, game.report())
    finally:
        game.cleanup()


@case('unwritable_settings')
def unwritable_settings(game_dir, display, tools):
    game = Game(game_dir, display, tools,
                prepare=lambda folder: os.makedirs(os.path.join(folder, 'data', 'options.xml', 'in-the-way')))
    try:
        game.menu_started(0)
        visit_options(game, 'Left')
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
        # Options: closing saves and returns to the menu; so do the info screen and the level.
        for index, title in ((2, 'Options'), (1, 'Info'), (0, 'Level')):
            game.menu_take(index, title)
            if title == 'Level':
                game.wait_intro_showing()   # the level is running, in its first introduction
            mark = game.mark()
            game.close_window()
            game.menu_started(mark)
        check(os.path.exists(game.settings_path), 'closing the options did not save')
        game.close_window()   # on the menu, closing quits
        check(game.finish() == 0, game.report())
    finally:
        game.cleanup()


@case('close_closing_screens')
def close_closing_screens(game_dir, display, tools):
    game = Game(game_dir, display, tools)
    try:
        game.menu_started(0)
        for key, title, kind in (('f', 'You Win!', 'victory'), ('l', 'You Lose!', 'defeat')):
            # Closed as it starts; should the machine be so slow that its ten seconds are nearly
            # over first, it ends by itself and the level is played to it once more.
            for _attempt in range(3):
                mark = game.mark()
                game.press_until('Return', 'screen ended')
                game.wait_fight('wave 1', after=mark)
                game.press_until(key, 'screen ended')
                game.wait_title(title, after=mark)
                started = game.last(f'screen {title}')
                if game.steps_run() - started.step > 300:
                    game.wait_for_state(f'{kind} timed out', after=started)
                    game.menu_started(mark)
                    continue
                game.close_window()
                game.wait_for_state(f'{kind} dismissed', after=started)
                game.menu_started(mark)
                break
            else:
                raise Failure(f'the {kind} screen was never on long enough to be closed')
        game.press_until('Escape', 'screen ended')
        check(game.finish() == 0, game.report())
    finally:
        game.cleanup()


GOLDEN_RUNS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'replays')


@case('watch_from_scores')
def watch_from_scores(game_dir, display, tools):
    """The best run of Infantile (the golden win, 6,000 steps) chosen on the info screen's Scores
    tab and watched: the viewer's corner shows, P pauses, F held speeds it to the victory screen,
    which leads back to the tab, in its table (the first Escape leaves the table, the second the
    info screen)."""
    def prepare(folder):
        write_settings(folder, settings_text(0, 0, 0))
        os.makedirs(os.path.join(folder, 'data', 'replays'))
        shutil.copy2(os.path.join(GOLDEN_RUNS, 'win.rec'), os.path.join(folder, 'data', 'replays', 'best-0.rec'))
        with open(os.path.join(folder, 'data', 'scores'), 'w') as file:
            file.write('korvane scores 1\n0 5000 4 2 85 2026-12-15T20:41:07Z best-0.rec\nend\n')
    w, h = display.width, display.height
    game = Game(game_dir, display, tools, prepare=prepare)
    try:
        game.menu_started(0)
        game.menu_take(1, 'Info')
        for tab in (1, 2, 3, 4):
            game.press_until('Down', info_at(tab))
        game.press_until('Return', info_at(4, 0, 0))
        mark = game.mark()
        game.press_until('Return', 'screen ended')
        game.wait_title('Replay', after=mark)
        game.wait_for_state(lambda words: words.startswith('replay playing'), after=mark)
        # The corner: white letters on the grey HUD panel, right of the time.
        corner = (w * 0.84, h * 0.91, w * 0.15, h * 0.08)
        shown = game.count_pixels(game.screenshot('replay'), *corner, lambda r, g, b: min(r, g, b) > 200)
        check(shown > 100, f'no replay corner: {shown} white pixels')
        game.press_until('p', lambda r: r.kind == 'state' and r.words.startswith('replay paused'))
        paused = game.screenshot('replay-paused')
        game.wait_steps(60)
        check(changed_pixels(paused, game.screenshot('replay-still-paused'), (0, 0, w, int(h * 0.9)), 60) == 0,
              'the paused replay moved')
        game.press_until('p', lambda r: r.kind == 'state' and r.words.startswith('replay playing'))
        started = time.monotonic()
        mark = game.mark()
        hold_fast_forward(game)
        try:
            # Four recorded frames a frame shown: as long as the game takes to show a quarter of
            # the run's 6,000 frames, however slowly it draws.
            game.wait_report('screen You Win!', 'the victory screen', mark, steps=6000 * 60)
        finally:
            game.let_go('f')
        print(f'the 100 s run watched to its end in {time.monotonic() - started:.1f} s with F held')
        # Escape ends the victory screen early; had it ended by itself first, the key reaches the
        # info screen and leaves the table there instead.
        said = game.press('Escape')
        game.wait_title('Info', after=mark)
        if said is not None and game.screen_when(said) == 'You Win!':
            game.wait_report(info_at(4, 0, 0), 'the tab in its table', mark)
            game.press_until('Escape', info_at(4, 0))   # out of the table
        else:
            game.wait_report(info_at(4, 0), 'the tab out of its table', mark)
        check(game.has_title('Info'), f'the first Escape left the info screen: {game.report()}')
        mark = game.mark()
        game.press_until('Escape', 'screen ended')
        game.menu_started(mark)
        game.press_until('Escape', 'screen ended')
        check(game.finish() == 0, game.report())
    finally:
        game.cleanup()


def hold_fast_forward(game):
    """Holds F down in a replay until the viewer says it plays fast."""
    game.press_until('f', lambda r: r.kind == 'state' and r.words.startswith('replay fast'), hold=True)


@case('replay_flag_viewer')
def replay_flag_viewer(game_dir, display, tools):
    """`korvane --replay FILE`: the same viewer, its corner, F held to the end screen, then out with
    status 0."""
    def prepare(folder):
        shutil.copy2(os.path.join(GOLDEN_RUNS, 'win.rec'), os.path.join(folder, 'win.rec'))
    w, h = display.width, display.height
    game = Game(game_dir, display, tools, prepare=prepare, arguments=('--replay', 'win.rec'))
    try:
        mark = game.mark()
        game.wait_title('Replay')
        game.wait_for_state(lambda words: words.startswith('replay playing'))
        corner = (w * 0.84, h * 0.91, w * 0.15, h * 0.08)
        shown = game.count_pixels(game.screenshot('replay-flag'), *corner, lambda r, g, b: min(r, g, b) > 200)
        check(shown > 100, f'no replay corner: {shown} white pixels')
        hold_fast_forward(game)
        try:
            game.wait_report('screen You Win!', 'the victory screen', mark, steps=6000 * 60)
        finally:
            game.let_go('f')
        # Escape, or the victory screen's own end, and the viewer is out.
        game.press('Escape')
        check(game.finish() == 0, game.report())
    finally:
        game.cleanup()


def verify_in(game, name):
    """`korvane --verify-replay` on a recording of the game's run folder: its status and what it said."""
    env = dict(game.env, ALSOFT_DRIVERS='null')
    done = subprocess.run([os.path.join(game.folder, 'korvane'), '--verify-replay', name], cwd=game.folder, env=env,
                          capture_output=True, text=True, timeout=120)
    return done.returncode, (done.stdout + done.stderr).strip()


@case('idle_menu_demo')
def idle_menu_demo(game_dir, display, tools):
    """The menu left alone for half a minute plays the demo shipped with the game (no best run is
    kept), its corner on the HUD; a key ends it, and the same menu comes back, printing what it
    printed the first time."""
    w, h = display.width, display.height
    game = Game(game_dir, display, tools)
    try:
        first = game.menu_started(0)
        game.wait_title('Demo', timeout=SCREEN_TIMEOUT + 30)
        game.wait_for_state(lambda words: words.startswith('replay playing'))
        corner = (w * 0.84, h * 0.91, w * 0.15, h * 0.08)
        game.wait(lambda: game.count_pixels(game.screenshot('demo'), *corner,
                                            lambda r, g, b: min(r, g, b) > 200) > 100, 'the demo corner')
        before = len(game.stdout)
        game.press_until('space', 'screen ended')
        again = game.menu_started(before)
        check(again == first, f'the menu after the demo printed {again}, not {first}')
        check(not game.has_title('Level'), 'the key that ended the demo reached another screen')
        game.key('Escape')
        check(game.finish() == 0, game.report())
    finally:
        game.cleanup()


@case('practice_boss')
def practice_boss(game_dir, display, tools):
    """The boss practised from the info screen's Practice tab on Normal (the options say Easy as
    Pie): the run plays under the title Practice, its introduction first; Escape leaves it for the
    tab, its recording kept as data/replays/practice.rec, started at the boss, verifying, and the
    score table untouched."""
    def prepare(folder):
        write_settings(folder, settings_text(0, 0, 1))
    game = Game(game_dir, display, tools, prepare=prepare)
    try:
        game.menu_started(0)
        game.menu_take(1)
        game.wait_title('Info')
        game.key(*(['Down'] * 6), 'Return', 'Down', 'Down', 'Down', 'Right', 'Return')
        game.wait_title('Practice')
        game.wait_intro_over()
        game.press_until('Escape', 'screen ended')
        game.wait_title('Info')
        recording = os.path.join(game.folder, 'data', 'replays', 'practice.rec')
        with open(recording) as file:
            head = file.read().split('\n')[:10]
        check('difficulty 2' in head and 'start boss' in head, f'the practice run was recorded as {head}')
        check(not os.path.exists(os.path.join(game.folder, 'data', 'scores')), 'the practice run was ranked')
        status, said = verify_in(game, 'data/replays/practice.rec')
        print(f'practice.rec: status {status}: {said}')
        check(status == 0 and 'wave 4' in said, f'the practice recording does not verify: {said}')
        before = len(game.stdout)
        game.key('Escape', 'Escape')   # out of the list, then out of the info screen
        game.menu_started(before)
        game.key('Escape')
        check(game.finish() == 0, game.report())
    finally:
        game.cleanup()


@case('replay_taken_over')
def replay_taken_over(game_dir, display, tools):
    """`korvane --replay FILE` taken over as it plays: Return hands the run to the player (the
    title says Practice), Escape leaves the fight and the program with status 0, and the run's
    own recording, the golden run's frames and then the player's, taken at the step the viewer
    stood at, verifies."""
    def prepare(folder):
        shutil.copy2(os.path.join(GOLDEN_RUNS, 'win.rec'), os.path.join(folder, 'win.rec'))
    game = Game(game_dir, display, tools, prepare=prepare, arguments=('--replay', 'win.rec'))
    try:
        game.wait_title('Replay')
        game.wait_for_state(lambda words: words.startswith('replay playing'))
        game.press_until('Return', 'screen Practice')
        game.wait_title('Practice')
        print(f'taken over {game.elapsed():.1f} s in')

        # The boss's introduction takes no keys: Escape until the fight takes it and the
        # program ends.
        deadline = time.monotonic() + SCREEN_TIMEOUT
        while game.process.poll() is None:
            check(time.monotonic() < deadline, f'Escape never left the fight taken over: {game.report()}')
            game.key('Escape')
        check(game.finish() == 0, game.report())
        with open(os.path.join(game.folder, 'data', 'replays', 'practice.rec')) as file:
            head = file.read().split('\n')[:10]
        start = [line for line in head if line.startswith('start ')]
        check(len(start) == 1 and start[0].startswith('start wave 1 taken ') and int(start[0].split()[-1]) > 0,
              f'the run taken over was recorded as {head}')
        status, said = verify_in(game, 'data/replays/practice.rec')
        print(f'taken at {start[0]}; practice.rec: status {status}: {said}')
        check(status == 0 and 'matches the recording' in said,
              f'the recording of the run taken over does not verify: {said}')
    finally:
        game.cleanup()


@case('audio')
def audio(game_dir, display, tools):
    game = Game(game_dir, display, tools, prepare=lambda folder: write_settings(folder, settings_text(80, 100, 1)),
                capture_audio=True)

    def levels():
        try:
            return audio_levels(game.audio_file)
        except (OSError, Failure):
            return []
    try:
        game.menu_started(0)
        game.wait(lambda: max(levels(), default=0) > 0.01, 'the menu music to be heard')
        # In a fight, a shot adds to what is heard.
        mark = game.mark()
        game.press_until('Return', 'screen ended')
        game.wait_fight('wave 1', after=mark)
        quiet = levels()
        for said in game.key(*['space'] * 6):
            check(said is not None and said.words.endswith('read'), f'the level did not read a shot: {said}')
        game.wait(lambda: len(levels()) > len(quiet) - 1 and max(levels()[len(quiet) - 1:], default=0) > 0.005,
                  'a shot to be heard')
        mark = game.mark()
        game.press_until('Escape', 'screen ended')
        game.menu_started(mark)
        game.press_until('Escape', 'screen ended')
        check(game.finish() == 0, game.report())
    finally:
        game.cleanup()


# ============================================================================ the controls

def last_run_score(game):
    """The score on the end line of the last run's recording (end HOW SCORE WAVE LIVES STEPS)."""
    path = os.path.join(game.folder, 'data', 'replays', 'last.rec')

    def probe():
        try:
            with open(path) as file:
                ends = [line.split() for line in file if line.startswith('end ')]
        except OSError:
            return None
        return [int(ends[-1][2])] if ends and len(ends[-1]) == 6 else None
    return game.wait(probe, 'the last run\'s recording')[0]


@case('hold_to_fire')
def hold_to_fire(game_dir, display, tools):
    """Hold to fire set on the controls screen, reached with Return from the options screen, is
    kept in data/controls; then twenty seconds of a wave fought with Space held down from its
    start score more than one press can earn (a shot destroys at most one ship, 50 points)."""
    game = Game(game_dir, display, tools, prepare=lambda folder: write_settings(folder, settings_text(0, 0, 0)))
    controls = os.path.join(game.folder, 'data', 'controls')

    def holds():
        try:
            with open(controls) as file:
                return 'fire hold\n' in file.read()
        except OSError:
            return False
    try:
        game.menu_started(0)
        game.menu_take(2)
        game.wait_title('Options')
        game.key('Return')
        game.wait_title('Controls')
        # Eight rows of actions, then "fire: tap", which Return makes "fire: hold".
        game.key(*(['Down'] * 8), 'Return', 'Escape')
        game.wait_title('Options')
        game.wait(holds, 'data/controls to keep the fire held')
        before = len(game.stdout)
        game.key('Escape')
        game.menu_started(before)
        game.key('Return')
        game.wait_title('Level')
        game.wait_intro_over()
        # Twenty seconds of play with Space held down from the fight's start; in tap mode that is
        # one shot.
        game.xdo('keydown', 'space')
        try:
            game.wait_steps(1200)
        finally:
            game.xdo('keyup', 'space')
        before = len(game.stdout)
        if game.has_title('Level'):
            if not game.fighting():
                game.wait_intro_over()   # the next wave's: Escape is taken only after it
            game.press_until('Escape', 'screen ended')
        else:
            game.press_until('Escape', 'screen ended')   # the defeat screen
        game.menu_started(before)
        score = last_run_score(game)
        print(f'a wave fought with Space held: {score} points')
        check(score > 50, f'holding Space scored {score}, no more than one press can')
        game.key('Escape')
        check(game.finish() == 0, game.report())
    finally:
        game.cleanup()


def loop_line_pixels(game, name):
    """The HUD's cyan pixels between the spare lives and the time, where it names the loop."""
    w, h = game.display.width, game.display.height
    return game.count_pixels(game.screenshot(name), w * 0.33, h * 0.93, w * 0.24, h * 0.06,
                             lambda r, g, b: r < 90 and g > 180 and b > 180)


@case('loops_reach_loop_2')
def loops_reach_loop_2(game_dir, display, tools):
    """"After the boss: the next loop" set on the controls screen, kept in data/controls; a run
    whose first loop is won with the practice key F goes on to loop 2: the state report says
    "loop 2" and so does the HUD, which said no loop in loop 1; the run's recording says loops are
    on and where it ended, and verifies."""
    game = Game(game_dir, display, tools, prepare=lambda folder: write_settings(folder, settings_text(0, 0, 0)))
    controls = os.path.join(game.folder, 'data', 'controls')

    def loops_on():
        try:
            with open(controls) as file:
                return 'loops on\n' in file.read()
        except OSError:
            return False
    try:
        game.menu_started(0)
        game.menu_take(2)
        game.wait_title('Options')
        game.key('Return')
        game.wait_title('Controls')
        # Eight rows of actions, fire, the introductions, then "after the boss: the victory".
        game.key(*(['Down'] * 10), 'Return', 'Escape')
        game.wait_title('Options')
        game.wait(loops_on, 'data/controls to keep the next loop after the boss')
        before = len(game.stdout)
        game.key('Escape')
        game.menu_started(before)
        game.key('Return')
        game.wait_title('Level')
        game.wait_intro_over()
        game.press_until('p', 'state level wave 1 fight paused')
        first = loop_line_pixels(game, 'loop-1-paused')
        game.press_until('p', 'state level wave 1 fight')
        game.press_until('f', 'state level loop 2 wave 1 introduction')
        game.wait_for_state('level loop 2 wave 1 fight')
        game.press_until('p', 'state level loop 2 wave 1 fight paused')
        second = loop_line_pixels(game, 'loop-2-paused')
        print(f'the HUD\'s loop line: {first} cyan pixels in loop 1, {second} in loop 2')
        check(first == 0 and second > 40, f'the HUD named no loop 2 ({first} cyan pixels in loop 1, {second} in 2)')
        game.press_until('p', 'state level loop 2 wave 1 fight')
        before = len(game.stdout)
        game.press_until('Escape', 'screen ended')
        game.menu_started(before)
        with open(os.path.join(game.folder, 'data', 'replays', 'last.rec')) as file:
            lines = file.read().split('\n')
        ends = [line for line in lines if line.startswith('end ')]
        check('loops on' in lines[:12] and len(ends) == 1 and ends[0].startswith('end left ') and
              ends[0].endswith(' loop 2'), f'the loop run was recorded as {lines[:12]} ... {ends}')
        status, said = verify_in(game, 'data/replays/last.rec')
        print(f'last.rec: status {status}: {said}')
        check(status == 0 and 'loop 2' in said and 'matches the recording' in said,
              f'the loop run\'s recording does not verify: {said}')
        game.key('Escape')
        check(game.finish() == 0, game.report())
    finally:
        game.cleanup()


# ============================================================================ looking away, the pointer, a window

def changed_pixels(first, second, region, threshold=100):
    """How many pixels of a region (x, y, w, h) of two screenshots differ by more than
    `threshold` (of 255) in some channel."""
    crop = f'{int(region[2])}x{int(region[3])}+{int(region[0])}+{int(region[1])}'
    a, b = (subprocess.run(['convert', path, '-crop', crop, '+repage', '-depth', '8', 'rgb:-'],
                           capture_output=True, check=True).stdout for path in (first, second))
    return sum(1 for i in range(0, len(a), 3) if max(abs(a[i + k] - b[i + k]) for k in range(3)) > threshold)


@case('level_looking_away')
def level_looking_away(game_dir, display, tools):
    """The pointer hides over the level and shows on the menu; another window taking the focus
    in a fight pauses it, and nothing happens to the ship until the player resumes."""
    w, h = display.width, display.height
    game = Game(game_dir, display, tools)
    away = None
    try:
        game.menu_started(0)
        check(game.pointer_showing() > 0, 'the pointer is hidden on the menu')
        mark = game.mark()
        game.press_until('Return', 'screen ended')
        game.wait_title('Level', after=mark)
        game.wait(lambda: game.pointer_showing() == 0, 'the pointer to hide over the level')
        game.wait_fight('wave 1', after=mark)
        game_window = game.visible_window('Level')

        def life_bar(shot):
            return game.count_pixels(shot, w * 0.09, h * 0.013, w * 0.4, h * 0.017,
                                     lambda r, g, b: g > 150 and r < 100 and b < 100)
        clock = (w * 0.64, h * 0.945, w * 0.18, h * 0.04)   # the digits of "Time: "
        # Running, the clock moves on: three seconds of play later it shows another number.
        first = game.screenshot('running-a')
        game.wait_steps(180)
        check(changed_pixels(first, game.screenshot('running-b'), clock) > 20, 'the fight clock did not move')
        check(life_bar(first) > 0, 'no life bar in the HUD')

        # Another window takes the focus (it keeps clear of the HUD and the pause panel).
        away = subprocess.Popen(['xmessage', '-name', 'korvane-away', '-geometry',
                                 f'{int(w * 0.19)}x{int(h * 0.1)}+{int(w * 0.775)}+{int(h * 0.7)}', 'away'],
                                env=game.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        away_window = wait_until(lambda: subprocess.run(['xdotool', 'search', '--onlyvisible', '--name',
                                                         '^korvane-away$'], env=game.env, capture_output=True,
                                                        text=True).stdout.split(), DISPLAY_TIMEOUT,
                                 'the other window')[0]
        mark = game.mark()
        game.xdo('windowfocus', away_window)
        game.wait_for_state('level wave 1 fight paused', after=mark)
        # A patch of the panel below its banner, where the fight shows only stars.
        panel = (w * 0.3, h * 0.6, w * 0.05, h * 0.03)
        paused, _ = game.check_pixels('away-paused', panel, lambda r, g, b: g + b > 0.5 and r < 0.4,
                                      'the pause panel once the window lost the focus')
        game.wait_steps(300)   # the aliens would shoot on meanwhile
        later = game.screenshot('away-later')
        check(changed_pixels(paused, later, clock) == 0, 'the fight clock moved while the player was away')
        # (The ship may still be hit between the first picture and the focus leaving; once the
        # pause shows, nothing may touch it.)
        check(life_bar(later) == life_bar(paused),
              f'the ship lost health while the player was away: {life_bar(paused)}, then {life_bar(later)} '
              f'pixels of life bar')

        # Back in the game it stays paused until the player resumes.
        game.xdo('windowfocus', game_window)
        game.wait_steps(60)
        check(game.current_state() == 'level wave 1 fight paused', f'the fight resumed by itself: {game.report()}')
        r, g, b = game.mean_colour(game.screenshot('back-still-paused'), *panel)
        check(g + b > 0.5 and r < 0.4, f'the pause panel went by itself: {(r, g, b)}')
        game.press_until('p', 'state level wave 1 fight')
        game.check_pixels('resumed', panel, lambda r, g, b: g + b < 0.3, 'the pause panel to go')
        mark = game.mark()
        game.press_until('Escape', 'screen ended')
        game.menu_started(mark)
        game.wait(lambda: game.pointer_showing() > 0, 'the pointer to show again on the menu')
        game.press_until('Escape', 'screen ended')
        check(game.finish() == 0, game.report())
    finally:
        if away:
            away.kill()
            away.wait()
        game.cleanup()


def chosen_play_box(game, shot, region):
    """The box (left, top, right, bottom) of the chosen Play item's magenta pixels in a region
    (x, y, w, h) of a screenshot, relative to the region."""
    x, y, w, h = (int(v) for v in region)
    data = subprocess.run(['convert', shot, '-crop', f'{w}x{h}+{x}+{y}', '+repage', '-depth', '8', 'rgb:-'],
                          capture_output=True, check=True).stdout
    found = [(i % w, i // w) for i in range(w * h) if MENU_COLOURS[0](*data[3 * i:3 * i + 3])]
    check(found, 'no chosen Play item')
    xs, ys = [p[0] for p in found], [p[1] for p in found]
    return min(xs), min(ys), max(xs), max(ys)


def region_pixels(path, region):
    x, y, w, h = (int(v) for v in region)
    return subprocess.run(['convert', path, '-crop', f'{w}x{h}+{x}+{y}', '+repage', '-depth', '8', 'rgb:-'],
                          capture_output=True, check=True).stdout


def layout_difference(references, shots, region, threshold=80):
    """The share of a region's pixels that differ clearly between the two sets of pictures in
    every pairing of one of each. The stars move on between the pictures of a set, so a pixel
    only a star changes matches in some pairing; a pixel the layout changes differs in all."""
    firsts = [region_pixels(path, region) for path in references]
    seconds = [region_pixels(path, region) for path in shots]
    differing = 0
    for i in range(0, len(firsts[0]), 3):
        if all(max(abs(a[i + k] - b[i + k]) for k in range(3)) > threshold for a in firsts for b in seconds):
            differing += 1
    return differing / (len(firsts[0]) // 3)


# Steps enough for the big star (about 130 pixels across at 1024x576) to move off its place.
STARS_MOVE_ON = 150


@case('window_1024x576_on_1920x1080', 1920, 1080)
def window_on_a_large_desktop(game_dir, display, tools):
    """--window=1024x576 opens a 1024x576 window whose menu is laid out as the fullscreen menu on a
    1024x576 desktop; sizes the desktop cannot hold, and no sizes, are refused in one line."""
    env = dict(os.environ, DISPLAY=display.name, ALSOFT_DRIVERS='null')
    for argument in ('--window=1921x1080', '--window=2560x1440', '--window=1024x'):
        refused = subprocess.run([os.path.join(game_dir, 'korvane'), argument], env=env, capture_output=True,
                                 text=True, timeout=CEILING)
        check(refused.returncode == 2 and not refused.stdout and refused.stderr.count('\n') == 1,
              f'{argument}: {refused}')
    w, h = 1024, 576
    small = VirtualDisplay(w, h)
    fullscreen = Game(game_dir, small, tools)
    windowed = None
    try:
        fullscreen.menu_started(0)
        fullscreen.wait_menu_settled()
        references = []
        for picture in range(2):
            references.append(fullscreen.screenshot(f'menu-fullscreen-{picture}'))
            fullscreen.wait_steps(STARS_MOVE_ON)
        fullscreen.press_until('Escape', 'screen ended')
        check(fullscreen.finish() == 0, fullscreen.report())

        windowed = Game(game_dir, display, tools, arguments=(f'--window={w}x{h}',))
        windowed.screen = (w, h)
        x, y, width, height = windowed.window_geometry(windowed.visible_window('Intro'))
        check((width, height) == (w, h), f'the window is {width}x{height}')
        check(0 <= x and 0 <= y and x + w <= display.width and y + h <= display.height,
              f'the window at {(x, y)} is not wholly on the desktop')
        windowed.menu_started(0)
        windowed.wait_menu_settled()
        window_shots = []
        for picture in range(2):
            shot = windowed.screenshot(f'menu-window-desktop-{picture}')
            window_shots.append(os.path.join(windowed.folder, f'menu-window-{picture}.png'))
            subprocess.run(['convert', shot, '-crop', f'{w}x{h}+{x}+{y}', '+repage', window_shots[-1]], check=True)
            windowed.screenshot_kept(window_shots[-1], f'menu-window-{picture}')
            windowed.wait_steps(STARS_MOVE_ON)

        # The same items in the same places, and the same picture below the pulsing title.
        boxes = (chosen_play_box(fullscreen, references[0], (0, 0, w, h)),
                 chosen_play_box(windowed, window_shots[0], (0, 0, w, h)))
        check(all(abs(a - b) <= 2 for a, b in zip(*boxes)), f'Play is not where the fullscreen menu has it: {boxes}')
        difference = layout_difference(references, window_shots, (0, h * 0.3, w, h * 0.7))
        print(f'windowed against fullscreen menu: {difference:.4f} of the pixels differ')
        check(difference < 0.01, f'{difference:.4f} of the windowed menu differs from the fullscreen one')

        windowed.press_until('Escape', 'screen ended')
        check(windowed.finish() == 0, windowed.report())
    finally:
        fullscreen.cleanup()
        if windowed:
            windowed.cleanup()
        small.close()


# ---------------------------------------------------------------- the screen mode while playing

MODE_FILE = os.path.join('data', 'screen-mode')
WINDOW_MODE_TEXT = 'korvane screen mode 1\nmode window\nwindow 1280 720\nend\n'
FULLSCREEN_MODE_TEXT = 'korvane screen mode 1\nmode fullscreen\nwindow 1280 720\nend\n'


def window_size(game, title):
    """(width, height) of the game's visible window of that title; None while there is none."""
    found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', f'^{title}$'], env=game.env,
                           capture_output=True, text=True, timeout=DISPLAY_TIMEOUT).stdout.split()
    sizes = [game.window_geometry(window)[2:] for window in found]
    return sizes[-1] if sizes else None


def wait_window_size(game, title, size):
    game.wait(lambda: window_size(game, title) == size, f'the "{title}" window to be {size[0]}x{size[1]}')


def mode_file(game):
    try:
        with open(os.path.join(game.folder, MODE_FILE)) as file:
            return file.read()
    except OSError:
        return None


@case('screen_mode_f11', 1920, 1080)
def screen_mode_f11(game_dir, display, tools):
    """F11 on the menu gives a 1280x720 window showing the whole menu, a second F11 the whole
    screen again; the mode is kept in data/screen-mode and the next start opens in it."""
    w, h = display.width, display.height
    game = Game(game_dir, display, tools)
    again = None
    try:
        game.menu_started(0)
        check(mode_file(game) is None, 'a mode file was written before any change')
        game.press_until('F11', 'window 1280 720')
        wait_window_size(game, 'Menu', (1280, 720))
        game.wait(lambda: mode_file(game) == WINDOW_MODE_TEXT, 'the window mode to be kept')
        # The fullscreen menu, shrunk into the window (the same shape): the chosen item still
        # shows, where it was, in the window's middle third of the desktop.
        x0, y0 = (w - 1280) // 2, (h - 720) // 2
        chosen = game.count_pixels(game.screenshot('window-menu'), x0, y0 + 720 * 0.45, 1280 * 0.7, 720 * 0.5,
                                   MENU_COLOURS[0])
        check(chosen >= 150 * (1280 / 800) ** 2, f'the menu is not whole in the window: {chosen} pixels of Play')
        game.press_until('F11', f'window {w} {h}')
        wait_window_size(game, 'Menu', (w, h))
        game.wait(lambda: mode_file(game) == FULLSCREEN_MODE_TEXT, 'the fullscreen mode to be kept')
        game.wait_menu_choice(0)
        game.press_until('F11', 'window 1280 720')
        wait_window_size(game, 'Menu', (1280, 720))
        game.wait(lambda: mode_file(game) == WINDOW_MODE_TEXT, 'the window mode to be kept again')
        game.press_until('Escape', 'screen ended')
        check(game.finish() == 0, game.report())
        check(not [line for line in game.stderr if line.startswith('korvane:')],
              f'unexpected lines on the error stream: {game.stderr}')

        # The next start opens as it was left, and lays the menu out for the window.
        kept = mode_file(game)

        def keep(folder):
            os.makedirs(os.path.join(folder, 'data'))
            with open(os.path.join(folder, MODE_FILE), 'w') as file:
                file.write(kept)
        again = Game(game_dir, display, tools, prepare=keep)
        again.screen = (1280, 720)
        wait_window_size(again, 'Intro', (1280, 720))
        again.menu_started(0, live=False)
        check(window_size(again, 'Menu') == (1280, 720), 'the menu left the window')
        again.press_until('Escape', 'screen ended')
        check(again.finish() == 0, again.report())
    finally:
        game.cleanup()
        if again:
            again.cleanup()


@case('screen_mode_damaged')
def screen_mode_damaged(game_dir, display, tools):
    """A damaged mode file is said in one line on the error stream and replaced by the default:
    the game starts fullscreen as it always did."""
    def damage(folder):
        os.makedirs(os.path.join(folder, 'data'))
        with open(os.path.join(folder, MODE_FILE), 'w') as file:
            file.write('korvane screen mode 1\nmode sideways\nwindow 1280 720\nend\n')
    game = Game(game_dir, display, tools, prepare=damage)
    try:
        game.menu_started(0)
        check(window_size(game, 'Menu') == (display.width, display.height), 'the game did not start fullscreen')
        said = [line for line in game.stderr if line.startswith('korvane:')]
        check(said == ['korvane: the screen mode file data/screen-mode is damaged (line 2: not a mode); '
                       'the game starts fullscreen and keeps that'], game.report())
        check(mode_file(game) == FULLSCREEN_MODE_TEXT, f'the damaged file was not replaced: {mode_file(game)!r}')
        game.key('Escape')
        check(game.finish() == 0, game.report())
    finally:
        game.cleanup()


@case('escape_during_intro')
def escape_during_intro(game_dir, display, tools):
    """Escape, Return and Down pressed and let go during the intro neither skip it nor reach the
    menu: the game drops them, and the menu is still up, with Play chosen, five seconds of play
    after it appears."""
    for _attempt in range(3):
        game = Game(game_dir, display, tools)
        try:
            game.visible_window('Intro')
            # Down first and Escape last: should the machine be so slow that the intro ends
            # before they are sent, the menu reads them and the game quits; then once more.
            said = []
            for name in ('Down', 'Return', 'Escape'):
                if not game.has_title('Intro'):
                    break
                said.append(game.press(name))
            if len(said) < 3 or any(r is None or game.screen_when(r) != 'Intro' for r in said):
                print(f'the intro ended before the keys were sent ({[r and r.text for r in said]}): once more')
                continue
            check(all(r.words.endswith('dropped') for r in said), f'the intro read a key: {game.report()}')
            check(game.has_title('Intro'), 'a key ended the intro')
            mark = game.mark()
            game.menu_started(0)
            game.wait_steps(300)
            game.alive('the menu to stay up')
            check(game.has_title('Menu'), 'the menu is gone')
            check(not game.find(lambda r: r.kind == 'key', mark), f'a key of the intro reached the menu: {game.report()}')
            game.wait_menu_choice(0)   # nor did Down move the choice
            game.press_until('Escape', 'screen ended')
            check(game.finish() == 0, game.report())
            return
        finally:
            game.cleanup()
    raise Failure('the intro always ended before the keys could be sent')


@case('replay_in_a_window', 1920, 1080)
def replay_in_a_window(game_dir, display, tools):
    """--replay FILE --window=1024x576 plays the recording in a 1024x576 window, the run's 800x600
    screen whole between black bands; two screen modes at once are refused with status 2."""
    korvane = os.path.join(game_dir, 'korvane')
    env = dict(os.environ, DISPLAY=display.name, ALSOFT_DRIVERS='null')
    recorded = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'replays', 'pauses.rec')
    for arguments in (['--window', '--fullscreen'], ['--fullscreen', '--window=1024x576'],
                      ['--replay', recorded, '--fullscreen', '--window'], ['--fullscreen', '--fullscreen']):
        refused = subprocess.run([korvane, *arguments], env=env, capture_output=True, text=True, timeout=CEILING)
        check(refused.returncode == 2 and not refused.stdout and refused.stderr.count('\n') == 1,
              f'{arguments}: {refused}')
    game = Game(game_dir, display, tools, arguments=('--replay', os.path.abspath(recorded), '--window=1024x576'))
    try:
        window = game.visible_window('Replay')
        x, y, width, height = game.window_geometry(window)
        check((width, height) == (1024, 576), f'the replay window is {width}x{height}')
        # 800x600 shown 576 high is 768 wide: bands of 128 pixels either side, the stars between.
        game.wait_for_state(lambda words: words.startswith('replay playing'))
        shot, _ = game.check_pixels('replay-window', (x + 300, y, 424, 576), lambda r, g, b: max(r, g, b) > 0.02,
                                    'the replay to show')
        for band in ((x, y, 126, 576), (x + 1024 - 126, y, 126, 576)):
            check(max(game.mean_colour(shot, *band)) < 0.004, f'the band {band} is not black')
        game.press_until('Escape', 'screen ended')
        check(game.finish() == 0, game.report())
    finally:
        game.cleanup()

@case('verify_replay')
def verify_replay(game_dir, display, tools):
    """`korvane --verify-replay` itself: a golden run matches (0), the same run with one number of
    its end line changed differs (1), a damaged file cannot be replayed (2)."""
    golden = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'replays', 'pauses.rec')
    with open(golden) as file:
        text = file.read()
    head, end = text.rstrip('\n').rsplit('\n', 1)
    how, score, wave, lives, steps = end.split()[1:]
    folder = tempfile.mkdtemp(prefix='korvane-verify-')
    try:
        for assets in ('img', 'sound', 'fonts'):
            os.symlink(os.path.join(game_dir, assets), os.path.join(folder, assets))
        files = {
            'intact.rec': text,
            'other-lives.rec': f'{head}\nend {how} {score} {wave} {int(lives) + 1} {steps}\n',
            'damaged.rec': text.replace('\nf ', '\nf x', 1),
        }
        for name, content in files.items():
            with open(os.path.join(folder, name), 'w') as file:
                file.write(content)
        env = dict(os.environ, DISPLAY=display.name, ALSOFT_DRIVERS='null')
        for name, status, line in (
                ('intact.rec', 0, f'score {score} wave {wave} lives {lives} steps {steps}\nmatches the recording'),
                ('other-lives.rec', 1, 'differs from the recording by step '),
                ('damaged.rec', 2, 'korvane: cannot replay damaged.rec: ')):
            done = subprocess.run([os.path.join(game_dir, 'korvane'), '--verify-replay', name], cwd=folder, env=env,
                                  capture_output=True, text=True, timeout=CEILING)
            printed = done.stdout + done.stderr
            print(f'{name}: status {done.returncode}: {printed.strip()}')
            check(done.returncode == status, f'{name}: status {done.returncode}, not {status}: {printed}')
            check(line in printed, f'{name}: no "{line}" in {printed!r}')
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--list', action='store_true')
    parser.add_argument('--game')
    parser.add_argument('--close-window')
    parser.add_argument('--cursor-image')
    parser.add_argument('case', nargs='?')
    args = parser.parse_args()
    if args.list:
        print('\n'.join(name for name in CASES if name not in HELD_BACK))
        return 0
    function, width, height = CASES[args.case]
    display = VirtualDisplay(width, height)
    try:
        function(os.path.abspath(args.game), display, {'close_window': args.close_window, 'cursor_image': args.cursor_image})
    except Failure as failure:
        print(f'FAILED {args.case}: {failure}')
        return 1
    finally:
        display.close()
    print(f'passed {args.case}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
