// The page's index.html fetches every module of the page at once, so that
// a phone on a slow network waits for one round trip rather than one for
// each floor of imports; and only those, each one a file of web/js.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {test} from 'node:test';

const web = new URL('../../../web/', import.meta.url);
const read = (path) => readFileSync(new URL(path, web), 'utf8');

// The modules that the page's module reaches through its imports.
function reached(module, seen = new Set()) {
  if (seen.has(module)) return seen;
  seen.add(module);
  for (const [, imported] of read(module).matchAll(/^import .* from '\.\/([^']+)';$/gm))
    reached(`js/${imported}`, seen);
  return seen;
}

test('index.html preloads every module that the page imports, and no other', () => {
  const index = read('index.html');
  const preloaded = [...index.matchAll(/<link rel="modulepreload" href="([^"]+)">/g)]
      .map(([, href]) => href);
  const [, main] = index.match(/<script type="module" src="([^"]+)"><\/script>/);
  assert.deepEqual([...preloaded].sort(), [...reached(main)].sort());
  assert.equal(new Set(preloaded).size, preloaded.length, 'each once');
});
