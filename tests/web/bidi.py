"""Firefox, driven over WebDriver BiDi, which it speaks itself: Debian has
no geckodriver. A WebSocket of the standard library's sockets, and the
few commands the page's tests use, with the names of the Selenium driver
that drives Chromium and WebKit (get, execute_script, find_element,
send_keys, get_log), so that the tests' Page plays in it as in them.

    FIREFOX  the browser (firefox-esr, or firefox, on the PATH)
"""

import base64
import json
import os
import re
import shutil
import socket
import struct
import subprocess
import tempfile
import threading
import types


class WebSocket:
    """A client's end of a WebSocket: text messages, each whole."""

    def __init__(self, host, port, path):
        self.sock = socket.create_connection((host, port), timeout=120)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall((f'GET {path} HTTP/1.1\r\nHost: {host}:{port}\r\n'
                           'Upgrade: websocket\r\nConnection: Upgrade\r\n'
                           f'Sec-WebSocket-Key: {key}\r\n'
                           'Sec-WebSocket-Version: 13\r\n\r\n').encode())
        head = b''
        while b'\r\n\r\n' not in head:
            head += self._recv(1)
        if b' 101 ' not in head.split(b'\r\n', 1)[0]:
            raise ConnectionError(head.decode(errors='replace'))

    def _recv(self, n):
        data = b''
        while len(data) < n:
            piece = self.sock.recv(n - len(data))
            if not piece:
                raise ConnectionError('the browser closed its WebSocket')
            data += piece
        return data

    def _frame(self, opcode, payload):
        mask = os.urandom(4)
        n = len(payload)
        head = bytes([0x80 | opcode])
        if n < 126:
            head += bytes([0x80 | n])
        elif n < 1 << 16:
            head += bytes([0x80 | 126]) + struct.pack('>H', n)
        else:
            head += bytes([0x80 | 127]) + struct.pack('>Q', n)
        masked = bytes(b ^ mask[k % 4] for k, b in enumerate(payload))
        self.sock.sendall(head + mask + masked)

    def send(self, text):
        self._frame(0x1, text.encode())

    def receive(self):
        message = b''
        while True:
            first, second = self._recv(2)
            n = second & 0x7f
            if n == 126:
                n = struct.unpack('>H', self._recv(2))[0]
            elif n == 127:
                n = struct.unpack('>Q', self._recv(8))[0]
            payload = self._recv(n)
            opcode = first & 0x0f
            if opcode == 0x9:  # ping
                self._frame(0xA, payload)
                continue
            if opcode == 0x8:
                raise ConnectionError('the browser closed its WebSocket')
            message += payload
            if first & 0x80:
                return message.decode()

    def close(self):
        self.sock.close()


def _argument(value):
    """A Python value as BiDi's local value."""
    if isinstance(value, Element):
        return {'sharedId': value.shared_id}
    if value is None:
        return {'type': 'null'}
    if isinstance(value, bool):
        return {'type': 'boolean', 'value': value}
    if isinstance(value, (int, float)):
        return {'type': 'number', 'value': value}
    if isinstance(value, str):
        return {'type': 'string', 'value': value}
    if isinstance(value, (list, tuple)):
        return {'type': 'array', 'value': [_argument(v) for v in value]}
    raise TypeError(f'no BiDi value for {value!r}')


class Firefox:
    """Headless Firefox in a profile of its own, gone with it."""

    def __init__(self, size):
        self.profile = tempfile.mkdtemp(prefix='matches-firefox-')
        with open(os.path.join(self.profile, 'user.js'), 'w') as prefs:
            for name, value in (('browser.shell.checkDefaultBrowser', 'false'),
                                ('datareporting.policy.dataSubmissionEnabled', 'false'),
                                ('toolkit.telemetry.reportingpolicy.firstRun', 'false'),
                                ('browser.startup.homepage_override.mstone', '"ignore"'),
                                ('app.update.disabledForTesting', 'true'),
                                ('dom.disable_open_during_load', 'false'),
                                ('remote.prefs.recommended', 'true')):
                prefs.write(f'user_pref("{name}", {value});\n')
        binary = os.environ.get('FIREFOX') or shutil.which('firefox-esr') or shutil.which('firefox')
        self.process = subprocess.Popen(
            [binary, '--headless', '--no-remote', '--profile', self.profile,
             '--remote-debugging-port=0', f'--width={size[0]}',
             f'--height={size[1]}', 'about:blank'],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        port = None
        for line in self.process.stderr:
            found = re.search(r'WebDriver BiDi listening on ws://[^:]+:(\d+)', line)
            if found:
                port = int(found.group(1))
                break
        if port is None:
            raise RuntimeError('Firefox gave no WebDriver BiDi address')
        # The rest of its messages, read so that it never blocks on them.
        threading.Thread(target=lambda: [None for _ in self.process.stderr],
                         daemon=True).start()
        self.socket = WebSocket('127.0.0.1', port, '/session')
        self.next_id = 0
        self.logs = []
        self.command('session.new', {'capabilities': {}})
        self.command('session.subscribe', {'events': ['log.entryAdded']})
        tree = self.command('browsingContext.getTree', {})
        self.context = tree['contexts'][0]['context']
        self.command('browsingContext.setViewport', {
            'context': self.context,
            'viewport': {'width': size[0], 'height': size[1]}})

    def command(self, method, params):
        self.next_id += 1
        self.socket.send(json.dumps({'id': self.next_id, 'method': method,
                                     'params': params}))
        while True:
            message = json.loads(self.socket.receive())
            if message.get('type') == 'event':
                if message['method'] == 'log.entryAdded':
                    self.logs.append(message['params'])
                continue
            if message.get('id') != self.next_id:
                continue
            if message.get('type') == 'error':
                raise RuntimeError(f"{method}: {message['error']}: "
                                   f"{message.get('message')}")
            return message['result']

    # ---- What the tests use, named as Selenium names it.
    def get(self, url):
        self.command('browsingContext.navigate', {
            'context': self.context, 'url': url, 'wait': 'complete'})

    def execute_script(self, script, *args):
        result = self.command('script.callFunction', {
            'functionDeclaration': f'function() {{ {script} }}',
            'arguments': [_argument(a) for a in args],
            'target': {'context': self.context},
            'awaitPromise': True,
            'resultOwnership': 'root',
            'serializationOptions': {'maxObjectDepth': 8,
                                     'maxDomDepth': 0}})
        if result['type'] == 'exception':
            details = result['exceptionDetails']
            raise RuntimeError(f"script: {details.get('text')}")
        return self._value(result['result'])

    def _value(self, remote):
        kind = remote['type']
        if kind in ('undefined', 'null'):
            return None
        if kind in ('string', 'boolean'):
            return remote['value']
        if kind == 'number':
            value = remote['value']
            return None if isinstance(value, str) else value
        if kind in ('array', 'set'):
            return [self._value(v) for v in remote.get('value', [])]
        if kind == 'object':
            return {k if isinstance(k, str) else self._value(k): self._value(v)
                    for k, v in remote.get('value', [])}
        if kind == 'node':
            return Element(self, remote['sharedId'])
        return remote.get('value')

    # Selenium's ways of finding an element, as the tests use them.
    FIND = {'css selector': '{}', 'id': '#{}', 'name': '[name="{}"]'}

    def find_element(self, by, value):
        css = self.FIND[by].format(value)
        element = self.execute_script('return document.querySelector(arguments[0]);', css)
        if element is None:
            raise LookupError(f'no element {css}')
        return element

    def find_elements(self, by, value):
        return self.execute_script('return [...document.querySelectorAll(arguments[0])];',
                                   self.FIND[by].format(value))

    @property
    def switch_to(self):
        return types.SimpleNamespace(active_element=self.execute_script(
            'return document.activeElement;'))

    @property
    def current_url(self):
        return self.execute_script('return location.href;')

    def back(self):
        self._traverse(-1)

    def forward(self):
        self._traverse(1)

    def _traverse(self, delta):
        self.command('browsingContext.traverseHistory',
                     {'context': self.context, 'delta': delta})

    # Keys as Selenium's Keys name them: a modifier among them is held down
    # from there to the end, as Selenium's send_keys holds it.
    MODIFIERS = {'\ue008', '\ue009', '\ue00a', '\ue03d'}

    def keys(self, text):
        """Keys to the element with the focus."""
        actions, held = [], []
        for key in text:
            if key in self.MODIFIERS:
                actions.append({'type': 'keyDown', 'value': key})
                held.append(key)
                continue
            actions += [{'type': 'keyDown', 'value': key},
                        {'type': 'keyUp', 'value': key}]
        actions += [{'type': 'keyUp', 'value': key} for key in reversed(held)]
        self.command('input.performActions', {
            'context': self.context,
            'actions': [{'type': 'key', 'id': 'keyboard', 'actions': actions}]})
        self.command('input.releaseActions', {'context': self.context})

    def get_log(self, _kind):
        """The console's entries and the page's uncaught errors since the
        last call, as Selenium's browser log gives them."""
        self.command('session.status', {})  # what came before its answer
        entries = [{'level': 'SEVERE' if e.get('level') == 'error' else
                    e.get('level', '').upper(), 'message': e.get('text') or ''}
                   for e in self.logs]
        self.logs = []
        return entries

    def quit(self):
        try:
            self.command('browser.close', {})
        except (ConnectionError, RuntimeError, OSError):
            pass
        self.socket.close()
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


class Element:
    """An element of the page, as the browser shares it."""

    def __init__(self, browser, shared_id):
        self.browser = browser
        self.shared_id = shared_id

    def _run(self, script):
        return self.browser.execute_script(script, self)

    def send_keys(self, *keys):
        self._run('arguments[0].focus();')
        self.browser.keys(''.join(keys))

    def click(self):
        self._run('arguments[0].click();')

    def clear(self):
        self._run('arguments[0].value = "";')

    def get_property(self, name):
        return self.browser.execute_script('return arguments[0][arguments[1]];',
                                           self, name)

    @property
    def text(self):
        return self._run('return arguments[0].innerText;')

    def get_attribute(self, name):
        return self.browser.execute_script(
            'return arguments[0].getAttribute(arguments[1]);', self, name)

    def is_displayed(self):
        return self._run('const e = arguments[0];'
                         'return !!(e.offsetWidth || e.offsetHeight || '
                         'e.getClientRects().length);')

    def __eq__(self, other):
        return isinstance(other, Element) and self.browser.execute_script(
            'return arguments[0] === arguments[1];', self, other)
