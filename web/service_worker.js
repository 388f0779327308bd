// The page's service worker: keeps every file of one build in a cache named after the
// build's content, so a reload without a network plays the game (and the music, once
// it was played online). Of the asset packs it keeps the core at install, and the others
// (the pictures of each level, the music) once the page has fetched them or says it has
// (a first visit fetches them before this worker runs). A new build installs
// under its new name and, once it takes over, deletes every older cache. The build
// fills in the file list and the content hash (cmake/web_service_worker.cmake).
'use strict';
const cacheName = 'zorblat-@ZORBLAT_CONTENT_HASH@';
const cachePrefix = 'zorblat-';
const files = [@ZORBLAT_CACHED_FILES@];
// Kept once the page has fetched them: the other levels' pictures and the music, which
// most visits never ask for.
const onDemand = [@ZORBLAT_ON_DEMAND_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith(cachePrefix) && name !== cacheName)
                                        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

function fetchAndKeep(cache, request) {
  return fetch(request).then((response) => {
    const name = new URL(request.url).pathname.split('/').pop();
    if (response.ok && onDemand.includes(name)) cache.put(request, response.clone());
    return response;
  });
}

// The page names the packs it fetched before this worker controlled it; the browser's
// own cache mostly answers these fetches.
self.addEventListener('message', (event) => {
  const keep = ((event.data && event.data.keep) || []).filter((name) => onDemand.includes(name));
  event.waitUntil(caches.open(cacheName).then((cache) => Promise.all(keep.map((name) =>
    cache.match(name).then((found) => found || cache.add(name))))));
});

// The build's own files from the cache (the page's address options aside: ?music=1 is
// the same page); anything else, such as a replay, from the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(cacheName).then((cache) => cache.match(event.request, { ignoreSearch: true })
      .then((cached) => cached || fetchAndKeep(cache, event.request))));
});
