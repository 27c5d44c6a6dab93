// Each character takes the columns that a Linux terminal gives it, and is
// what a reader sees as one.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {WIDE, ZERO} from '../../../web/js/wcwidth.js';
import {cellWidth, charactersOf, terminalWidths, widthOf} from '../../../web/js/widths.js';

test('code points take the columns of the C library', () => {
  const WIDTHS = [['a', 1], ['é', 1], ['\u0301', 0], ['\u200b', 0],
    ['\ufe0f', 0], ['日', 2], ['あ', 2], ['\uff21', 2], ['\u{1f600}', 2],
    ['\u{1fae0}', 2], ['\u{1f1eb}', 1], ['€', 1], ['Ł', 1]];
  for (const [character, width] of WIDTHS)
    assert.equal(cellWidth(character.codePointAt(0)), width, character);
});

test('every code point takes the columns of its range of the table', () => {
  const expected = new Uint8Array(0x110000).fill(1);
  for (const [ranges, width] of [[WIDE, 2], [ZERO, 0]]) {
    for (let k = 0; k < ranges.length; k += 2)
      expected.fill(width, ranges[k], ranges[k + 1] + 1);
  }
  for (let code = 0; code < expected.length; code++) {
    if (cellWidth(code) !== expected[code])
      assert.fail(`U+${code.toString(16)}: ${cellWidth(code)}, not ${expected[code]}`);
  }
});

test('a character as shown takes the columns of all its code points', () => {
  for (const [character, width] of [['e\u0301', 1], ['\x1a', 2],
    ['\u{1f468}\u200d\u{1f469}', 4], ['\u{1f1eb}\u{1f1f7}', 2], ['x', 1]])
    assert.equal(widthOf(character), width, character);
});

test('characters are what a reader sees as one, with or without a segmenter', () => {
  for (const segment of [undefined, null]) {
    assert.deepEqual(charactersOf('e\u0301t\u00e9', segment),
        ['e\u0301', 't', '\u00e9']);
    assert.deepEqual(charactersOf('日本', segment), ['日', '本']);
  }
  assert.deepEqual(charactersOf('a\u0301\u0302b', null), ['a\u0301\u0302', 'b']);
});

test('the terminal joins a code point of no column to the one before', () => {
  const a = terminalWidths.charProperties('a'.codePointAt(0), 0);
  assert.equal(a, 1 << 1);
  assert.equal(terminalWidths.charProperties(0x301, a), (1 << 1) | 1);
  assert.equal(terminalWidths.charProperties(0x301, 0), 0);
  const wide = terminalWidths.charProperties(0x65e5, 0);
  assert.equal(wide, 2 << 1);
  assert.equal(terminalWidths.charProperties(0xfe0f, wide), (2 << 1) | 1);
  assert.equal(terminalWidths.wcwidth(0x1f600), 2);
});
