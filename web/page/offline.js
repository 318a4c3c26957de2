// Installs the service worker that keeps the exercise working offline once
// opened (browsers allow it on https and on localhost).
'use strict';

if ('serviceWorker' in navigator && window.isSecureContext) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch(() => {
      // Without it the exercise still runs; it only needs the network next time.
    });
  });
}
