#!/usr/bin/env python3
"""Tests of the Debian package as a player gets it.

Checks the package with lintian, desktop-file-validate and appstreamcli, unpacks it into a
temporary root with `dpkg -x`, and runs its launcher from there on a virtual display as users
whose HOME is a fresh temporary folder: the intro and the menu appear, a change on the options
screen lands in that user's run folder and survives a second start, a second user gets a file
of their own, and nothing in the unpacked tree changes. The installed program answers --help,
--version (naming this checkout's commit), an unknown argument, a missing display and one it
cannot draw on; the launcher explains a missing or unwritable home. The package's version,
changelog, release list and manual page agree, its copyright file and metadata carry the
licences, and no file in it names the folder it was built in.

    package_test.py build/korvane_1.0_amd64.deb
"""

import gzip
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'e2e'))
import driver  # noqa: E402  (the virtual display and the game driver)
from driver import Failure, check  # noqa: E402

LAUNCHER = 'usr/games/korvane'
PROGRAM = 'usr/lib/games/korvane/korvane'
DATA = 'usr/share/games/korvane'
DEFAULT_SETTINGS = (15, 25, 1)   # what the options screen starts from without a file
SOURCES = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))


def run(command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, timeout=120, **kwargs)


def clean_env(**extra):
    """The environment of a player: no display, no XDG_DATA_HOME unless given."""
    env = {k: v for k, v in os.environ.items() if k not in ('DISPLAY', 'XDG_DATA_HOME', 'HOME')}
    env['ALSOFT_DRIVERS'] = 'null'
    env.update({k: v for k, v in extra.items() if v is not None})
    return env


def tree_checksums(root):
    """Every file, link and folder under root with its content's digest or link target."""
    sums = {}
    for folder, dirs, files in os.walk(root):
        for name in dirs + files:
            path = os.path.join(folder, name)
            key = os.path.relpath(path, root)
            if os.path.islink(path):
                sums[key] = 'link ' + os.readlink(path)
            elif os.path.isdir(path):
                sums[key] = f'dir {oct(os.stat(path).st_mode)}'
            else:
                with open(path, 'rb') as file:
                    sums[key] = f'{oct(os.stat(path).st_mode)} {hashlib.sha256(file.read()).hexdigest()}'
    return sums


# ============================================================================ static checks

def check_package_metadata(deb):
    fields = run(['dpkg-deb', '-f', deb, 'Package', 'Version', 'Section', 'Depends', 'Architecture']).stdout
    print(fields.strip())
    check('Section: games' in fields, f'the package is not in section games: {fields}')
    check('libsfml-graphics' in fields and 'libc6' in fields,
          f'the dependencies were not computed from the program: {fields}')
    listing = run(['dpkg-deb', '-c', deb]).stdout
    for path in (LAUNCHER, PROGRAM, f'{DATA}/img/title.png', f'{DATA}/sound/theme.ogg',
                 f'{DATA}/fonts/contb.ttf', f'{DATA}/fonts/FiraSansExtraCondensed-Bold.ttf',
                 'usr/share/locale/de/LC_MESSAGES/korvane.mo', 'usr/share/locale/ru/LC_MESSAGES/korvane.mo',
                 f'{DATA}/demo/demo.rec', 'usr/share/applications/korvane.desktop',
                 'usr/share/icons/hicolor/16x16/apps/korvane.png', 'usr/share/icons/hicolor/256x256/apps/korvane.png',
                 'usr/share/man/man6/korvane.6.gz', 'usr/share/doc/korvane/copyright'):
        check(f'./{path}\n' in listing, f'{path} is not in the package')


def check_lintian(deb):
    result = run(['lintian', '--fail-on', 'error', '--display-info', deb])
    print('lintian:\n' + (result.stdout + result.stderr).strip())
    check(result.returncode == 0, 'lintian reports errors')


def check_desktop_files(root):
    desktop = os.path.join(root, 'usr/share/applications/korvane.desktop')
    result = run(['desktop-file-validate', desktop])
    check(result.returncode == 0 and not result.stdout.strip(), f'desktop-file-validate: {result.stdout}{result.stderr}')
    metainfo_dir = os.path.join(root, 'usr/share/metainfo')
    metainfo = [os.path.join(metainfo_dir, name) for name in os.listdir(metainfo_dir)]
    check(len(metainfo) == 1, f'expected one metainfo file: {metainfo}')
    result = run(['appstreamcli', 'validate', '--no-net', '--explain', metainfo[0]])
    print('appstreamcli: ' + result.stdout.strip())
    check(result.returncode == 0, f'appstreamcli validate: {result.stdout}{result.stderr}')
    entry = open(desktop, encoding='utf-8').read()
    check('Actions=window;' in entry and '[Desktop Action window]\nName=Play in a window\nExec=korvane --window\n'
          in entry, 'the desktop entry has no action "Play in a window"')
    copyright_text = open(os.path.join(root, 'usr/share/doc/korvane/copyright'), encoding='utf-8').read()
    check(copyright_text.count('SIL OPEN FONT LICENSE Version 1.1') == 1 and 'Press Start 2P' in copyright_text
          and 'Saira' in copyright_text and 'Fira Sans' in copyright_text, 'the copyright file does not carry the fonts\' licence')
    # The game and what its build makes are under the MIT licence, Debian's "Expat".
    check(re.search(r'^Files: \*\nCopyright: 2026 The Korvane developers\nLicense: Expat\n', copyright_text, re.M)
          and 'Permission is hereby granted, free of charge' in copyright_text
          and 'reserved' not in copyright_text.split('Files: usr/')[0],
          'the copyright file does not give the game the MIT licence')
    check('<project_license>MIT AND OFL-1.1</project_license>' in open(metainfo[0], encoding='utf-8').read(),
          'the metainfo does not name the licences')


def source_commit():
    """The commit of the checkout this test lies in, as --version names it; None outside one."""
    try:
        top, commit = subprocess.run(['git', '-C', SOURCES, 'rev-parse', '--show-toplevel', '--verify', 'HEAD'],
                                     capture_output=True, text=True, check=True).stdout.split()
    except (OSError, subprocess.CalledProcessError, ValueError):
        return None
    return commit[:7] if os.path.realpath(top) == SOURCES else None


def check_one_version(root, deb):
    """The package's version (the CMake project's) is the one its files name."""
    version = run(['dpkg-deb', '-f', deb, 'Version']).stdout.strip()
    check(os.path.basename(deb) == f'korvane_{version}_amd64.deb', f'{deb} is not named after version {version}')
    doc = os.path.join(root, 'usr/share/doc/korvane')
    with gzip.open(os.path.join(doc, 'changelog.gz'), 'rt', encoding='utf-8') as file:
        changelog = file.read()
    with gzip.open(os.path.join(root, 'usr/share/man/man6/korvane.6.gz'), 'rt', encoding='utf-8') as file:
        manual = file.read()
    metainfo_dir = os.path.join(root, 'usr/share/metainfo')
    metainfo = open(os.path.join(metainfo_dir, os.listdir(metainfo_dir)[0]), encoding='utf-8').read()
    # The newest entry comes first in the changelog and in the release list.
    newest_entry = re.search(r'^korvane \(([^)]+)\)', changelog)
    entry_date = re.search(r'^ -- .*>  \w+, (\d+ \w+ \d{4})', changelog, re.M)
    newest_release = re.search(r'<release version="([^"]+)" date="([^"]+)"', metainfo)
    manual_title = re.search(r'^\.TH KORVANE 6 "[^"]*" "Korvane ([^"]+)"', manual, re.M)
    named = {
        'the changelog\'s newest entry': newest_entry and newest_entry.group(1),
        'the metainfo\'s newest release': newest_release and newest_release.group(1),
        'the manual page\'s title': manual_title and manual_title.group(1),
    }
    for where, found in named.items():
        check(found == version, f'{where} names version {found}, the package {version}')
    released = time.strftime('%d %b %Y', time.strptime(newest_release.group(2), '%Y-%m-%d'))
    check(entry_date and entry_date.group(1).lstrip('0') == released.lstrip('0'),
          f'the changelog\'s date {entry_date and entry_date.group(1)} is not the release\'s {released}')


def check_no_build_folder(root):
    """No file of the package names the folder the sources were built in."""
    needle = SOURCES.encode()
    for folder, _, files in os.walk(root):
        for name in files:
            path = os.path.join(folder, name)
            if not os.path.islink(path):
                with open(path, 'rb') as file:
                    check(needle not in file.read(), f'{os.path.relpath(path, root)} names {SOURCES}')


# ============================================================================ the program and the launcher

def check_command_line(root, deb, scratch):
    expected_version = run(['dpkg-deb', '-f', deb, 'Version']).stdout.strip()
    commit = source_commit()
    if commit:
        expected_version += f' (commit {commit})'
    program = os.path.join(root, PROGRAM)
    launcher = os.path.join(root, LAUNCHER)
    # Only --help and --version answer without a home: the launcher starts every other run in the
    # player's run folder, and the program refuses what it does not take from there.
    home = os.path.join(scratch, 'command-line-home')
    os.makedirs(home)
    for command in (program, launcher):
        help_run = run([command, '--help'], env=clean_env())
        check(help_run.returncode == 0 and help_run.stdout.startswith('usage: korvane') and not help_run.stderr,
              f'{command} --help: {help_run}')
        version = run([command, '--version'], env=clean_env())
        check(version.returncode == 0 and version.stdout.strip() == f'korvane {expected_version}' and not version.stderr,
              f'{command} --version: {version}')
        # An unknown argument, a malformed size and two screen modes at once.
        for refused in (['--fulscreen'], ['--window=12x'], ['--fullscreen', '--window']):
            unknown = run([command, *refused], env=clean_env(HOME=home))
            check(unknown.returncode == 2 and not unknown.stdout and unknown.stderr.count('\n') == 1
                  and 'usage: korvane' in unknown.stderr, f'{command} {refused}: {unknown}')
    # The launcher's help names the keys the player bound in their run folder, which it does not
    # make for a player who has none.
    controls = os.path.join(home, '.local', 'share', 'korvane', 'data')
    os.makedirs(controls, exist_ok=True)
    with open(os.path.join(controls, 'controls'), 'w') as file:
        file.write('korvane controls 1\nfire tap\nintroductions skippable\nkeys fire LControl\nend\n')
    bound = run([launcher, '--help'], env=clean_env(HOME=home))
    check(bound.returncode == 0 and 'LControl fires' in bound.stdout, f'{launcher} --help with bound keys: {bound}')
    fresh = os.path.join(scratch, 'help-home')
    os.makedirs(fresh)
    usual = run([launcher, '--help'], env=clean_env(HOME=fresh))
    check(usual.returncode == 0 and 'Space fires' in usual.stdout and not os.listdir(fresh),
          f'{launcher} --help in a fresh home: {usual}, {os.listdir(fresh)}')


def check_missing_display(root, home):
    # No display set at all, then one that is not there: one line naming it, status 1.
    for display in (None, ':4711'):
        for command in (os.path.join(root, PROGRAM), os.path.join(root, LAUNCHER)):
            result = run([command], env=clean_env(HOME=home, DISPLAY=display), cwd=home)
            lines = result.stderr.splitlines()
            check(result.returncode == 1 and len(lines) == 1 and not result.stdout,
                  f'{command} with DISPLAY={display}: {result}')
            check('DISPLAY' in lines[0] and 'xvfb-run' in lines[0] and (display is None or f'"{display}"' in lines[0]),
                  f'the line does not name the display: {lines[0]}')


class OddDisplay(driver.VirtualDisplay):
    """An Xvfb server started with other options: too few colours, or no OpenGL."""

    def __init__(self, *options):
        for number in range(20, 99):
            if os.path.exists(f'/tmp/.X{number}-lock') or os.path.exists(f'/tmp/.X11-unix/X{number}'):
                continue
            self.process = subprocess.Popen(['Xvfb', f':{number}', *options, '-nolisten', 'tcp', '-noreset'],
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.name = f':{number}'
            # Ready once it answers (its socket shows a moment before it does).
            env = dict(os.environ, DISPLAY=self.name)
            deadline = time.monotonic() + driver.DISPLAY_TIMEOUT
            while self.process.poll() is None and time.monotonic() < deadline:
                if subprocess.run(['xdotool', 'getdisplaygeometry'], env=env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL).returncode == 0:
                    return
                time.sleep(0.1)
            self.close()
        raise Failure('no virtual display could be started')


def check_unusable_display(root, home):
    # The multimedia library would crash on these; the game says why instead.
    for options, words in ((('-screen', '0', '800x600x8'), '8-bit colour'),
                           (('-screen', '0', '800x600x24', '-extension', 'GLX'), 'no OpenGL')):
        display = OddDisplay(*options)
        try:
            result = run([os.path.join(root, LAUNCHER)], env=clean_env(HOME=home, DISPLAY=display.name), cwd=home)
        finally:
            display.close()
        lines = result.stderr.splitlines()
        check(result.returncode == 1 and len(lines) == 1 and words in lines[0] and f'"{display.name}"' in lines[0],
              f'the game on a display with {options}: {result}')
        print(lines[0])


def check_launcher_homes(root, scratch):
    launcher = os.path.join(root, LAUNCHER)
    blocked = os.path.join(scratch, 'blocked-home')
    os.makedirs(blocked)
    with open(os.path.join(blocked, '.local'), 'w') as file:
        file.write('a file where the folder should be\n')
    cases = {
        'no HOME': clean_env(DISPLAY=':4711'),
        'a HOME that does not exist': clean_env(HOME=os.path.join(scratch, 'nobody-here'), DISPLAY=':4711'),
        'a HOME where nothing can be made': clean_env(HOME=blocked, DISPLAY=':4711'),
    }
    for what, env in cases.items():
        result = run([launcher], env=env, cwd=scratch)
        lines = result.stderr.splitlines()
        check(result.returncode != 0 and len(lines) == 1 and lines[0].startswith('korvane: '),
              f'the launcher with {what}: {result}')
        print(f'launcher with {what}: {lines[0]}')
    check(not os.path.exists(os.path.join(scratch, 'nobody-here')), 'the launcher made a missing home')
    # XDG_DATA_HOME, when absolute, holds the run folder; the folder is made before the display
    # is looked for.
    xdg = os.path.join(scratch, 'xdg')
    result = run([launcher], env=clean_env(HOME=blocked, XDG_DATA_HOME=xdg, DISPLAY=':4711'), cwd=scratch)
    check(result.returncode == 1 and 'cannot open display' in result.stderr, f'with XDG_DATA_HOME: {result}')
    run_folder = os.path.join(xdg, 'korvane')
    check(os.path.isdir(os.path.join(run_folder, 'data')), 'XDG_DATA_HOME was not used')
    for sub in ('img', 'sound', 'fonts', 'demo'):
        link = os.path.join(run_folder, sub)
        check(os.path.islink(link) and os.path.samefile(link, os.path.join(root, DATA, sub)),
              f'{link} does not lead to the installed {sub}')
    link = os.path.join(run_folder, 'locale')
    check(os.path.islink(link) and os.path.samefile(link, os.path.join(root, 'usr/share/locale')),
          f'{link} does not lead to the installed catalogs')
    check(not os.path.exists(os.path.join(root, 'usr/share/locale/qps')), 'the pseudo-language was installed')


class LaunchedGame(driver.Game):
    """The unpacked launcher, started as a user with the given HOME, driven like the e2e games."""

    def __init__(self, root, display, home, arguments=(), screen=None):
        self.display = display
        self.screen = screen or (display.width, display.height)
        self.tools = {}
        self.folder = os.path.join(home, '.local', 'share', 'korvane')
        self.env = clean_env(HOME=home, DISPLAY=display.name)
        self.audio_file = None
        self._launch([os.path.join(root, LAUNCHER), *arguments], home)

    def screenshot(self, name):
        path = os.path.join(tempfile.gettempdir(), f'korvane-package-{os.getpid()}-{name}.png')
        subprocess.run(['import', '-window', 'root', path], env=self.env, check=True)
        return path

    def cleanup(self):
        self.kill()


def settings_of(home):
    return driver.read_settings(os.path.join(home, '.local', 'share', 'korvane', 'data', 'options.xml'))


def play(root, display, home, change, arguments=(), screen=None):
    """Starts the game as the user of `home` with `arguments` (the screens then lay out for
    `screen`, the display's size unless given), checks the intro and the menu, presses `change` on
    the options screen (if any), leaves it and quits. Returns the three values the menu showed."""
    game = LaunchedGame(root, display, home, arguments, screen)
    try:
        game.check_intro_picture()
        menu = game.menu_started(0)
        if change:
            game.menu_take(2, 'Options')   # from then on the options screen reads the keys
            for said in game.key(*change):
                check(said is not None and said.words.endswith('read'), f'the options screen missed a key: {said}')
            mark = game.mark()
            game.press_until('Escape', 'screen ended')
            game.menu_started(mark)
        game.press_until('Escape', 'screen ended')
        status = game.finish()
        check(status == 0, f'the game ended with status {status}: {game.report()}')
        return tuple(int(value) for value in menu[:3])
    finally:
        game.cleanup()


def check_players(root):
    homes = tempfile.mkdtemp(prefix='korvane-homes-')
    display = driver.VirtualDisplay(800, 600)
    try:
        first, second = os.path.join(homes, 'first'), os.path.join(homes, 'second')
        os.makedirs(first)
        os.makedirs(second)
        # The first player raises the music volume by one step.
        shown = play(root, display, first, ('Right',))
        check(shown == (15, 15, 1), f'a new player did not start from the defaults: {shown}')
        saved = settings_of(first)
        check(saved == (20, 25, 1), f'the change did not land in the first home: {saved}')
        run_folder = os.path.join(first, '.local', 'share', 'korvane')
        check(sorted(os.listdir(run_folder)) == ['data', 'demo', 'fonts', 'img', 'locale', 'sound'],
              os.listdir(run_folder))
        # A second start reads it back and keeps it.
        shown = play(root, display, first, None)
        check(shown == saved, f'the second start did not load the saved settings: {shown}')
        check(settings_of(first) == saved, 'the second start changed the settings')
        # In a window the game starts in the same run folder, with the same settings.
        shown = play(root, display, first, None, ('--window=640x480',), (640, 480))
        check(shown == saved, f'the windowed start did not load the player\'s settings: {shown}')
        # A second player has a file of their own; the first one's stays as it was.
        play(root, display, second, ('Left', 'Left'))
        check(settings_of(second) == (5, 25, 1), f'the second home: {settings_of(second)}')
        check(settings_of(first) == saved, 'the second player changed the first one\'s settings')
    finally:
        display.close()
        shutil.rmtree(homes, ignore_errors=True)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    deb = os.path.abspath(sys.argv[1])
    scratch = tempfile.mkdtemp(prefix='korvane-package-')
    try:
        root = os.path.join(scratch, 'root')
        subprocess.run(['dpkg', '-x', deb, root], check=True)
        before = tree_checksums(root)
        steps = [
            ('package metadata', lambda: check_package_metadata(deb)),
            ('lintian', lambda: check_lintian(deb)),
            ('desktop entry, metainfo, copyright', lambda: check_desktop_files(root)),
            ('one version', lambda: check_one_version(root, deb)),
            ('no build folder', lambda: check_no_build_folder(root)),
            ('command line', lambda: check_command_line(root, deb, scratch)),
            ('missing display', lambda: check_missing_display(root, scratch)),
            ('unusable display', lambda: check_unusable_display(root, scratch)),
            ('missing or unwritable home', lambda: check_launcher_homes(root, scratch)),
            ('two players', lambda: check_players(root)),
        ]
        for name, step in steps:
            started = time.monotonic()
            step()
            print(f'passed {name} ({time.monotonic() - started:.1f} s)', flush=True)
        after = tree_checksums(root)
        changed = sorted(key for key in set(before) | set(after) if before.get(key) != after.get(key))
        check(not changed, f'the unpacked tree changed: {changed[:10]}')
        print(f'passed: the unpacked tree is unchanged ({len(after)} entries)')
    except Failure as failure:
        print(f'FAILED: {failure}')
        return 1
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    print('passed the package tests')
    return 0


if __name__ == '__main__':
    sys.exit(main())
