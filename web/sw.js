// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// Keeps the page's files for use without a network. The build writes the list
// of files and a version drawn from their content below "use strict", so a new
// build brings a new cache. A page names its build in its files' addresses
// ("?v=..."), and each of its files comes from that build's cache, so a page
// never runs with files of two builds. The build before the newest keeps its
// cache, for a page that began under it as the new one came in; older ones go.
"use strict";

const cacheName = `orvantel-${version}`;

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(cacheName)
      .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: "reload" }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => names.filter((name) => name.startsWith("orvantel-") && name !== cacheName))
      // The caches' keys come in the order they were made: the last is the build before.
      .then((old) => Promise.all(old.slice(0, -1).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

// The kept files of the build the address names (of this worker's build for a
// page itself, whose address names none), the network for anything else.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  const build = new URL(event.request.url).searchParams.get("v");
  const kept = build ? `orvantel-${build}` : cacheName;
  event.respondWith(
    caches
      .match(event.request, { cacheName: kept, ignoreSearch: true })
      .then((file) => file ?? fetch(event.request)),
  );
});
