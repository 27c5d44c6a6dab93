"""What a run of the web page needs around it, for its tests and for its
benchmark (bench/web_vs_xterm.py): a static host on 127.0.0.1, headless
Chromium, on a desktop or in a phone's touch window, and the other
engines: WebKit (WebKitGTK's MiniBrowser, driven by WebKitWebDriver, on an
X display of its own where there is none) and Firefox (bidi.py).

    CHROMIUM  the browser (chromium on the PATH)
    WEBKIT    WebKitGTK's MiniBrowser (found among the libraries)
"""

import contextlib
import functools
import glob
import http.server
import os
import shutil
import subprocess
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.webkitgtk.options import Options as WebKitOptions

import bidi


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Server:
    """A static host of a folder, which a test can stop; its handler a kind
    of Quiet's."""

    def __init__(self, folder, kind=Quiet):
        handler = functools.partial(kind, directory=str(folder))
        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()
        self.url = f'http://127.0.0.1:{self.httpd.server_address[1]}/'

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def chromium(profile, size, phone=False):
    options = Options()
    options.binary_location = os.environ.get('CHROMIUM') or shutil.which(
        'chromium')
    for flag in ('--headless=new', '--disable-gpu', '--disable-quic',
                 '--no-first-run', '--disable-background-networking',
                 '--disable-component-update', '--disable-sync',
                 '--js-flags=--expose-gc', '--enable-precise-memory-info',
                 f'--window-size={size[0]},{size[1]}',
                 f'--user-data-dir={profile}'):
        options.add_argument(flag)
    if phone:
        options.add_experimental_option('mobileEmulation', {
            'deviceMetrics': {'width': size[0], 'height': size[1],
                              'pixelRatio': 3, 'touch': True},
            'userAgent': 'Mozilla/5.0 (Linux; Android 14; Pixel 8) '
                         'AppleWebKit/537.36 (KHTML, like Gecko) '
                         'Chrome/120.0 Mobile Safari/537.36'})
    # Chromium will not start as root with its sandbox.
    if hasattr(os, 'geteuid') and os.geteuid() == 0:
        options.add_argument('--no-sandbox')
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    return webdriver.Chrome(service=Service(shutil.which('chromedriver')),
                            options=options)


@contextlib.contextmanager
def browser(size, phone=False):
    """Chromium in a profile of its own, gone with it."""
    profile = tempfile.mkdtemp(prefix='matches-chromium-')
    driver = chromium(profile, size, phone)
    try:
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def minibrowser():
    return os.environ.get('WEBKIT') or next(iter(sorted(glob.glob(
        '/usr/lib/*/webkit2gtk-4.*/MiniBrowser'))), None)


# What is missing for an engine, or None.
MISSING = {
    'webkit': lambda: (None if minibrowser() and shutil.which('WebKitWebDriver')
                       and (os.environ.get('DISPLAY') or shutil.which('Xvfb'))
                       else 'WebKitWebDriver, MiniBrowser or Xvfb'),
    'firefox': lambda: (None if os.environ.get('FIREFOX') or
                        shutil.which('firefox-esr') or shutil.which('firefox')
                        else 'firefox-esr'),
}


@contextlib.contextmanager
def display():
    """An X display: the one there is, or Xvfb's, gone with it."""
    if os.environ.get('DISPLAY'):
        yield
        return
    read, write = os.pipe()
    server = subprocess.Popen(['Xvfb', '-displayfd', str(write), '-nolisten',
                               'tcp', '-screen', '0', '1400x1000x24'],
                              pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as told:
        number = told.readline().strip()
    os.environ['DISPLAY'] = f':{number}'
    try:
        yield
    finally:
        del os.environ['DISPLAY']
        server.terminate()
        server.wait()


# WebKitWebDriver keeps no log of the console: the page's errors that
# nothing handled, console.error, and what its policy refused from then on
# are kept in the page for get_log.
RECORDER = '''
if (!window.matchesErrors) {
  window.matchesErrors = [];
  const keep = (what) => window.matchesErrors.push(String(what));
  window.addEventListener('securitypolicyviolation', (e) => keep(
      `Content Security Policy: refused ${e.blockedURI} by ${e.violatedDirective}`));
  window.addEventListener('error', (e) => e.defaultPrevented || keep(e.message));
  window.addEventListener('unhandledrejection',
      (e) => e.defaultPrevented || keep(e.reason));
  const error = console.error;
  console.error = (...what) => { keep(what.join(' ')); error(...what); };
}
'''


class WebKit(webdriver.WebKitGTK):
    def get(self, url):
        super().get(url)
        self.execute_script(RECORDER)

    def get_log(self, _kind):
        kept = self.execute_script(
            'const kept = window.matchesErrors || [];'
            'window.matchesErrors = []; return kept;') or []
        return [{'level': 'SEVERE', 'message': m} for m in kept]


@contextlib.contextmanager
def webkit(size):
    """WebKitGTK's MiniBrowser, on the display there is or on Xvfb's."""
    with display():
        options = WebKitOptions()
        options.binary_location = minibrowser()
        options.add_argument('--automation')
        driver = WebKit(executable_path=shutil.which('WebKitWebDriver'),
                        options=options)
        try:
            driver.set_window_size(*size)
            yield driver
        finally:
            driver.quit()


@contextlib.contextmanager
def firefox(size):
    """Headless Firefox in a profile of its own, gone with it."""
    driver = bidi.Firefox(size)
    try:
        yield driver
    finally:
        driver.quit()
