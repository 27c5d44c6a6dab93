"""What the tests of the web page share: the page served on 127.0.0.1,
Chromium on a desktop and on a phone, WebKit and Firefox on a desktop, the
page as a player uses it, and the Linux build in an 80x24 tmux pane to
compare it with. A test of the engine fixture runs in each engine; one
whose engine is not installed is skipped, unless MATCHES_EVERY_ENGINE is
set, as CI sets it.

    MATCHES_PAGE         the page folder (build-web/page)
    MATCHES_LINUX        the Linux build (build/matches)
    MATCHES_EVERY_ENGINE  fail, not skip, where an engine is missing
    CHROMIUM, WEBKIT, FIREFOX  the browsers (see browser.py)
"""

import os
import pathlib
import re
import subprocess
import time
import zlib

import pytest
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from browser import MISSING, Server, browser, firefox, webkit

ROOT = pathlib.Path(__file__).resolve().parents[2]
PAGE = pathlib.Path(os.environ.get('MATCHES_PAGE', ROOT / 'build-web/page')).resolve()
LINUX = os.path.realpath(os.environ.get('MATCHES_LINUX',
                                        ROOT / 'build/matches'))
AXE = PAGE.parent / 'npm/node_modules/axe-core/axe.min.js'

CTRL_D = object()  # a step: Ctrl-D at the prompt
# A script's function that makes the event of a paste of text.
PASTE = ('function paste(text) {'
         '  const data = new DataTransfer();'
         '  data.setData("text/plain", text);'
         '  const event = new ClipboardEvent("paste",'
         '                                   {bubbles: true, cancelable: true});'
         # Firefox drops the data handed to the constructor.
         '  Object.defineProperty(event, "clipboardData", {value: data});'
         '  return event;'
         '}')
WAIT = 10  # seconds for a screen to settle; a game takes milliseconds


@pytest.fixture(scope='session')
def server():
    host = Server(PAGE)
    yield host
    host.stop()


@pytest.fixture(scope='session')
def desktop_browser():
    with browser((1280, 900)) as driver:
        yield driver


def refusals(driver):
    """What the page's policy refused, as the browser logs it (Firefox
    writes Content-Security-Policy)."""
    return [entry['message'] for entry in driver.get_log('browser')
            if re.search('Content.Security.Policy', entry['message'])]


@pytest.fixture
def desktop(desktop_browser):
    desktop_browser.get_log('browser')  # what earlier tests left
    yield desktop_browser
    assert refusals(desktop_browser) == []


@pytest.fixture
def phone():
    with browser((390, 844), phone=True) as driver:
        yield driver
        assert refusals(driver) == []


@pytest.fixture(scope='session')
def webkit_browser():
    with webkit((1280, 900)) as driver:
        yield driver


@pytest.fixture(scope='session')
def firefox_browser():
    with firefox((1280, 900)) as driver:
        yield driver


@pytest.fixture(params=['chromium', 'webkit', 'firefox'])
def engine(request):
    """A desktop browser of each engine in turn."""
    if request.param == 'chromium':
        yield request.getfixturevalue('desktop')
        return
    missing = MISSING[request.param]()
    if missing:
        if os.environ.get('MATCHES_EVERY_ENGINE'):
            pytest.fail(f'{request.param}: no {missing}')
        pytest.skip(f'{request.param}: no {missing}')
    driver = request.getfixturevalue(f'{request.param}_browser')
    driver.get('about:blank')
    driver.get_log('browser')
    yield driver
    assert refusals(driver) == []


@pytest.fixture
def fresh_browser():
    """A browser of its own, for a test that changes what it keeps."""
    with browser((1280, 900)) as driver:
        yield driver
        assert refusals(driver) == []


def trimmed(rows):
    rows = [row.rstrip() for row in rows]
    while rows and rows[-1] == '':
        rows.pop()
    return rows


def address(base, args):
    """The page's address for a command line, as words of a shell."""
    if not args:
        return base + 'index.html'
    from urllib.parse import quote
    return base + 'index.html?args=' + quote(args, safe='')


class Tmux:
    """The Linux build in a terminal of 80 by 24 (tests/support/tmux)."""

    DRIVER = ROOT / 'tests/support/tmux'

    def __init__(self, args):
        self.name = f'web-{os.getpid()}-{time.monotonic_ns()}'
        words = ' '.join(["'" + a.replace("'", "'\\''") + "'" for a in args])
        self.tmux('start', f"bash -c \"exec -a matches '{LINUX}' {words}\"")

    def tmux(self, *words):
        return subprocess.run([self.DRIVER, self.name, *words], check=True,
                              capture_output=True, text=True).stdout

    def screen(self):
        return trimmed(self.tmux('screen').split('\n'))

    def type(self, text, enter=True):
        if text is CTRL_D:
            self.tmux('keys', 'C-d')
            return
        if text:
            self.tmux('type', text)
        if enter:
            self.tmux('keys', 'Enter')

    def close(self):
        subprocess.run([self.DRIVER, self.name, 'stop'], capture_output=True)


@pytest.fixture
def tmux():
    panes = []

    def start(args):
        pane = Tmux(args)
        panes.append(pane)
        return pane
    yield start
    for pane in panes:
        pane.close()


class Page:
    """The page as a player meets it: the terminal's keys, the screen, the
    status beside it; and what its program wrote and reads, for the tests."""

    def __init__(self, driver, url, settle=True):
        self.driver = driver
        driver.get(url)
        if settle:
            self.settle()

    def call(self, what):
        return self.driver.execute_script(f'return matchesPage.{what}();')

    def ready(self):
        return self.driver.execute_script(
            'return typeof matchesPage === "object";')

    def settle(self, wait=WAIT):
        """Waits until the program waits for a line or has ended; the page's
        policy has refused nothing on the way."""
        end = time.monotonic() + wait
        while time.monotonic() < end:
            if self.ready() and (self.call('waiting') or
                                 self.state() != 'playing'):
                assert self.call('refused') == []
                return
            time.sleep(0.02)
        raise AssertionError('the page neither asks nor ends: '
                             + repr(self.status()))

    def until(self, condition, what, wait=WAIT):
        end = time.monotonic() + wait
        while not condition():
            if time.monotonic() > end:
                raise AssertionError(f'never {what}')
            time.sleep(0.02)

    def element(self, css):
        return self.driver.find_element(By.CSS_SELECTOR, css)

    def keys(self):
        return self.element('.xterm-helper-textarea')

    def press(self, *keys):
        """Keys into the terminal, with no Enter after them."""
        self.keys().send_keys(*keys)

    def ctrl(self, key):
        # A modifier among the keys is held down to their end.
        self.keys().send_keys(Keys.CONTROL, key)

    def paste(self, text):
        """A paste into the terminal, as the browser hands it over."""
        self.driver.execute_script(
            PASTE + 'arguments[0].dispatchEvent(paste(arguments[1]));',
            self.keys(), text)

    def answer(self, step):
        """A step of a session: a line typed and Enter, or Ctrl-D; or keys
        and Enter, as a tuple."""
        if step is CTRL_D:
            self.ctrl('d')
        elif isinstance(step, tuple):
            self.press(*step, Keys.ENTER)
        else:
            self.press(step + Keys.ENTER)
        # The program has the line when it waits for the next, or ends.
        time.sleep(0.05)
        self.settle()

    def screen(self):
        return trimmed(self.call('screen'))

    def status(self):
        return self.element('#status').text

    def state(self):
        return self.element('#status').get_attribute('data-state')

    def problem(self):
        """What the page says is wrong, beside the terminal."""
        return ' '.join(e.text for e in self.driver.find_elements(
            By.CSS_SELECTOR, 'aside .problem') if e.is_displayed())

    def console_errors(self):
        return [entry for entry in self.driver.get_log('browser')
                if entry['level'] == 'SEVERE']


def same_screen(page, pane):
    """Waits for the pane to show what the page shows; gives both."""
    want = page.screen()
    end = time.monotonic() + WAIT
    got = pane.screen()
    while got != want and time.monotonic() < end:
        time.sleep(0.02)
        got = pane.screen()
    return want, got


def linux_run(args, typed):
    """The Linux build's output, errors and status for typed bytes."""
    run = subprocess.run(['matches'] + args, executable=LINUX, input=typed,
                         capture_output=True, timeout=120)
    return run.stdout, run.stderr, run.returncode


def same_bytes(page, args, typed):
    """The page's program wrote what the Linux build writes, and ended the
    same way."""
    out, err, status = linux_run(args, typed)
    assert page.call('output') == {'length': len(out),
                                   'adler32': zlib.adler32(out)}
    assert bytes(page.call('errors')) == err[-4096:]
    assert page.call('exitStatus') == status
