// What the terminal passes on is split into text and the keys the line
// editor knows; every other key's sequence is dropped whole.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {splitKeys} from '../../../web/js/keys.js';

const KEYS = [
  ['abc', [{text: 'abc'}]],
  ['\x1b[D\x1b[C', [{key: 'left'}, {key: 'right'}]],
  ['\x1b[H\x1bOH\x1b[1~', [{key: 'home'}, {key: 'home'}, {key: 'home'}]],
  ['\x1b[F\x1bOF\x1b[4~', [{key: 'end'}, {key: 'end'}, {key: 'end'}]],
  ['\x1b[3~', [{key: 'delete'}]],
  ['a\x1b[Ab\x1bOPc\x1b[15~d\x1bx', [{text: 'a'}, {text: 'b'}, {text: 'c'},
    {text: 'd'}]],
  ['\r\n', [{key: 'enter'}, {key: 'enter'}]],
  ['\x7f\b', [{key: 'backspace'}, {key: 'backspace'}]],
  ['ab\x04', [{text: 'ab'}, {key: 'end-of-input'}]],
  ['\x03', [{key: 'interrupt'}]],
  ['a\x1ab', [{text: 'a'}, {text: '\x1a'}, {text: 'b'}]],
  ['\x00\x07\x16x', [{text: 'x'}]],
  ['\x1b', []],
  ['日本é\u0301', [{text: '日本é\u0301'}]],
];

test('keys and text are split as the editor takes them', () => {
  for (const [data, events] of KEYS)
    assert.deepEqual(splitKeys(data), events, JSON.stringify(data));
});
