// How many columns what is typed takes, as a Linux terminal draws it, and
// what a reader sees as one character: the page's terminal draws by the
// same table (terminalWidths), so that the line being typed is laid out
// where the terminal puts it, and its screens are a Linux terminal's.

import {WIDE, ZERO} from './wcwidth.js';
import {CTRL_Z} from './keys.js';

function within(ranges, code) {
  let low = 0;
  let high = ranges.length / 2 - 1;
  while (low <= high) {
    const middle = (low + high) >> 1;
    if (code < ranges[2 * middle]) high = middle - 1;
    else if (code > ranges[2 * middle + 1]) low = middle + 1;
    else return true;
  }
  return false;
}

// The first plane's widths, looked up at once: the terminal asks for the
// width of every character the program writes, nearly all of them there.
const PLANE = new Uint8Array(0x10000).fill(1);
for (const [ranges, width] of [[WIDE, 2], [ZERO, 0]]) {
  for (let k = 0; k < ranges.length && ranges[k] < PLANE.length; k += 2) {
    PLANE.fill(width, ranges[k], Math.min(ranges[k + 1], PLANE.length - 1) + 1);
  }
}

// The columns of one code point: 0, 1 or 2.
export function cellWidth(code) {
  if (code < PLANE.length) return PLANE[code];
  if (within(ZERO, code)) return 0;
  return within(WIDE, code) ? 2 : 1;
}

// The columns of a character as it is shown: Ctrl-Z as ^Z, and each of the
// code points of a character that is more than one, a base and its accents
// (of no column), or emoji joined, each as the terminal draws it.
export function widthOf(character) {
  if (character === CTRL_Z) return 2;
  let width = 0;
  for (const point of character) width += cellWidth(point.codePointAt(0));
  return width;
}

// What a reader sees as one character, a letter and its accents among
// them, by the engine's Intl.Segmenter, or where it has none, a code point
// and the marks after it.
const segmenter = typeof Intl === 'object' && typeof Intl.Segmenter === 'function' ?
    new Intl.Segmenter('fr', {granularity: 'grapheme'}) : null;
export function charactersOf(text, segment = segmenter) {
  if (segment) return Array.from(segment.segment(text), (part) => part.segment);
  return text.match(/\P{M}\p{M}*|\p{M}+/gu) ?? [];
}

// The table as the terminal takes it, an xterm.js Unicode version: a code
// point of no column joins the one before it, as in xterm.js's own
// versions, whose packing of the properties (the width times two, plus one
// where it joins) this follows.
export const terminalWidths = {
  version: 'matches',
  wcwidth: cellWidth,
  charProperties(code, preceding) {
    let width = cellWidth(code);
    let joins = width === 0 && preceding !== 0;
    if (joins) {
      const before = (preceding >> 1) & 3;
      if (before === 0) joins = false;
      else if (before > width) width = before;
    }
    return (width << 1) | (joins ? 1 : 0);
  },
};
