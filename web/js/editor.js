// The line editor of a console in line mode, over a terminal it draws on
// through draw(text): what is typed shows at the prompt, Left, Right,
// Home, End, Delete and Backspace mend the line by what a reader sees as
// one character, and Enter sends exactly what is shown. While the program
// writes (between hold and written), edits change the line but draw
// nothing: the line is drawn again where the program's output stopped, as
// readline does with output that comes in between.
//
//   createEditor({cols, draw, send, interrupt})
//
// send(bytes) gives the program a line, or with null the end of input;
// interrupt() is Ctrl-C's.

import {splitKeys} from './keys.js';
import {emptyLine, layout, moveTo, replace, shown, textOf} from './line.js';

const encoder = new TextEncoder();

export function createEditor({cols, draw, send, interrupt}) {
  let line = emptyLine();
  // Where the terminal's cursor is, a row counted from the line's first.
  let cursor = {row: 0, col: 0};
  // The program wrote since the line was drawn: at its next change, the
  // line is drawn again, after what was written.
  let moved = false;
  let held = false;
  // What ends lines sent while the program writes, drawn after it.
  let echo = '';

  function goTo(row, col) {
    const down = row - cursor.row;
    draw((down < 0 ? `\x1b[${-down}A` : down > 0 ? `\x1b[${down}B` : '') +
         `\x1b[${col + 1}G`);
    cursor = {row, col};
  }

  // Puts the terminal's cursor where the first k characters end, ready to
  // draw the rest.
  function goToEndOf(k, places) {
    const row = k === 0 ? 0 : places.rows[k - 1];
    const col = k === 0 ? line.start : places.cols[k - 1] + line.widths[k - 1];
    if (cursor.row === row && cursor.col === col) return;
    // The end of a full row: what follows is drawn from the next one.
    if (col === cols) goTo(row + 1, 0);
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
    if (cursor.row === row && cursor.col === col) return;
    if (col < cols) {
      goTo(row, col);
      return;
    }
    // Only drawing the last character leaves the cursor at a full row's
    // end.
    goTo(places.rows[n - 1], places.cols[n - 1]);
    draw(shown([line.characters[n - 1]]));
    cursor = {row, col};
  }

  // Draws the line from its k-th character on, and puts the cursor back.
  // The characters before k are as they were on the screen, so the line's
  // layout now places them where they stand.
  function drawFrom(k) {
    const places = layout(line, cols);
    const n = line.characters.length;
    if (moved) {
      moved = false;
      cursor = {row: 0, col: line.start};
      k = 0;
    } else {
      goToEndOf(k, places);
      if (cursor.col < cols) draw('\x1b[J');
    }
    // Drawn, the last character leaves the cursor after it, at a full
    // row's end where it is the row's last; with nothing to draw, the
    // cursor stays where it was put, which at a full row's end is the start
    // of the next row: the same place to draw at, not to move from.
    if (k < n) {
      draw(shown(line.characters.slice(k)));
      cursor = {row: places.rows[n], col: places.cols[n]};
    }
    showCursor(places);
  }

  function change(k, count, text) {
    const from = replace(line, k, count, text);
    if (held) {
      moved = true;
      return;
    }
    drawFrom(from);
  }

  function move(k) {
    moveTo(line, k);
    if (held) return;
    if (moved) drawFrom(0);
    else showCursor(layout(line, cols));
  }

  function clear(start) {
    line = emptyLine(start);
    cursor = {row: 0, col: start};
    moved = false;
  }

  // The line leaves the editor: the cursor goes to its end, and after it
  // what ends it on the screen; the next line starts there.
  function leave(after) {
    const text = textOf(line);
    if (held) {
      echo += shown(line.characters) + after;
    } else {
      move(line.characters.length);
      draw(after);
    }
    clear(after === '' ? layout(line, cols).cols[line.characters.length] : 0);
    return text;
  }

  const ACTIONS = {
    left: () => move(line.at - 1),
    right: () => move(line.at + 1),
    home: () => move(0),
    end: () => move(line.characters.length),
    delete: () => {
      if (line.at < line.characters.length) change(line.at, 1, '');
    },
    backspace: () => {
      if (line.at > 0) change(line.at - 1, 1, '');
    },
    enter: () => send(encoder.encode(leave('\r\n') + '\n')),
    'end-of-input': () => endOfInput(),
    interrupt: () => interrupt(),
  };

  // As at a terminal: the line so far, without an end, or where it is
  // empty, the end of input.
  function endOfInput() {
    if (line.characters.length > 0) send(encoder.encode(leave('')));
    else send(null);
  }

  return {
    // What the terminal passes on: keys, typed text and pastes.
    keys(data) {
      for (const event of splitKeys(data)) {
        if (event.key) ACTIONS[event.key]();
        else change(line.at, 0, event.text);
      }
    },
    endOfInput,
    // The program starts writing.
    hold() {
      held = true;
    },
    // The program's writing is drawn, and the terminal's cursor stands at
    // column: the next line starts where the writing stopped. A line typed
    // meanwhile is drawn now; one drawn before, at its next change.
    written(column) {
      held = false;
      let redraw = moved;
      if (echo !== '') {
        draw(echo);
        redraw = redraw || echo.endsWith('\n');
        line.start = echo.endsWith('\n') ? 0 : line.start;
        echo = '';
      } else {
        line.start = column;
      }
      cursor = {row: 0, col: line.start};
      moved = line.characters.length > 0;
      if (moved && redraw) drawFrom(0);
    },
    // Ctrl-C's own end of the line: ^C after it, or after what the program
    // wrote where it is writing.
    interrupted() {
      if (held) {
        draw('^C\r\n');
        clear(0);
      } else {
        leave('^C\r\n');
      }
    },
    // A new game: a new line at the top left.
    reset() {
      held = false;
      echo = '';
      clear(0);
    },
    // The line as it is typed, and the cursor's place in it, for a screen
    // reader to review.
    text: () => shown(line.characters),
    caret: () => shown(line.characters.slice(0, line.at)).length,
  };
}

