// The browser build as an installed app: chromium finds nothing that keeps
// it from installing; the icons are the manifest's sizes, show the wolf,
// and the maskable one keeps it inside the launcher's safe circle; after
// one visit the service worker holds every file of the site (the files
// themselves, never their compressed copies), and with the network off the
// game starts, plays stage 0 and keeps its save across a reload; a new
// version is fetched in the background while the old one serves, and takes
// over at the next start with the save still there.
//
// It plays on a copy of the site (a new version is made by changing the
// copy), served on a port of its own, in a profile of its own.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

import { serve } from './static_server.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const kGenerator = path.join(here, '../../app/web/site_files.cmake');
const kWorkerSource = path.join(here, '../../app/web/service_worker.js');

// --- the service worker's list, as the build wrote it into sw.js ---

export function workerList(siteDir) {
  const source = fs.readFileSync(path.join(siteDir, 'sw.js'), 'utf8');
  const found = source.match(/const kSite = (\{[\s\S]*?\n\});/);
  assert.ok(found, `${siteDir}/sw.js has no list of the site's files`);
  return JSON.parse(found[1]);
}

function siteFiles(dir, under = '') {
  return fs.readdirSync(path.join(dir, under), { withFileTypes: true }).flatMap((entry) => {
    const relative = under ? `${under}/${entry.name}` : entry.name;
    return entry.isDirectory() ? siteFiles(dir, relative) : [relative];
  });
}

const sha256 = (file) => crypto.createHash('sha256').update(fs.readFileSync(file)).digest('hex');

// Every file the page can ask for is listed with its hash; the worker
// itself and compressed copies beside a file are not.
function checkWorkerList(siteDir) {
  const list = workerList(siteDir);
  const files = siteFiles(siteDir).filter((f) => f !== 'sw.js' && !(/\.(br|gz)$/.test(f) && fs.existsSync(path.join(siteDir, f.slice(0, -3)))));
  assert.deepEqual(Object.keys(list.files).sort(), files.sort(), 'the worker lists exactly the site\'s files');
  for (const file of files) assert.equal(list.files[file], sha256(path.join(siteDir, file)), `the worker's hash of ${file}`);
  return list;
}

// --- PNG pictures (8-bit RGB or RGBA, not interlaced: what pawdo writes) ---

function readPng(bytes, name) {
  assert.equal(bytes.subarray(0, 8).toString('hex'), '89504e470d0a1a0a', `${name} is not a PNG`);
  let width = 0, height = 0, channels = 0;
  const data = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('ascii', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      assert.ok(body[8] === 8 && (body[9] === 2 || body[9] === 6) && body[12] === 0, `${name}: a PNG kind this check does not read`);
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(width * height * 3);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const row = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? row[i - channels] : 0;
      const up = previous[i];
      const upLeft = i >= channels ? previous[i - channels] : 0;
      const p = left + up - upLeft;
      const paeth = Math.abs(p - left) <= Math.abs(p - up) && Math.abs(p - left) <= Math.abs(p - upLeft) ? left
        : Math.abs(p - up) <= Math.abs(p - upLeft) ? up : upLeft;
      const predicted = [0, left, up, (left + up) >> 1, paeth][filter];
      row[i] = (row[i] + predicted) & 255;
    }
    for (let x = 0; x < width; ++x) row.copy(pixels, (y * width + x) * 3, x * channels, x * channels + 3);
    previous = row;
  }
  return { width, height, at: (x, y) => pixels.subarray((y * width + x) * 3, (y * width + x) * 3 + 3) };
}

const hexColour = (hex) => [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
const distance = (a, b) => Math.abs(a[0] - b[0]) + Math.abs(a[1] - b[1]) + Math.abs(a[2] - b[2]);

// An icon: its corners are the manifest's background; the wolf (what is
// neither the background nor the disc behind it) covers a good part of it;
// a maskable one has nothing but background outside the safe circle.
function checkIcon(picture, name, background, maskable) {
  const side = picture.width;
  for (const [x, y] of [[0, 0], [side - 1, 0], [0, side - 1], [side - 1, side - 1]])
    assert.ok(distance(picture.at(x, y), background) <= 6, `${name}: its corner is not the manifest's background colour`);
  const disc = picture.at(side >> 1, Math.round(side * 0.13));
  let wolf = 0, outsideSafe = 0;
  for (let y = 0; y < side; ++y) {
    for (let x = 0; x < side; ++x) {
      const pixel = picture.at(x, y);
      if (distance(pixel, background) > 40 && distance(pixel, disc) > 40) ++wolf;
      const r = Math.hypot(x + 0.5 - side / 2, y + 0.5 - side / 2);
      if (maskable && r > side * 0.4 + 1 && distance(pixel, background) > 12) ++outsideSafe;
    }
  }
  assert.ok(wolf > side * side * 0.08, `${name}: the wolf covers ${(100 * wolf / (side * side)).toFixed(1)}% of it`);
  assert.equal(outsideSafe, 0, `${name}: pixels outside the safe circle that are not background`);
}

async function checkManifestAndIcons(page, siteDir) {
  const found = await page.evaluate(() => ({
    manifest: document.querySelector('link[rel=manifest]')?.getAttribute('href'),
    touchIcon: document.querySelector('link[rel=apple-touch-icon]')?.getAttribute('href'),
    favicon: document.querySelector('link[rel=icon]')?.getAttribute('href'),
  }));
  const manifest = JSON.parse(fs.readFileSync(path.join(siteDir, found.manifest), 'utf8'));
  for (const key of ['id', 'name', 'short_name', 'start_url', 'scope', 'theme_color', 'background_color'])
    assert.ok(manifest[key], `the manifest has no ${key}`);
  assert.ok(['standalone', 'fullscreen'].includes(manifest.display), 'the manifest\'s display');
  assert.equal(manifest.orientation, 'portrait');
  const background = hexColour(manifest.background_color);
  const icons = [...manifest.icons, { src: found.touchIcon, sizes: '180x180' }, { src: found.favicon, sizes: '192x192' }];
  for (const wanted of ['192x192', '512x512'])
    assert.ok(manifest.icons.some((i) => i.sizes === wanted && (i.purpose || 'any').includes('any')), `no ${wanted} icon`);
  assert.ok(manifest.icons.some((i) => i.purpose === 'maskable'), 'no maskable icon');
  for (const icon of icons) {
    const picture = readPng(fs.readFileSync(path.join(siteDir, icon.src)), icon.src);
    assert.equal(`${picture.width}x${picture.height}`, icon.sizes, `${icon.src} is not the size it is said to be`);
    checkIcon(picture, icon.src, background, icon.purpose === 'maskable');
  }
}

// Chromium's own verdict; it looks at the manifest and its icons as the
// page loads, so it is asked until it answers without errors or time runs out.
async function checkInstallable(page) {
  const cdp = await page.context().newCDPSession(page);
  try {
    let errors = [];
    for (const until = Date.now() + 15000; Date.now() < until; await page.waitForTimeout(250)) {
      errors = (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors;
      if (errors.length === 0) return;
    }
    assert.deepEqual(errors, [], 'chromium says the app cannot be installed');
  } finally {
    await cdp.detach();
  }
}

// --- the page and its worker ---

// The first frame of a (re)load; the page may start itself again on a new
// version first, which a wait in the old page sees as a navigation.
async function firstFrame(page) {
  const until = Date.now() + 120000;
  for (;;) {
    try {
      await page.waitForFunction(() => window.Module && Module.pawdoFirstFrameMs, null, { timeout: Math.max(until - Date.now(), 1) });
      return page.evaluate(() => ({ fromPageScript: Module.pawdoFirstFrameMs, fromNavigation: pawdoStarted + Module.pawdoFirstFrameMs }));
    } catch (e) {
      if (Date.now() < until && /context was destroyed|navigat/i.test(e.message)) continue;
      throw e;
    }
  }
}

// The worker of this version active, and what its cache holds: each URL
// with the size of what is stored.
async function offlineCopy(page, version) {
  return page.evaluate(async (wanted) => {
    const registration = await Promise.race([navigator.serviceWorker.ready, new Promise((_, fail) =>
      setTimeout(() => fail(new Error('no service worker became active within 60 s')), 60000))]);
    for (const until = Date.now() + 30000; registration.active.state !== 'activated'; ) {
      if (Date.now() > until) throw new Error('the service worker did not activate within 30 s');
      await new Promise((done) => setTimeout(done, 100));
    }
    const names = await caches.keys();
    const cache = await caches.open('pawdo-site-' + wanted);
    const kept = {};
    for (const request of await cache.keys()) kept[request.url] = (await (await cache.match(request)).arrayBuffer()).byteLength;
    // The version whose copy answered the page itself, as the worker stamps it.
    const stamp = performance.getEntriesByType('navigation')[0].serverTiming.find((t) => t.name === 'pawdo-version');
    return { names, kept, servedBy: stamp ? stamp.description : null };
  }, version);
}

// Every listed file is kept, under its own URL, decoded: as long as the
// file itself.
function checkKept(copy, list, siteDir, siteUrl) {
  const expected = Object.keys(list.files);
  assert.deepEqual(Object.keys(copy.kept).sort(), expected.map((f) => new URL(f, siteUrl).href).sort(),
    'the offline copy holds every file of the site');
  for (const file of expected)
    assert.equal(copy.kept[new URL(file, siteUrl).href], fs.statSync(path.join(siteDir, file)).size, `the offline copy of ${file}`);
}

async function playStageZero(page, game) {
  assert.equal(await game.hooks.saveInt(page, 'Now'), 0, 'the offline start begins at stage 0');
  await game.tapButton(page, 'PlayButton');
  await game.waitForScene(page, 'SampleScene', 10000);
  await page.waitForTimeout(1500);  // the fade into the stage
  assert.equal(await game.hooks.autopilot(page, 3000), 'clear', 'the autopilot clears stage 0 offline');
  assert.equal(await game.hooks.saveInt(page, 'Now'), 1);
  await page.waitForTimeout(500);  // the next frames commit and store the save
  await game.savesStored(page);
}

// A new version: index.html changed, and the worker's list written again by the build's own generator.
function makeNewVersion(siteDir) {
  const index = path.join(siteDir, 'index.html');
  fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('</body>', '<!-- new version --></body>'));
  execFileSync('cmake', [`-DSITE=${siteDir}`, `-DWORKER=${kWorkerSource}`, '-P', kGenerator], { stdio: 'pipe' });
  return workerList(siteDir);
}

const isNewVersion = (page) => page.evaluate(() => document.documentElement.innerHTML.includes('<!-- new version -->'));

// The page looks for a new version a moment after its first frame.
async function waitForWaitingWorker(page) {
  for (const until = Date.now() + 60000; ; await page.waitForTimeout(250)) {
    const waiting = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return !!(registration && registration.waiting && registration.waiting.state === 'installed');
    });
    if (waiting) return;
    assert.ok(Date.now() < until, 'the new version did not install within 60 s');
  }
}

// game: { openBrowser, hooks, tapButton, waitForScene, savesStored } from the browser test.
// Chromium now and then stalls a worker's hand-over for good, and a call
// into such a page never returns: each try has a time limit, and a try
// that runs out is made once more from a new profile and site copy, so the
// check fails or passes but never hangs.
export async function checkOfflineApp(options) {
  const kTryMs = 240000;
  for (let attempt = 1; ; ++attempt) {
    let timer;
    const limit = new Promise((_, fail) => {
      timer = setTimeout(() => fail(new Error(`the offline check took over ${kTryMs / 1000} s`)), kTryMs);
    });
    const opened = {};
    const run = checkOfflineOnce({ ...options, work: path.join(options.work, `offline-${attempt}`) }, opened);
    try {
      await Promise.race([run, limit]);
      return;
    } catch (e) {
      if (!/took over/.test(e.message)) throw e;
      run.catch(() => {});
      await closeStalled(opened);
      if (attempt >= 2) throw e;
      console.log(`offline check: ${e.message}; trying once more`);
    } finally {
      clearTimeout(timer);
    }
  }
}

// What a stalled try left open: its server and its browser (whose close
// may stall too, so it gets a few seconds).
async function closeStalled(opened) {
  if (opened.site) opened.site.close();
  if (opened.browser) await Promise.race([opened.browser.close().catch(() => {}), new Promise((done) => setTimeout(done, 10000))]);
}

// `opened` learns the server and the browser, for closeStalled.
async function checkOfflineOnce({ siteDir, work, measuring, game }, opened) {
  fs.mkdirSync(work, { recursive: true });
  const copyDir = path.join(work, 'offline-site');
  fs.cpSync(siteDir, copyDir, { recursive: true, preserveTimestamps: true });
  const first = checkWorkerList(copyDir);
  let site = await serve(copyDir);
  opened.site = site;
  const port = Number(new URL(site.url).port);
  const browser = await game.openBrowser(path.join(work, 'profile-offline'));
  opened.browser = browser;
  const problems = [];
  try {
    const page = browser.pages()[0] || await browser.newPage();
    page.on('pageerror', (e) => problems.push(e.message));
    await page.goto(site.url);
    await firstFrame(page);
    await checkManifestAndIcons(page, copyDir);
    await checkInstallable(page);
    checkKept(await offlineCopy(page, first.version), first, copyDir, site.url);

    // The network off: the page's and the server's.
    await browser.setOffline(true);
    site.close();
    await page.reload();
    const offline = await firstFrame(page);
    console.log(`offline start: first frame after ${offline.fromNavigation.toFixed(0)} ms from the reload ` +
                `(${offline.fromPageScript.toFixed(0)} ms from the page's script)${measuring ? ' (goal: within 1500 ms)' : ''}`);
    assert.equal((await offlineCopy(page, first.version)).servedBy, first.version, 'the offline copy serves the page');
    await playStageZero(page, game);
    await page.reload();
    await firstFrame(page);
    assert.equal(await game.hooks.saveInt(page, 'Now'), 1, 'an offline reload keeps the save');

    // Back online with a new version: the old one serves while the new one installs.
    const next = makeNewVersion(copyDir);
    assert.notEqual(next.version, first.version, 'a changed file makes a new version');
    site = await serve(copyDir, { port });
    opened.site = site;
    await browser.setOffline(false);
    await page.reload();
    await firstFrame(page);
    assert.equal(await isNewVersion(page), false, 'the old version serves while the new one installs');
    assert.equal((await offlineCopy(page, first.version)).servedBy, first.version);
    await waitForWaitingWorker(page);
    // The next start: the new version takes over before the game loads, and the old cache goes.
    await page.reload();
    await firstFrame(page);
    assert.equal(await isNewVersion(page), true, 'the next start runs the new version');
    const copy = await offlineCopy(page, next.version);
    assert.equal(copy.servedBy, next.version, 'the new version\'s copy serves the page');
    assert.deepEqual(copy.names, ['pawdo-site-' + next.version], 'only the new version\'s cache is left');
    checkKept(copy, next, copyDir, site.url);
    assert.equal(await game.hooks.saveInt(page, 'Now'), 1, 'the save is kept across the update');
    assert.deepEqual(problems, [], 'the installed app reported errors');
  } finally {
    await browser.close();
    site.close();
  }
}
