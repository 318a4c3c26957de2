// Every scenario file run by the scenario runner compiled with emscripten, in
// node: the browser build's runtime gives the digits the desktop's gives.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const runner = path.join(root, 'build-web/tools/scenario/kestrav-scenario.js');
const dir = path.join(root, 'tests/scenarios');

test('the scenario files pass on the WebAssembly runtime', () => {
  const files = fs.readdirSync(dir).filter((f) => f.endsWith('.scn')).map((f) => path.join(dir, f));
  assert.ok(files.length > 0);
  const run = spawnSync(process.execPath, [runner, ...files], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stdout + run.stderr);
  assert.equal((run.stdout.match(/: passed$/gm) || []).length, files.length, run.stdout);
});
