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
import base64
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

from driver import (CEILING, DISPLAY_TIMEOUT, KEY_CODES, MENU_COLOURS, SCREEN_TIMEOUT, Failure, Game,  # noqa: F401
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
    game.quit()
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
        game.quit()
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
            game.quit()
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
            # Volumes above a row's maximum are kept as they are, negative ones start the row at 0;
            # a difficulty the row does not have shows as "Easy as Pie" and is kept as it is.
            saved = read_settings(game.settings_path)
            expected = (max(0, values[0]), max(0, values[1]), values[2])
            check(saved == expected, f'saved {saved}, expected {expected}')
            game.quit()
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
        game.quit()
    finally:
        game.cleanup()


@case('no_data_folder')
def no_data_folder(game_dir, display, tools):
    game = Game(game_dir, display, tools)
    try:
        game.menu_started(0)
        visit_options(game, 'Left')
        check(read_settings(game.settings_path) == (10, 25, 1), game.report())
        game.quit()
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
        game.quit()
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
        game.quit()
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
        game.quit(leave=True)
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


def shown_whole(w, h, recorded=(800, 600)):
    """Where a screen recorded at another size shows on a w x h display: whole, undistorted and
    centred (x, y, width, height)."""
    scale = min(w / recorded[0], h / recorded[1])
    width, height = recorded[0] * scale, recorded[1] * scale
    return (w - width) / 2, (h - height) / 2, width, height


@case('idle_menu_demo')
def idle_menu_demo(game_dir, display, tools):
    """The menu left alone for half a minute plays the demo shipped with the game (no best run is
    kept), its corner on the HUD; a key ends it, and the same menu comes back, printing what it
    printed the first time. On a screen of another shape the demo's 800x600 shows whole and
    centred between black bands."""
    w, h = display.width, display.height
    game = Game(game_dir, display, tools)
    try:
        first = game.menu_started(0)
        game.wait_title('Demo', timeout=SCREEN_TIMEOUT + 30)
        game.wait_for_state(lambda words: words.startswith('replay playing'))
        x, y, width, height = shown_whole(w, h)
        corner = (x + width * 0.84, y + height * 0.91, width * 0.15, height * 0.08)
        game.wait(lambda: game.count_pixels(game.screenshot('demo'), *corner,
                                            lambda r, g, b: min(r, g, b) > 200) > 100, 'the demo corner')
        if x >= 4:
            shot = game.screenshot('demo-bands')
            for band in ((0, 0, x - 2, h), (x + width + 2, 0, x - 2, h)):
                check(max(game.mean_colour(shot, *band)) < 0.004, f'the band {band} is not black')
        before = len(game.stdout)
        game.press_until('space', 'screen ended')
        again = game.menu_started(before)
        check(again == first, f'the menu after the demo printed {again}, not {first}')
        check(not game.has_title('Level'), 'the key that ended the demo reached another screen')
        game.quit()
    finally:
        game.cleanup()


CASES['idle_menu_demo_1920x1080'] = (idle_menu_demo, 1920, 1080)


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
        game.key('Escape')   # out of the list
        game.quit(leave=True)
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
        game.quit(leave=True)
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
    """Hold to fire set on the controls screen, reached with Return from the options screen's
    Difficulty row, is kept in data/controls, and the options screen comes back on that row; then
    twenty seconds of a wave fought with Space held down from its start score more than one press
    can earn (a shot destroys at most one ship, 50 points)."""
    game = Game(game_dir, display, tools, prepare=lambda folder: write_settings(folder, settings_text(0, 0, 0)))
    try:
        game.menu_started(0)
        game.menu_take(2)
        game.wait_title('Options')
        game.key('Down', 'Down')
        game.wait_for_state(lambda words: words.startswith('options row 2 '))
        game.key('Return')
        game.wait_title('Controls')
        # Eight rows of actions, then "fire: tap", which Return makes "fire: hold".
        mark = game.mark()
        game.key(*(['Down'] * 8), 'Return', 'Escape')
        game.wait_title('Options')
        back = game.wait_for_state(lambda words: words.startswith('options row '), after=mark)
        check(back.startswith('options row 2 '), f'the options screen came back as {back!r}, not on Difficulty')
        game.wait_controls_hold('fire hold', 'data/controls to keep the fire held')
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
        game.quit()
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
    try:
        game.menu_started(0)
        game.menu_take(2)
        game.wait_title('Options')
        game.key('Return')
        game.wait_title('Controls')
        # Eight rows of actions, fire, the introductions, then "after the boss: the victory".
        game.key(*(['Down'] * 10), 'Return', 'Escape')
        game.wait_title('Options')
        game.wait_controls_hold('loops on', 'data/controls to keep the next loop after the boss')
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
        game.leave_to_menu()
        game.wait(lambda: game.pointer_showing() > 0, 'the pointer to show again on the menu')
        game.quit()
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
        fullscreen.quit()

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

        windowed.quit()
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
        game.quit()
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
        again.quit()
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
        game.quit()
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
            game.quit()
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
        game.quit()
    finally:
        game.cleanup()

@case('verify_replay')
def verify_replay(game_dir, display, tools):
    """`korvane --verify-replay` itself: a golden run matches (0), the same run with one number of
    its end line changed differs (1), a damaged file and one whose window no screen has cannot be
    replayed (2), and a folder without the game's pictures, sounds and fonts, or a run without a
    display, cannot check (3).
    Each ends: a window of 99999 pixels a side once spun in its making for ever."""
    golden = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'replays', 'pauses.rec')
    with open(golden) as file:
        text = file.read()
    head, end = text.rstrip('\n').rsplit('\n', 1)
    how, score, wave, lives, steps = end.split()[1:]
    folder = tempfile.mkdtemp(prefix='korvane-verify-')
    bare = tempfile.mkdtemp(prefix='korvane-verify-bare-')
    try:
        for assets in ('img', 'sound', 'fonts'):
            os.symlink(os.path.join(game_dir, assets), os.path.join(folder, assets))
        files = {
            'intact.rec': text,
            'other-lives.rec': f'{head}\nend {how} {score} {wave} {int(lives) + 1} {steps}\n',
            'damaged.rec': text.replace('\nf ', '\nf x', 1),
            'huge-window.rec': re.sub(r'\nwindow \d+ \d+\n', '\nwindow 99999 99999\n', text, count=1),
        }
        for name, content in files.items():
            check(content != text or name == 'intact.rec', f'{name} is the golden run itself')
            for where in (folder, bare):
                with open(os.path.join(where, name), 'w') as file:
                    file.write(content)
        env = dict(os.environ, DISPLAY=display.name, ALSOFT_DRIVERS='null')
        no_display = {key: value for key, value in env.items() if key != 'DISPLAY'}
        missing = 'korvane: cannot check the run here: the game\'s file img/'
        for where, name, status, line, env_used in (
                (folder, 'intact.rec', 0, f'score {score} wave {wave} lives {lives} steps {steps}\nmatches the recording',
                 env),
                (folder, 'other-lives.rec', 1, 'differs from the recording by step ', env),
                (folder, 'damaged.rec', 2, 'korvane: cannot replay damaged.rec: ', env),
                (folder, 'huge-window.rec', 2, 'korvane: cannot replay huge-window.rec: damaged: bad window\n', env),
                (bare, 'intact.rec', 3, missing, env),
                (bare, 'other-lives.rec', 3, missing, env),
                (folder, 'intact.rec', 3, 'korvane: no display to open', no_display)):
            done = subprocess.run([os.path.join(game_dir, 'korvane'), '--verify-replay', name], cwd=where,
                                  env=env_used, capture_output=True, text=True, timeout=CEILING)
            printed = done.stdout + done.stderr
            said = f'{name} in {"a folder without the game" if where == bare else "the game"}'
            if env_used is no_display:
                said += ' without a display'
            print(f'{said}: status {done.returncode}: {printed.strip()}')
            check(done.returncode == status, f'{said}: status {done.returncode}, not {status}: {printed}')
            check(line in printed, f'{said}: no "{line}" in {printed!r}')
            if status == 3:
                check(done.stdout == '' and done.stderr.count('\n') == 1, f'{said}: not one line alone: {printed!r}')
    finally:
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(bare, ignore_errors=True)


def catalog_texts(language):
    """The texts of a language's catalog (po/<language>.po), English to translation."""
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools'))
    import pofile
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'po', language + '.po')
    return {(entry.context, entry.msgid): entry.msgstr.get(0, '') for entry in pofile.read(path) if entry.msgid}


def in_language_case(language, environment):
    """The game started under `environment` speaks `language` from its first screen: the menu,
    the options screen and the first wave's captions say the catalog's words, read back from the
    titles and captions the game reports."""
    def run(game_dir, display, tools):
        texts = catalog_texts(language)
        game = Game(game_dir, display, tools, language=environment)
        try:
            game.wait_report(f'language {language}', f'the game to choose {language}')
            game.menu_started(0)
            check(game.find(f'title {texts[(None, "Menu")]}'), f'the menu\'s title: {game.report()}')
            game.menu_take(2, 'Options')
            check(game.find(f'title {texts[(None, "Options")]}'), f'the options screen\'s title: {game.report()}')
            game.leave_to_menu()
            game.menu_take(0, 'Level')
            first = texts[(None, 'Time to destroy \nsome alien ships!')].replace('\n', ' ')
            game.wait_report(f'caption {first}', 'the first wave\'s first caption')
            ready = texts[(None, 'Ready...')]
            game.wait_report(f'caption {ready}', 'the first wave\'s "Ready..."', steps=900)
            check(not game.find(lambda report: report.text.startswith('caption Time to destroy')),
                  f'an English caption showed: {game.report()}')
            game.wait_fight('wave 1')
            game.quit(leave=True)
        finally:
            game.cleanup()
    return run


case('language_german')(in_language_case('de', {'LANG': 'de_DE.UTF-8'}))
case('language_russian')(in_language_case('ru', {'LANGUAGE': 'ru', 'LANG': 'C.UTF-8'}))


def card_recording(card):
    """The recording a card line holds, read as the README describes the card: base64 after the
    prefix, two sizes, the zlib stream, a CRC-32 of what comes before it."""
    data = base64.b64decode(card.split(':', 1)[1])
    compressed, size = struct.unpack('>II', data[:8])
    check(len(data) == 8 + compressed + 4, f'the card is {len(data)} bytes, not {8 + compressed + 4}')
    check(struct.unpack('>I', data[-4:])[0] == zlib.crc32(data[:-4]), 'the card\'s CRC does not match')
    text = zlib.decompress(data[8:8 + compressed]).decode()
    check(len(text) == size, f'the card holds {len(text)} bytes, not the {size} it says')
    return text


def card_of(recording, prefix='korvane-run-1:'):
    """A card of `recording` made as the game makes one."""
    raw = recording.encode()
    compressed = zlib.compress(raw, 9)
    data = struct.pack('>II', len(compressed), len(raw)) + compressed
    return prefix + base64.b64encode(data + struct.pack('>I', zlib.crc32(data))).decode()


@case('share_and_add_run')
def share_and_add_run(game_dir, display, tools):
    """`korvane --share-run` writes a run's card in the documents folder the desktop names and
    prints its path and line; `korvane --add-run` in a second game folder replays it and keeps it
    among the friends' runs (0), keeps it once when offered again in a text holding the card (0),
    refuses the same run edited to a higher score (1) and a cut card (2), keeping nothing;
    `korvane --scores` then lists the friend's run."""
    root = tempfile.mkdtemp(prefix='korvane-cards-')
    try:
        home = os.path.join(root, 'home')
        os.makedirs(os.path.join(home, '.config'))
        os.makedirs(os.path.join(home, 'Documents'))
        with open(os.path.join(home, '.config', 'user-dirs.dirs'), 'w') as file:
            file.write('XDG_DOCUMENTS_DIR="$HOME/Documents"\n')
        games = {}
        for name in ('sharer', 'friend'):
            games[name] = os.path.join(root, name)
            os.makedirs(os.path.join(games[name], 'data'))
            for assets in ('img', 'sound', 'fonts'):
                os.symlink(os.path.join(game_dir, assets), os.path.join(games[name], assets))
        with open(os.path.join(games['sharer'], 'data', 'player'), 'w') as file:
            file.write('korvane player 1\nname Ada\nend\n')
        shutil.copy2(os.path.join(game_dir, 'demo', 'demo.rec'), os.path.join(games['sharer'], 'best.rec'))
        env = dict(os.environ, DISPLAY=display.name, ALSOFT_DRIVERS='null', HOME=home)
        env.pop('XDG_CONFIG_HOME', None)

        def korvane(where, *arguments, environment=None):
            done = subprocess.run([os.path.join(game_dir, 'korvane'), *arguments], cwd=games[where],
                                  env=environment or env, capture_output=True, text=True, timeout=CEILING)
            print(f'{where}: korvane {" ".join(arguments)}: status {done.returncode}: {done.stdout.strip()[:160]}')
            return done

        shared = korvane('sharer', '--share-run', 'best.rec')
        check(shared.returncode == 0, f'--share-run: status {shared.returncode}: {shared.stderr}')
        path, card = shared.stdout.splitlines()
        with open(path) as file:
            check(file.read() == card + '\n', f'{path} does not hold the card printed')
        check(os.path.dirname(path) == os.path.join(home, 'Documents') and
              os.path.basename(path).startswith('Ada-231800-'), f'the card went to {path}')
        recording = card_recording(card)
        check('\nplayer Ada\n' in recording, 'the card does not carry the name')
        print(f'the card of a won run (231,800 points, {recording.count(chr(10))} lines, {len(recording)} bytes): '
              f'{len(card)} characters')

        tampered = os.path.join(root, 'tampered.korvane-run')
        with open(tampered, 'w') as file:
            file.write(card_of(recording.replace('\nend won 231800 ', '\nend won 241230 ')) + '\n')
        cut = os.path.join(root, 'cut.korvane-run')
        with open(cut, 'w') as file:
            file.write(card[:len(card) // 2] + '\n')
        quoted = os.path.join(root, 'mail.txt')
        with open(quoted, 'w') as file:
            file.write(f'Beat this!\n\n{card}\n\n-- Ada\n')
        for offered, status, line in (
                (path, 0, "Ada's run is kept: 231,800 points, 1st of the friends' runs (Infantile)"),
                (quoted, 0, "Ada's run of 231,800 points is kept already"),
                (tampered, 1, 'Not kept: the run ends with 231,800 points, not 241,230'),
                (cut, 2, 'Not kept: the card is cut short')):
            started = time.monotonic()
            done = korvane('friend', '--add-run', offered)
            print(f'  checked in {time.monotonic() - started:.2f} s')
            check(done.returncode == status, f'{offered}: status {done.returncode}, not {status}: {done.stdout}')
            check(done.stdout.startswith(line) and done.stdout.count('\n') == 1, f'{offered}: {done.stdout!r}')
        kept = os.listdir(os.path.join(games['friend'], 'data', 'friends'))
        check(len([name for name in kept if name.endswith('.rec')]) == 1, f'the friends\' folder holds {kept}')
        # Without a display the run cannot be replayed: nothing is said of it but that.
        blind = korvane('friend', '--add-run', tampered,
                        environment={key: value for key, value in env.items() if key != 'DISPLAY'})
        check(blind.returncode == 4 and blind.stdout == '' and 'no display to open' in blind.stderr,
              f'without a display: status {blind.returncode}: {blind.stdout + blind.stderr!r}')
        scores = korvane('friend', '--scores')
        check("Friends' runs, Infantile\n1.  Ada  231800  the boss  lives 2" in scores.stdout, scores.stdout)
    finally:
        shutil.rmtree(root, ignore_errors=True)


def with_control(game, key):
    """Ctrl and a letter, as one chord; returns the game's report on the letter."""
    return game._sent('key', KEY_CODES[key], 'key', f'ctrl+{key}')


def clipboard(display, *arguments, **options):
    return subprocess.run(['xclip', '-selection', 'clipboard', *arguments], env=dict(os.environ, DISPLAY=display.name),
                          timeout=CEILING, **options)


@case('cards_between_games')
def cards_between_games(game_dir, display, tools):
    """The best run shared from the Scores tab with Ctrl+C: its card on the clipboard (read back
    with xclip) and in a file in the documents folder; pasted with Ctrl+V into a second game with
    a data folder of its own, which checks it, lists it among the friends' runs and watches it in
    the viewer; that game's Today tab is there from then on."""
    root = tempfile.mkdtemp(prefix='korvane-tab-cards-')
    home = os.path.join(root, 'home')
    os.makedirs(os.path.join(home, '.config'))
    os.makedirs(os.path.join(home, 'Documents'))
    with open(os.path.join(home, '.config', 'user-dirs.dirs'), 'w') as file:
        file.write('XDG_DOCUMENTS_DIR="$HOME/Documents"\n')
    saved = {name: os.environ.get(name) for name in ('HOME', 'XDG_CONFIG_HOME')}
    os.environ['HOME'] = home
    os.environ.pop('XDG_CONFIG_HOME', None)

    def sharer(folder):
        write_settings(folder, settings_text(0, 0, 0))
        os.makedirs(os.path.join(folder, 'data', 'replays'))
        shutil.copy2(os.path.join(folder, 'demo', 'demo.rec'), os.path.join(folder, 'data', 'replays', 'best-0.rec'))
        with open(os.path.join(folder, 'data', 'scores'), 'w') as file:
            file.write('korvane scores 1\n0 231800 4 2 57 2026-12-15T20:41:07Z best-0.rec\nend\n')
        with open(os.path.join(folder, 'data', 'player'), 'w') as file:
            file.write('korvane player 1\nname Ada\nend\n')

    serving = None
    try:
        game = Game(game_dir, display, tools, prepare=sharer)
        try:
            game.menu_started(0)
            game.menu_take(1, 'Info')
            for tab in (1, 2, 3, 4):
                game.press_until('Down', info_at(tab))
            game.press_until('Return', info_at(4, 0, 0))
            mark = game.mark()
            with_control(game, 'c')
            game.wait_report(lambda r: r.kind == 'state' and r.words.endswith(' cards 1'), 'the run shared', mark)
            card = clipboard(display, '-o', capture_output=True, text=True).stdout
            check(card.startswith('korvane-run-1:'), f'the clipboard holds {card[:60]!r}')
            files = os.listdir(os.path.join(home, 'Documents'))
            check(len(files) == 1 and files[0].startswith('Ada-231800-') and files[0].endswith('.korvane-run'),
                  f'the documents folder holds {files}')
            with open(os.path.join(home, 'Documents', files[0])) as file:
                check(file.read() == card + '\n', 'the card file and the clipboard differ')
            game.screenshot('scores-shared')
            game.press_until('Escape', info_at(4, 0))
            mark = game.mark()
            game.press_until('Escape', 'screen ended')
            game.menu_started(mark)
            game.press_until('Escape', 'screen ended')
            check(game.finish() == 0, game.report())
        finally:
            game.cleanup()

        # The second game: its own data folder, the card on the clipboard (xclip serves it).
        card_file = os.path.join(root, 'card.txt')
        with open(card_file, 'w') as file:
            file.write(card)
        serving = subprocess.Popen(['xclip', '-selection', 'clipboard', '-i', card_file],
                                   env=dict(os.environ, DISPLAY=display.name))
        wait_until(lambda: clipboard(display, '-o', capture_output=True, text=True).stdout == card, DISPLAY_TIMEOUT,
                   'xclip to hold the card')
        game = Game(game_dir, display, tools, prepare=lambda folder: write_settings(folder, settings_text(0, 0, 0)))
        try:
            game.menu_started(0)
            game.menu_take(1, 'Info')
            for tab in (1, 2, 3, 4):
                game.press_until('Down', info_at(tab))
            mark = game.mark()
            with_control(game, 'v')
            kept = game.wait_report(lambda r: r.kind == 'state' and ' friends 1 cards 1' in r.words,
                                    "the friend's run checked and kept", mark)
            print(f'pasted and checked: {kept.words}')
            game.screenshot('scores-friends')
            game.press_until('Return', info_at(4, 0, 0))
            mark = game.mark()
            game.press_until('Return', 'screen ended')
            game.wait_title('Replay', after=mark)
            game.wait_for_state(lambda words: words.startswith('replay playing'), after=mark)
            mark = game.mark()
            game.press_until('Escape', 'screen ended')
            game.wait_title('Info', after=mark)
            game.wait_report(info_at(4, 0, 0), 'the tab back at the friend\'s run', mark)
            game.press_until('Escape', info_at(4, 0))
            for tab in (5, 6, 7):
                game.press_until('Down', info_at(tab))
            mark = game.mark()
            game.press_until('Escape', 'screen ended')
            game.menu_started(mark)
            game.press_until('Escape', 'screen ended')
            check(game.finish() == 0, game.report())
            friends = os.listdir(os.path.join(game.folder, 'data', 'friends'))
            check(len([name for name in friends if name.endswith('.rec')]) == 1, f'data/friends holds {friends}')
        finally:
            game.cleanup()
    finally:
        if serving:
            serving.kill()
            serving.wait()
        for name, value in saved.items():
            if value is None:
                os.environ.pop(name, None)
            else:
                os.environ[name] = value
        shutil.rmtree(root, ignore_errors=True)


@case('today_run')
def today_run(game_dir, display, tools):
    """Today's run: a friend's run of today, played by the win recorder's bot from the day's seed
    (the README's function of the UTC date) and added with --add-run, lands in the Today tab of
    the same difficulty, which is there from then on; Return (A) there plays today's run under
    the title "Today", from the day's seed, its recording saying its day; a run left is not
    ranked, and the tab comes back."""
    day = time.strftime('%Y-%m-%d', time.gmtime())
    seed = 2166136261
    for byte in f'korvane {day}'.encode():
        seed = ((seed ^ byte) * 16777619) % 2 ** 32
    folder = tempfile.mkdtemp(prefix='korvane-today-')
    try:
        recorder = os.path.join(os.path.dirname(tools['close_window']), '..', 'tools', 'korvane_win_recorder')
        env = dict(os.environ, DISPLAY=display.name, ALSOFT_DRIVERS='null')
        played = subprocess.run([recorder, '--whole-level', '--fast', game_dir, os.path.join(folder, 'won.rec'),
                                 str(seed)], capture_output=True, text=True, env=env, timeout=CEILING)
        kept = played.stdout.strip().splitlines()[-1].split(' ', 2)[2]
        with open(os.path.join(kept, 'data', 'replays', 'last.rec')) as file:
            recording = file.read()
        shutil.rmtree(kept, ignore_errors=True)
        print(f'the bot\'s run of {day} (seed {seed}): {recording.splitlines()[-1]}')
        at = recording.index('\n', recording.index('\nintroductions ') + 1) + 1
        recording = recording[:at] + f'day {day}\nplayer Bot\n' + recording[at:]
        card = os.path.join(folder, 'bot.korvane-run')
        with open(card, 'w') as file:
            file.write(card_of(recording) + '\n')

        def prepare(run_folder):
            write_settings(run_folder, settings_text(0, 0, 0))
            added = subprocess.run([os.path.join(run_folder, 'korvane'), '--add-run', card], cwd=run_folder, env=env,
                                   capture_output=True, text=True, timeout=CEILING)
            print(f'--add-run: status {added.returncode}: {added.stdout.strip()}')
            check(added.returncode == 0 and f'of {day})' in added.stdout, added.stdout + added.stderr)
        game = Game(game_dir, display, tools, prepare=prepare)
        try:
            game.menu_started(0)
            game.menu_take(1, 'Info')
            for tab in range(1, 8):
                game.press_until('Down', info_at(tab))
            score = recording.rstrip('\n').rsplit('\n', 1)[-1].split()[2]
            game.wait_for_state(f'info tab 7 day {day} best 0 friends 1')
            game.screenshot('today-tab')
            mark = game.mark()
            game.press_until('Return', 'screen ended')
            game.wait_title('Today', after=mark)
            game.wait_intro_over()
            mark = game.mark()
            game.press_until('Escape', 'screen ended')
            game.wait_title('Info', after=mark)
            game.wait_report(lambda r: r.kind == 'state' and r.words.startswith(f'info tab 7 day {day} best 0'),
                             'the Today tab again', mark)
            with open(os.path.join(game.folder, 'data', 'replays', 'last.rec')) as file:
                mine = file.read()
            check(f'\nseed {seed}\n' in mine and f'\nday {day}\n' in mine, 'today\'s run is not the day\'s')
            check(not os.path.exists(os.path.join(game.folder, 'data', 'days', 'runs')), 'a run left was ranked')
            print(f'the friend\'s {score} points in the Today tab; today\'s run played from seed {seed}')
            mark = game.mark()
            game.press_until('Escape', 'screen ended')
            game.menu_started(mark)
            game.press_until('Escape', 'screen ended')
            check(game.finish() == 0, game.report())
        finally:
            game.cleanup()
    finally:
        shutil.rmtree(folder, ignore_errors=True)



@case('today_run_ranked', 1024, 576)
def today_run_ranked(game_dir, display, tools):
    """Today's run fought to its end is ranked among the day's runs, under the player's name, and
    never in the all-time table: at Very Hard (one spare life), with hold to fire, the ship fires
    for two seconds from where it starts and then stays there under the enemies' fire until its
    lives are gone, which is the quickest way to end a run without a practice key (that would keep
    it out of the tables). The defeat screen follows, the Today tab comes back with the run as the
    best of the day, and data/days/runs holds it with its recording."""
    day = time.strftime('%Y-%m-%d', time.gmtime())

    def prepare(folder):
        write_settings(folder, settings_text(0, 0, 3))
        with open(os.path.join(folder, 'data', 'player'), 'w') as file:
            file.write('korvane player 1\nname Ada\nend\n')
        with open(os.path.join(folder, 'data', 'controls'), 'w') as file:
            file.write('korvane controls 1\nfire hold\nintroductions skippable\nend\n')
    game = Game(game_dir, display, tools, prepare=prepare)
    try:
        game.menu_started(0)
        game.menu_take(1, 'Info')
        for tab in range(1, 8):
            game.press_until('Down', info_at(tab))
        game.wait_for_state(f'info tab 7 day {day} best 0 friends 0')
        mark = game.mark()
        started, first_step = time.monotonic(), game.steps_run()
        game.press_until('Return', 'screen ended')
        game.wait_title('Today', after=mark)
        game.wait_intro_over()
        # A point or more, or the run is not ranked: two seconds of fire at the formation above.
        game.hold('space')
        try:
            game.wait_steps(120)
        finally:
            game.let_go('space')
        # Then the enemies' shots, one at a time, each falling on the ship about one time in six:
        # some three minutes of play, five at the most seen over thirty days' seeds. Waited on a
        # minute of play at a time, so that no wait outlasts the driver's ceiling on a slow machine.
        lost = None
        for _minute in range(10):
            minute = game.steps_run() + 3600
            game.wait(lambda: game.find('screen You Lose!', mark) or game.steps_run() >= minute,
                      'the run to be lost, or a minute more of it', steps=2 * 3600)
            lost = game.find('screen You Lose!', mark)
            if lost:
                break
        check(lost, f'today\'s run was not over after ten minutes of play: {game.report()}')
        steps, seconds = game.steps_run() - first_step, time.monotonic() - started
        game.wait_for_state('defeat', after=mark)
        dismiss_closing(game, 'defeat', 'You Lose!')
        with open(os.path.join(game.folder, 'data', 'replays', 'last.rec')) as file:
            end = file.read().rstrip('\n').rsplit('\n', 1)[-1].split()
        check(end[:2] == ['end', 'lost'] and int(end[2]) > 0, f'today\'s run ended as {end}')
        score = int(end[2])
        game.wait_report(lambda r: r.kind == 'state' and r.words.startswith(f'info tab 7 day {day} best {score} '),
                         'the Today tab with the run as the best of the day', mark)
        with open(os.path.join(game.folder, 'data', 'days', 'runs')) as file:
            board = file.read().splitlines()
        ranked = [line.split(' ') for line in board[1:-1]]
        check(board[0] == 'korvane days 1' and len(ranked) == 1 and ranked[0][:2] == ['3', str(score)]
              and ranked[0][7:8] == [day] and ranked[0][9:] == ['Ada'], f'data/days/runs holds {board}')
        check(os.path.isfile(os.path.join(game.folder, 'data', 'days', ranked[0][8])), 'the run\'s recording is not kept')
        check(not os.path.exists(os.path.join(game.folder, 'data', 'scores')), 'today\'s run went in the all-time table')
        print(f'today\'s run of {day} at Very Hard lost after {steps} steps of the game ({seconds:.0f} s), '
              f'{score} points, the best of the day')
        mark = game.mark()
        game.press_until('Escape', 'screen ended')
        game.menu_started(mark)
        game.press_until('Escape', 'screen ended')
        check(game.finish() == 0, game.report())
    finally:
        game.cleanup()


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
