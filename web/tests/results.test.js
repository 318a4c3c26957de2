// The results page in the browser: on the diagram screen the window's context
// menu and Ctrl+S / Ctrl+P offer the page the desktop saves as PDF, drawn from
// the same description, as SVG to download or on paper.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { doExercise } from './support/exercise.js';
import { siteAndBrowser } from './support/suite.js';
import { expectedRun } from './support/student.js';

const shared = siteAndBrowser();

test('the diagram screen saves and prints the results page with the screen\'s values', async () => {
  const expected = await expectedRun('1234', '.', ',');
  const context = await shared.browser.newContext({ locale: 'en-US', acceptDownloads: true, viewport: { width: 1400, height: 1000 } });
  const page = await context.newPage();
  // Virtual time for the sequences: the values, not the waiting, are what this checks.
  await page.clock.install();
  await page.goto(shared.server.url);
  let pumping = true;
  const pump = (async () => {
    while (pumping) {
      await page.clock.runFor(1000).catch(() => {});
      await new Promise((r) => setTimeout(r, 20));
    }
  })();
  try {
    await doExercise(page, expected);
  } finally {
    pumping = false;
    await pump;
  }

  // Ctrl+S: the page as an SVG file named after the student.
  const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Control+s')]);
  assert.equal(download.suggestedFilename(), 'kestrav-1234.svg');
  const svg = fs.readFileSync(await download.path(), 'utf8');
  fs.writeFileSync(new URL('../../build-web/results-page.svg', import.meta.url), svg); // for a person to look at
  assert.match(svg, /^<\?xml[^>]*>\s*<svg /);
  const shown = (name) => expected.forms.Form8[name].text.trim();
  for (const text of ['1234', ...Array.from({ length: 10 }, (_, i) => shown(`Text11(${i})`))])
    assert.ok(svg.includes(`>${text}<`), `the page shows ${text}`);

  // The context menu of the diagram's window, in Bulgarian; its print entry puts the page on paper.
  const form = await page.locator('[data-form="Form8"]').boundingBox();
  await page.mouse.click(form.x + 20, form.y + form.height - 20, { button: 'right' });
  const items = await page.locator('#menu [role="menuitem"]').allTextContents();
  assert.deepEqual(items, ['Запази резултатите…', 'Отпечатай резултатите (или запази като PDF)…']);
  await page.evaluate(() => { window.print = () => { window.printed = document.getElementById('print-page').innerHTML; }; });
  await page.locator('#menu [role="menuitem"]').nth(1).click();
  const printed = await page.evaluate(() => window.printed);
  assert.ok(printed.startsWith('<svg') && printed.includes('>1234<'));
  assert.equal(await page.locator('#menu').isHidden(), true);
  await context.close();
});
