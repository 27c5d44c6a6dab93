// The page: the game's console, a terminal of 80 by 24 that shows what the
// program writes and edits what is typed a line at a time, beside the
// form that chooses the board, the status of the game and what the page
// has to say. This module wires the others to the page's elements and to
// xterm.js; it is the only one that knows of the document.

import {createEditor} from './editor.js';
import {fitFont} from './fit.js';
import {startGame} from './game.js';
import {numbersOf} from './numbers.js';
import {commandLine, shellQuote, shellWords} from './shell.js';
import {createHearing} from './spoken.js';
import {ANSWER_LABEL, PROBLEM, STATUS} from './texts.js';
import {terminalWidths} from './widths.js';

const COLS = 80;
const ROWS = 24;
// The terminal's font where the window has room, and the smallest it
// shrinks to in a narrow one; below that the terminal scrolls sideways.
const FONT_SIZE = 15;
const SMALLEST_FONT = 8;
const RESET = '\x1bc';

// What the page's policy refused, for the tests: nothing, ever.
const refused = [];
document.addEventListener('securitypolicyviolation', (event) => {
  refused.push(`${event.violatedDirective}: ${event.blockedURI || event.sample}`);
});

const $ = (id) => document.getElementById(id);
const status = $('status');
const problem = $('problem');
const spoken = $('spoken');
const form = $('board');
const formProblem = $('form-problem');
const box = $('terminal');

const say = (text) => {
  problem.textContent = text;
  problem.hidden = false;
};

// ---- The terminal, in the page's own elements: it writes their style
// sheet as it goes, which is why the page's policy allows style elements
// of no file (and style attributes still not). Its characters take the
// columns of a Linux terminal.
Terminal.strings.promptLabel = ANSWER_LABEL;
const term = new Terminal({
  cols: COLS,
  rows: ROWS,
  convertEol: true,
  scrollback: 1000,
  fontFamily: 'monospace',
  fontSize: FONT_SIZE,
  allowProposedApi: true,
});
term.unicode.register(terminalWidths);
term.unicode.activeVersion = terminalWidths.version;
term.open(box);
box.classList.add('open');
const textarea = box.querySelector('.xterm-helper-textarea');

// Tab and Shift-Tab are the page's: they leave the terminal (WebKitGTK
// names Shift-Tab's key "Unidentified", with the code of Tab). The
// engine's own paste keys paste, as they do in any text field.
const leaves = (event) => event.key === 'Tab' || event.code === 'Tab';
const pastes = (event) => (event.ctrlKey || event.metaKey) && !event.altKey &&
    event.key.toLowerCase() === 'v' || event.shiftKey && event.key === 'Insert';
term.attachCustomKeyEventHandler((event) => !leaves(event) && !pastes(event));

// The 80 columns stay, so that every screen is the one of the other
// builds; the font shrinks until they fit the width.
// A resize that leaves the width as it was, as when a phone's keyboard
// opens, changes nothing.
const screen = box.querySelector('.xterm-screen');
let fitted = null;
function fit() {
  const padding = box.offsetWidth - box.clientWidth +
      parseFloat(getComputedStyle(box).paddingLeft) * 2;
  const room = box.parentElement.clientWidth - padding;
  if (room === fitted) return;
  fitted = room;
  fitFont(room, (size) => {
    if (term.options.fontSize !== size) term.options.fontSize = size;
    return screen.offsetWidth;
  }, term.options.fontSize, FONT_SIZE, SMALLEST_FONT);
}
fit();
window.addEventListener('resize', fit);

// ---- A game, its line editor and what a screen reader hears of it.
let game = null;
const hearing = createHearing();
const editor = createEditor({
  cols: COLS,
  draw: (text) => term.write(text),
  send: (bytes) => game && !game.over && game.send(bytes),
  interrupt,
});

// The line being typed, in the terminal's input, where a screen reader
// reviews it.
function mirror() {
  textarea.value = editor.text();
  textarea.setSelectionRange(editor.caret(), editor.caret());
}

// The prompt in sight, at any zoom: the page scrolls until the row of the
// terminal's cursor is in the window.
function showPrompt() {
  const rows = screen.getBoundingClientRect();
  const height = rows.height / ROWS;
  const bottom = rows.top + (term.buffer.active.cursorY + 1) * height;
  if (bottom > innerHeight) window.scrollBy(0, bottom - innerHeight + height / 2);
  else if (bottom - height < 0) window.scrollBy(0, bottom - height);
}

term.onData((data) => {
  if (!game || game.over) return;
  editor.keys(data);
  mirror();
  showPrompt();
});

function speak() {
  const text = hearing.speak();
  spoken.textContent = '';
  if (text !== '') setTimeout(() => (spoken.textContent = text), 50);
}

function finish(state, text) {
  if (game) game.stop();
  term.options.disableStdin = true;
  status.textContent = text;
  status.dataset.state = state;
  term.scrollToBottom();
}

function failed(why, end) {
  say(why);
  if (game && !game.over) finish('failed', end);
}

function interrupt() {
  if (!game || game.over) return;
  editor.interrupted();
  finish('interrupted', STATUS.interrupted);
  speak();
}

// The program, compiled once for every game of the page.
let compiled = null;
const program = () => (compiled ??= fetch('matches.wasm')
    .then((response) => {
      if (!response.ok) throw new Error(PROBLEM.httpStatus(response.status));
      return response.arrayBuffer();
    })
    .then((bytes) => WebAssembly.compile(bytes))
    .catch((error) => {
      compiled = null;
      throw error;
    }));


// Ctrl-C, "Nouvelle partie" and "Jouer" leave a game where it stands: its
// program is never woken again.
function play(args) {
  if (game) game.stop();
  // Through the terminal's queue, after what an old game left in it.
  term.write(RESET);
  editor.reset();
  hearing.reset();
  mirror();
  problem.hidden = true;
  term.options.disableStdin = false;
  status.textContent = STATUS.playing;
  status.dataset.state = 'playing';
  $('command').textContent = commandLine(args);
  showInForm(args);
  if (typeof WebAssembly !== 'object') {
    failed(PROBLEM.noWebAssembly, STATUS.failed);
    return;
  }
  if (typeof createMatches !== 'function') {
    failed(PROBLEM.noScript, STATUS.failed);
    return;
  }
  game = startGame({
    args,
    compiled: program,
    terminal: {write: (bytes, done) => term.write(bytes, done)},
    hearing,
    on: {
      writing: () => editor.hold(),
      written: () => {
        editor.written(term.buffer.active.cursorX);
        mirror();
      },
      waiting: () => {
        term.scrollToBottom();
        showPrompt();
        speak();
      },
      exit: (code) => {
        finish(code === 0 ? 'ended' : 'error', code === 0 ? STATUS.ended :
            STATUS.error(code));
        speak();
      },
      abort: (what) => failed(PROBLEM.aborted(what), STATUS.aborted),
      failed: (error) => failed(PROBLEM.notLoaded(error.message), STATUS.failed),
    },
  });
}

// ---- The form: it shows the board being played, and plays the one
// chosen, once its numbers are numbers; the program judges the board.
function showInForm(args) {
  const option = args[0] === '-r' || args[0] === '-c' ? args[0] : '';
  for (const radio of form.elements.option) radio.checked = radio.value === option;
  form.elements.numbers.value = option === '' ? '' : args.slice(1).join(' ');
  formProblem.hidden = true;
}

const typedArgs = () => new URLSearchParams(location.search).get('args') ?? '';
const addressOf = (args) => location.pathname + (args.length === 0 ? '' :
    '?args=' + encodeURIComponent(args.map(shellQuote).join(' ')));

form.addEventListener('submit', (event) => {
  event.preventDefault();
  const option = form.elements.option.value;
  let args = [];
  if (option !== '') {
    const read = numbersOf(form.elements.numbers.value);
    if (read.refused) {
      formProblem.textContent = read.refused;
      formProblem.hidden = false;
      form.elements.numbers.focus();
      return;
    }
    args = [option, ...read.numbers];
  }
  history.pushState(null, '', addressOf(args));
  start();
});
$('again').addEventListener('click', () => start());
$('end-of-input').addEventListener('click', () => {
  if (game && !game.over) editor.endOfInput();
  term.focus();
});

// The game of the address.
function start() {
  const args = shellWords(typedArgs());
  if (args === null) {
    if (game) game.stop();
    game = null;
    term.write(RESET);
    term.options.disableStdin = true;
    $('command').textContent = `matches ${typedArgs()}`;
    say(PROBLEM.openQuote);
    status.textContent = STATUS.refused;
    status.dataset.state = 'refused';
    return;
  }
  play(args);
  term.focus();
}
window.addEventListener('popstate', start);
// A page taken back from the engine's cache shows the board of its address
// too, whatever the engine kept of the form.
window.addEventListener('pageshow', (event) => {
  if (event.persisted) showInForm(shellWords(typedArgs()) ?? []);
});

// ---- What the tests read of the page.
window.matchesPage = {
  output: () => (game ? game.output : null),
  errors: () => (game ? game.errors : []),
  waiting: () => !!(game && !game.over && game.waiting()),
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
  cursorRow: () => term.buffer.active.cursorY,
  refused: () => refused,
};

start();

// After one visit the page plays with no network.
if ('serviceWorker' in navigator && location.protocol !== 'file:')
  navigator.serviceWorker.register('service-worker.js').catch(() => {});
