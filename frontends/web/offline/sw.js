// The game kept for offline play. Every file of one build lives in a cache named after that
// build; once it is all there this worker takes over, and the caches of earlier builds go. The
// page's files then come from the cache, whether or not the network is there. A new build is
// a new worker (its version differs), which the browser fetches on a later visit: it caches the
// new files beside the old, and from its activation on the new build is the one served.
//
// Nothing is downloaded twice on a first visit: the page keeps the game's large files, which it
// has just downloaded, in a cache of its own (FETCHED), and this worker takes them from there.
// Those files are named by their contents, so a copy under the same name, there or in the
// browser's cache, is the right one; the other files are asked for again only if they changed.
const VERSION = '@VERSION@';
const CACHE = 'aqueduct-' + VERSION;
const FETCHED = 'aqueduct-fetched';
const FILES = @FILES@;
const CONTENT_NAMED = @CONTENT_NAMED@;

// The page as the player opened it (its address may carry a query, ?lang=zh), which the browser
// has just fetched: asked for under that address, it is only checked for changes.
async function pageAddress() {
  const scope = new URL('./', self.location);
  const pages = await self.clients.matchAll({type: 'window', includeUncontrolled: true});
  const page = pages.map((client) => new URL(client.url)).find((url) => url.origin === scope.origin &&
    (url.pathname === scope.pathname || url.pathname === scope.pathname + 'index.html'));
  return page ? page.href : './';
}

async function keep(cache, fetched, file) {
  const named = CONTENT_NAMED.includes(file);
  let response = named ? await fetched.match(file) : undefined;
  if (!response) {
    const address = file === './' ? await pageAddress() : file;
    response = await fetch(new Request(address, {cache: named ? 'force-cache' : 'no-cache'}));
    if (!response.ok) throw new Error(`${file}: ${response.status}`);
  }
  // The page's address and index.html are one file, fetched once.
  if (file === './') await cache.put('index.html', response.clone());
  await cache.put(file, response);
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const [cache, fetched] = await Promise.all([caches.open(CACHE), caches.open(FETCHED)]);
    await Promise.all(FILES.filter((file) => file !== 'index.html').map((file) => keep(cache, fetched, file)));
    await caches.delete(FETCHED);
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('aqueduct-') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page's own files, from this build's cache; anything else (the publisher's server, a file
// this build does not have) from the network as usual. The page's address keeps its query
// (?lang=zh), which the cached page does not care about.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, {ignoreSearch: request.mode === 'navigate'}))
    .then((cached) => cached || fetch(request)));
});
