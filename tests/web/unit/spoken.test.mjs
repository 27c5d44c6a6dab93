// A screen reader hears what follows the program's last clearing of the
// screen: each question with its board, the board once, and the end.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {createHearing} from '../../../web/js/spoken.js';

const CLEAR = '\x1b[H\x1b[2J\x1b[3J';
const bytes = (text) => new TextEncoder().encode(text);
const BOARD = 'ligne 01 : |    1 allum.\nligne 02 : ||    2 allum.\n';

test('it hears the screen since the last clearing, without bars or the prompt', () => {
  const hearing = createHearing();
  hearing.listen(bytes(CLEAR + "Donnez le nom du joueur 1\n(Tappez '*')\n\n# "));
  assert.equal(hearing.speak(), "Donnez le nom du joueur 1\n(Tappez '*')");
  hearing.listen(bytes(CLEAR + BOARD + '\nRouge\nTu veux retirer dans quelle ligne ?\n# '));
  assert.equal(hearing.speak(), 'ligne 01 :     1 allum.\nligne 02 :     2 allum.\n\n' +
      'Rouge\nTu veux retirer dans quelle ligne ?');
  assert.equal(hearing.speak(), '');
});

test('a question on the board just heard is heard alone', () => {
  const hearing = createHearing();
  hearing.listen(bytes(CLEAR + BOARD + '\nRouge\nTu veux retirer dans quelle ligne ?\n# '));
  hearing.speak();
  hearing.listen(bytes(CLEAR + BOARD + '\nRouge\nRetirer combien sur la ligne 2 ?\n# '));
  assert.equal(hearing.speak(), 'Rouge\nRetirer combien sur la ligne 2 ?');
  hearing.listen(bytes(CLEAR + 'ligne 01 : |    1 allum.\n\nBleu\nTu veux retirer dans quelle ligne ?\n# '));
  assert.equal(hearing.speak(), 'ligne 01 :     1 allum.\n\nBleu\nTu veux retirer dans quelle ligne ?');
});

test('at the end of a game between computers it hears the end alone', () => {
  const hearing = createHearing();
  for (let k = 0; k < 20; ++k) hearing.listen(bytes(CLEAR + BOARD));
  hearing.listen(bytes(CLEAR + '\nDeux a gagne\nPar consequent Un a perdu\n\n'));
  assert.equal(hearing.speak(), 'Deux a gagne\nPar consequent Un a perdu');
});

test('what it keeps of a long screen starts at a whole character', () => {
  for (let skew = 0; skew < 3; ++skew) {
    const hearing = createHearing(4000);
    hearing.listen(bytes(CLEAR + 'x'.repeat(skew) + 'é'.repeat(3000) + '\n# '));
    const heard = hearing.speak();
    assert.equal(heard.includes('\ufffd'), false, `skew ${skew}`);
    assert.match(heard, /^é+$/);
  }
});

test('what it keeps may come in many pieces', () => {
  const hearing = createHearing(10);
  hearing.listen(bytes(CLEAR + 'abcdef'));
  hearing.listen(bytes('ghijkl'));
  assert.equal(hearing.speak(), 'cdefghijkl');
});
