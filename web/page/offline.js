// Installs the service worker that keeps the exercise working offline once
// opened (browsers allow it on https and on localhost), once the start screen
// is drawn (binding.js says so; this script runs after it): its install
// downloads every file of the site, work the screen need not wait behind.
'use strict';

if ('serviceWorker' in navigator && window.isSecureContext) {
  document.addEventListener('kestrav-shown', () => {
    navigator.serviceWorker.register('sw.js')
      .then(() => navigator.serviceWorker.ready)
      .then((registration) => {
        // A high-density screen keeps the sharper pictures for offline use too.
        if (window.devicePixelRatio > 1 && registration.active) registration.active.postMessage('high-density');
      })
      .catch(() => {
        // Without it the exercise still runs; it only needs the network next time.
      });
  }, { once: true });
}
