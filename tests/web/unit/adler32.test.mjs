// The running check of the program's output is zlib's Adler-32, over one
// piece or many, whatever their sizes.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {adler32} from '../../../web/js/adler32.js';

// The sum taken a byte at a time, as the definition gives it.
function plain(bytes) {
  let a = 1;
  let b = 0;
  for (const byte of bytes) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return (b * 65536 + a) >>> 0;
}

test('Adler-32 of known texts', () => {
  const encode = (text) => new TextEncoder().encode(text);
  assert.equal(adler32(1, encode('')), 1);
  assert.equal(adler32(1, encode('Wikipedia')), 0x11e60398);
});

test('Adler-32 over pieces is Adler-32 of the whole', () => {
  const bytes = new Uint8Array(200000);
  for (let k = 0; k < bytes.length; ++k) bytes[k] = 255 - (k * 7) % 256;
  for (const size of [1, 5551, 5552, 5553, 65536, bytes.length]) {
    let sum = 1;
    for (let at = 0; at < bytes.length; at += size)
      sum = adler32(sum, bytes.subarray(at, at + size));
    assert.equal(sum, plain(bytes), `pieces of ${size}`);
  }
});
