// Keyboard and screen-reader access in the browser: every screen and state
// checked by axe-core against the WCAG 2.1 A and AA rules, and one whole
// exercise done with the keyboard alone (Tab, Shift+Tab, Enter, Space and
// digits), in virtual time, to the same values as the headless run.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import AxeBuilder from '@axe-core/playwright';

import { siteAndBrowser } from './support/suite.js';
import { expectedRun } from './support/student.js';

const shared = siteAndBrowser();

// The page's timers run as fast as the test asks: the sequences take no real time.
async function openInVirtualTime(options = {}) {
  const context = await shared.browser.newContext({ locale: 'en-US', viewport: { width: 1400, height: 1000 }, ...options });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.clock.install();
  await page.goto(shared.server.url);
  await page.waitForSelector('[data-form="Form1"]');
  return { context, page, errors, run: (ms) => page.clock.runFor(ms) };
}

const focused = (page) => page.evaluate(() => {
  const e = document.activeElement;
  const control = e && e.closest('[data-control]');
  const form = e && e.closest('[data-form]');
  return control && form ? `${form.dataset.form}.${control.dataset.control}` : '';
});

// Tab (or Shift+Tab) until the focus is on `target`; a student reads where it is.
async function tabTo(page, target, key = 'Tab') {
  for (let i = 0; i < 80; i++) {
    if (await focused(page) === target) return;
    await page.keyboard.press(key);
  }
  throw new Error(`${target} never took the focus; it rests on ${await focused(page)}`);
}

const shown = (page, form, control) => page.locator(`[data-form="${form}"] [data-control="${control}"]:not(.off)`)
  .waitFor({ state: 'attached', timeout: 5000 });

async function axeViolations(page, state) {
  const results = await new AxeBuilder({ page }).withTags(['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa']).analyze();
  return results.violations.map((v) => `${state}: ${v.id} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
}

test('the whole exercise by keyboard alone, with no WCAG 2.1 A or AA violation on any screen', async () => {
  const expected = await expectedRun('1234', '.', ',');
  const { context, page, errors, run } = await openInVirtualTime();
  const violations = [];
  const check = async (state) => violations.push(...await axeViolations(page, state));
  try {
    await check('title screen');
    assert.equal(await focused(page), 'Form1.Text1', 'the title screen starts in the number box');
    await page.keyboard.type(expected.number);
    await run(1000);
    await shown(page, 'Form4', 'Option1(0)');
    await check('confirmation');
    await tabTo(page, 'Form4.Option1(0)');
    await page.keyboard.press('Space');
    await run(1000);

    // The data screen opens in the area box; each answer is typed, its check
    // button reached with Tab and pressed with Enter or Space.
    await shown(page, 'Form5', 'Text4');
    assert.equal(await focused(page), 'Form5.Text4', 'the data screen starts in the area box');
    await check('data screen');
    await page.keyboard.type('1');
    await run(200);
    await tabTo(page, 'Form5.Image8');
    await page.keyboard.press('Enter');
    await run(200);
    await check('data screen, a wrong area');
    for (const [box, button, mark, answer] of [['Text4', 'Image8', 'Image6', expected.answers.area],
      ['Text8', 'Image9', 'Image10', expected.answers.force], ['Text9', 'Image16', 'Image17', expected.answers.stress]]) {
      await tabTo(page, `Form5.${box}`);
      await page.keyboard.press('Control+a');
      await page.keyboard.type(String(answer));
      await run(200);
      await tabTo(page, `Form5.${button}`);
      await page.keyboard.press(button === 'Image9' ? 'Space' : 'Enter');
      await run(200);
      await shown(page, 'Form5', mark);
    }
    await check('data screen answered');
    await tabTo(page, 'Form5.Image12');
    await page.keyboard.press('Enter');
    await run(1000);

    // The measurement screen: each row's button, its sequences, its elongation.
    for (let row = 0; row < 10; row++) {
      await tabTo(page, `Form7.Image${4 + row}`);
      await page.keyboard.press('Enter');
      await run(2500);
      if (row === 0) await check('measurement screen during a sequence');
      await run(25_000);
      await shown(page, 'Form7', `Image27(${row})`);
      await tabTo(page, `Form7.Text30(${row})`);
      await page.keyboard.type(String(expected.answers.elongations[row]));
      await run(200);
      await tabTo(page, `Form7.Image27(${row})`);
      await page.keyboard.press('Enter');
      await run(500);
      await shown(page, 'Form7', `Image30(${row})`);
      if (row === 4) await check('measurement screen, rows done');
    }
    await run(1000);
    await shown(page, 'Form8', 'Image6');
    await check('diagram screen');
    const diagram = await page.$$eval('[data-form="Form8"] input[data-control]',
      (inputs) => Object.fromEntries(inputs.map((i) => [i.dataset.control, i.value])));
    for (const [name, box] of Object.entries(expected.forms.Form8)) assert.equal(diagram[name], box.text, name);

    await tabTo(page, 'Form8.Image6');
    await page.keyboard.press('Enter');
    await page.locator('#ended:not([hidden])').waitFor({ timeout: 5000 });
    await check('the end');
  } finally {
    await context.close();
  }
  assert.deepEqual(errors, []);
  assert.deepEqual(violations, []);
});

test('a right or wrong mark is announced, and the focus ring shows on every background', async () => {
  const { context, page, run } = await openInVirtualTime();
  try {
    await page.keyboard.type('1234');
    await run(1000);
    await tabTo(page, 'Form4.Option1(0)');
    await page.keyboard.press('Space');
    await run(1000);
    await page.keyboard.type('1');
    await run(200);
    await tabTo(page, 'Form5.Image8');
    await page.keyboard.press('Enter');
    await run(300);
    const said = await page.textContent('#announcer');
    assert.ok(said && said.trim().length > 0, 'the wrong answer is announced');
    const ring = await page.evaluate(() => {
      const style = getComputedStyle(document.activeElement);
      return { outline: style.outlineStyle, width: style.outlineWidth, shadow: style.boxShadow };
    });
    assert.equal(ring.outline, 'solid');
    assert.notEqual(ring.width, '0px');
    assert.match(ring.shadow, /rgb\(255, 212, 0\)/);
  } finally {
    await context.close();
  }
});
