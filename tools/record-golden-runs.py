#!/usr/bin/env python3
"""Records the golden runs in tests/replays by playing the real program.

Each run but win starts the shipped game (build/game) in a fresh run folder on a virtual display of its
own, plays it with synthetic keys through the end-to-end driver, and copies the recording the
game kept of it (data/replays/last.rec) into tests/replays. The test suite then checks that the
game still plays every one of them the same, as `korvane --verify-replay FILE` does.

A change to the rules, the step order or the randomness that changes play makes them fail; when
the change is meant, build the game and record them again:

    python3 tools/record-golden-runs.py [name...]

Runs: loss (on Very Hard, the ship left to the enemies until the last life is gone), pauses (a
wave fought with pauses, cleared with Delete, the next one fought, then Escape), boss (on
Infantile, the waves cleared with Delete, the boss fought with blind shots from the middle until
the fight ends: kept as boss-loss.rec when the boss wins, as boss-win.rec when he is beaten).

win is not played through xdotool: keys sent that way land too coarsely in time to keep the ship
under the boss's swaying eyes, and every such attempt ended with the boss winning. It is played
in-process instead by build/tools/korvane_win_recorder (tools/winRecorder): the real level, fed
key events frame by frame at the game's pace (60 frames a second, one step each), recorded on
its own tape as the game records a run, by a bot that calls the boss with B and, reading where
the boss's eyes and shots are, steps out from under what falls on the ship, else keeps it under
the eyes, and fires whenever a shot is free (on Infantile; no F: the boss is beaten by shots).
Its recording is then checked with `korvane --verify-replay` before it is kept as win.rec.

win-full is the same bot with --whole-level: it fights the three waves (under the enemy its shot
would meet, out from under the formation's shot) and then the boss, with no practice key, so the
run is ranked. The recorder keeps the run as the game's shell does, in a run folder of its own;
the real program is then asked from that folder: `korvane --scores` must list the run first on
Infantile, and `korvane --verify-replay` must accept data/replays/last.rec and best-0.rec, before
it is kept as win-full.rec. With KORVANE_SCREEN_SHOTS naming a folder, the recorder also writes
the victory screen of that ending and the Scores tab there."""
import os
import random
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'tests', 'e2e'))

from driver import Game, VirtualDisplay, settings_text, write_settings  # noqa: E402

GAME_DIR = os.path.join(HERE, '..', 'build', 'game')
WIN_RECORDER = os.path.join(HERE, '..', 'build', 'tools', 'korvane_win_recorder')
OUT_DIR = os.path.join(HERE, '..', 'tests', 'replays')


def ended(game):
    return game.process.poll() is not None or game.has_title('You Lose!') or game.has_title('You Win!')


def fire_while(game, seconds):
    """Fires about five times a second, sweeping the ship left and right."""
    end = time.monotonic() + seconds
    rng = random.Random(7)
    while time.monotonic() < end and not ended(game):
        game.xdo('key', 'space')
        key = rng.choice(('Left', 'Right'))
        game.xdo('keydown', key)
        time.sleep(0.12)
        game.xdo('keyup', key)
        time.sleep(0.05)


def play_loss(game):
    game.wait_title('Level')
    game.wait_intro_over()
    # Sitting still below the formation: the enemies' shots take every life.
    game.wait(lambda: game.has_title('You Lose!'), 'the ship to be destroyed', timeout=600)


def play_pauses(game):
    game.wait_title('Level')
    game.wait_intro_over()
    fire_while(game, 6)
    game.key('p')
    time.sleep(1.5)
    game.key('p')
    fire_while(game, 4)
    game.key('Delete')
    game.wait_intro_over()
    fire_while(game, 5)
    game.key('p', 'p', 'p', 'p')
    fire_while(game, 3)
    game.key('Escape')


def play_boss(game):
    game.wait_title('Level')
    game.wait_intro_over()
    fire_while(game, 3)
    for _ in range(3):
        game.key('Delete')
        game.wait_intro_over()
    # The boss: from the top of the ship's band, under the middle of its sway, fire as fast as the
    # ship allows until the fight is over.
    game.xdo('keydown', 'Up')
    time.sleep(1.5)
    game.xdo('keyup', 'Up')
    deadline = time.monotonic() + 900
    while not ended(game) and time.monotonic() < deadline:
        game.xdo('key', 'space')
        time.sleep(0.08)


RUNS = {
    'loss': (play_loss, 3),
    'pauses': (play_pauses, 1),
    'boss': (play_boss, 0),
}


def record_win():
    """The bot's win, tried from fresh seeds until the boss is beaten, then verified."""
    kept = os.path.join(OUT_DIR, 'win.rec')
    display = VirtualDisplay(800, 600)
    env = dict(os.environ, DISPLAY=display.name, ALSOFT_DRIVERS='null')
    try:
        for _ in range(5):
            played = subprocess.run([WIN_RECORDER, GAME_DIR, kept], env=env, capture_output=True, text=True)
            print(played.stdout.strip())
            if played.returncode == 0:
                break
        else:
            sys.exit('the boss won every run')
        verified = subprocess.run([os.path.join(GAME_DIR, 'korvane'), '--verify-replay', os.path.abspath(kept)],
                                  cwd=GAME_DIR, env=env, capture_output=True, text=True)
        print(verified.stdout.strip())
        if verified.returncode != 0:
            os.remove(kept)
            sys.exit(f'win.rec does not verify (status {verified.returncode})')
    finally:
        display.close()


def record_win_full():
    """The bot's whole level, tried from fresh seeds until won, then checked with the real program."""
    kept = os.path.join(OUT_DIR, 'win-full.rec')
    game = os.path.join(os.path.abspath(GAME_DIR), 'korvane')
    display = VirtualDisplay(800, 600)
    env = dict(os.environ, DISPLAY=display.name, ALSOFT_DRIVERS='null')
    try:
        for _ in range(3):
            played = subprocess.run([WIN_RECORDER, '--whole-level', GAME_DIR, kept], env=env, capture_output=True,
                                    text=True)
            print(played.stdout.strip())
            folder = played.stdout.strip().splitlines()[-1].removeprefix('run folder ')
            if played.returncode == 0:
                break
            shutil.rmtree(folder, ignore_errors=True)
        else:
            sys.exit('the level was lost every run')
        try:
            end = open(kept).read().splitlines()[-1].split()
            scores = subprocess.run([game, '--scores'], cwd=folder, env=env, capture_output=True, text=True)
            print(scores.stdout.strip())
            first = [line for line in scores.stdout.splitlines() if line.strip().startswith('1')][:1]
            if scores.returncode != 0 or not first or end[2] not in first[0]:
                sys.exit('--scores does not list the run first')
            for replay in ('last.rec', 'best-0.rec'):
                verified = subprocess.run([game, '--verify-replay', os.path.join('data', 'replays', replay)],
                                          cwd=folder, env=env, capture_output=True, text=True)
                print(replay + ': ' + verified.stdout.strip())
                if verified.returncode != 0:
                    sys.exit(f'{replay} does not verify (status {verified.returncode})')
        except SystemExit:
            os.remove(kept)
            raise
        finally:
            shutil.rmtree(folder, ignore_errors=True)
    finally:
        display.close()


def record(name):
    play, difficulty = RUNS[name]
    display = VirtualDisplay(800, 600)
    game = Game(os.path.abspath(GAME_DIR), display, {},
                prepare=lambda folder: write_settings(folder, settings_text(0, 0, difficulty)))
    recorded = os.path.join(game.folder, 'data', 'replays', 'last.rec')
    try:
        game.wait_title('Menu', timeout=60)
        game.wait_menu_choice(0)
        game.key('Return')
        play(game)
        game.wait(lambda: os.path.exists(recorded), 'the recording', timeout=60)
        time.sleep(1)
        with open(recorded) as file:
            end = file.read().splitlines()[-1]
        kept = name if name != 'boss' else ('boss-loss' if end.startswith('end lost') else 'boss-win')
        shutil.copy(recorded, os.path.join(OUT_DIR, kept + '.rec'))
        print(f'recorded {kept}: {end}')
    finally:
        game.cleanup()
        display.close()


if __name__ == '__main__':
    for name in sys.argv[1:] or list(RUNS) + ['win', 'win-full']:
        if name == 'win':
            record_win()
        elif name == 'win-full':
            record_win_full()
        else:
            record(name)
