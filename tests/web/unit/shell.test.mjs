// The address's command line is split as a POSIX shell splits words, and
// quoted back as one reads them.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {commandLine, shellQuote, shellWords} from '../../../web/js/shell.js';

// The line, and the words a shell makes of it: null for an open quote.
const WORDS = [
  ['-c 3 5', ['-c', '3', '5']],
  ['  -r   3  ', ['-r', '3']],
  ['-c\t3\n5', ['-c', '3', '5']],
  ['-c "3 5"', ['-c', '3 5']],
  ["-c '3' '5'", ['-c', '3', '5']],
  ['-c 3\\ 5', ['-c', '3 5']],
  ['-c "" 1', ['-c', '', '1']],
  ["a'b'\"c\"d", ['abcd']],
  ['"\\$x \\` \\" \\\\ \\a"', ['$x ` " \\ \\a']],
  ['"a\\\nb"', ['ab']],
  ['a\\\nb', ['ab']],
  ["'\\$x'", ['\\$x']],
  ['$x *', ['$x', '*']],
  ['a\\', ['a\\']],
  ['\\', ['\\']],
  ["-c '3 5", null],
  ['-c "3 5', null],
  ['"a\\"', null],
  ['', []],
];

test('the address is split as a shell splits words', () => {
  for (const [line, words] of WORDS)
    assert.deepEqual(shellWords(line), words, JSON.stringify(line));
});

test('a word is quoted back as a shell reads it', () => {
  for (const [word, quoted] of [['3', '3'], ['-c', '-c'], ['3 5', "'3 5'"],
    ["it's", "'it'\\''s'"], ['', "''"], ['$x', "'$x'"], ['a/b.c', 'a/b.c']])
    assert.equal(shellQuote(word), quoted, word);
  assert.equal(commandLine(['-c', '3 5']), "matches -c '3 5'");
  for (const [line] of WORDS.filter(([, words]) => words !== null)) {
    const words = shellWords(line);
    assert.deepEqual(shellWords(words.map(shellQuote).join(' ')), words);
  }
});
