#!/usr/bin/env python3
"""Records the golden runs in tests/replays by playing the real program.

Each run starts the shipped game (build/game) in a fresh run folder on a virtual display of its
own, plays it with synthetic keys through the end-to-end driver, and copies the recording the
game kept of it (data/replays/last.rec) into tests/replays. The test suite then checks that the
game still plays every one of them the same, as `korvane --verify-replay FILE` does.

A change to the rules, the step order or the randomness that changes play makes them fail; when
the change is meant, build the game and record them again:

    python3 tools/record-golden-runs.py [name...]

Runs: loss (on Very Hard, the ship left to the enemies until the last life is gone), pauses (a
wave fought with pauses, cleared with Delete, the next one fought, then Escape), win (on
Infantile, the waves cleared with Delete, the boss fought with shots until it is beaten; the
boss may win instead, then record it again)."""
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


def play_win(game):
    game.wait_title('Level')
    game.wait_intro_over()
    fire_while(game, 3)
    for _ in range(3):
        game.key('Delete')
        game.wait_intro_over()
    # The boss: keep under its eyes, found on a screenshot, and fire until the fight is over.
    deadline = time.monotonic() + 900
    while not ended(game) and time.monotonic() < deadline:
        game.xdo('key', 'space')
        eyes, ship = mean_x(game, 100, 260, is_eye), mean_x(game, 470, 535, is_ship)
        if eyes is not None and ship is not None and abs(eyes - ship) > 12:
            key = 'Right' if eyes > ship else 'Left'
            game.xdo('keydown', key)
            time.sleep(min(0.25, abs(eyes - ship) / 400))
            game.xdo('keyup', key)
        game.xdo('key', 'space')


def is_eye(r, g, b):
    """The boss's eyes: green while calm, red while enraged."""
    return (g > 170 and r < 120 and b < 120) or (r > 200 and g < 50 and b < 50)


def is_ship(r, g, b):
    return r > 150 and g > 150 and b > 180


def mean_x(game, top, bottom, test):
    """The mean column of the pixels of a band of the screen that pass `test`."""
    shot = game.screenshot('probe-golden')
    data = subprocess.run(['convert', shot, '-crop', f'800x{bottom - top}+0+{top}', '+repage', '-depth', '8', 'rgb:-'],
                          capture_output=True, check=True).stdout
    columns = [i // 3 % 800 for i in range(0, len(data) - 2, 3) if test(data[i], data[i + 1], data[i + 2])]
    return sum(columns) / len(columns) if len(columns) > 5 else None


RUNS = {
    'loss': (play_loss, 3),
    'pauses': (play_pauses, 1),
    'win': (play_win, 0),
}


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
        shutil.copy(recorded, os.path.join(OUT_DIR, name + '.rec'))
        with open(recorded) as file:
            print(f'recorded {name}: {file.read().splitlines()[-1]}')
    finally:
        game.cleanup()
        display.close()


if __name__ == '__main__':
    for name in sys.argv[1:] or list(RUNS):
        record(name)
