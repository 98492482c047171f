// Keeps everything the page loads in a cache of its own build, so that a later visit runs without a
// network. The build writes its version (a hash of the files' contents) and the list of files in
// here; a new build is a new script, which the browser installs in place of the old, and the old
// build's cache is deleted when the new one takes over.
'use strict';

const version = '@PAGE_VERSION@';
const pageFiles = [@PAGE_FILES@];
const cacheName = `brightdraw-${version}`;

self.addEventListener('install', (event) => {
  // Asked of the server again (or confirmed unchanged), never taken from the browser's own cache
  // unchecked: a file of the last build must not go into this build's cache.
  event.waitUntil(
    caches
      .open(cacheName)
      .then((cache) => cache.addAll(pageFiles.map((file) => new Request(file, {cache: 'no-cache'}))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(names.filter((name) => name.startsWith('brightdraw-') && name !== cacheName).map((name) => caches.delete(name))),
      )
      .then(() => self.clients.claim()),
  );
});

// The page's own files come from the cache; anything else (the connectivity probe, say) goes to the
// network as if there were no worker.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const file = request.mode === 'navigate' ? 'index.html' : url.pathname.slice(scope.pathname.length);
  if (!pageFiles.includes(file)) return;
  event.respondWith(
    caches.open(cacheName).then((cache) => cache.match(file).then((cached) => cached ?? fetch(request))),
  );
});
