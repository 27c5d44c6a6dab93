// The line keeps what is typed by character, its cursor within it, and
// lays it out where the terminal draws it.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {emptyLine, layout, moveTo, replace, shown, textOf} from '../../../web/js/line.js';

function typed(text) {
  const line = emptyLine();
  replace(line, 0, 0, text);
  return line;
}

test('the cursor stays within the line', () => {
  const line = typed('ab');
  moveTo(line, -1);
  assert.equal(line.at, 0);
  replace(line, line.at, 0, 'X');
  assert.equal(textOf(line), 'Xab');
  moveTo(line, 99);
  assert.equal(line.at, 3);
  replace(line, line.at, 0, 'Y');
  assert.equal(textOf(line), 'XabY');
});

test('a change takes the characters where the cursor stands', () => {
  const line = typed('ABlu');
  moveTo(line, 0);
  replace(line, line.at, 1, '');
  assert.equal(textOf(line), 'Blu');
  moveTo(line, 3);
  replace(line, line.at - 1, 1, '');
  assert.equal(textOf(line), 'Bl');
  assert.equal(line.at, 2);
});

test('an accent joins the letter before it, and a character of no column goes', () => {
  const line = typed('e');
  assert.equal(replace(line, 1, 0, '\u0301'), 0);
  assert.deepEqual(line.characters, ['e\u0301']);
  replace(line, 1, 0, 'a\u200bb');
  assert.equal(textOf(line), 'e\u0301ab');
  assert.deepEqual(line.widths, [1, 1, 1]);
});

test('Ctrl-Z is the byte 26, shown as ^Z in two columns', () => {
  const line = typed('\x1aabc');
  assert.equal(textOf(line), '\x1aabc');
  assert.equal(shown(line.characters), '^Zabc');
  assert.deepEqual(line.widths, [2, 1, 1, 1]);
});

test('a wide character with one column left starts the next row', () => {
  const line = typed('日'.repeat(40));
  line.start = 2;
  const places = layout(line, 80);
  assert.deepEqual([places.rows[38], places.cols[38]], [0, 78]);
  assert.deepEqual([places.rows[39], places.cols[39]], [1, 0]);
  assert.deepEqual([places.rows[40], places.cols[40]], [1, 2]);
  const full = typed('x'.repeat(78));
  full.start = 2;
  const end = layout(full, 80);
  assert.deepEqual([end.rows[78], end.cols[78]], [0, 80]);
});
