// Keeps every file of the page so the game starts without a network once it has loaded. The list
// and the version are written in when the page is built; a new version replaces the old files.
// The page sets the worker up once the game runs, when the browser's cache holds what the page has
// just downloaded: each file is then taken from there after asking the server whether it changed
// ("no-cache"), so a first visit downloads each file once, and a file of a new version, which the
// server answers in full, is never an old copy.
const VERSION = "@CRATESWITCH_PAGE_VERSION@";
const CACHE = "crateswitch-" + VERSION;
const FILES = [@CRATESWITCH_PAGE_FILES@];

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "no-cache" }))))
      .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(
        keys.filter((key) => key.startsWith("crateswitch-") && key !== CACHE).map((key) => caches.delete(key))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin)
    return;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(request, { ignoreSearch: true }))
      .then((kept) => kept || fetch(request)));
});
