#!/usr/bin/env python3
"""Times games between two computers on the web page against a bare
xterm.js page that writes the same bytes in the same 64 KiB pieces, each
after the terminal has taken the one before; the page's resizes, from the
resize to the next frame; and gives the page's weight, gzipped, and the
time to its first prompt, cold and from its cache.

    usage: bench/web_vs_xterm.py [PAGE_FOLDER [LINUX_PROGRAM [RUNS]]]

PAGE_FOLDER is build-web/page, LINUX_PROGRAM build/matches (for the bytes
the bare page writes), RUNS 3. Runs headless Chromium, as tests/web does,
with its host and browser (tests/web/browser.py). Each game is timed in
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
<script>
const term = new Terminal({cols: 80, rows: 24, convertEol: true,
                           scrollback: 1000, fontFamily: 'monospace',
                           fontSize: 15});
term.open(document.getElementById('terminal'));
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


def bare(driver, url, name):
    driver.get(f'{url}bare.html?{name}')
    poll(driver, 'return typeof window.go === "function";')
    driver.execute_script('window.go();')
    return poll(driver, 'return window.took ?? null;', every=0.05)


def first_prompt(driver, url):
    driver.get(url + 'index.html')
    return poll(driver, 'return typeof matchesPage === "object" && '
                'matchesPage.waiting() ? performance.now() : null;') / 1000


# The time from a resize to the next frame drawn after it.
RESIZE_TIMING = '''
window.resized = [];
window.addEventListener('resize', () => {
  const start = performance.now();
  requestAnimationFrame(() => window.resized.push(performance.now() - start));
});
'''


def resize_cost(driver, url, sizes, times=12):
    """The median time of a resize of the window through the sizes given,
    (width, height) each, and back to the first, over and over."""
    driver.get(url + 'index.html')
    poll(driver, 'return typeof matchesPage === "object" && matchesPage.waiting();')
    driver.execute_script(RESIZE_TIMING)

    def resize(width, height):
        before = driver.execute_script('return window.resized.length;')
        driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': width, 'height': height, 'deviceScaleFactor': 1,
            'mobile': False})
        poll(driver, f'return window.resized.length > {before};')

    resize(*sizes[0])
    for _ in range(times):
        for size in sizes[1:] + sizes[:1]:
            resize(*size)
    took = driver.execute_script('return window.resized;')[1:]
    driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})
    return statistics.median(took)


RESIZES = [
    ('a resize at 390 px, 8 px narrower and back', [(390, 800), (382, 800)]),
    ('a resize at 1280 px, 8 px narrower and back', [(1280, 800), (1272, 800)]),
    ('a resize at 390 px, the height alone, as a keyboard opens',
     [(390, 800), (390, 500)]),
    ('a resize at 1280 px, the height alone', [(1280, 800), (1280, 500)]),
    ('a phone turned, 390 by 800 px to 800 by 390 and back',
     [(390, 800), (800, 390)]),
]


def main():
    page = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else 'build-web/page')
    linux = sys.argv[2] if len(sys.argv) > 2 else 'build/matches'
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    work = pathlib.Path(tempfile.mkdtemp(prefix='matches-web-bench-'))
    try:
        shutil.copytree(page, work, dirs_exist_ok=True)
        (work / 'bare.html').write_text(BARE)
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
                for what, sizes in RESIZES:
                    took = resize_cost(driver, url, sizes)
                    print(f'{what}: {took:.1f} ms to the next frame')
                for rows in (300, 1000):
                    name = f'out-{rows}.bin'
                    out = subprocess.run([linux, '-r', str(rows)],
                                         input=b'*a\n*b\n', capture_output=True,
                                         check=True).stdout
                    (work / name).write_bytes(out)
                    ratios = []
                    for _ in range(runs):
                        g = game(driver, url, rows)
                        b = bare(driver, url, name)
                        ratios.append(g / b)
                        print(f'-r {rows} ({len(out):,} bytes): the game '
                              f'{g:.2f} s, bare xterm.js {b:.2f} s, '
                              f'ratio {g / b:.2f}')
                    print(f'-r {rows}: ratios {min(ratios):.2f} – '
                          f'{max(ratios):.2f}, median '
                          f'{statistics.median(ratios):.2f}')
        finally:
            server.stop()
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    main()
