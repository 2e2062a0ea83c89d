// The page's own offline copy: on its first load every file of the page
// (the list and the build's version are written here by
// cmake/web/finish_page.py) is kept in a cache named after the version, and
// served from there, so the page opens without a network. A new build is a
// new version: its cache is filled whole before it takes over, and the old
// one is dropped.
const files = /*FB_PAGE_FILES*/{"version": "", "page": "", "sizes": {}}/*FB_PAGE_FILES*/;
const cacheName = 'page-' + files.version;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(Object.keys(files.sizes).map((name) => new Request(name, {cache: 'reload'}))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('page-') && name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin)
    return;
  // The page's address carries the game's arguments (?arg=...), and the
  // folder's own address (index.html) is the page too.
  event.respondWith(caches.open(cacheName).then(async (cache) => {
    const kept = await cache.match(request, {ignoreSearch: true})
      || (request.mode === 'navigate' ? await cache.match(files.page) : undefined);
    return kept || fetch(request);
  }));
});
