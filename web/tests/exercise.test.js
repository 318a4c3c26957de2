// The whole exercise in Chromium, as a student does it, checked value for value
// against the same student's run headless in virtual time: with the separators
// of an English and of a Bulgarian browser, and once with the page frozen in
// the middle of a sequence (a tab in the background, a laptop asleep).
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import {
  allFrames, doExercise, photographs, picturesShown, recordPictures, sequenceDurations,
} from './support/exercise.js';
import { siteAndBrowser } from './support/suite.js';
import { boxes, click, expectedRun, pointCentres } from './support/student.js';

const shared = siteAndBrowser();

const roomy = { width: 1400, height: 1000 };

async function openExercise(locale, viewport = roomy) {
  const context = await shared.browser.newContext({ locale, viewport });
  await recordPictures(context);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(shared.server.url);
  return { context, page, errors };
}

// A row number held down with the right button fills its point; released
// away from the box, the point is hollow again.
async function holdRowNumber(page, name, row) {
  const point = page.locator(`[data-form="Form8"] [data-control="Shape1(${row})"]`);
  const fill = () => point.evaluate((e) => getComputedStyle(e).backgroundColor);
  const fillOnce = async (wanted) => {
    for (let i = 0; i < 100 && !wanted(await fill()); i++) await page.waitForTimeout(20);
    return fill();
  };
  const hollow = await fill();
  const box = await page.locator(`[data-form="Form8"] [data-control="${name}"]`).boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down({ button: 'right' });
  assert.equal(await fillOnce((c) => c !== hollow), 'rgb(192, 192, 255)');
  await page.mouse.move(box.x - 200, box.y + 100);
  await page.mouse.up({ button: 'right' });
  assert.equal(await fillOnce((c) => c === hollow), hollow);
}

// Everything the diagram screen and the screens beneath it show, as the
// headless run shows it; then the finishing picture ends the exercise.
async function checkDiagramAndFinish(page, expected) {
  assert.deepEqual(await boxes(page), expected.forms);
  // Each point centred where the diagram puts it, within the half pixel of centring a circle.
  const centres = await pointCentres(page);
  expected.points.forEach((p, row) => {
    const [x, y] = [p.left + p.width / 2, p.top + p.height / 2];
    assert.ok(Math.abs(centres[row].x - x) <= 0.5 && Math.abs(centres[row].y - y) <= 0.5,
      `point ${row + 1} centred at (${centres[row].x}, ${centres[row].y}), not (${x}, ${y})`);
  });
  await holdRowNumber(page, 'Text17', 5);
  await click(page, 'Form8', 'Image6');
  await page.locator('#ended-normal').waitFor({ state: 'visible', timeout: 5_000 });
  assert.equal(await page.locator('#ended-error').isVisible(), false);
  assert.equal(await page.locator('[data-form]').count(), 0);
}

// Each row's sequences play in real time: 39 ticks of 500 ms for the first, 11 for the others.
function checkRealTime(pictures) {
  sequenceDurations(pictures).forEach((ms, row) => {
    assert.ok(ms >= (row === 0 ? 19_400 : 5_400), `row ${row + 1}'s sequences took ${Math.round(ms)} ms`);
  });
}

// The undisturbed run's measurement pictures, for the frozen run to match.
let undisturbed;
const undisturbedPictures = new Promise((resolve, reject) => { undisturbed = { resolve, reject }; });
undisturbedPictures.catch(() => {}); // a failed run is reported by its own test

describe('the whole exercise in the browser', { concurrency: true, timeout: 240_000 }, () => {
  // The Bulgarian run on a 1366 x 768 laptop, where the page scales the forms down.
  const runs = [
    { locale: 'en-US', number: '1234', decimal: '.', group: ',', viewport: roomy },
    { locale: 'bg-BG', number: '5678', decimal: ',', group: '\u00a0', viewport: { width: 1366, height: 768 } },
  ];
  for (const { locale, number, decimal, group, viewport } of runs) {
    const screen = `${viewport.width} x ${viewport.height}`;
    it(`student ${number} with the '${decimal}' separator of ${locale} on ${screen}, to the end`, async () => {
      const expected = await expectedRun(number, decimal, group);
      const { context, page, errors } = await openExercise(locale, viewport);
      try {
        await doExercise(page, expected);
        // The small screen did scale the forms, and the clicks still landed.
        const diagram = await page.locator('[data-form="Form8"]').boundingBox();
        assert.equal(diagram.width < 949, viewport !== roomy, `the diagram is ${diagram.width} px wide`);
        const pictures = await picturesShown(page, 'Form7');
        checkRealTime(pictures);
        const names = pictures.map((p) => p.name);
        assert.deepEqual(names.filter((name) => photographs.has(name)), allFrames);
        if (locale === 'en-US') undisturbed.resolve(names);
        await checkDiagramAndFinish(page, expected);
        assert.deepEqual(errors, []);
      } catch (e) {
        if (locale === 'en-US') undisturbed.reject(new Error('the undisturbed run failed'));
        throw e;
      } finally {
        await context.close();
      }
    });
  }

  it('a page frozen for 3 s during a sequence goes on where it stopped, to the same end', async () => {
    const expected = await expectedRun('3090', '.', ',');
    const { context, page, errors } = await openExercise('en-US');
    // Headless Chromium keeps every page visible and will not freeze a visible
    // one, so the page's event loop is stopped through the debugger instead:
    // no timer fires meanwhile, and the late one comes when the page goes on.
    const cdp = await context.newCDPSession(page);
    const freeze = async () => {
      await page.locator('[data-form="Form7"] [data-control="Image17"]:not(.off)').waitFor({ state: 'attached' });
      await cdp.send('Debugger.enable');
      const paused = new Promise((resolve) => cdp.once('Debugger.paused', resolve));
      await cdp.send('Debugger.pause');
      await paused;
      await new Promise((resolve) => setTimeout(resolve, 3_000));
      await cdp.send('Debugger.resume');
      await cdp.send('Debugger.disable');
    };
    try {
      await doExercise(page, expected, { duringSequence: (row) => (row === 1 ? freeze() : undefined) });
      const pictures = await picturesShown(page, 'Form7');
      checkRealTime(pictures);
      // Every frame once, in the order of an undisturbed run: nothing skipped or played twice.
      assert.deepEqual(pictures.map((p) => p.name), await undisturbedPictures);
      // No two frames in one moment: the late tick moved the sequence by one frame.
      const frames = pictures.filter((p) => photographs.has(p.name));
      const moments = new Set(frames.map((p) => p.moment));
      assert.equal(moments.size, frames.length, 'two frames of a sequence were shown in the same task');
      // The freeze did stop the sequence: one frame stayed for the whole 3 s.
      const gaps = frames.slice(1).map((p, i) => p.at - frames[i].at);
      assert.ok(Math.max(...gaps) >= 3_000, `the longest frame lasted ${Math.max(...gaps)} ms`);
      await checkDiagramAndFinish(page, expected);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});
