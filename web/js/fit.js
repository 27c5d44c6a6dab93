// The terminal's font size where its columns fit the room there is: the
// largest, in half pixels, up to most and down to least, or near it. A
// terminal's width grows with its font nearly in proportion, its cells
// rounded down to the device's pixels: a measure at the size it has, which
// costs no drawing, gives the size in proportion, and a second makes sure
// of it. Only these draw the terminal again, three times at most.
//
// measure(size) sets the font size and gives the terminal's width then;
// the last size measured is the one that stays.

const STEP = 0.5;

const inProportion = (size, width, room) => Math.floor((size * room) / width / STEP) * STEP;

export function fitFont(room, measure, current, most, least) {
  const width = measure(current);
  let size = Math.min(most, Math.max(least, inProportion(current, width, room)));
  if (width <= room) {
    // Larger where a larger size fits in proportion. Where the pixels'
    // rounding makes it too wide after all, one guess below it, from its
    // own width, and failing that the size it had, which fits.
    if (size <= current) return current;
    const wider = measure(size);
    if (wider <= room) return size;
    size = inProportion(size, wider, room);
    if (size > current && measure(size) <= room) return size;
    measure(current);
    return current;
  }
  while (measure(size) > room && size > least) size = Math.max(least, size - STEP);
  return size;
}
