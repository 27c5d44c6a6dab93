// What a screen reader is given: the screen since the program last cleared
// it, read out when the program asks again or ends. Only the end of what
// follows the last clearing is kept, as bytes, and decoded only then; the
// bars of a row are left out, since its count follows them, as is the
// prompt's lone "#"; and where the board has not changed since it was read
// out, as at the second question of a move, the question alone is.

const ESC = 0x1b;
const ROW = /^ligne /;

export function createHearing(most = 4000) {
  let heard = new Uint8Array(0);
  let board = null;

  return {
    // Bytes the program wrote.
    listen(bytes) {
      // Only the last bytes are kept: a clearing before them changes
      // nothing, and the search for one looks at them alone.
      const tail = Math.max(bytes.length - most, 0);
      const cleared = bytes.subarray(tail).lastIndexOf(ESC);
      const kept = cleared >= 0 ? new Uint8Array(0) : heard;
      const fresh = bytes.subarray(tail + Math.max(cleared, 0));
      const all = new Uint8Array(Math.min(most, kept.length + fresh.length));
      const old = all.length - fresh.length;
      all.set(kept.subarray(kept.length - old), 0);
      all.set(fresh, old);
      heard = all;
    },
    // What to read out now, and nothing more until the program writes
    // again.
    speak() {
      // The cut of the kept bytes may fall within a character: it starts at
      // the next one.
      let start = 0;
      while (start < heard.length && (heard[start] & 0xc0) === 0x80) ++start;
      const lines = new TextDecoder().decode(heard.subarray(start))
          .replace(/\x1b\[[0-9;]*[A-Za-z]/g, '').split('\n');
      heard = new Uint8Array(0);
      const rows = lines.filter((l) => ROW.test(l)).join('\n');
      const unchanged = rows !== '' && rows === board;
      if (rows !== '') board = rows;
      return lines.filter((l) => !(unchanged && ROW.test(l)))
          .map((l) => l.replace(/\|+/g, ''))
          .join('\n').replace(/\n# ?$/, '').trim();
    },
    // A new game.
    reset() {
      heard = new Uint8Array(0);
      board = null;
    },
  };
}
