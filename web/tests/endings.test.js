// The other ways out of the exercise, in Chromium, with the site under a
// course page's sub-path: "no" on the confirmation screen, and a run-time
// error reported in the page's modal box. Each ends on the plain page whose
// link starts the exercise again. (The finishing picture is the end of
// exercise.test.js's whole runs.)
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';

import { launch } from './support/browser.js';
import { serve, siteDir } from './support/server.js';
import { click, gone, shown, typeInto } from './support/student.js';

// The test-only module whose one picture raises a run-time error (tests/web/faults/).
const faults = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../build-web/tests/web/faults');

let browser;
let site;
let faultSite;
before(async () => {
  browser = await launch();
  site = await serve();
  // The page with the test module's script written in where the site's module's is.
  const glue = await readFile(path.join(faults, 'kestrav.js'), 'utf8');
  const index = (await readFile(path.join(siteDir, 'index.html'), 'utf8'))
    .replace(/(<script data-from="kestrav\.js">\n)[\s\S]*?(<\/script>)/, (_, open, close) => `${open}${glue}\n${close}`);
  assert.ok(index.includes(glue), 'the test module\'s script is in its page');
  faultSite = await serve(siteDir, '/kurs/kestrav/', {
    'index.html': index,
    'kestrav.wasm': await readFile(path.join(faults, 'kestrav.wasm')),
  });
});
after(async () => {
  await browser?.close();
  await site?.close();
  await faultSite?.close();
});

// A fresh page on `server`, with every address it asks for and every script error noted.
async function open(server) {
  const context = await browser.newContext({ viewport: { width: 1400, height: 1000 } });
  // How often the page opens a modal box, whatever opens it.
  await context.addInitScript(() => {
    window.kestravModals = 0;
    const showModal = HTMLDialogElement.prototype.showModal;
    HTMLDialogElement.prototype.showModal = function counted() {
      window.kestravModals += 1;
      return showModal.call(this);
    };
  });
  const page = await context.newPage();
  const requests = [];
  const errors = [];
  page.on('request', (r) => requests.push(new URL(r.url()).pathname));
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(server.url);
  return { context, page, requests, errors };
}

// The site asks only for files of its own folder, wherever that is mounted.
function checkSubPath(requests) {
  const outside = requests.filter((p) => !p.startsWith('/kurs/kestrav/') && p !== '/favicon.ico');
  assert.deepEqual(outside, []);
}

// The plain end page: only the right message, no form left, focus on the link.
async function checkEnd(page, message) {
  await page.locator(`#ended-${message}`).waitFor({ state: 'visible', timeout: 5_000 });
  assert.equal(await page.locator(`#ended-${message === 'normal' ? 'error' : 'normal'}`).isVisible(), false);
  assert.equal(await page.locator('[data-form]').count(), 0);
  assert.equal(await page.locator('#ended a').evaluate((a) => a === document.activeElement), true);
}

// The end page's link loads the exercise afresh at the same address.
async function startAgain(page, server, firstForm, firstControl) {
  const box = await page.locator('#ended a').boundingBox();
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  await shown(page, firstForm, firstControl);
  assert.equal(page.url(), server.url);
  assert.equal(await page.locator('#ended').isVisible(), false);
}

describe('how the exercise ends', { concurrency: true, timeout: 60_000 }, () => {
  it('"no" on the confirmation: the start-again screen, and two seconds later the end', async () => {
    const { context, page, requests, errors } = await open(site);
    try {
      await typeInto(page, 'Form1', 'Text1', '4321');
      await click(page, 'Form4', 'Option2(1)');
      const saidNo = Date.now();
      await shown(page, 'Form6', 'Image1');
      await gone(page, '[data-form="Form4"]');
      await page.locator('#ended-normal').waitFor({ state: 'visible', timeout: 5_000 });
      const waited = Date.now() - saidNo;
      assert.ok(waited >= 1_900, `the exercise ended ${waited} ms after no`);
      await checkEnd(page, 'normal');
      await startAgain(page, site, 'Form1', 'Text1');
      assert.equal(await page.locator('[data-form="Form1"] [data-control="Text1"]').inputValue(), '');
      checkSubPath(requests);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  for (const key of ['Enter', 'Escape']) {
    it(`a run-time error: one modal box titled Kestrav, closed with ${key}, then the end`, async () => {
      const { context, page, requests, errors } = await open(faultSite);
      try {
        await click(page, 'FaultForm', 'Image1');
        const dialog = page.locator('#error-box');
        await dialog.waitFor({ state: 'visible', timeout: 5_000 });
        assert.equal(await dialog.evaluate((d) => d.open && d.matches(':modal')), true);
        assert.equal(await page.locator('#error-title').textContent(), 'Kestrav');
        assert.equal(await page.locator('#error-message').textContent(), 'Run-time error 6: Overflow');
        // The end shows only once the box is closed; the box has the keyboard.
        assert.equal(await page.locator('#ended').isVisible(), false);
        assert.equal(await dialog.evaluate((d) => d.contains(document.activeElement)), true);
        await page.keyboard.press(key);
        await dialog.waitFor({ state: 'hidden', timeout: 5_000 });
        await checkEnd(page, 'error');
        await page.waitForTimeout(300);
        assert.equal(await page.evaluate(() => window.kestravModals), 1);
        assert.equal(await dialog.isVisible(), false);
        await startAgain(page, faultSite, 'FaultForm', 'Image1');
        checkSubPath(requests);
        assert.deepEqual(errors, []);
      } finally {
        await context.close();
      }
    });
  }
});
