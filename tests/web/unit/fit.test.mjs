// The terminal's font is one whose columns fit the room, near the largest,
// found from the size it has with one drawing or two, at most three: where
// the device's pixels round the cells down, sizes a pixel apart may have
// one width, which no measure in proportion can tell apart.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {fitFont} from '../../../web/js/fit.js';

// A terminal of 80 columns whose cells are rounded down to the device's
// pixels, at the size it has, and how often it was drawn at another.
function terminal(dpr, size) {
  const measure = (font) => {
    if (font !== measure.size) measure.drawn += 1;
    measure.size = font;
    return 80 * Math.floor(font * 0.6 * dpr) / dpr + 2;
  };
  measure.size = size;
  measure.drawn = 0;
  return measure;
}

const ROOMS = [200, 322, 374, 390, 402, 500, 718, 722, 730, 844, 1000];

test('the font fits, near the largest that does, drawn at most three times', () => {
  for (const dpr of [1, 2, 3]) {
    for (const current of [15, 8, 11.5, 9.5]) {
      for (const room of ROOMS) {
        const measure = terminal(dpr, current);
        const size = fitFont(room, measure, current, 15, 8);
        const at = `${room} at ${dpr} from ${current}`;
        assert.ok(measure.drawn <= 3, `drawn ${measure.drawn} times for ${at}`);
        assert.equal(measure.size, size, `the last measure stays for ${at}`);
        assert.ok(size === 8 || measure(size) <= room, `${size} fits ${at}`);
        let largest = 15;
        while (largest > 8 && measure(largest) > room) largest -= 0.5;
        assert.ok(size >= largest - 1.5, `${size} for ${largest} in ${at}`);
        assert.ok(size <= 15 && size >= 8, `${size} within the sizes for ${at}`);
      }
    }
  }
});

test('a font that fits where no larger does is not drawn again', () => {
  const measure = terminal(1, 15);
  assert.equal(fitFont(1000, measure, 15, 15, 8), 15);
  const small = terminal(1, 8);
  assert.equal(fitFont(100, small, 8, 15, 8), 8);
  assert.equal(measure.drawn + small.drawn, 0);
});

test('where even the smallest font does not fit, it is the smallest', () => {
  assert.equal(fitFont(100, terminal(1, 15), 15, 15, 8), 8);
  assert.equal(fitFont(5000, terminal(1, 8), 8, 15, 8), 15);
});
