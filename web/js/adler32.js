// A running check of the bytes the program writes, which keeps nothing of
// them: Adler-32, the cheapest check that Python's zlib also computes, for
// the tests to compare with the Linux build's output.

const MOD = 65521;
// The most bytes that a sum takes in before it could pass 32 bits, as zlib
// counts them.
const RUN = 5552;

// The check of what sum covers, and the bytes after it; 1 for none.
export function adler32(sum, bytes) {
  let a = sum & 0xffff;
  let b = sum >>> 16;
  for (let i = 0; i < bytes.length;) {
    const end = Math.min(i + RUN, bytes.length);
    for (; i < end; ++i) {
      a += bytes[i];
      b += a;
    }
    a %= MOD;
    b %= MOD;
  }
  return (b * 65536 + a) >>> 0;
}
