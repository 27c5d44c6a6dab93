#!/usr/bin/env python3
"""Times games between two computers on the web page against bare
xterm.js pages that write the same bytes in the same 64 KiB pieces, each
after the terminal has taken the one before: one drawn by xterm.js's own
DOM renderer, one by the canvas renderer that the page draws with (its
Content-Security-Policy allows no inline style, which the DOM renderer
writes). Gives the page's weight, gzipped, and the time to its first
prompt, cold and from its cache.

    usage: bench/web_vs_xterm.py [PAGE_FOLDER [LINUX_PROGRAM [RUNS]]]

PAGE_FOLDER is build-web/page, LINUX_PROGRAM build/matches (for the bytes
the bare pages write), RUNS 3. Runs headless Chromium, as tests/web does,
with its host and browser (tests/web/browser.py). Each time is taken in
the page, from the Enter of the second name to the status of the end.
"""

import gzip
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

# The tests' host and browser.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / 'tests/web'))
from browser import Server, browser  # noqa: E402

BARE = '''<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>bare</title>
<link rel="stylesheet" href="xterm/xterm.css"></head>
<body><div id="terminal"></div><script src="xterm/xterm.js"></script>
<script src="xterm/addon-canvas.js"></script>
<script>
const term = new Terminal({cols: 80, rows: 24, convertEol: true,
                           scrollback: 1000, fontFamily: 'monospace',
                           fontSize: 15});
term.open(document.getElementById('terminal'));
if (location.pathname.endsWith('canvas.html'))
  term.loadAddon(new CanvasAddon.CanvasAddon());
fetch(location.search.slice(1)).then((r) => r.arrayBuffer()).then((b) => {
  const bytes = new Uint8Array(b);
  window.go = () => {
    const start = performance.now();
    let at = 0;
    const next = () => {
      if (at >= bytes.length) {
        window.took = (performance.now() - start) / 1000;
        return;
      }
      const piece = bytes.slice(at, at + 65536);
      at += piece.length;
      term.write(piece, next);
    };
    next();
  };
});
</script></body></html>
'''


TIMING = '''
window.took = null;
document.querySelector('.xterm-helper-textarea').addEventListener('keydown',
    (event) => { if (event.key === 'Enter') window.started = performance.now(); },
    {capture: true});
const status = document.getElementById('status');
new MutationObserver((changes, observer) => {
  if (status.dataset.state !== 'ended') return;
  window.took = (performance.now() - window.started) / 1000;
  observer.disconnect();
}).observe(status, {attributes: true});
'''


def poll(driver, script, every=0.01):
    while True:
        value = driver.execute_script(script)
        if value is not None and value is not False:
            return value
        time.sleep(every)


def game(driver, url, rows):
    driver.get(f'{url}index.html?args=-r%20{rows}')
    keys = driver.find_element(By.CSS_SELECTOR, '.xterm-helper-textarea')
    poll(driver, 'return matchesPage.waiting();')
    keys.send_keys('*a' + Keys.ENTER)
    time.sleep(0.1)
    poll(driver, 'return matchesPage.waiting();')
    # Timed in the page, as the bare page times itself: from the Enter of
    # the second name to the status of the end.
    driver.execute_script(TIMING)
    keys.send_keys('*b' + Keys.ENTER)
    return poll(driver, 'return window.took ?? null;', every=0.05)


RENDERERS = ('dom', 'canvas')


def bare(driver, url, renderer, name):
    driver.get(f'{url}bare-{renderer}.html?{name}')
    poll(driver, 'return typeof window.go === "function";')
    driver.execute_script('window.go();')
    return poll(driver, 'return window.took ?? null;', every=0.05)


def first_prompt(driver, url):
    driver.get(url + 'index.html')
    return poll(driver, 'return typeof matchesPage === "object" && '
                'matchesPage.waiting() ? performance.now() : null;') / 1000


def main():
    page = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else 'build-web/page')
    linux = sys.argv[2] if len(sys.argv) > 2 else 'build/matches'
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    work = pathlib.Path(tempfile.mkdtemp(prefix='matches-web-bench-'))
    try:
        shutil.copytree(page, work, dirs_exist_ok=True)
        for renderer in RENDERERS:
            (work / f'bare-{renderer}.html').write_text(BARE)
        weight = sum(len(gzip.compress(f.read_bytes(), 9))
                     for f in page.rglob('*') if f.is_file())
        print(f'the page, gzipped: {weight / 1024:.0f} KiB')
        server = Server(work)
        url = server.url
        try:
            with browser((1280, 900)) as driver:
                cold = first_prompt(driver, url)
                time.sleep(1)  # the service worker keeps the files
                warm = min(first_prompt(driver, url) for _ in range(3))
                print(f'first prompt: {cold * 1000:.0f} ms cold, '
                      f'{warm * 1000:.0f} ms from the cache')
                for rows in (300, 1000):
                    name = f'out-{rows}.bin'
                    out = subprocess.run([linux, '-r', str(rows)],
                                         input=b'*a\n*b\n', capture_output=True,
                                         check=True).stdout
                    (work / name).write_bytes(out)
                    ratios = {renderer: [] for renderer in RENDERERS}
                    for _ in range(runs):
                        g = game(driver, url, rows)
                        line = f'-r {rows} ({len(out):,} bytes): the game {g:.2f} s'
                        for renderer in RENDERERS:
                            b = bare(driver, url, renderer, name)
                            ratios[renderer].append(g / b)
                            line += f', bare {renderer} {b:.2f} s ({g / b:.2f})'
                        print(line)
                    for renderer, each in ratios.items():
                        print(f'-r {rows}: ratios to bare {renderer} '
                              f'{min(each):.2f} – {max(each):.2f}, median '
                              f'{statistics.median(each):.2f}')
        finally:
            server.stop()
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    main()
