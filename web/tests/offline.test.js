// The site as an installable web app: its manifest and icons, the exercise
// working with the network cut off once opened, and a new version of the site
// replacing the cached one on the next visit.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { launch } from './support/browser.js';
import { serve, siteDir } from './support/server.js';

const here = path.dirname(fileURLToPath(import.meta.url));
let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

// A copy of the built site, so a test can serve a changed version of it.
function copySite() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrav-site-'));
  fs.cpSync(siteDir, dir, { recursive: true });
  return dir;
}

const controlled = (page) => page.evaluate(async () => {
  await navigator.serviceWorker.ready;
  if (!navigator.serviceWorker.controller) {
    await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
  }
  return true;
});

async function titleScreenTakesANumber(page) {
  await page.waitForSelector('[data-form="Form1"]');
  await page.keyboard.type('1234');
  // The confirmation's box gets the number from its own timer, a moment after the screen shows.
  await page.waitForFunction(
    () => document.querySelector('[data-form="Form4"] [data-control="Text2"]')?.value === '1234', null, { timeout: 5000 });
}

test('the manifest names the app, starts in its own folder and has installable icons', async () => {
  const manifest = JSON.parse(fs.readFileSync(path.join(siteDir, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.start_url, './');
  assert.equal(manifest.scope, './');
  assert.equal(manifest.display, 'standalone');
  const sizes = manifest.icons.map((i) => i.sizes);
  assert.ok(sizes.includes('512x512') && sizes.some((s) => parseInt(s, 10) >= 192));
  for (const icon of manifest.icons) {
    const png = fs.readFileSync(path.join(siteDir, icon.src));
    const [w, h] = [png.readUInt32BE(16), png.readUInt32BE(20)];
    assert.equal(`${w}x${h}`, icon.sizes, icon.src);
  }
});

test('once opened, the exercise runs with the network cut off', async () => {
  const server = await serve(siteDir);
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    await page.goto(server.url);
    await page.waitForSelector('[data-form="Form1"]');
    await controlled(page);
    // Every file is cached at install, so screens never opened yet work too.
    await context.setOffline(true);
    await page.reload();
    await titleScreenTakesANumber(page);
    const fromCache = await page.evaluate(async () => (await fetch('pictures/Form8.jpg')).ok);
    assert.ok(fromCache, 'the diagram screen\'s picture comes from the cache');
  } finally {
    await context.close();
    await server.close();
  }
});

test('a new version served replaces the cached one on the next visit', async () => {
  const dir = copySite();
  const server = await serve(dir);
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    await page.goto(server.url);
    await controlled(page);
    assert.equal(await page.title(), fs.readFileSync(path.join(siteDir, 'index.html'), 'utf8').match(/<title>(.*)<\/title>/)[1]);

    // The teacher uploads a new version: another page, and the worker the build writes for it.
    const index = path.join(dir, 'index.html');
    fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace(/<title>.*<\/title>/, '<title>Kestrav, new version</title>'));
    execFileSync(process.execPath, [path.join(here, '../tools/service-worker.mjs'),
      path.join(here, '../page/service-worker.js'), dir]);

    // The next visit finds the new worker; the one after runs the new version.
    await page.reload();
    await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update();
      const worker = registration.installing || registration.waiting;
      if (worker) await new Promise((resolve) => worker.addEventListener('statechange', () => worker.state === 'activated' && resolve()));
    });
    await page.reload();
    assert.equal(await page.title(), 'Kestrav, new version');
    await context.setOffline(true);
    await page.reload();
    assert.equal(await page.title(), 'Kestrav, new version', 'the new version is the one kept offline');
    await titleScreenTakesANumber(page);
  } finally {
    await context.close();
    await server.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('a high-density screen gets the pictures at twice the size, offline too', async () => {
  const server = await serve(siteDir);
  const context = await browser.newContext({ deviceScaleFactor: 2 });
  try {
    const page = await context.newPage();
    await page.goto(server.url);
    await page.waitForSelector('[data-form="Form1"]');
    await controlled(page);
    // The page asks the worker to keep every twin; wait until the last one is kept.
    const kept = () => page.evaluate(async () => {
      const keys = await caches.keys();
      const cache = await caches.open(keys.find((k) => k.startsWith('kestrav-')));
      return !!(await cache.match('pictures/2x/Form8.jpg'));
    });
    for (let i = 0; i < 120 && !(await kept()); ++i) await page.waitForTimeout(500);
    await context.setOffline(true);
    await page.reload();
    await titleScreenTakesANumber(page);
    const sources = await page.$$eval('[data-form="Form4"] img:not(.off)', (imgs) => imgs.map((i) => i.currentSrc));
    assert.ok(sources.length > 0 && sources.every((s) => s.includes('/pictures/2x/')), sources.join('\n'));
  } finally {
    await context.close();
    await server.close();
  }
});
