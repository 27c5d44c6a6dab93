// The page is the game's console: a terminal of 80 by 24 that shows what
// the program writes and echoes what is typed, a line at a time, as a
// console in line mode does. The program itself is the one of the other
// builds, compiled to WebAssembly; it reads and writes through the two
// functions below (src/system/system_web.cpp).
'use strict';

(() => {
  const END_OF_INPUT = -1;
  const CTRL_D = '\x04';
  const CTRL_Z = '\x1a';

  // The command line comes from the address, as typed: ?args=-r%203.
  const typed = new URLSearchParams(location.search).get('args') || '';
  const args = typed.split(/\s+/).filter((word) => word !== '');
  document.getElementById('command').textContent =
      ['matches', ...args].join(' ');

  const term = new Terminal({
    cols: 80,
    rows: 24,
    convertEol: true,
    scrollback: 1000,
    fontFamily: 'monospace',
  });
  term.open(document.getElementById('terminal'));
  term.focus();

  // What the program wrote on each descriptor, and whether it waits for
  // a line: what a test of the page reads.
  const written = {1: [], 2: []};
  let waiting = false;
  let exitStatus = null;

  // What has been typed and sent, byte by byte, for the program to read.
  const queue = [];
  let reader = null;
  const wake = () => {
    if (reader !== null && queue.length > 0) {
      const answer = reader;
      reader = null;
      waiting = false;
      answer(queue.shift());
    }
  };
  const send = (bytes) => {
    queue.push(...bytes);
    wake();
  };

  // The line being typed, a character at a time; Enter sends it.
  const encoder = new TextEncoder();
  let line = [];
  const shownWidth = (c) => (c === CTRL_Z ? 2 : 1);
  term.onData((data) => {
    for (const c of data) {
      if (c === '\r') {
        term.write('\r\n');
        send([...encoder.encode(line.join('')), 10]);
        line = [];
      } else if (c === '\x7f' || c === '\b') {
        if (line.length > 0) {
          const width = shownWidth(line.pop());
          term.write('\b'.repeat(width) + ' '.repeat(width) +
                     '\b'.repeat(width));
        }
      } else if (c === CTRL_D) {
        // As at a terminal: the line so far, or the end of input.
        if (line.length > 0) {
          send(encoder.encode(line.join('')));
          line = [];
        } else {
          send([END_OF_INPUT]);
        }
      } else if (c === CTRL_Z) {
        line.push(c);
        term.write('^Z');
      } else if (c >= ' ') {
        line.push(c);
        term.write(c);
      }
    }
  });

  // The terminal takes each piece before the program writes the next, and
  // the page draws and answers in between.
  const matchesWrite = (fd, bytes) => new Promise((done) => {
    (written[fd] || written[2]).push(bytes);
    term.write(bytes, () => done(bytes.length));
  });
  const matchesRead = () => new Promise((answer) => {
    reader = answer;
    waiting = true;
    wake();
  });

  const status = document.getElementById('status');
  const ended = (code) => {
    exitStatus = code;
    status.textContent = `Fin du programme, statut ${code}`;
  };

  // The end of the program leaves through an exception that nothing on
  // the page is to catch; it is not an error of the page's.
  const isExit = (thrown) => thrown && thrown.name === 'ExitStatus';
  window.addEventListener('unhandledrejection', (event) => {
    if (isExit(event.reason)) event.preventDefault();
  });
  window.addEventListener('error', (event) => {
    if (isExit(event.error)) event.preventDefault();
  });

  const bytesOf = (pieces) => {
    const all = new Uint8Array(pieces.reduce((n, p) => n + p.length, 0));
    let at = 0;
    for (const piece of pieces) {
      all.set(piece, at);
      at += piece.length;
    }
    return all;
  };
  window.matchesPage = {
    output: () => Array.from(bytesOf(written[1])),
    errors: () => Array.from(bytesOf(written[2])),
    waiting: () => waiting,
    exitStatus: () => exitStatus,
    screen: () => {
      const buffer = term.buffer.active;
      const rows = [];
      for (let y = 0; y < term.rows; ++y) {
        const row = buffer.getLine(buffer.viewportY + y);
        rows.push(row ? row.translateToString(true) : '');
      }
      return rows;
    },
  };

  document.getElementById('board').addEventListener('submit', (event) => {
    event.preventDefault();
    const form = event.target;
    const option = form.elements.option.value;
    const numbers = form.elements.numbers.value.trim();
    const words = option === '' ? '' : `${option} ${numbers}`.trim();
    location.search = words === '' ? '' : `?args=${encodeURIComponent(words)}`;
  });
  document.getElementById('again').addEventListener('click', () => {
    location.reload();
  });

  createMatches({
    thisProgram: 'matches',
    matchesWrite,
    matchesRead,
    onExit: ended,
    print: () => {},
    printErr: () => {},
  }).then((program) => {
    program.callMain(args);
  });
})();
