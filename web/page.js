// The page is the game's console: a terminal of 80 by 24 that shows what
// the program writes and edits what is typed a line at a time, as a
// console in line mode does. The program itself is the one of the other
// builds, compiled to WebAssembly; it reads and writes through the three
// functions of each game below (src/system/system_web.cpp).
'use strict';

(() => {
  const COLS = 80;
  const ROWS = 24;
  const END_OF_INPUT = -1;
  const NOTHING_YET = -2;
  const CTRL_Z = '\x1a';
  const RESET = '\x1bc';
  // The terminal's font where the window has room, and the smallest it
  // shrinks to in a narrow one; below that the terminal scrolls sideways.
  const FONT_SIZE = 15;
  const SMALLEST_FONT = 8;
  // What a screen reader is given at a prompt, in bytes: the end of the
  // screen.
  const SPOKEN_MOST = 4000;
  // The end of standard error that the page keeps, for its tests.
  const ERRORS_KEPT = 4096;

  // What the page's policy refused, for the tests: nothing, ever.
  const refused = [];
  document.addEventListener('securitypolicyviolation', (event) => {
    refused.push(`${event.violatedDirective}: ${event.blockedURI || event.sample}`);
  });

  const $ = (id) => document.getElementById(id);
  const status = $('status');
  const problem = $('problem');
  const spoken = $('spoken');

  const say = (text) => {
    problem.textContent = text;
    problem.hidden = false;
  };

  // ---- The command line, split and quoted as a POSIX shell does, so that
  // a line copied from a shell plays the same board. null: a quote is left
  // open.
  const BLANKS = ' \t\n';
  function shellWords(line) {
    const words = [];
    let word = null;
    const add = (text) => {
      word = (word ?? '') + text;
    };
    for (let i = 0; i < line.length;) {
      const c = line[i++];
      if (BLANKS.includes(c)) {
        if (word !== null) words.push(word);
        word = null;
      } else if (c === "'") {
        const close = line.indexOf("'", i);
        if (close < 0) return null;
        add(line.slice(i, close));
        i = close + 1;
      } else if (c === '"') {
        let text = '';
        for (;;) {
          if (i >= line.length) return null;
          const d = line[i++];
          if (d === '"') break;
          if (d === '\\' && i < line.length && '$`"\\\n'.includes(line[i])) {
            const escaped = line[i++];
            if (escaped !== '\n') text += escaped;
          } else {
            text += d;
          }
        }
        add(text);
      } else if (c === '\\' && i < line.length) {
        const escaped = line[i++];
        if (escaped !== '\n') add(escaped);
      } else {
        add(c);
      }
    }
    if (word !== null) words.push(word);
    return words;
  }
  const shellQuote = (word) => (/^[A-Za-z0-9_@%+=:,./-]+$/.test(word) ?
      word : `'${word.replaceAll("'", "'\\''")}'`);
  const commandLine = (args) => ['matches', ...args].map(shellQuote).join(' ');
  const typedArgs = () => new URLSearchParams(location.search).get('args') ?? '';
  const addressOf = (args) => location.pathname + (args.length === 0 ? '' :
      '?args=' + encodeURIComponent(args.map(shellQuote).join(' ')));

  // ---- The terminal.
  Terminal.strings.promptLabel = 'Réponse au jeu';
  const term = new Terminal({
    cols: COLS,
    rows: ROWS,
    convertEol: true,
    scrollback: 1000,
    fontFamily: 'monospace',
    fontSize: FONT_SIZE,
  });
  // Drawn on a canvas: the terminal's own drawing in the page would need
  // style sheets made on the fly, which the page's policy refuses.
  term.loadAddon(new CanvasAddon.CanvasAddon());
  const box = $('terminal');
  term.open(box);
  // Tab and Shift-Tab are the page's: they leave the terminal.
  term.attachCustomKeyEventHandler((event) => event.key !== 'Tab');

  // The 80 columns stay, so that every screen is the one of the other
  // builds; the font shrinks until they fit the width.
  function fit() {
    const room = box.parentElement.clientWidth;
    const screen = box.querySelector('.xterm-screen');
    const padding = box.offsetWidth - box.clientWidth +
        parseFloat(getComputedStyle(box).paddingLeft) * 2;
    let size = FONT_SIZE;
    for (;;) {
      if (term.options.fontSize !== size) term.options.fontSize = size;
      if (size <= SMALLEST_FONT || screen.offsetWidth + padding <= room) break;
      size = Math.max(SMALLEST_FONT, size - 0.5);
    }
  }
  fit();
  window.addEventListener('resize', fit);

  // How many columns a character takes as the terminal draws it: xterm's
  // own measure where it lends it, else the wide ranges of its tables.
  const unicode = term._core && term._core.unicodeService;
  const WIDE = /[\u1100-\u115f\u2329\u232a\u2e80-\u303e\u3040-\ua4cf\uac00-\ud7a3\uf900-\ufaff\ufe10-\ufe19\ufe30-\ufe6f\uff00-\uff60\uffe0-\uffe6\u{20000}-\u{2fffd}\u{30000}-\u{3fffd}]/u;
  const widthOf = (character) => {
    if (character === CTRL_Z) return 2;
    if (unicode) return unicode.getStringCellWidth(character);
    const base = character.replace(/[\p{M}\p{Cf}]/gu, '');
    return base === '' ? 0 : WIDE.test(base) ? 2 : 1;
  };
  const segmenter = typeof Intl.Segmenter === 'function' ?
      new Intl.Segmenter('fr', {granularity: 'grapheme'}) : null;
  const charactersOf = (text) => (segmenter ?
      Array.from(segmenter.segment(text), (part) => part.segment) :
      text.match(/\P{M}\p{M}*|\p{M}+/gu) ?? []);
  const shown = (characters) => characters.join('').replaceAll(CTRL_Z, '^Z');

  // ---- The line being typed. Rows count from the row where the line
  // starts; a column of COLS is the end of a full row, where the terminal
  // holds its cursor until the next character comes.
  const line = {
    characters: [],
    widths: [],
    at: 0, // the cursor stands before this character
    start: 0, // the column where the line starts
    cursor: {row: 0, col: 0}, // where the terminal's cursor is
    // The program wrote since the line was drawn: it is drawn again, after
    // what was written, at its next change.
    moved: false,
  };
  const draw = (text) => term.write(text);

  // Where each character starts, and, at the line's length, where it ends.
  function layout() {
    const n = line.characters.length;
    const rows = new Int32Array(n + 1);
    const cols = new Int32Array(n + 1);
    let row = 0;
    let col = line.start;
    for (let i = 0; i < n; ++i) {
      if (col + line.widths[i] > COLS) {
        row += 1;
        col = 0;
      }
      rows[i] = row;
      cols[i] = col;
      col += line.widths[i];
    }
    rows[n] = row;
    cols[n] = col;
    return {rows, cols};
  }

  function goTo(row, col) {
    const down = row - line.cursor.row;
    draw((down < 0 ? `\x1b[${-down}A` : down > 0 ? `\x1b[${down}B` : '') +
         `\x1b[${col + 1}G`);
    line.cursor = {row, col};
  }

  // Puts the terminal's cursor where the first k characters end, ready to
  // draw the rest.
  function goToEndOf(k, places) {
    const row = k === 0 ? 0 : places.rows[k - 1];
    const col = k === 0 ? line.start : places.cols[k - 1] + line.widths[k - 1];
    if (line.cursor.row === row && line.cursor.col === col) return;
    // The end of a full row: what follows is drawn from the next one.
    if (col === COLS) goTo(row + 1, 0);
    else goTo(row, col);
  }

  function showCursor(places) {
    const n = line.characters.length;
    if (line.at < n) {
      goTo(places.rows[line.at], places.cols[line.at]);
      return;
    }
    const row = places.rows[n];
    const col = places.cols[n];
    if (line.cursor.row === row && line.cursor.col === col) return;
    if (col < COLS) {
      goTo(row, col);
      return;
    }
    // Only drawing the last character leaves the cursor at a full row's end.
    goTo(places.rows[n - 1], places.cols[n - 1]);
    draw(shown([line.characters[n - 1]]));
    line.cursor = {row, col};
  }

  // Draws the line from its k-th character on, and puts the cursor back.
  // The characters before k are as they were on the screen, so the line's
  // layout now places them where they stand.
  function drawFrom(k) {
    const places = layout();
    const n = line.characters.length;
    if (line.moved) {
      line.moved = false;
      line.cursor = {row: 0, col: line.start};
      k = 0;
    } else {
      goToEndOf(k, places);
      if (line.cursor.col < COLS) draw('\x1b[J');
    }
    draw(shown(line.characters.slice(k)));
    line.cursor = {row: places.rows[n], col: places.cols[n]};
    showCursor(places);
  }

  // Replaces count characters at k with text, which joins the character
  // before it where they make one (a letter and its accent).
  function change(k, count, text) {
    let from = k;
    let joined = text;
    if (text !== '' && k > 0) {
      from = k - 1;
      joined = line.characters[from] + text;
    }
    const fresh = [];
    const widths = [];
    for (const character of charactersOf(joined)) {
      const width = widthOf(character);
      if (width > 0) {
        fresh.push(character);
        widths.push(width);
      }
    }
    const to = k + count;
    line.characters =
        line.characters.slice(0, from).concat(fresh, line.characters.slice(to));
    line.widths = line.widths.slice(0, from).concat(widths, line.widths.slice(to));
    line.at = from + fresh.length;
    if (game && game.writing) {
      line.moved = true;
      return;
    }
    drawFrom(from);
  }

  function moveTo(k) {
    line.at = Math.max(0, Math.min(k, line.characters.length));
    if (game && game.writing) return;
    if (line.moved) drawFrom(0);
    else showCursor(layout());
  }

  // The line leaves the editor: the cursor goes to its end, after it the
  // next line starts. after: what ends it on the screen.
  function leave(after) {
    const text = line.characters.join('');
    if (game && game.writing) {
      game.echo += shown(line.characters) + after;
    } else {
      moveTo(line.characters.length);
      draw(after);
    }
    clearLine(after === '' ? layout().cols[line.characters.length] : 0);
    return text;
  }

  function clearLine(start) {
    line.characters = [];
    line.widths = [];
    line.at = 0;
    line.start = start;
    line.cursor = {row: 0, col: start};
    line.moved = false;
  }

  // The program wrote and the terminal has drawn it: the next line starts
  // where the writing stopped.
  function written() {
    // A line typed meanwhile is drawn now; one drawn before, at its next
    // change.
    let redraw = line.moved;
    if (game.echo !== '') {
      draw(game.echo);
      redraw = redraw || game.echo.endsWith('\n');
      line.start = game.echo.endsWith('\n') ? 0 : line.start;
      game.echo = '';
    } else {
      line.start = term.buffer.active.cursorX;
    }
    line.cursor = {row: 0, col: line.start};
    line.moved = line.characters.length > 0;
    if (line.moved && redraw) drawFrom(0);
  }

  const encoder = new TextEncoder();
  const enter = () => game && game.send(encoder.encode(leave('\r\n') + '\n'));
  // As at a terminal: the line so far, or the end of input.
  function endOfInput() {
    if (!game || game.over) return;
    if (line.characters.length > 0) game.send(encoder.encode(leave('')));
    else game.send(null);
  }

  const KEYS = {
    '\x1b[D': () => moveTo(line.at - 1),
    '\x1b[C': () => moveTo(line.at + 1),
    '\x1b[H': () => moveTo(0),
    '\x1bOH': () => moveTo(0),
    '\x1b[1~': () => moveTo(0),
    '\x1b[F': () => moveTo(line.characters.length),
    '\x1bOF': () => moveTo(line.characters.length),
    '\x1b[4~': () => moveTo(line.characters.length),
    '\x1b[3~': () => {
      if (line.at < line.characters.length) change(line.at, 1, '');
    },
  };
  const ESCAPE = /\x1b(?:\[[0-9;?]*[ -/]*[@-~]|O.|.)?/y;
  const TEXT = /[^\x00-\x1f\x7f]+/y;

  // What the terminal passes on: keys, typed text and pastes.
  term.onData((data) => {
    for (let i = 0; i < data.length;) {
      const c = data[i];
      if (c === '\x1b') {
        ESCAPE.lastIndex = i;
        const key = ESCAPE.exec(data)[0];
        if (KEYS[key]) KEYS[key]();
        i += key.length;
        continue;
      }
      TEXT.lastIndex = i;
      const text = TEXT.exec(data);
      if (text) {
        change(line.at, 0, text[0]);
        i += text[0].length;
        continue;
      }
      i += 1;
      if (c === '\r' || c === '\n') {
        enter();
      } else if (c === '\x7f' || c === '\b') {
        if (line.at > 0) change(line.at - 1, 1, '');
      } else if (c === '\x04') {
        endOfInput();
      } else if (c === CTRL_Z) {
        change(line.at, 0, CTRL_Z);
      } else if (c === '\x03') {
        interrupt();
      }
    }
  });

  // ---- What a screen reader is given: the screen since the last
  // question, read out when the program asks again or ends. Only the end
  // of what follows the last clearing of the screen is kept, as bytes, and
  // decoded only then; the bars of a row are left out, since its count
  // follows them.
  const ESC = 0x1b;
  function listen(bytes) {
    const cleared = bytes.lastIndexOf(ESC);
    const kept = cleared >= 0 ? new Uint8Array(0) : game.heard;
    const fresh = bytes.subarray(Math.max(cleared, bytes.length - SPOKEN_MOST, 0));
    const all = new Uint8Array(Math.min(SPOKEN_MOST, kept.length + fresh.length));
    const old = all.length - fresh.length;
    all.set(kept.subarray(kept.length - old), 0);
    all.set(fresh, old);
    game.heard = all;
  }
  function speak() {
    const text = new TextDecoder().decode(game.heard)
        .replace(/^\ufffd+|\x1b\[[0-9;]*[A-Za-z]|\|+/g, '').trim();
    game.heard = new Uint8Array(0);
    spoken.textContent = '';
    if (text !== '') setTimeout(() => (spoken.textContent = text), 50);
  }

  // ---- A running check of what the program wrote, for the tests, which
  // keeps nothing of the bytes themselves: Adler-32, the cheapest that
  // Python's zlib also computes.
  function adler32(sum, bytes) {
    let a = sum & 0xffff;
    let b = sum >>> 16;
    for (let i = 0; i < bytes.length;) {
      // As zlib does: the most bytes before b would pass 32 bits.
      const end = Math.min(i + 5552, bytes.length);
      for (; i < end; ++i) {
        a += bytes[i];
        b += a;
      }
      a %= 65521;
      b %= 65521;
    }
    return (b * 65536 + a) >>> 0;
  }

  // ---- A game: one instance of the program, with what has been typed for
  // it and what it waits on. Ctrl-C, "Nouvelle partie" and "Jouer" leave a
  // game where it stands: its program is never woken again.
  let game = null;
  let compiled = null;
  const program = () => (compiled ??= fetch('matches.wasm')
      .then((response) => {
        if (!response.ok) throw new Error(`matches.wasm : HTTP ${response.status}`);
        return response.arrayBuffer();
      })
      .then((bytes) => WebAssembly.compile(bytes))
      .catch((error) => {
        compiled = null;
        throw error;
      }));

  function finish(state, text) {
    game.over = true;
    game.reader = null;
    term.options.disableStdin = true;
    status.textContent = text;
    status.dataset.state = state;
    term.scrollToBottom();
  }

  function failed(why, end) {
    say(why);
    if (game && !game.over) finish('failed', end);
  }
  const NOT_STARTED = "Partie terminée : le jeu n'a pas pu démarrer";

  function interrupt() {
    if (!game || game.over) return;
    // While the program writes, ^C follows what it wrote.
    if (game.writing) {
      draw('^C\r\n');
      clearLine(0);
    } else {
      leave('^C\r\n');
    }
    finish('interrupted', 'Partie interrompue (Ctrl-C)');
    speak();
  }

  function play(args) {
    if (game) {
      game.over = true;
      game.reader = null;
    }
    // Through the terminal's queue, after what an old game left in it.
    term.write(RESET);
    clearLine(0);
    problem.hidden = true;
    term.options.disableStdin = false;
    status.textContent = 'Partie en cours';
    status.dataset.state = 'playing';
    $('command').textContent = commandLine(args);
    showInForm(args);

    const me = {
      over: false,
      writing: false,
      echo: '',
      reader: null,
      typed: [], // what was sent and is not read yet; null, the end of input
      taken: 0,
      heard: new Uint8Array(0),
      output: {length: 0, adler32: 1},
      errors: [],
      exitStatus: null,
      send(bytes) {
        this.typed.push(bytes);
        if (this.reader) {
          const answer = this.reader;
          this.reader = null;
          answer(this.take());
        }
      },
      take() {
        while (this.typed.length > 0) {
          const bytes = this.typed[0];
          if (bytes === null) {
            this.typed.shift();
            return END_OF_INPUT;
          }
          if (this.taken < bytes.length) return bytes[this.taken++];
          this.typed.shift();
          this.taken = 0;
        }
        return NOTHING_YET;
      },
    };
    game = me;
    const mine = (then) => (...args) => {
      if (game === me && !me.over) then(...args);
    };

    const launch = () => {
      if (typeof WebAssembly !== 'object')
        throw new Error('Ce navigateur ne sait pas faire tourner le jeu : il lui faut WebAssembly.');
      if (typeof createMatches !== 'function')
        throw new Error("Le jeu (matches.js) n'a pas pu être chargé.");
      return createMatches({
        thisProgram: 'matches',
        instantiateWasm(imports, receive) {
          program()
              .then((module) => WebAssembly.instantiate(module, imports)
                  .then((instance) => receive(instance, module)))
              .catch(mine((error) => failed(loadProblem(error), NOT_STARTED)));
          return {};
        },
        // The terminal takes each piece before the program writes the next,
        // and the page draws and answers in between.
        matchesWrite: (fd, bytes) => new Promise((done) => {
          if (fd === 1) {
            me.output.adler32 = adler32(me.output.adler32, bytes);
            me.output.length += bytes.length;
          } else {
            me.errors = me.errors.concat(Array.from(bytes)).slice(-ERRORS_KEPT);
          }
          listen(bytes);
          me.writing = true;
          term.write(bytes, mine(() => {
            me.writing = false;
            written();
            done(bytes.length);
          }));
        }),
        matchesTake: () => me.take(),
        // Asked only once matchesTake has found nothing typed.
        matchesRead: () => new Promise((answer) => {
          me.reader = mine(answer);
          term.scrollToBottom();
          speak();
        }),
        onExit: mine((code) => {
          me.exitStatus = code;
          finish(code === 0 ? 'ended' : 'error', code === 0 ? 'Partie terminée' :
              `Partie terminée sur une erreur (statut ${code})`);
          speak();
        }),
        onAbort: mine((what) => failed(`Le jeu s'est arrêté sur une erreur (${what}).`,
                                      "Partie terminée : le jeu s'est arrêté net")),
        print: () => {},
        printErr: () => {},
      }).then(mine((instance) => instance.callMain(args)));
    };
    Promise.resolve().then(launch).catch(mine((error) => failed(error.message, NOT_STARTED)));
  }

  function loadProblem(error) {
    if (location.protocol === 'file:')
      return 'Ouverte depuis un fichier, la page ne peut pas charger le jeu : ' +
          'le navigateur ne le permet pas. Servez son dossier par un serveur ' +
          'web, par exemple « python3 -m http.server », et ouvrez son adresse.';
    return `Le jeu n'a pas pu être chargé (${error.message}).`;
  }

  // The end of the program leaves through an exception that nothing on
  // the page is to catch; it is not an error of the page's.
  const isExit = (thrown) => thrown && thrown.name === 'ExitStatus';
  window.addEventListener('unhandledrejection', (event) => {
    if (isExit(event.reason)) event.preventDefault();
  });
  window.addEventListener('error', (event) => {
    if (isExit(event.error)) event.preventDefault();
  });

  // ---- The form: it shows the board being played, and plays the one
  // chosen; the program judges its numbers.
  const form = $('board');
  function showInForm(args) {
    let option = '';
    let numbers = '';
    if (args[0] === '-r' || args[0] === '-c') {
      option = args[0];
      numbers = args.slice(1).join(' ');
    }
    form.elements.option.value = option;
    form.elements.numbers.value = numbers;
  }
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    const option = form.elements.option.value;
    const numbers = form.elements.numbers.value.split(/\s+/).filter((w) => w !== '');
    const args = option === '' ? [] : [option, ...numbers];
    history.pushState(null, '', addressOf(args));
    start();
  });
  $('again').addEventListener('click', () => {
    start();
  });
  $('end-of-input').addEventListener('click', () => {
    endOfInput();
    term.focus();
  });

  // The game of the address.
  function start() {
    const args = shellWords(typedArgs());
    if (args === null) {
      if (game) game.over = true;
      game = null;
      term.write(RESET);
      term.options.disableStdin = true;
      $('command').textContent = `matches ${typedArgs()}`;
      say("La ligne de commande de l'adresse a un guillemet qui n'est pas " +
          'refermé : la partie ne peut pas commencer.');
      status.textContent = 'Partie non commencée';
      status.dataset.state = 'refused';
      return;
    }
    play(args);
    term.focus();
  }
  window.addEventListener('popstate', start);

  window.matchesPage = {
    output: () => (game ? game.output : null),
    errors: () => (game ? game.errors : []),
    waiting: () => !!(game && game.reader),
    exitStatus: () => (game ? game.exitStatus : null),
    screen: () => {
      const buffer = term.buffer.active;
      const rows = [];
      for (let y = 0; y < term.rows; ++y) {
        const row = buffer.getLine(buffer.viewportY + y);
        rows.push(row ? row.translateToString(true) : '');
      }
      return rows;
    },
    atBottom: () => term.buffer.active.viewportY === term.buffer.active.baseY,
    refused: () => refused,
  };

  start();

  // After one visit the page plays with no network.
  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('service-worker.js').catch(() => {});
})();
