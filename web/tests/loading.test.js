// How the title screen loads: the page asks for the screen's pictures itself,
// beside the module, from the list the build takes from the start form's
// layout; the module's elements then find them in the cache. The page's own
// scripts and style sheet are written into it, so nothing else competes.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { siteAndBrowser } from './support/suite.js';

const shared = siteAndBrowser();

test('the title screen\'s pictures and faces are asked for before the module builds it, once each, pictures at the screen\'s density, and beside them only the module', async () => {
  for (const scale of [1, 2]) {
    // Without the service worker, whose offline copy asks for every file again.
    const context = await shared.browser.newContext({ deviceScaleFactor: scale, serviceWorkers: 'block' });
    try {
      const page = await context.newPage();
      await page.addInitScript(() => {
        new MutationObserver((records, observer) => {
          if (!document.querySelector('[data-form="Form1"]')) return;
          window.titleBuiltAt = performance.now();
          observer.disconnect();
        }).observe(document, { childList: true, subtree: true });
      });
      const asked = [];
      const faces = [];
      page.on('request', (request) => {
        if (request.url().includes('/pictures/')) asked.push(request.url());
        if (request.url().includes('/fonts/')) faces.push(request.url());
      });
      await page.goto(shared.server.url);
      await page.waitForSelector('[data-form="Form1"]');
      const { shown, preloaded, started, builtAt, used, preloadedFaces, before } = await page.evaluate(async () => {
        const imgs = [...document.querySelectorAll('[data-form="Form1"] img')];
        await Promise.all(imgs.map((img) => img.decode()));
        await document.fonts.ready;
        // The files of the faces the screen drew with, from the style sheet's rules.
        const key = (family, weight, style) => `${family.replace(/"/g, '')} ${weight} ${style}`;
        const files = new Map([...document.styleSheets].flatMap((sheet) => [...sheet.cssRules])
          .filter((rule) => rule instanceof CSSFontFaceRule)
          .map((rule) => [key(rule.style.getPropertyValue('font-family'), rule.style.getPropertyValue('font-weight'),
            rule.style.getPropertyValue('font-style') || 'normal'),
            new URL(rule.style.getPropertyValue('src').match(/url\("?([^")]+)/)[1], rule.parentStyleSheet.href || document.baseURI).href]));
        const used = [...document.fonts].filter((face) => face.status === 'loaded')
          .map((face) => files.get(key(face.family, face.weight === 'bold' ? '700' : face.weight, face.style)));
        const pictures = performance.getEntriesByType('resource').filter((e) => e.name.includes('/pictures/'));
        return {
          shown: imgs.map((img) => img.currentSrc),
          preloaded: [...document.querySelectorAll('link[rel="preload"][as="image"]')].map((link) => link.href),
          started: Math.max(...pictures.map((e) => e.startTime)),
          builtAt: window.titleBuiltAt,
          used,
          preloadedFaces: [...document.querySelectorAll('link[rel="preload"][as="font"]')].map((link) => link.href),
          // What the page asked for, beside itself, before the screen was built.
          before: performance.getEntriesByType('resource').filter((e) => e.startTime < window.titleBuiltAt)
            .map((e) => e.name),
        };
      });
      const name = (url) => url.replace('/pictures/2x/', '/pictures/');
      assert.deepEqual(new Set(preloaded.map(name)), new Set(shown.map(name)), 'the preloaded pictures are the screen\'s');
      for (const url of shown) {
        assert.equal(url.includes('/pictures/2x/'), scale === 2, `${url} at ${scale}×`);
        assert.equal(asked.filter((a) => a === url).length, 1, `${url} asked for once`);
      }
      assert.equal(asked.length, shown.length, `nothing but the shown pictures:\n${asked.join('\n')}`);
      assert.ok(started < builtAt, `every picture was asked for (by ${started} ms) before the screen was built (${builtAt} ms)`);
      assert.deepEqual(new Set(preloadedFaces), new Set(used), 'the preloaded faces are those the screen draws with');
      assert.deepEqual(faces.sort(), [...used].sort(), 'each face asked for once, and no other');
      // The page's own scripts and style sheet are written into it: the pictures
      // share the browser's few connections to the server only with the module and the faces.
      assert.deepEqual(before.filter((url) => !url.includes('/pictures/') && !url.includes('/fonts/')),
        [new URL('kestrav.wasm', shared.server.url).href], 'before the screen, only the module besides pictures and faces');
    } finally {
      await context.close();
    }
  }
});
