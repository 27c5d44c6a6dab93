#!/usr/bin/env python3
"""Lighthouse's scores of the web page, on a phone and on a desktop, served
as static hosts serve a folder: its text and its WebAssembly gzipped, its
files kept for ten minutes. Lighthouse (pinned by bench/lighthouse/
package-lock.json) is installed with npm ci into build-lighthouse/.

    usage: bench/lighthouse.py [PAGE_FOLDER [RUNS]]

PAGE_FOLDER is build-web/page, RUNS 3; each run's figures are printed,
then the median of each. Runs the Chromium of the tests (tests/web), or
CHROMIUM.
"""

import gzip
import io
import json
import os
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[1]
# The tests' host, with a handler of this file's.
sys.path.insert(0, str(ROOT / 'tests/web'))
from browser import Quiet, Server  # noqa: E402

TOOL = ROOT / 'build-lighthouse'
COMPRESSED = {'.html', '.js', '.mjs', '.css', '.wasm', '.json', '.webmanifest',
              '.txt', '.ico', '.svg'}


class StaticHost(Quiet):
    """A host as GitHub Pages or Netlify are: gzip where the browser takes
    it, and a short cache."""

    def end_headers(self):
        self.send_header('Cache-Control', 'max-age=600')
        super().end_headers()

    def send_head(self):
        path = pathlib.Path(self.translate_path(self.path))
        if path.is_dir():
            path = path / 'index.html'
        if (path.suffix not in COMPRESSED or not path.is_file() or
                'gzip' not in self.headers.get('Accept-Encoding', '')):
            return super().send_head()
        body = gzip.compress(path.read_bytes(), 6)
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(str(path)))
        self.send_header('Content-Encoding', 'gzip')
        self.send_header('Vary', 'Accept-Encoding')
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        return io.BytesIO(body)


def lighthouse():
    """The lighthouse command, installed once."""
    command = TOOL / 'node_modules/.bin/lighthouse'
    if not command.exists():
        TOOL.mkdir(exist_ok=True)
        for name in ('package.json', 'package-lock.json'):
            shutil.copy(ROOT / 'bench/lighthouse' / name, TOOL)
        subprocess.run(['npm', 'ci', '--ignore-scripts', '--no-audit',
                        '--no-fund', '--prefix', str(TOOL)], check=True,
                       stdout=subprocess.DEVNULL)
    return command


FIGURES = [
    ('performance', lambda r: r['categories']['performance']['score'] * 100, '{:.0f}'),
    ('accessibility', lambda r: r['categories']['accessibility']['score'] * 100, '{:.0f}'),
    ('best practices', lambda r: r['categories']['best-practices']['score'] * 100, '{:.0f}'),
    ('SEO', lambda r: r['categories']['seo']['score'] * 100, '{:.0f}'),
    ('FCP', lambda r: r['audits']['first-contentful-paint']['numericValue'] / 1000, '{:.2f} s'),
    ('LCP', lambda r: r['audits']['largest-contentful-paint']['numericValue'] / 1000, '{:.2f} s'),
    ('TBT', lambda r: r['audits']['total-blocking-time']['numericValue'], '{:.0f} ms'),
    ('CLS', lambda r: r['audits']['cumulative-layout-shift']['numericValue'], '{:.3f}'),
]


def run(command, url, desktop, work):
    report = work / 'report.json'
    profile = tempfile.mkdtemp(prefix='matches-lighthouse-', dir=work)
    flags = ['--headless=new', '--no-first-run', f'--user-data-dir={profile}']
    if hasattr(os, 'geteuid') and os.geteuid() == 0:
        flags.append('--no-sandbox')
    args = [str(command), url, '--quiet', '--output=json',
            f'--output-path={report}', '--chrome-flags=' + ' '.join(flags),
            '--only-categories=performance,accessibility,best-practices,seo']
    if desktop:
        args.append('--preset=desktop')
    env = dict(os.environ, CHROME_PATH=os.environ.get('CHROMIUM') or
               shutil.which('chromium'))
    subprocess.run(args, check=True, env=env)
    return json.loads(report.read_text())


def main():
    page = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else 'build-web/page')
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    command = lighthouse()
    host = Server(page, StaticHost)
    url = host.url + 'index.html'
    work = pathlib.Path(tempfile.mkdtemp(prefix='matches-lighthouse-'))
    try:
        for name, desktop in (('phone', False), ('desktop', True)):
            each = {figure: [] for figure, _, _ in FIGURES}
            for _ in range(runs):
                report = run(command, url, desktop, work)
                line = []
                for figure, read, shown in FIGURES:
                    value = read(report)
                    each[figure].append(value)
                    line.append(f'{figure} {shown.format(value)}')
                print(f'{name}: ' + ', '.join(line))
            print(f'{name}, median of {runs}: ' + ', '.join(
                f'{figure} {shown.format(statistics.median(each[figure]))}'
                for figure, _, shown in FIGURES))
    finally:
        host.stop()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    main()
