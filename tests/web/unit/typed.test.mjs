// What is typed reaches the program in order, the end of input with it,
// whether it was typed before the program asked or after.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {createTyped, END_OF_INPUT, NOTHING_YET} from '../../../web/js/typed.js';

const bytes = (text) => new TextEncoder().encode(text);

test('what was typed before the program asks is taken in order, the end with it', () => {
  const typed = createTyped();
  typed.send(bytes('ab'));
  typed.send(null);
  typed.send(bytes('c'));
  assert.deepEqual([typed.take(), typed.take(), typed.take(), typed.take(), typed.take()],
      [97, 98, END_OF_INPUT, 99, NOTHING_YET]);
});

test('a program that waits gets what is typed next', async () => {
  const typed = createTyped();
  assert.equal(typed.take(), NOTHING_YET);
  const next = typed.wait();
  assert.equal(typed.waiting(), true);
  typed.send(bytes('xy'));
  assert.equal(await next, 120);
  assert.equal(typed.waiting(), false);
  assert.equal(typed.take(), 121);
  const end = typed.wait();
  typed.send(null);
  assert.equal(await end, END_OF_INPUT);
});

test('a game stopped wakes its program no more', () => {
  const typed = createTyped();
  let woken = false;
  typed.wait().then(() => (woken = true));
  typed.stop();
  typed.send(bytes('a'));
  assert.equal(typed.waiting(), false);
  return Promise.resolve().then(() => assert.equal(woken, false));
});
