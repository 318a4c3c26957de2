// What most browser test files share: the site served under its sub-path and
// one chromium, started before the file's tests and closed after them.
import { after, before } from 'node:test';

import { launch } from './browser.js';
import { serve } from './server.js';

export function siteAndBrowser() {
  const shared = {};
  before(async () => {
    shared.server = await serve();
    shared.browser = await launch();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.close();
  });
  return shared;
}
