// The game's service worker: the page, its script, wasm and data, the manifest and the icons are
// kept in a cache named by the build's version, so that the game starts and plays with the network
// gone. A new version on the server is fetched in the background and waits until the page, asked by
// the player, lets it take over (its "take-over" message); the old cache goes when it does.
// The build writes the version and the list of files in place of the two markers below.
const VERSION = '@VANTROBEL_VERSION@';
const FILES = @VANTROBEL_FILES@;
const CACHE = 'vantrobel-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('vantrobel-') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

// The page's own files come from the cache (the page's query string is its options, not another
// file); anything else goes to the network as it would without a worker.
const scope = new URL(self.registration.scope);
const cached = new Set(FILES.map((file) => new URL(file, scope).pathname));
self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== scope.origin || !cached.has(url.pathname)) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(url.pathname))
    .then((response) => response || fetch(event.request)));
});
