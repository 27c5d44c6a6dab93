// The form takes numbers as a player writes them, and refuses a field with
// none, or a word that is none, before any game.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {numbersOf} from '../../../web/js/numbers.js';
import {FORM} from '../../../web/js/texts.js';

const FIELDS = [
  ['5', {numbers: ['5']}],
  ['3,0,5,1', {numbers: ['3', '0', '5', '1']}],
  ['3 0 5 1', {numbers: ['3', '0', '5', '1']}],
  [' 3, 0 ,5,,1 ', {numbers: ['3', '0', '5', '1']}],
  ['-1 +2', {numbers: ['-1', '+2']}],
  ['', {refused: FORM.noNumber}],
  [' , ', {refused: FORM.noNumber}],
  ['3 x 5', {refused: FORM.notANumber('x')}],
  ['3.5', {refused: FORM.notANumber('3.5')}],
];

test('the form reads its numbers', () => {
  for (const [field, read] of FIELDS)
    assert.deepEqual(numbersOf(field), read, JSON.stringify(field));
});
