// Wild input in the browser: random clicks, presses held and released
// elsewhere, typing, pasting and keys over every screen the monkey reaches.
// Nothing of it may raise a script error, show the error box or leave the
// page without a screen or its end.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launch } from './support/browser.js';
import { serve } from './support/server.js';

// A small generator with a seed, so a failing run can be repeated.
function random(seed) {
  let s = seed >>> 0;
  return (n) => {
    s = (s * 1664525 + 1013904223) >>> 0;
    return s % n;
  };
}

const pieces = ['1234', '1200', '0', '-5', '9e99', '16,9', '1.5', 'абв', '  ', '99999999999999999999', '\u{1F600}', '%s'];
const keys = ['Tab', 'Shift+Tab', 'Enter', 'Space', 'Backspace', 'Delete', 'ArrowDown', 'ArrowUp', 'Escape',
  'Control+z', 'Control+a', 'Home', 'End'];

test('random input over every screen raises no error and leaves the page working', async () => {
  const seed = Number(process.env.KESTRAV_MONKEY_SEED || Date.now() % 100000);
  const pick = random(seed);
  const server = await serve();
  const browser = await launch();
  const problems = [];
  try {
    const page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
    page.on('pageerror', (e) => problems.push(`script error: ${e.message}`));
    page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
    await page.goto(server.url);
    await page.waitForSelector('[data-form="Form1"]');
    // The title screen gets a number, so the monkey reaches the later screens too.
    await page.keyboard.type('1200');
    const until = Date.now() + 40_000;
    while (Date.now() < until) {
      if (await page.locator('#ended:not([hidden])').count()) break;
      if (await page.locator('#error-box[open]').count()) {
        problems.push(`error box: ${await page.textContent('#error-message')}`);
        break;
      }
      const forms = await page.$$('[data-form]');
      if (!forms.length) {
        await page.waitForTimeout(100);
        continue;
      }
      const box = await forms[pick(forms.length)].boundingBox();
      if (!box) continue;
      const x = box.x + pick(Math.max(1, Math.floor(box.width)));
      const y = box.y + pick(Math.max(1, Math.floor(box.height)));
      switch (pick(6)) {
        case 0: await page.mouse.click(x, y); break;
        case 1: await page.mouse.click(x, y, { button: ['left', 'right', 'middle'][pick(3)], clickCount: 1 + pick(2) }); break;
        case 2: // pressed on one place, released on another
          await page.mouse.move(x, y);
          await page.mouse.down();
          await page.mouse.move(box.x + pick(Math.floor(box.width)), box.y + pick(Math.floor(box.height)));
          await page.mouse.up();
          break;
        case 3: await page.keyboard.type(pieces[pick(pieces.length)]); break;
        case 4: await page.keyboard.press(keys[pick(keys.length)]); break;
        default: await page.waitForTimeout(pick(300)); break;
      }
    }
    const alive = await page.locator('[data-form], #ended:not([hidden])').count();
    assert.ok(alive > 0, 'a screen or the end page is showing');
  } finally {
    await browser.close();
    await server.close();
  }
  assert.deepEqual(problems, [], `seed ${seed}`);
});
