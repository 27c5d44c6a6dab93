// The line editor, as a player sees it on a terminal in memory: the keys
// mend the line where the cursor stands, Enter sends what is shown, and a
// line typed while the program writes is drawn after what it wrote.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {createEditor} from '../../../web/js/editor.js';
import {createScreen} from './screen.mjs';

const LEFT = '\x1b[D';
const RIGHT = '\x1b[C';
const HOME = '\x1b[H';
const END = '\x1b[F';
const DELETE = '\x1b[3~';
const BACKSPACE = '\x7f';

// An editor at a prompt "# " on a terminal of 80 columns: what it sent,
// and what the terminal shows.
function atPrompt() {
  const screen = createScreen(80);
  const sent = [];
  let interrupted = 0;
  const editor = createEditor({
    cols: 80,
    draw: (text) => screen.write(text),
    send: (bytes) => sent.push(bytes === null ? null : new TextDecoder().decode(bytes)),
    interrupt: () => ++interrupted,
  });
  screen.write('# ');
  editor.hold();
  editor.written(2);
  return {editor, screen, sent, interrupts: () => interrupted};
}

// Keys typed, the line sent, and the rows the terminal shows then.
const SESSIONS = [
  ['Rxouge' + '\x1b[A\x1bOP' + LEFT.repeat(4) + BACKSPACE, 'Rouge', ['# Rouge']],
  ['BBlu' + HOME + DELETE + END + LEFT + 'e' + RIGHT + 'e', 'Bleue', ['# Bleue']],
  ['ab' + LEFT.repeat(5) + 'X', 'Xab', ['# Xab']],
  ['ab' + RIGHT.repeat(5) + 'X', 'abX', ['# abX']],
  ['ABlu' + HOME + DELETE, 'Blu', ['# Blu']],
  ['ABlu' + HOME + RIGHT + DELETE, 'Alu', ['# Alu']],
  ['abc' + LEFT + DELETE + DELETE, 'ab', ['# ab']],
  ['日本' + BACKSPACE + 'x', '日x', ['# 日x']],
  ['e\u0301' + BACKSPACE + 'Z', 'Z', ['# Z']],
  ['a\u200bb', 'ab', ['# ab']],
  ['\x1aabc', '\x1aabc', ['# ^Zabc']],
  ['日'.repeat(45) + BACKSPACE.repeat(6) + 'ab' + LEFT.repeat(3) + 'c' + HOME + '本',
    '本' + '日'.repeat(38) + 'c日ab',
    ['# 本' + '日'.repeat(38), 'c日ab']],
  ['x'.repeat(78) + BACKSPACE + 'y' + HOME + DELETE + END + 'z',
    'x'.repeat(76) + 'yz', ['# ' + 'x'.repeat(76) + 'yz']],
  ['x'.repeat(79) + LEFT + LEFT + 'A' + END + BACKSPACE,
    'x'.repeat(77) + 'Ax', ['# ' + 'x'.repeat(77) + 'A', 'x']],
  ['x'.repeat(79) + BACKSPACE, 'x'.repeat(78), ['# ' + 'x'.repeat(78)]],
  ['x'.repeat(79) + BACKSPACE + 'y' + HOME + 'z', 'z' + 'x'.repeat(78) + 'y',
    ['# z' + 'x'.repeat(77), 'xy']],
];

test('the keys mend the line, and Enter sends what the terminal shows', () => {
  for (const [keys, line, rows] of SESSIONS) {
    const {editor, screen, sent} = atPrompt();
    editor.keys(keys);
    assert.deepEqual(screen.text(), rows, JSON.stringify(keys));
    editor.keys('\r');
    assert.deepEqual(sent, [line + '\n'], JSON.stringify(keys));
    assert.deepEqual(screen.cursor(), {x: 0, y: rows.length}, JSON.stringify(keys));
  }
});

test('Ctrl-D ends the input on an empty line, and sends the line so far on one', () => {
  const {editor, screen, sent} = atPrompt();
  editor.keys('ab\x04');
  assert.deepEqual(sent, ['ab']);
  assert.deepEqual(screen.cursor(), {x: 4, y: 0});
  editor.keys('c');
  assert.deepEqual(screen.text(), ['# abc']);
  editor.keys('\x04\x04');
  assert.deepEqual(sent, ['ab', 'c', null]);
});

test('Ctrl-Z then Enter sends the byte 26', () => {
  const {editor, sent} = atPrompt();
  editor.keys('\x1a\r');
  assert.deepEqual(sent, ['\x1a\n']);
});

test('Ctrl-C is the page\'s, with ^C after the line', () => {
  const {editor, screen, interrupts} = atPrompt();
  editor.keys('ab\x03');
  assert.equal(interrupts(), 1);
  editor.interrupted();
  assert.deepEqual(screen.text(), ['# ab^C']);
  assert.deepEqual(screen.cursor(), {x: 0, y: 1});
});

test('a line typed while the program writes is drawn after what it wrote', () => {
  const {editor, screen, sent} = atPrompt();
  editor.hold();
  editor.keys('Rouge');
  assert.deepEqual(screen.text(), ['#']);
  screen.write('\r\nmore\r\n# ');
  editor.written(2);
  assert.deepEqual(screen.text(), ['#', 'more', '# Rouge']);
  editor.keys('\r');
  assert.deepEqual(sent, ['Rouge\n']);
});

test('a line sent while the program writes follows what it wrote', () => {
  const {editor, screen, sent} = atPrompt();
  editor.hold();
  editor.keys('A\rB');
  assert.deepEqual(sent, ['A\n']);
  screen.write('x');
  editor.written(3);
  assert.deepEqual(screen.text(), ['# xA', 'B']);
});

test('a line drawn before the program wrote is drawn again at its next change', () => {
  const {editor, screen} = atPrompt();
  editor.keys('ab');
  editor.hold();
  screen.write('\r\n# ');
  editor.written(2);
  assert.deepEqual(screen.text(), ['# ab', '#']);
  editor.keys('c');
  assert.deepEqual(screen.text(), ['# ab', '# abc']);
});
