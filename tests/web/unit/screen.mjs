// A terminal of a given width in memory, as xterm.js takes what the line
// editor draws on it: text, whose characters take the columns of the
// page's table; CR and LF; the cursor moved up and down and to a column;
// and an erase to the end of the screen. A character at the last column
// leaves the cursor at the row's end, where the next wraps to the next
// row; a wide character with one column left wraps there; a move to a
// column goes no further than the last. The tests of the editor read back
// what a player would see.

import {charactersOf, widthOf} from '../../../web/js/widths.js';

export function createScreen(cols = 80) {
  const rows = [[]];
  let x = 0;
  let y = 0;
  const row = (k) => {
    while (rows.length <= k) rows.push([]);
    return rows[k];
  };

  function put(character) {
    const width = widthOf(character);
    if (x === cols || (width === 2 && x === cols - 1)) {
      y += 1;
      x = 0;
    }
    const cells = row(y);
    cells[x] = character;
    if (width === 2) cells[x + 1] = '';
    x += width;
  }

  const CONTROL = /^\x1b\[([0-9]*)([ABGJ])/;
  return {
    write(text) {
      for (let i = 0; i < text.length;) {
        const control = CONTROL.exec(text.slice(i));
        if (control) {
          const n = control[1] === '' ? 1 : Number(control[1]);
          if (control[2] === 'A') y -= n;
          if (control[2] === 'B') y += n;
          if (control[2] === 'A' || control[2] === 'B') x = Math.min(x, cols - 1);
          if (control[2] === 'G') x = Math.min(n - 1, cols - 1);
          if (control[2] === 'J') {
            row(y).length = Math.min(row(y).length, x);
            rows.length = y + 1;
          }
          i += control[0].length;
          continue;
        }
        if (text[i] === '\r') {
          x = 0;
          i += 1;
          continue;
        }
        if (text[i] === '\n') {
          y += 1;
          row(y);
          i += 1;
          continue;
        }
        // Up to the next control, a character as a reader sees it at a
        // time.
        let end = text.indexOf('\x1b', i);
        const cr = text.slice(i, end < 0 ? undefined : end).search(/[\r\n]/);
        if (cr >= 0) end = i + cr;
        for (const c of charactersOf(text.slice(i, end < 0 ? undefined : end))) put(c);
        i = end < 0 ? text.length : end;
      }
    },
    // The rows up to the last that is not blank, each as it shows, its
    // trailing blanks dropped.
    text() {
      const shown = rows.map((cells) => Array.from(cells, (c) => c ?? ' ').join('')
          .replace(/ +$/, ''));
      while (shown.length > 1 && shown[shown.length - 1] === '') shown.pop();
      return shown;
    },
    cursor: () => ({x, y}),
  };
}
