// The terminal's font size where its columns fit the room there is: the
// largest, in half pixels, from most down to least. A terminal's width
// grows with its font nearly in proportion, its cells rounded down to the
// device's pixels: one measure at the largest size gives the size in
// proportion, and a second makes sure of it, or rarely a third, a step
// below it.
//
// measure(size) sets the font size and gives the terminal's width then;
// the last size measured is the one that stays.

const STEP = 0.5;

export function fitFont(room, measure, most, least) {
  const widest = measure(most);
  if (widest <= room) return most;
  let size = Math.max(least, Math.floor((most * room) / widest / STEP) * STEP);
  while (measure(size) > room && size > least) size = Math.max(least, size - STEP);
  return size;
}
