// Debian's chromium, headless, driven by playwright-core; nothing is downloaded.
import { chromium } from 'playwright-core';

export const chromiumPath = process.env.KESTRAV_CHROMIUM || '/usr/bin/chromium';

export function launch() {
  return chromium.launch({
    executablePath: chromiumPath,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--font-render-hinting=none'],
  });
}
