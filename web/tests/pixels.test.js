// The browser's pictures of the screens against the desktop's: the native tool
// kestrav-render-states brings the headless exercise to each state with the Qt
// binding (offscreen) and writes each visible form; here the page is brought to
// the same state by the same steps, at the same virtual time (Playwright's
// clock, paused from the start), and each form's element is compared pixel by
// pixel. Every picture and difference image stays in build-web/pixels/ for a
// person to look at.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import pixelmatch from 'pixelmatch';
import { PNG } from 'pngjs';
import { launch } from './support/browser.js';
import { serve, siteDir } from './support/server.js';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const renderer = process.env.KESTRAV_RENDER_STATES
  || path.join(root, 'build/tests/web/render/kestrav-render-states');
const out = path.join(root, 'build-web/pixels');
const folders = { desktop: path.join(out, 'desktop'), browser: path.join(out, 'browser'), diff: path.join(out, 'diff') };

// Text is rasterised by FreeType in Qt and by Skia in Chromium from the same
// faces: glyph edges differ by a shade. A pixel counts as different beyond
// pixelmatch's threshold 0.1 (anti-aliased edges detected and not counted).
// At most 1 % of a form's pixels may differ (a missing picture, a wrong colour
// or a form of another size fail here), and at most 18 % of any picture's,
// text box's or option button's own rectangle: the rasteriser's shades reach
// about 15 % of a small box's pixels, while a text moved by a pixel or a focus
// ring over a box's frame reach 19 % and more. Circles and lines are judged
// with their form only: the browser smooths their edges, the desktop does not.
const threshold = 0.1;
const maxFormShare = 0.01;
const maxControlShare = 0.18;

let states;
let browser;
let server;

before(async () => {
  for (const dir of Object.values(folders)) {
    fs.rmSync(dir, { recursive: true, force: true });
    fs.mkdirSync(dir, { recursive: true });
  }
  assert.ok(fs.existsSync(renderer), `${renderer} is missing: build the desktop program first`);
  const run = spawnSync(renderer, [folders.desktop], { encoding: 'utf8',
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  assert.equal(run.status, 0, `the desktop's pictures: ${run.stderr}`);
  states = JSON.parse(fs.readFileSync(path.join(folders.desktop, 'states.json'), 'utf8'));
  browser = await launch();
  server = await serve(siteDir);
});

after(async () => {
  await browser?.close();
  await server?.close();
});

const formSelector = (form) => `[data-form="${form}"]`;

// One step of the scenario language: type, click and wait; expectations were
// checked by the desktop's run and are not repeated here.
async function perform(page, line) {
  const words = line.trim().split(' ');
  const verb = words[0];
  if (!verb || verb.startsWith('#') || verb === 'expect') return;
  if (verb === 'wait') {
    await page.clock.runFor(Number(words[1]));
    return;
  }
  const [form, control] = words[1].split('.');
  const element = page.locator(`${formSelector(form)} [data-control="${control}"]`);
  if (verb === 'type') {
    await element.fill(words.slice(2).join(' '));
  } else if (verb === 'click') {
    // At the element's centre, as the desktop's click: whatever is frontmost there takes it.
    const box = await element.boundingBox();
    assert.ok(box, `${words[1]} is not on the page`);
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  } else {
    throw new Error(`no such step here: ${line}`);
  }
}

// Waits until the page has drawn: its web fonts and every picture loaded.
async function settled(page) {
  await page.evaluate(async () => {
    await document.fonts.ready;
    await Promise.all([...document.images].map((img) => (img.complete ? null : img.decode().catch(() => null))));
  });
}

// The form's client area alone, the other windows hidden, as the desktop grabs one window.
async function shoot(page, form) {
  const hide = ({ name, hidden }) => {
    for (const w of document.querySelectorAll('.window')) {
      if (!w.querySelector(`[data-form="${name}"]`)) w.style.visibility = hidden ? 'hidden' : '';
    }
  };
  await page.evaluate(hide, { name: form, hidden: true });
  const shot = await page.locator(formSelector(form)).screenshot({ animations: 'disabled', caret: 'hide' });
  await page.evaluate(hide, { name: form, hidden: false });
  return shot;
}

// Each visible control's rectangle within its form, in the form's pixels.
async function controlRects(page, form) {
  return page.locator(`${formSelector(form)} [data-control]`).evaluateAll((elements) => elements
    .filter((e) => e.checkVisibility() && !e.matches('.shape, .line'))
    .map((e) => {
      const f = e.closest('[data-form]').getBoundingClientRect();
      const r = e.getBoundingClientRect();
      return { name: e.dataset.control, x: Math.round(r.left - f.left), y: Math.round(r.top - f.top),
        width: Math.round(r.width), height: Math.round(r.height) };
    }));
}

// The share of a rectangle's pixels that pixelmatch marked as different (its diffColor, pure red).
function differentShare(diff, r) {
  let count = 0;
  let area = 0;
  for (let y = Math.max(0, r.y); y < Math.min(diff.height, r.y + r.height); y++) {
    for (let x = Math.max(0, r.x); x < Math.min(diff.width, r.x + r.width); x++) {
      const i = 4 * (y * diff.width + x);
      area++;
      if (diff.data[i] === 255 && diff.data[i + 1] === 0 && diff.data[i + 2] === 0) count++;
    }
  }
  return area ? count / area : 0;
}

function compare(name, desktopFile, browserShot) {
  const desktop = PNG.sync.read(fs.readFileSync(desktopFile));
  const browserImage = PNG.sync.read(browserShot);
  fs.writeFileSync(path.join(folders.browser, name), browserShot);
  assert.deepEqual([browserImage.width, browserImage.height], [desktop.width, desktop.height],
    `${name}: the browser's form is not the desktop's size`);
  const diff = new PNG({ width: desktop.width, height: desktop.height });
  const different = pixelmatch(desktop.data, browserImage.data, diff.data, desktop.width, desktop.height, { threshold });
  fs.writeFileSync(path.join(folders.diff, name), PNG.sync.write(diff));
  return { share: different / (desktop.width * desktop.height), diff };
}

test('each screen in the browser looks as on the desktop', async (t) => {
  for (const state of states) {
    await t.test(state.name, async (st) => {
      const context = await browser.newContext({ locale: 'en-US', viewport: { width: 1280, height: 1024 },
        deviceScaleFactor: 1 });
      const page = await context.newPage();
      try {
        // Time stands still from the page's first script on: the exercise starts at
        // the same virtual instant as the desktop's and moves only by the steps' waits.
        await page.clock.install({ time: 0 });
        await page.clock.pauseAt(1000);
        await page.goto(server.url);
        await page.locator(formSelector('Form1')).waitFor();
        for (const line of state.script.split('\n')) await perform(page, line);
        await settled(page);

        const shown = await page.locator('[data-form]').evaluateAll(
          (elements) => elements.filter((e) => e.checkVisibility()).map((e) => e.dataset.form));
        assert.deepEqual(shown.sort(), [...state.forms].sort(), `${state.name}: the forms on screen`);

        const failures = [];
        for (const form of state.forms) {
          const name = `${state.name}.${form}.png`;
          const { share, diff } = compare(name, path.join(folders.desktop, name), await shoot(page, form));
          st.diagnostic(`${name}: ${(100 * share).toFixed(2)} % of pixels differ`);
          if (share > maxFormShare) failures.push(`${name}: ${(100 * share).toFixed(2)} % of the form`);
          for (const r of await controlRects(page, form)) {
            const controlShare = differentShare(diff, r);
            if (controlShare > maxControlShare) failures.push(`${name}: ${(100 * controlShare).toFixed(1)} % of ${r.name}`);
          }
        }
        assert.deepEqual(failures, [], `the browser's pictures drift from the desktop's; see ${folders.diff}`);
      } finally {
        await context.close();
      }
    });
  }
});
