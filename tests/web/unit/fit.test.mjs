// The terminal's font is one whose columns fit the room, found in two
// measures or three, near the largest: where the device's pixels round
// the cells down, sizes a pixel apart may have one width, which no
// measure in proportion can tell apart.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {fitFont} from '../../../web/js/fit.js';

// A terminal of 80 columns whose cells are rounded down to the device's
// pixels, and how often it was measured.
function terminal(dpr) {
  const measure = (size) => {
    measure.count += 1;
    return 80 * Math.floor(size * 0.6 * dpr) / dpr + 2;
  };
  measure.count = 0;
  return measure;
}

test('the font fits, near the largest that does, in a few measures', () => {
  for (const dpr of [1, 2, 3]) {
    for (const room of [200, 374, 390, 500, 718, 730, 1000]) {
      const measure = terminal(dpr);
      const size = fitFont(room, measure, 15, 8);
      assert.ok(measure.count <= 3, `${measure.count} measures for ${room} at ${dpr}`);
      assert.ok(size === 8 || measure(size) <= room, `${size} fits ${room} at ${dpr}`);
      let largest = 15;
      while (largest > 8 && measure(largest) > room) largest -= 0.5;
      assert.ok(size >= largest - 1.5, `${size} for ${largest} in ${room} at ${dpr}`);
    }
  }
});

test('where even the smallest font does not fit, it is the smallest', () => {
  assert.equal(fitFont(100, terminal(1), 15, 8), 8);
  assert.equal(fitFont(5000, terminal(1), 15, 8), 15);
});
