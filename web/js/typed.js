// What has been typed for the program and it has not read yet, in the
// pieces sent, the end of input among them, and the program's wait for
// more where nothing is there.

export const END_OF_INPUT = -1;
export const NOTHING_YET = -2;

export function createTyped() {
  const pieces = []; // Uint8Arrays; null, the end of input
  let taken = 0; // of the first piece
  let reader = null;

  // The next byte, END_OF_INPUT, or NOTHING_YET.
  function take() {
    while (pieces.length > 0) {
      const bytes = pieces[0];
      if (bytes === null) {
        pieces.shift();
        return END_OF_INPUT;
      }
      if (taken < bytes.length) return bytes[taken++];
      pieces.shift();
      taken = 0;
    }
    return NOTHING_YET;
  }

  return {
    take,
    // A line's bytes, or null for the end of input; a read that waits gets
    // its first byte at once.
    send(bytes) {
      pieces.push(bytes);
      if (reader) {
        const answer = reader;
        reader = null;
        answer(take());
      }
    },
    // Waits for the next byte, where take() found nothing.
    wait: () => new Promise((answer) => {
      reader = answer;
    }),
    waiting: () => reader !== null,
    // Nothing will be read any more.
    stop() {
      reader = null;
    },
  };
}
