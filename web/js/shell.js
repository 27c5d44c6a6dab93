// The command line of the page's address, split and quoted as a POSIX shell
// does, so that a line copied from a shell plays the same board, and the
// board played can be copied back into one. Nothing is expanded: $x and *
// stay as they are.

const BLANKS = ' \t\n';
// What a backslash escapes within double quotes.
const ESCAPED_IN_QUOTES = '$`"\\\n';

// The words of line, or null where a quote is left open.
export function shellWords(line) {
  const words = [];
  let word = null;
  const add = (text) => {
    word = (word ?? '') + text;
  };
  for (let i = 0; i < line.length;) {
    const c = line[i++];
    if (BLANKS.includes(c)) {
      if (word !== null) words.push(word);
      word = null;
    } else if (c === "'") {
      const close = line.indexOf("'", i);
      if (close < 0) return null;
      add(line.slice(i, close));
      i = close + 1;
    } else if (c === '"') {
      let text = '';
      for (;;) {
        if (i >= line.length) return null;
        const d = line[i++];
        if (d === '"') break;
        if (d === '\\' && i < line.length && ESCAPED_IN_QUOTES.includes(line[i])) {
          const escaped = line[i++];
          // A backslash and a line feed join two lines into one.
          if (escaped !== '\n') text += escaped;
        } else {
          text += d;
        }
      }
      add(text);
    } else if (c === '\\' && i < line.length) {
      const escaped = line[i++];
      if (escaped !== '\n') add(escaped);
    } else {
      // A backslash at the very end stays itself.
      add(c);
    }
  }
  if (word !== null) words.push(word);
  return words;
}

// The word as a shell reads it back: as it is where nothing in it is
// special, else in single quotes.
export const shellQuote = (word) => (/^[A-Za-z0-9_@%+=:,./-]+$/.test(word) ?
    word : `'${word.replaceAll("'", "'\\''")}'`);

// The command line of the game, as a shell would be given it.
export const commandLine = (args) => ['matches', ...args].map(shellQuote).join(' ');
