#!/usr/bin/env python3
"""Measures the shipped game on this machine's software renderer and writes docs/performance.md.

For each screen size: the floor (the game's window that only clears and displays) uncapped and
at the 60 fps cap, then the real game on the menu, options, info, a wave fight and the boss
fight (frames counted at the buffer swap by a small preloaded library): frames per second, frame
time over the floor's, CPU above the floor's, peak memory above the floor's, and the time from
start to the intro's window; then the figures of the benchmarks in bench/.
    python3 tools/perf-report.py [build-dir]
"""

import os
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, 'tests', 'e2e'))
import driver as e2e  # noqa: E402  (the end-to-end tests' display and game driver)

BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'build'))
GAME = os.path.join(BUILD, 'game')
FLOOR = os.path.join(BUILD, 'bench', 'korvane_floor')
OUT = os.path.join(BUILD, 'perf')
TICKS = os.sysconf('SC_CLK_TCK')
# The benchmarks the report quotes: set-up, steps and whole frames of the level, the menu's
# frames, the starfield batched against one draw per star, and the game objects' costs.
BENCHMARKS = ('BM_LevelSetUp|BM_LevelWaveStep|BM_LevelBossStep|BM_LevelFrame/|BM_LevelWaveEndFrame|'
              'BM_MenuFrame|BM_StarfieldNaiveOverBatched|BM_BuildProjectile|BM_SpawnFormation|'
              'BM_BossFightStepHeaviestVolley|BM_BossFightMinuteSlowestStep')


def build_swapcount():
    os.makedirs(OUT, exist_ok=True)
    library = os.path.join(OUT, 'libswapcount.so')
    subprocess.run(['cc', '-O2', '-shared', '-fPIC', os.path.join(ROOT, 'tools', 'perf', 'swapcount.c'),
                    '-o', library, '-ldl'], check=True)
    return library


def cpu_seconds(pid):
    with open(f'/proc/{pid}/stat') as file:
        fields = file.read().rsplit(')', 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def peak_memory_mb(pid):
    with open(f'/proc/{pid}/status') as file:
        for line in file:
            if line.startswith('VmHWM:'):
                return int(line.split()[1]) / 1024
    return 0.0


def frame_count(path):
    try:
        with open(path) as file:
            count, stamp = file.read().split()
            return int(count), float(stamp)
    except (OSError, ValueError):
        return 0, time.monotonic()


def first_frame(counter, started, timeout=30.0):
    """Seconds from `started` to the first frame shown: the counter file is first written at the
    first buffer swap, with its time."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        count, stamp = frame_count(counter)
        if count > 0:
            return stamp - started
        time.sleep(0.002)
    return float('nan')


def window_shown(env, name, started, timeout=30.0):
    """Seconds from `started` to a window of this name, asked every few milliseconds (xdotool's
    own --sync waits half a second between its tries)."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = subprocess.run(['xdotool', 'search', '--name', name], env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL)
        if found.stdout.strip():
            return time.monotonic() - started
        time.sleep(0.005)
    return float('nan')


def run_floor(width, height, library, uncapped, layers=0, seconds=8.0):
    """The floor program alone on its own display: frames per second, CPU share, peak memory, and
    the seconds from its start to its window and to its first frame."""
    display = e2e.VirtualDisplay(width, height)
    counter = os.path.join(OUT, f'floor-{width}x{height}.txt')
    if os.path.exists(counter):
        os.remove(counter)
    env = dict(os.environ, DISPLAY=display.name, SWAPCOUNT_FILE=counter, LD_PRELOAD=library)
    options = (['--uncapped'] if uncapped else []) + (['--layers', str(layers)] if layers else [])
    started = time.monotonic()
    floor = subprocess.Popen([FLOOR, str(seconds + 3), *options], env=env, stdout=subprocess.DEVNULL)
    try:
        window = window_shown(env, 'Korvane', started)
        shown = first_frame(counter, started)
        time.sleep(max(0.0, 1.5 - (time.monotonic() - started)))  # past the window's creation
        fps, cpu = sample_process(floor.pid, counter, seconds=seconds - 2)
        memory = peak_memory_mb(floor.pid)
        floor.wait(timeout=30)
        return {'fps': fps, 'cpu': cpu, 'memory': memory, 'window': window, 'first frame': shown}
    finally:
        if floor.poll() is None:
            floor.kill()
        display.close()


def sample_process(pid, counter, seconds=5.0):
    """Frames per second and CPU share of one core over a few seconds."""
    frames0, stamp0 = frame_count(counter)
    cpu0, wall0 = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    frames1, stamp1 = frame_count(counter)
    cpu1, wall1 = cpu_seconds(pid), time.monotonic()
    fps = (frames1 - frames0) / max(1e-6, stamp1 - stamp0)
    return fps, 100.0 * (cpu1 - cpu0) / (wall1 - wall0)


def sample(game, counter, seconds=5.0):
    return sample_process(game.process.pid, counter, seconds)


def measure(width, height, library):
    """The game alone on its own display: each screen's frames and CPU, start time, peak memory."""
    display = e2e.VirtualDisplay(width, height)
    counter = os.path.join(OUT, f'frames-{width}x{height}.txt')
    if os.path.exists(counter):
        os.remove(counter)
    os.environ['SWAPCOUNT_FILE'] = counter
    os.environ['LD_PRELOAD'] = library
    started = time.monotonic()
    game = e2e.Game(GAME, display, {})
    os.environ.pop('LD_PRELOAD')
    try:
        intro_window = window_shown(game.env, 'Intro', started)
        shown = first_frame(counter, started)
        game.menu_started(0)
        results = {'window': intro_window, 'first frame': shown, 'menu': sample(game, counter)}
        before = len(game.stdout)
        game.key('Down', 'Down', 'Return')
        time.sleep(2)
        results['options'] = sample(game, counter)
        game.key('Escape')
        game.menu_started(before + 1)
        before = len(game.stdout)
        game.key('Down', 'Return')
        time.sleep(2)
        results['info'] = sample(game, counter)
        game.key('Escape')
        game.menu_started(before + 1)
        game.key('Up', 'Up', 'Return')
        time.sleep(11)
        results['wave fight'] = sample(game, counter)
        game.key('b')
        time.sleep(11.5)
        results['boss fight'] = sample(game, counter)
        results['memory'] = peak_memory_mb(game.process.pid)
        game.key('Escape')
        return results
    finally:
        game.cleanup()
        display.close()


def benchmarks():
    bench = os.path.join(BUILD, 'bench', 'korvane_bench')
    if not os.path.exists(bench):
        return 'korvane_bench was not built'
    display = e2e.VirtualDisplay(1920, 1080)
    try:
        env = dict(os.environ, DISPLAY=display.name, ALSOFT_DRIVERS='null')
        run = subprocess.run([bench, '--benchmark_color=false', f'--benchmark_filter={BENCHMARKS}'], env=env,
                             capture_output=True, text=True, timeout=1800)
        return run.stdout
    finally:
        display.close()


SCREENS = ('menu', 'options', 'info', 'wave fight', 'boss fight')


def main():
    library = build_swapcount()
    load = os.getloadavg()[0]
    lines = ['# Performance on the software renderer', '',
             f'Measured {time.strftime("%Y-%m-%d %H:%M")} by `tools/perf-report.py` on this machine '
             f'({os.cpu_count()} cores, no GPU, Mesa software OpenGL, 4x antialiasing as the game asks; '
             f'load average at the start {load:.1f}). Each program runs alone on its own virtual display; '
             'frames are counted at the buffer swap. The floor is the game\'s window, made as the game makes '
             'it, that only clears and displays (`korvane_floor`): every figure of the game is stated against '
             'the floor measured in the same run. The floor with one or two translucent rectangles over the whole '
             'window (`korvane_floor --layers N`) gives the renderer\'s price of a layer that covers every pixel, '
             'the unit a screen\'s cost is counted in. The game limits itself to 60 frames per second.', '']
    table = ['| screen | size | frames per second | frame time over the floor\'s | CPU (cores) | CPU above the floor (cores) |',
             '|---|---|---|---|---|---|']
    extra = []
    for width, height in ((800, 600), (1920, 1080)):
        floor_fps = run_floor(width, height, library, uncapped=True)['fps']
        layers = [run_floor(width, height, library, uncapped=True, layers=n)['fps'] for n in (1, 2)]
        capped = run_floor(width, height, library, uncapped=False)
        floor_cpu, floor_memory = capped['cpu'], capped['memory']
        results = measure(width, height, library)
        table.append(f'| floor, uncapped | {width}x{height} | {floor_fps:.1f} | 1.00 | | |')
        for count, fps in zip((1, 2), layers):
            ratio = f'{floor_fps / fps:.2f}' if floor_fps > 0 and fps > 0 else 'n/a'
            table.append(f'| floor + {count} full-window layer{"s" if count > 1 else ""}, uncapped | '
                         f'{width}x{height} | {fps:.1f} | {ratio} | | |')
        table.append(f'| floor at the 60 fps cap | {width}x{height} | {capped["fps"]:.1f} | | {floor_cpu / 100:.2f} | 0 |')
        for screen in SCREENS:
            fps, cpu = results[screen]
            # A frame of the game against a frame of the floor; at the cap the game waits, so the
            # ratio is an upper bound of 60 fps against the floor's own rate.
            # A floor that swapped no frame in its window (a machine too loaded) gives no ratio.
            ratio = f'{floor_fps / fps:.2f}' if floor_fps > 0 and fps > 0 else 'n/a'
            table.append(f'| {screen} | {width}x{height} | {fps:.1f} | {ratio} | {cpu / 100:.2f} | '
                         f'{(cpu - floor_cpu) / 100:+.2f} |')
        extra.append(f'- {width}x{height}: start to the intro\'s window {results["window"]:.2f} s (the floor\'s '
                     f'window {capped["window"]:.2f} s); start to the first frame shown {results["first frame"]:.2f} s '
                     f'(the floor\'s {capped["first frame"]:.2f} s); peak memory {results["memory"]:.0f} MB, the '
                     f'floor\'s {floor_memory:.0f} MB: {results["memory"] - floor_memory:+.0f} MB')
    lines += table + ['', *extra, '',
                      'At 800x600 the floor runs far faster than 60 frames per second, so there the game\'s cost '
                      'shows as CPU above the floor at the cap; at 1920x1080 as frame time over the floor\'s.',
                      '', 'Where a frame goes (game code, SFML, the renderer; layer by layer) and what each cut '
                      'saved, in instructions counted per frame rather than timed: [profile.md](profile.md).',
                      '', '## Benchmarks (bench/, 1920x1080 virtual display)', '', '```',
                      benchmarks().strip(), '```', '']
    os.makedirs(os.path.join(ROOT, 'docs'), exist_ok=True)
    with open(os.path.join(ROOT, 'docs', 'performance.md'), 'w') as file:
        file.write('\n'.join(lines))
    print('\n'.join(lines))


if __name__ == '__main__':
    main()
