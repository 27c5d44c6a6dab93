"""What a run of the web page needs around it, for its tests and for its
benchmark (bench/web_vs_xterm.py): a static host on 127.0.0.1 and headless
Chromium, on a desktop or in a phone's touch window.

    CHROMIUM  the browser (chromium on the PATH)
"""

import contextlib
import functools
import http.server
import os
import shutil
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Server:
    """A static host of a folder, which a test can stop."""

    def __init__(self, folder):
        handler = functools.partial(Quiet, directory=str(folder))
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
