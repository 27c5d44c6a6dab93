#!/usr/bin/env python3
"""Plays the game's web page in headless Chromium as a person would, typing
each answer into its terminal, and compares what the page shows, screen by
screen, with the Linux build in an 80x24 tmux pane at the same point, and
the bytes the page's program wrote with the Linux build's output for the
same input.

    usage: tests/web/web_test.py PAGE_FOLDER LINUX_PROGRAM

The page is served on 127.0.0.1 from PAGE_FOLDER. Chromium is the one on
the PATH, or CHROMIUM. Prints "N passed, N failed" and fails when a session
does.
"""

import functools
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

CTRL_D = object()  # a step: Ctrl-D at the prompt
DEADLINE = 10  # seconds for a screen to settle; a game takes milliseconds


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    handler = functools.partial(Quiet, directory=folder)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def browser(profile):
    options = Options()
    options.binary_location = os.environ.get('CHROMIUM') or shutil.which(
        'chromium')
    for flag in ('--headless=new', '--disable-gpu', '--disable-quic',
                 '--no-first-run', '--disable-background-networking',
                 '--disable-component-update', '--disable-sync',
                 '--window-size=1400,900', f'--user-data-dir={profile}'):
        options.add_argument(flag)
    # Chromium will not start as root with its sandbox.
    if hasattr(os, 'geteuid') and os.geteuid() == 0:
        options.add_argument('--no-sandbox')
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    return webdriver.Chrome(service=Service(shutil.which('chromedriver')),
                            options=options)


def trimmed(rows):
    rows = [row.rstrip() for row in rows]
    while rows and rows[-1] == '':
        rows.pop()
    return rows


class Tmux:
    """The Linux build in a terminal of 80 by 24, named matches."""

    def __init__(self, program, args):
        self.socket = f'matches-web-{os.getpid()}-{time.monotonic_ns()}'
        words = ' '.join(["'" + a.replace("'", "'\\''") + "'" for a in args])
        command = f"exec -a matches '{program}' {words}"
        self.tmux(['new-session', '-d', '-x', '80', '-y', '24', '-s', 'game',
                   f'bash -c "{command}"; sleep 600'])

    def tmux(self, words):
        return subprocess.run(['tmux', '-L', self.socket, '-f', '/dev/null']
                              + words, check=True, capture_output=True,
                              text=True).stdout

    def screen(self):
        return trimmed(self.tmux(['capture-pane', '-p', '-t', 'game'])
                       .split('\n'))

    def type(self, step):
        if step is CTRL_D:
            self.tmux(['send-keys', '-t', 'game', 'C-d'])
        else:
            self.tmux(['send-keys', '-t', 'game', '-l', step])
            self.tmux(['send-keys', '-t', 'game', 'Enter'])

    def close(self):
        subprocess.run(['tmux', '-L', self.socket, 'kill-server'],
                       capture_output=True)


class Page:
    def __init__(self, driver, url):
        self.driver = driver
        driver.get(url)
        self.settle()

    def call(self, what):
        return self.driver.execute_script(f'return matchesPage.{what}();')

    def ready(self):
        return self.driver.execute_script(
            'return typeof matchesPage === "object";')

    def settle(self):
        """Waits until the program waits for a line or has ended."""
        end = time.monotonic() + DEADLINE
        while time.monotonic() < end:
            if self.ready() and (self.call('waiting') or
                                 self.call('exitStatus') is not None):
                return
            time.sleep(0.02)
        raise AssertionError('the page neither asks nor ends')

    def screen(self):
        return trimmed(self.call('screen'))

    def type(self, step):
        keys = self.driver.find_element(By.CSS_SELECTOR,
                                        '.xterm-helper-textarea')
        if step is CTRL_D:
            ActionChains(self.driver).key_down(Keys.CONTROL).send_keys_to_element(
                keys, 'd').key_up(Keys.CONTROL).perform()
        else:
            keys.send_keys(step + Keys.ENTER)
        # The program has the line when it waits for the next, or ends.
        time.sleep(0.05)
        self.settle()

    def console_errors(self):
        return [entry for entry in self.driver.get_log('browser')
                if entry['level'] == 'SEVERE']


def same_screen(page, tmux):
    """Waits for the pane to show what the page shows; gives both."""
    want = page.screen()
    end = time.monotonic() + DEADLINE
    got = tmux.screen()
    while got != want and time.monotonic() < end:
        time.sleep(0.02)
        got = tmux.screen()
    return want, got


def linux_session(program, args, steps):
    typed = b''
    for step in steps:
        if step is CTRL_D:
            break
        typed += step.encode() + b'\n'
    run = subprocess.run(['matches'] + args, executable=program, input=typed,
                         capture_output=True, timeout=60)
    return run.stdout, run.stderr, run.returncode


def play(driver, base, program, name, args, steps, failures, check=None):
    url = base + ('?args=' + '%20'.join(args) if args else '')
    tmux = Tmux(program, args)
    try:
        page = Page(driver, url)
        points = [('start', None)] + [(repr(s), s) for s in steps]
        for label, step in points:
            if step is not None:
                page.type(step)
                tmux.type(step)
            want, got = same_screen(page, tmux)
            if want != got:
                failures.append(f'{name}: after {label} the screens differ:\n'
                                f'page:\n' + '\n'.join(want) +
                                '\ntmux:\n' + '\n'.join(got))
                return page
        out, err, status = linux_session(program, args, steps)
        if bytes(page.call('output')) != out:
            failures.append(f'{name}: the page wrote other bytes than Linux')
        if bytes(page.call('errors')) != err:
            failures.append(f'{name}: the page wrote another error')
        if page.call('exitStatus') != status:
            failures.append(f'{name}: status {page.call("exitStatus")}, '
                            f'not {status}')
        if check:
            check(page, failures)
        errors = page.console_errors()
        if errors:
            failures.append(f'{name}: the browser console has {errors}')
        return page
    finally:
        tmux.close()


def long_game(driver, base, program, failures):
    """Two computers on 300 rows, while the page is asked again and again
    whether it answers."""
    name = 'a long computer game while the page answers'
    driver.get(base + '?args=-r%20300')
    start = time.monotonic()
    page = None
    slowest = 0.0
    while time.monotonic() - start < 120:
        asked = time.monotonic()
        ready = driver.execute_script(
            'return typeof matchesPage === "object";')
        slowest = max(slowest, time.monotonic() - asked)
        if ready:
            page = Page.__new__(Page)
            page.driver = driver
            break
        time.sleep(0.02)
    page.settle()
    keys = driver.find_element(By.CSS_SELECTOR, '.xterm-helper-textarea')
    keys.send_keys('*a' + Keys.ENTER)
    time.sleep(0.05)
    page.settle()
    keys.send_keys('*b' + Keys.ENTER)
    began = time.monotonic()
    while page.call('exitStatus') is None:
        asked = time.monotonic()
        page.call('waiting')
        slowest = max(slowest, time.monotonic() - asked)
        if time.monotonic() - began > 300:
            failures.append(f'{name}: not over after 300 s')
            return
        time.sleep(0.05)
    took = time.monotonic() - began
    print(f'-- {name}: {took:.1f} s, the page answered within '
          f'{slowest * 1000:.0f} ms at the slowest')
    if slowest > 1.0:
        failures.append(f'{name}: the page took {slowest:.1f} s to answer')
    tmux = Tmux(program, ['-r', '300'])
    try:
        tmux.type('*a')
        tmux.type('*b')
        want, got = same_screen(page, tmux)
        if want != got:
            failures.append(f'{name}: the last screens differ:\n'
                            + '\n'.join(want) + '\n--\n' + '\n'.join(got))
    finally:
        tmux.close()
    out, _, _ = linux_session(program, ['-r', '300'], ['*a', '*b'])
    if bytes(page.call('output')) != out:
        failures.append(f'{name}: the page wrote other bytes than Linux')


def main():
    folder, program = sys.argv[1], os.path.realpath(sys.argv[2])
    server = serve(folder)
    base = f'http://127.0.0.1:{server.server_address[1]}/index.html'
    profile = tempfile.mkdtemp(prefix='matches-chromium-')
    driver = browser(profile)
    results = []

    def session(name, args, steps, check=None):
        failures = []
        try:
            play(driver, base, program, name, args, steps, failures, check)
        except Exception as e:  # a session that breaks fails alone
            failures.append(f'{name}: {type(e).__name__}: {e}')
        results.append((name, failures))
        print(f'{"ok  " if not failures else "FAIL"} {name}')
        for failure in failures:
            print(failure)

    def fresh_after_reload(page, failures):
        page.driver.refresh()
        page.settle()
        screen = page.screen()
        if page.call('exitStatus') is not None or not screen or \
                screen[0] != 'Donnez le nom du joueur 1':
            failures.append('the reload did not start a fresh game: '
                            + repr(screen))

    try:
        session('two computers on the default board', [], ['*Un', '*Deux'])
        session('two people with a refused move', ['-r', '2'],
                ['Rouge', 'Bleu', '2', '5', '2', '1', '1', '1'])
        session('a person against the computer', ['-c', '1', '2', '3'],
                ['*Ordi', 'Moi', '3', '2', '1', '1'])
        session('a refused command line', ['-x'], [])
        session('a refused -r', ['-r'], [])
        session('an accented name', ['-c', '1'], ['Rosé', 'Éloïse', '1', '1'])
        session('a board taller than the screen, left with Ctrl-D',
                ['-r', '30'], ['A', 'B', CTRL_D])
        session('a reload that starts a fresh game', ['-c', '1'],
                ['*a', '*b'], fresh_after_reload)
        failures = []
        try:
            long_game(driver, base, program, failures)
        except Exception as e:
            failures.append(f'long game: {type(e).__name__}: {e}')
        results.append(('a long computer game', failures))
        print(f'{"ok  " if not failures else "FAIL"} a long computer game')
        for failure in failures:
            print(failure)
    finally:
        driver.quit()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)

    failed = sum(1 for _, f in results if f)
    print(f'{len(results) - failed} passed, {failed} failed')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
