// The browser build's figures against their limits, each limit measured in the
// same run where it is relative: the site's size by kind, the title screen's
// load against fetching and decoding its pictures alone, and the page's CPU
// share on the title screen and during the first row's sequences.
//   node bench.mjs [size] [load] [cpu]   (after scripts/web --build; all three
//   unless some are named; prints MISSED for a missed goal and exits 1)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { launch } from './support/browser.js';
import { serve, siteDir } from './support/server.js';

const rows = [];
function report(figure, measured, limit, ratio) {
  const verdict = ratio <= 1 ? '' : '  MISSED';
  rows.push(`| ${figure} | ${measured} | ${limit} | ${ratio.toFixed(2)}${verdict} |`);
  console.log(`${figure}: ${measured} (limit ${limit}) ratio ${ratio.toFixed(2)}${verdict}`);
}
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// ---- size, compressed as a server sends it (gzip -9; JPEG and WOFF2 as they are) ----
function sizes() {
  const kinds = { code: 0, pictures: 0, fonts: 0, other: 0 };
  (function walk(dir) {
    for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
      const full = path.join(dir, entry.name);
      if (entry.isDirectory()) { walk(full); continue; }
      const data = fs.readFileSync(full);
      const ext = path.extname(entry.name);
      const sent = ['.jpg', '.png', '.woff2'].includes(ext) ? data.length : zlib.gzipSync(data, { level: 9 }).length;
      const kind = ext === '.jpg' ? 'pictures' : ext === '.woff2' ? 'fonts'
        : ['.js', '.wasm', '.css', '.html'].includes(ext) ? 'code' : 'other';
      kinds[kind] += sent;
    }
  })(siteDir);
  // The module's script is written into the page (data-from="kestrav.js").
  const glue = fs.readFileSync(path.join(siteDir, 'index.html'), 'utf8')
    .match(/<script data-from="kestrav\.js">\n([\s\S]*?)<\/script>/)[1];
  const wasm = zlib.gzipSync(fs.readFileSync(path.join(siteDir, 'kestrav.wasm')), { level: 9 }).length
    + zlib.gzipSync(glue, { level: 9 }).length;
  const kB = (n) => `${(n / 1024).toFixed(1)} kB`;
  report('module (kestrav.wasm + kestrav.js), gzip -9', kB(wasm), '300 kB', wasm / (300 * 1024));
  console.log(`site, as sent: code ${kB(kinds.code)}, pictures ${kB(kinds.pictures)}, fonts ${kB(kinds.fonts)}, `
    + `other ${kB(kinds.other)}`);
  rows.push(`| site as sent: code / pictures / fonts / other | ${kB(kinds.code)} / ${kB(kinds.pictures)} / `
    + `${kB(kinds.fonts)} / ${kB(kinds.other)} | (information) | |`);
}

// ---- loading: navigation to the title screen's first paint with its pictures decoded ----
const titleShown = () => new Promise((resolve) => {
  const done = async (form) => {
    await Promise.all([...form.querySelectorAll('img')].map((img) => img.decode().catch(() => {})));
    requestAnimationFrame(() => requestAnimationFrame(() => resolve(performance.now())));
  };
  const look = () => {
    const form = document.querySelector('[data-form="Form1"]');
    if (form) done(form); else requestAnimationFrame(look);
  };
  look();
});
const picturesShown = () => Promise.all([...document.images].map((img) => img.decode().catch(() => {})))
  .then(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => resolve(performance.now())))));

async function loading(browser, url, extra) {
  // The title screen's pictures, as the page asks for them.
  let page = await browser.newPage();
  await page.goto(url);
  await page.waitForSelector('[data-form="Form1"]');
  const pictures = await page.$$eval('[data-form="Form1"] img', (imgs) => imgs.map((i) => i.getAttribute('src')));
  await page.close();
  extra['bench-reference.html'] =
    `<!doctype html><html><body>${pictures.map((p) => `<img src="${p}" alt="">`).join('')}</body></html>`;
  const exercise = [];
  const reference = [];
  for (let i = 0; i < 9; ++i) {
    for (const [target, times, measure] of [[url, exercise, titleShown], [`${url}bench-reference.html`, reference, picturesShown]]) {
      const context = await browser.newContext();
      page = await context.newPage();
      await page.goto(target, { waitUntil: 'commit' });
      times.push(await page.evaluate(measure));
      await context.close();
    }
  }
  const e = median(exercise);
  const r = median(reference);
  report(`title screen: navigation to its first paint (${pictures.length} pictures)`, `${e.toFixed(0)} ms`,
    `1.3 × the pictures alone, ${r.toFixed(0)} ms → ${(1.3 * r).toFixed(0)} ms`, e / (1.3 * r));
}

// ---- CPU: each renderer's process time over the same stretch of real time ----
async function processTime(page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  return async () => {
    const m = Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((x) => [x.name, x.value]));
    return [m.ProcessTime ?? m.TaskDuration, m.Timestamp];
  };
}

// The browser's own cost of showing the same changes, measured side by side
// with the page, so that both share whatever else the machine is doing: a
// static copy of the page as it stands (the texts in its boxes, the chosen
// options, the focused element), drawn and settled before the stretch, in
// which a plain script replays every change the exercise makes during the
// stretch (attributes, texts, box values, focus moves), without the module.
// The changes are forwarded as they happen and replayed `lag` later at their
// own moments; the copy's stretch is measured `lag` later to match. The lag is
// a multiple of none of the exercise's timer periods (10, 50, 200, 250, 500,
// 2000 ms). A copy that redraws just after the page has drawn the same changes
// comes out a tenth or more cheaper than alone (likely the browser's code and
// data just warmed by the page, on cores that share their caches), one that
// redraws just before, dearer: the copy must do neither.
// The copy also wakes when the page wakes: each timer task the page runs is
// one timer task in the copy at the same moment, empty or carrying the
// changes that task made, as the desktop's reference windows repaint with
// the program's timers. The figure is then what the module adds per wake-up.
// `begin` starts the stretch (a click), once both are ready, and returns where
// it left the mouse: the copy gets its mouse at the same point, since a
// pointer resting over changing elements costs the browser hover updates at
// every frame, the same with or without the module.
async function cpuShareWithReference(browser, page, seconds, extra, begin = async () => {}) {
  const lag = 725;
  const { snapshot, focus } = await page.evaluate(() => {
    const all = [...document.querySelectorAll('*')];
    const copy = document.documentElement.cloneNode(true);
    const copies = [copy, ...copy.querySelectorAll('*')];
    all.forEach((e, i) => {
      const c = copies[i];
      if (e.tagName === 'SCRIPT') {
        c.removeAttribute('src'); // kept in place, so that the indexes match, but inert
        c.type = 'text/plain';
        c.textContent = '';
      } else if (e.tagName === 'INPUT') {
        c.setAttribute('value', e.value);
        c.toggleAttribute('checked', e.checked);
      }
    });
    return { snapshot: copy.outerHTML, focus: all.indexOf(document.activeElement) };
  });
  extra['bench-replay.html'] = `<!doctype html>${snapshot.replace(/<\/body>(?![\s\S]*<\/body>)/, `<script>
    const all = [...document.querySelectorAll('*')];
    if (${focus} >= 0) all[${focus}].focus({ preventScroll: true });
    let zero = 0;
    window.benchStart = () => { zero = performance.now(); };
    const apply = ([i, kind, name, value]) => {
      const e = all[i];
      if (kind === 'attribute') value === null ? e.removeAttribute(name) : e.setAttribute(name, value);
      else if (kind === 'text') e.textContent = value;
      else if (kind === 'value') e.value = value;
      else e.focus({ preventScroll: true });
    };
    // One task per entry: a wake-up of the page with the changes it made, or a change of another task.
    window.benchApply = (entries) => {
      for (const [t, changes] of entries) {
        setTimeout(() => { for (const c of changes) apply(c); }, t + ${lag} - (performance.now() - zero));
      }
    };
  </script></body>`)}`;
  const reference = await browser.newPage({ viewport: page.viewportSize() });
  await reference.goto(`${new URL(page.url()).origin}/kurs/kestrav/bench-replay.html`);
  // Only the pictures the page shows now are decoded ahead, as the page's are:
  // one that shows first during the stretch is decoded then in both.
  await reference.evaluate(() => Promise.all([...document.images].filter((img) => img.checkVisibility())
    .map((img) => img.decode().catch(() => {}))));
  await reference.waitForTimeout(1000);

  // What records the page's changes (an observer of the whole document, each
  // timer callback wrapped, box values and focus moves caught) costs the page a
  // little at every change and wake-up: the copy runs the same, so that the
  // figure is the module's, not the measure's.
  const instrument = () => {
    const index = new Map([...document.querySelectorAll('*')].map((e, i) => [e, i]));
    const start = performance.now();
    const log = []; // [moment, [[element, kind, name, value]...]]
    let wake = null; // the entry of the timer task running now
    const record = (element, kind, name, value) => {
      const i = index.get(element);
      if (i === undefined) throw new Error(`bench: an element the copy lacks changed (${kind})`);
      if (wake) wake[1].push([i, kind, name, value]);
      else log.push([performance.now() - start, [[i, kind, name, value]]]);
    };
    // Each timer callback of the page is a wake-up, with the changes it made.
    const plainTimeout = window.setTimeout;
    window.setTimeout = function (callback, ...rest) {
      if (typeof callback !== 'function') return plainTimeout.call(this, callback, ...rest);
      return plainTimeout.call(this, (...args) => {
        wake = [performance.now() - start, []];
        log.push(wake);
        try {
          return callback(...args);
        } finally {
          observed(observer.takeRecords());
          wake = null;
        }
      }, ...rest);
    };
    const observed = (records) => {
      for (const r of records) {
        if (r.type === 'attributes') {
          record(r.target, 'attribute', r.attributeName, r.target.getAttribute(r.attributeName));
        } else {
          const element = r.target.nodeType === Node.ELEMENT_NODE ? r.target : r.target.parentElement;
          if (element.children.length) throw new Error('bench: elements were added or removed during the stretch');
          record(element, 'text', null, element.textContent);
        }
      }
    };
    const observer = new MutationObserver(observed);
    observer.observe(document.documentElement, { attributes: true, childList: true, characterData: true, subtree: true });
    const value = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value');
    Object.defineProperty(HTMLInputElement.prototype, 'value', {
      ...value,
      set(text) {
        value.set.call(this, text);
        record(this, 'value', null, text);
      },
    });
    const focused = (e) => record(e.target, 'focus');
    document.addEventListener('focusin', focused, true);
    window.benchTake = () => log.splice(0);
    window.benchStop = () => {
      observer.disconnect();
      window.setTimeout = plainTimeout;
      Object.defineProperty(HTMLInputElement.prototype, 'value', value);
      document.removeEventListener('focusin', focused, true);
      return log.splice(0);
    };
  };
  await page.evaluate(instrument);
  await reference.evaluate(instrument);
  await reference.evaluate(() => window.benchStart());
  const [pageTime, referenceTime] = await Promise.all([processTime(page), processTime(reference)]);
  // Both pages are called alike every 250 ms: the page for its changes, the copy with them.
  let replayed = 0;
  let wakes = 0;
  const forward = async (entries) => {
    replayed += entries.reduce((n, [, changes]) => n + changes.length, 0);
    wakes += entries.length;
    await reference.evaluate((c) => {
      window.benchApply(c);
      window.benchTake(); // what the copy's own recording logged, dropped
    }, entries);
  };
  const t0 = Date.now();
  const pageStart = await pageTime();
  const pointer = await begin();
  if (pointer) await reference.mouse.move(...pointer);
  let referenceStart = null;
  while (Date.now() - t0 < seconds * 1000) {
    await new Promise((resolve) => setTimeout(resolve, 250));
    await forward(await page.evaluate(() => window.benchTake()));
    if (!referenceStart && Date.now() - t0 >= lag) referenceStart = await referenceTime();
  }
  const pageEnd = await pageTime();
  await forward(await page.evaluate(() => window.benchStop()));
  while (Date.now() - t0 < seconds * 1000 + lag) await new Promise((resolve) => setTimeout(resolve, 20));
  const referenceEnd = await referenceTime();
  await reference.close();
  console.log(`  (${replayed} changes replayed in ${wakes} tasks)`);
  const share = ([a, ta], [b, tb]) => (b - a) / (tb - ta);
  return [share(pageStart, pageEnd), share(referenceStart, referenceEnd)];
}

function reportCpu(what, [share, reference], goal) {
  const pct = (x) => `${(100 * x).toFixed(2)} %`;
  report(`CPU of the page ${what}`, pct(share),
    `1.3 × the same changes replayed without the module, ${pct(reference)} → ${pct(1.3 * reference)}`,
    share / Math.max(1.3 * reference, 1e-4));
  console.log(`  (as a share of one core: ${pct(share)} against the stated ${pct(goal)})`);
  rows.push(`| CPU of the page ${what}, share of one core | ${pct(share)} | ${pct(goal)} | ${(share / goal).toFixed(2)} (information) |`);
}

function answers(number) {
  const text = execFileSync('awk', ['-v', `number=${number}`, '-f',
    path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../tests/display/answers.awk')]).toString();
  const get = (k) => text.match(new RegExp(`${k}=(\\d+)`))[1];
  return { area: get('area'), force: get('force'), stress: get('stress') };
}

async function cpu(browser, url, extra) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
  // The page is driven through its own DOM, not Playwright's selectors: the
  // script those bring into a page keeps capture listeners on its window for
  // ever (mouse moves, touches), so the browser then treats the whole page as
  // a blocking touch handler with a scroll layer of its own and runs a
  // listener at every mouse move it makes up after a layout; the copy has none.
  const waitFor = (selector) => page.evaluate((s) => new Promise((resolve) => {
    const look = () => (document.querySelector(s) ? resolve() : setTimeout(look, 20));
    look();
  }), selector);
  await page.goto(url);
  await waitFor('[data-form="Form1"]');
  // The offline copy is made once, when the page's service worker installs: not part of the title screen.
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await page.waitForTimeout(1000);
  reportCpu('on the title screen, 10 s', await cpuShareWithReference(browser, page, 10, extra), 0.01);

  const a = answers('1200');
  const at = (form, control) => page.evaluate((s) => {
    const box = document.querySelector(s).getBoundingClientRect();
    return [box.x + box.width / 2, box.y + box.height / 2];
  }, `[data-form="${form}"] [data-control="${control}"]`);
  const click = async (form, control) => {
    const point = await at(form, control);
    await page.mouse.click(...point);
    return point;
  };
  const type = async (form, control, text) => { await click(form, control); await page.keyboard.type(text); };
  await page.keyboard.type('1200');
  await waitFor('[data-form="Form4"]');
  await click('Form4', 'Option1(0)');
  await waitFor('[data-form="Form5"]');
  for (const [box, check, value] of [['Text4', 'Image8', a.area], ['Text8', 'Image9', a.force], ['Text9', 'Image16', a.stress]]) {
    await type('Form5', box, value);
    await page.waitForTimeout(150);
    await click('Form5', check);
  }
  await waitFor('[data-form="Form5"] [data-control="Image12"]:not(.off)');
  await click('Form5', 'Image12');
  await waitFor('[data-form="Form7"]');
  await page.waitForTimeout(500);
  reportCpu('during the first row\'s sequences, 18 s',
    await cpuShareWithReference(browser, page, 18, extra, () => click('Form7', 'Image4')), 0.03);
  await page.close();
}

const extra = {};
const server = await serve(siteDir, '/kurs/kestrav/', extra);
const browser = await launch();
const parts = process.argv.slice(2);
const wanted = (part) => !parts.length || parts.includes(part);
try {
  if (wanted('size')) sizes();
  if (wanted('load')) await loading(browser, server.url, extra);
  if (wanted('cpu')) await cpu(browser, server.url, extra);
} finally {
  await browser.close();
  await server.close();
}
console.log('\n| figure | measured | limit | ratio |\n|---|---|---|---|');
for (const row of rows) console.log(row);
process.exitCode = rows.some((r) => r.includes('MISSED')) ? 1 : 0;
