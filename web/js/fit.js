// The terminal's font size where its columns fit the room there is: the
// largest, in half pixels, from most down to least. A terminal's width
// grows with its font nearly in proportion, its cells rounded to the
// device's pixels: one measure at the largest size gives the size to try,
// and a second, rarely a third, makes sure of it.
//
// measure(size) sets the font size and gives the terminal's width then.

export function fitFont(room, measure, most, least) {
  const step = 0.5;
  const atMost = measure(most);
  if (atMost <= room) return most;
  let size = Math.max(least, Math.floor((most * room) / atMost / step) * step);
  let width = measure(size);
  while (width > room && size > least) {
    size = Math.max(least, size - step);
    width = measure(size);
  }
  // Where a step up still fits, the estimate was low.
  while (size + step < most && measure(size + step) <= room) size += step;
  if (measure(size) > room && size > least) measure(size);
  return size;
}
