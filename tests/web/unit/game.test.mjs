// One game: the program's pieces go to the terminal some way ahead of what
// it has drawn and no further, and the page hears of a wait for a line, and of
// the end, once all that the program wrote is drawn.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {adler32} from '../../../web/js/adler32.js';
import {startGame} from '../../../web/js/game.js';
import {createHearing} from '../../../web/js/spoken.js';

const bytes = (text) => new TextEncoder().encode(text);
const tick = () => new Promise((resolve) => setTimeout(resolve, 0));

// A game whose program is the function given, run with the module's
// functions as the program's side of the system would call them, on a
// terminal that draws a piece when the test says so.
function playing(program) {
  const pending = [];
  const heard = [];
  const game = startGame({
    args: ['-c', '1'],
    compiled: () => Promise.resolve(null),
    terminal: {write: (piece, done) => pending.push({piece, done})},
    hearing: createHearing(),
    on: {
      writing: () => heard.push('writing'),
      written: () => heard.push('written'),
      waiting: () => heard.push('waiting'),
      exit: (code) => heard.push(`exit ${code}`),
      abort: (what) => heard.push(`abort ${what}`),
      failed: (error) => heard.push(`failed ${error.message}`),
    },
    create: (module) => Promise.resolve({callMain: (args) => program(module, args)}),
  });
  const draw = () => pending.shift().done();
  return {game, pending, heard, draw};
}

test('the program writes ahead of the terminal, 1 MiB and no more', async () => {
  const PIECE = 1 << 18;
  const given = [];
  const {pending, draw} = playing(async (module) => {
    for (let k = 0; k < 7; ++k) {
      const piece = new Uint8Array(k === 0 ? 1 : PIECE).fill(0x30 + k);
      let n = module.matchesGive(1, piece);
      if (n === -2) n = await module.matchesWrite(1, piece);
      given.push(n);
    }
  });
  await tick();
  assert.equal(pending.length, 5);
  assert.deepEqual(given, [1, PIECE, PIECE, PIECE, PIECE]);
  draw();
  await tick();
  assert.equal(pending.length, 4);
  assert.equal(given.length, 5);
  draw();
  await tick();
  assert.equal(pending.length, 4);
  assert.equal(given.length, 6);
  draw();
  draw();
  await tick();
  assert.equal(given.length, 7);
  assert.equal(pending[pending.length - 1].piece[0], 0x36);
});

test('a wait for a line and the end are told once all is drawn', async () => {
  let answered = null;
  const {game, heard, draw} = playing(async (module) => {
    module.matchesGive(1, bytes('\x1b[H\x1b[2J\x1b[3J# '));
    answered = await module.matchesRead();
    module.matchesGive(1, bytes('bye\n'));
    module.matchesExit(0);
  });
  await tick();
  assert.deepEqual(heard, ['writing']);
  assert.equal(game.waiting(), false);
  draw();
  assert.deepEqual(heard, ['writing', 'written', 'waiting']);
  assert.equal(game.waiting(), true);
  game.send(bytes('A'));
  await tick();
  assert.equal(answered, 65);
  assert.equal(game.exitStatus, null);
  assert.deepEqual(heard.slice(3), ['writing']);
  draw();
  assert.deepEqual(heard.slice(3), ['writing', 'written', 'exit 0']);
  assert.equal(game.exitStatus, 0);
});

test('the game keeps a check of standard output and the end of standard error', async () => {
  const out = bytes('abc'.repeat(1000));
  const {game} = playing(async (module) => {
    module.matchesGive(1, out);
    module.matchesGive(2, bytes('x'.repeat(5000) + 'matches: write error'));
  });
  await tick();
  assert.deepEqual(game.output, {length: out.length, adler32: adler32(1, out)});
  assert.equal(game.errors.length, 4096);
  assert.equal(String.fromCharCode(...game.errors.slice(-20)), 'matches: write error');
});

test('a game that the page has left is never heard of again', async () => {
  const {game, heard, draw} = playing(async (module) => {
    module.matchesGive(1, bytes('x'));
    await module.matchesRead();
    module.matchesExit(0);
  });
  await tick();
  game.stop();
  draw();
  game.send(bytes('A'));
  await tick();
  assert.deepEqual(heard, ['writing']);
});
