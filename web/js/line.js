// The line being typed, as a console in line mode keeps it: its
// characters, as a reader sees them (a letter and its accents, an emoji
// and its modifiers), the columns each takes, the place of the cursor
// among them, and the column where the line starts. Where each character
// is drawn follows from these, in a terminal of a given width.

import {charactersOf, widthOf} from './widths.js';
import {CTRL_Z} from './keys.js';

export function emptyLine(start = 0) {
  return {characters: [], widths: [], at: 0, start};
}

// What the line sends: its characters as they were typed.
export const textOf = (line) => line.characters.join('');

// What the terminal shows of characters: Ctrl-Z as ^Z.
export const shown = (characters) => characters.join('').replaceAll(CTRL_Z, '^Z');

// Replaces count characters at k with text, which joins the character
// before it where the two make one (a letter and its accent); a character
// of no column is dropped, since the terminal would show nothing of it.
// The cursor then stands after the text. Gives the first character that
// changed.
export function replace(line, k, count, text) {
  let from = k;
  let joined = text;
  if (text !== '' && k > 0) {
    from = k - 1;
    joined = line.characters[from] + text;
  }
  const characters = [];
  const widths = [];
  for (const character of charactersOf(joined)) {
    const width = widthOf(character);
    if (width > 0) {
      characters.push(character);
      widths.push(width);
    }
  }
  const to = k + count;
  line.characters = line.characters.slice(0, from).concat(characters,
      line.characters.slice(to));
  line.widths = line.widths.slice(0, from).concat(widths, line.widths.slice(to));
  line.at = from + characters.length;
  return from;
}

// Puts the cursor before character k, within the line.
export function moveTo(line, k) {
  line.at = Math.max(0, Math.min(k, line.characters.length));
}

// Where each character starts, its row counted from the line's first and
// its column, and after the last, where the line ends: a character that
// does not fit in what is left of a row starts the next, as xterm.js wraps
// a wide character at the last column. A column of cols is the end of a
// full row, where the terminal holds its cursor until the next character.
export function layout(line, cols) {
  const n = line.characters.length;
  const rows = new Int32Array(n + 1);
  const columns = new Int32Array(n + 1);
  let row = 0;
  let col = line.start;
  for (let i = 0; i < n; ++i) {
    if (col + line.widths[i] > cols) {
      row += 1;
      col = 0;
    }
    rows[i] = row;
    columns[i] = col;
    col += line.widths[i];
  }
  rows[n] = row;
  columns[n] = col;
  return {rows, cols: columns};
}
