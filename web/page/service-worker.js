// Keeps the exercise working offline once it has been opened: every file of
// the site is cached when this worker installs, and answered from the cache.
// The pictures at twice the size are cached when a high-density screen's page
// asks for them, and as they are fetched.
// The build writes the site's version (a hash of its files) and its file list
// below; a changed site means a changed worker, which the browser installs on
// the next visit, and which then replaces the old cache at once.
'use strict';

const VERSION = '__VERSION__';
const FILES = __FILES__;
const HIGH_DENSITY_FILES = __HIGH_DENSITY_FILES__;
const CACHE = `kestrav-${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(['./', ...FILES])).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('kestrav-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('message', (event) => {
  if (event.data === 'high-density') event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(HIGH_DENSITY_FILES)));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const cached = await cache.match(request, { ignoreSearch: request.mode === 'navigate' });
    if (cached) return cached;
    const response = await fetch(request);
    if (response.ok && new URL(request.url).pathname.includes('/pictures/2x/')) cache.put(request, response.clone());
    return response;
  }));
});
