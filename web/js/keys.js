// What the terminal passes on of the keys pressed and the text typed or
// pasted, split into what the line editor acts on: runs of text, the keys
// that move in the line or mend it, and the control keys of a console in
// line mode. Every other key's sequence (Up, F1, Alt-...) is dropped whole.

export const CTRL_Z = '\x1a';

// The escape sequences of the keys that the editor knows, by name.
const ESCAPES = {
  '\x1b[D': 'left',
  '\x1b[C': 'right',
  '\x1b[H': 'home',
  '\x1bOH': 'home',
  '\x1b[1~': 'home',
  '\x1b[F': 'end',
  '\x1bOF': 'end',
  '\x1b[4~': 'end',
  '\x1b[3~': 'delete',
};

// The control bytes that the editor knows, by name; Ctrl-Z is text, the
// byte 26, which the game reads as the end of input.
const CONTROLS = {
  '\r': 'enter',
  '\n': 'enter',
  '\x7f': 'backspace',
  '\b': 'backspace',
  '\x04': 'end-of-input',
  '\x03': 'interrupt',
};

// An escape sequence: CSI with its parameters, SS3 and a letter, or ESC
// and one character.
const ESCAPE = /\x1b(?:\[[0-9;?]*[ -/]*[@-~]|O.|.)?/y;
const TEXT = /[^\x00-\x1f\x7f]+/y;

// The events of data, in order: {text} for text, {key} for a key's name.
export function splitKeys(data) {
  const events = [];
  for (let i = 0; i < data.length;) {
    const c = data[i];
    if (c === '\x1b') {
      ESCAPE.lastIndex = i;
      const sequence = ESCAPE.exec(data)[0];
      if (ESCAPES[sequence]) events.push({key: ESCAPES[sequence]});
      i += sequence.length;
      continue;
    }
    TEXT.lastIndex = i;
    const text = TEXT.exec(data);
    if (text) {
      events.push({text: text[0]});
      i += text[0].length;
      continue;
    }
    i += 1;
    if (c === CTRL_Z) events.push({text: c});
    else if (CONTROLS[c]) events.push({key: CONTROLS[c]});
  }
  return events;
}
