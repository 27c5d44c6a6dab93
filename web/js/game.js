// One game: one instance of the program, the one of the other builds
// compiled to WebAssembly (matches.js, matches.wasm), with what has been
// typed for it and what it waits on. Its output goes to the page's
// terminal as it comes, some way ahead of what the terminal has drawn and
// no further, so that the program makes its next piece while the terminal
// draws the last, and memory stays flat however long it writes.
// The program reads and writes through src/system/system_web.cpp.
//
//   startGame({args, compiled, terminal, hearing, on})
//
// compiled(): a promise of the WebAssembly.Module; terminal.write(bytes,
// done); on: writing() as the terminal is given what the program writes,
// written() once it has drawn it all, waiting() once the program waits for
// a line and all it wrote is drawn, exit(status) once it has ended and all
// it wrote is drawn, abort(what), failed(error): each called only while
// the game is the page's.

import {adler32} from './adler32.js';
import {createTyped} from './typed.js';

// The bytes that the terminal may hold undrawn before the program waits:
// more than it draws in one of its turns (12 ms, some 300 KiB), so that it
// never runs dry within one and waits for its next, and little enough for
// memory to stay flat.
const AHEAD = 1 << 20;
// The end of standard error that a game keeps, for the tests.
const ERRORS_KEPT = 4096;

export function startGame({args, compiled, terminal, hearing, on, create = globalThis.createMatches}) {
  const typed = createTyped();
  const game = {
    over: false,
    output: {length: 0, adler32: 1},
    errors: [],
    exitStatus: null,
    send: (bytes) => typed.send(bytes),
    // The program waits for a line, and the terminal shows all it wrote.
    waiting: () => typed.waiting() && undrawn === 0,
    // Left where it stands: its program is never woken again.
    stop() {
      game.over = true;
      typed.stop();
    },
  };
  const mine = (then) => (...values) => {
    if (!game.over) then(...values);
  };

  // The bytes handed to the terminal and not drawn yet (the program never
  // writes none), the program's wait for room among them, and its status
  // once it has ended.
  let undrawn = 0;
  let room = null;
  let ended = null;
  // Once the terminal shows all that the program wrote.
  function settled() {
    on.written();
    if (ended !== null) exit(ended);
    else if (typed.waiting()) on.waiting();
  }
  function exit(code) {
    game.exitStatus = code;
    on.exit(code);
  }
  function give(fd, bytes) {
    if (fd === 1) {
      game.output.adler32 = adler32(game.output.adler32, bytes);
      game.output.length += bytes.length;
    } else {
      game.errors = game.errors.concat(Array.from(bytes)).slice(-ERRORS_KEPT);
    }
    hearing.listen(bytes);
    if (undrawn === 0) on.writing();
    undrawn += bytes.length;
    terminal.write(bytes, mine(() => {
      undrawn -= bytes.length;
      if (undrawn === 0) settled();
      if (room && undrawn < AHEAD) {
        const resume = room;
        room = null;
        resume();
      }
    }));
    return bytes.length;
  }

  const launch = () => create({
    thisProgram: 'matches',
    instantiateWasm(imports, receive) {
      compiled()
          .then((module) => WebAssembly.instantiate(module, imports)
              .then((instance) => receive(instance, module)))
          .catch(mine(on.failed));
      return {};
    },
    // Taken at once while the terminal has room ahead; -2 where it has
    // none, and the program then waits on matchesWrite.
    matchesGive: (fd, bytes) => (undrawn < AHEAD ? give(fd, bytes.slice()) : -2),
    matchesWrite: (fd, bytes) => new Promise((done) => {
      room = mine(() => done(give(fd, bytes)));
    }),
    matchesTake: () => typed.take(),
    // Asked only once matchesTake has found nothing typed.
    matchesRead: () => {
      const answer = typed.wait();
      if (undrawn === 0) on.waiting();
      return answer;
    },
    matchesExit: mine((code) => {
      ended = code;
      if (undrawn === 0) exit(code);
    }),
    onAbort: mine(on.abort),
    print: () => {},
    printErr: () => {},
  }).then(mine((instance) => instance.callMain(args)));

  Promise.resolve().then(launch).catch(mine(on.failed));
  return game;
}
