// The site kept for offline play. The build writes the list of the site's
// files and their SHA-256 into kSite (app/web/site_files.cmake), with a
// version over all of them, so any change to any file is a new worker.
//
// Install: every file of this version is fetched (or taken from an older
// version's cache when its hash is the same), checked against its hash and
// stored in this version's cache; the worker then waits while an older one
// still serves open pages. The page hands over at its next start, before it
// loads the game (pawdo_page.js), so one page never mixes two versions; on
// taking over, the caches of older versions are deleted. Requests for the
// listed files are answered from this version's cache only; anything else
// goes to the network untouched. The save data lives in IndexedDB and is
// never touched here.
'use strict';

const kSite = __PAWDO_SITE__;
const kCachePrefix = 'pawdo-site-';
const kCache = kCachePrefix + kSite.version;
const kHashHeader = 'X-Pawdo-Sha256';

// The site file a URL names (index.html for the folder itself), or null
// when it is not one of this version's files.
function siteFileOf(url) {
  const scope = new URL(self.registration.scope);
  const wanted = new URL(url);
  if (wanted.origin !== scope.origin || !wanted.pathname.startsWith(scope.pathname)) return null;
  const file = decodeURIComponent(wanted.pathname.slice(scope.pathname.length)) || 'index.html';
  return Object.prototype.hasOwnProperty.call(kSite.files, file) ? file : null;
}

function urlOf(file) {
  return new URL(file, self.registration.scope).href;
}

async function sha256Hex(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
}

// What is stored: the decoded bytes under the logical file's URL, so a
// response the server sent compressed (a .br or .gz copy) is kept as the
// file itself, with the headers that still describe it.
function keptResponse(response, bytes, hash) {
  const headers = new Headers();
  for (const name of ['Content-Type', 'Last-Modified']) {
    const value = response.headers.get(name);
    if (value) headers.set(name, value);
  }
  headers.set('Content-Length', String(bytes.byteLength));
  headers.set(kHashHeader, hash);
  // Which version answered, for the page's timing entries (and its tests).
  headers.set('Server-Timing', `pawdo-version;desc="${kSite.version}"`);
  return new Response(bytes, { status: 200, headers });
}

// The file from the network, checked against this version's hash.
async function fetchChecked(file) {
  const response = await fetch(urlOf(file), { cache: 'no-cache' });
  if (!response.ok) throw new Error(`${file}: the server answered ${response.status}`);
  const bytes = await response.arrayBuffer();
  const hash = await sha256Hex(bytes);
  if (hash !== kSite.files[file]) throw new Error(`${file}: the server sent another version of it`);
  return keptResponse(response, bytes, hash);
}

// The same file of an older version, when its bytes did not change.
async function fromOlderCache(file) {
  for (const name of await caches.keys()) {
    if (!name.startsWith(kCachePrefix) || name === kCache) continue;
    const old = await (await caches.open(name)).match(urlOf(file));
    if (old && old.headers.get(kHashHeader) === kSite.files[file]) return old;
  }
  return null;
}

async function keep(cache, file) {
  if (await cache.match(urlOf(file))) return;  // an earlier, interrupted install stored it
  const response = (await fromOlderCache(file)) || (await fetchChecked(file));
  await cache.put(urlOf(file), response);
}

async function install() {
  const cache = await caches.open(kCache);
  await Promise.all(Object.keys(kSite.files).map((file) => keep(cache, file)));
}

async function dropOlderCaches() {
  for (const name of await caches.keys())
    if (name.startsWith(kCachePrefix) && name !== kCache) await caches.delete(name);
}

// A listed file this version's cache lacks (the browser dropped it): from
// the network, and kept when it is this version's.
async function answer(file, request) {
  const cache = await caches.open(kCache);
  const hit = await cache.match(urlOf(file));
  if (hit) return hit;
  try {
    const response = await fetchChecked(file);
    await cache.put(urlOf(file), response.clone());
    return response;
  } catch (error) {
    return fetch(request);
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil(install());
});

self.addEventListener('activate', (event) => {
  event.waitUntil(dropOlderCaches());
});

// The page of a new start asks the waiting worker to take over.
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') event.waitUntil(self.skipWaiting());  // kept alive until it has
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || request.headers.has('Range')) return;
  const file = siteFileOf(request.url);
  if (file) event.respondWith(answer(file, request));
});
