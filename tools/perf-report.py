#!/usr/bin/env python3
"""Measures the shipped game on this machine's software renderer and writes docs/performance.md.

For each screen size: frames per second and CPU use of the real game on the menu, in a wave
fight and in the boss fight (frames counted by a small preloaded library), the time from start
to the intro's window, and peak memory; then the figures of the benchmarks in bench/.
    python3 tools/perf-report.py [build-dir]
"""

import os
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, 'tests', 'e2e'))
import e2e  # noqa: E402

BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'build'))
GAME = os.path.join(BUILD, 'game')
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


def sample(game, counter, seconds=5.0):
    """Frames per second and CPU share of one core over a few seconds."""
    frames0, stamp0 = frame_count(counter)
    cpu0, wall0 = cpu_seconds(game.process.pid), time.monotonic()
    time.sleep(seconds)
    frames1, stamp1 = frame_count(counter)
    cpu1, wall1 = cpu_seconds(game.process.pid), time.monotonic()
    fps = (frames1 - frames0) / max(1e-6, stamp1 - stamp0)
    return fps, 100.0 * (cpu1 - cpu0) / (wall1 - wall0)


def measure(width, height, library):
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
        subprocess.run(['xdotool', 'search', '--sync', '--name', 'Intro'], env=game.env, check=True,
                       stdout=subprocess.DEVNULL, timeout=30)
        first_window = time.monotonic() - started
        game.menu_started(0)
        results = {'start to intro window (s)': first_window, 'menu': sample(game, counter)}
        game.key('Return')
        time.sleep(11)
        results['wave fight'] = sample(game, counter)
        game.key('b')
        time.sleep(11.5)
        results['boss fight'] = sample(game, counter)
        results['peak memory (MB)'] = peak_memory_mb(game.process.pid)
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


def main():
    library = build_swapcount()
    load = os.getloadavg()[0]
    lines = ['# Performance on the software renderer', '',
             f'Measured {time.strftime("%Y-%m-%d %H:%M")} by `tools/perf-report.py` on this machine '
             f'({os.cpu_count()} cores, no GPU, Mesa software OpenGL, 4x antialiasing as the game asks; '
             f'load average at the start {load:.1f}). The game limits itself to 60 frames per second.', '']
    lines += ['| screen | size | frames per second | CPU (% of one core) |', '|---|---|---|---|']
    extra = []
    for width, height in ((800, 600), (1920, 1080)):
        results = measure(width, height, library)
        for screen in ('menu', 'wave fight', 'boss fight'):
            fps, cpu = results[screen]
            lines.append(f'| {screen} | {width}x{height} | {fps:.1f} | {cpu:.0f} |')
        extra.append(f'- {width}x{height}: start to the intro window '
                     f'{results["start to intro window (s)"]:.2f} s; peak memory {results["peak memory (MB)"]:.0f} MB')
    lines += ['', *extra, '', '## Benchmarks (bench/, 1920x1080 virtual display)', '', '```', benchmarks().strip(), '```', '']
    os.makedirs(os.path.join(ROOT, 'docs'), exist_ok=True)
    with open(os.path.join(ROOT, 'docs', 'performance.md'), 'w') as file:
        file.write('\n'.join(lines))
    print('\n'.join(lines))


if __name__ == '__main__':
    main()
