// The browser test: the web build played in headless chromium as a player
// on a phone would. It opens the page, taps PLAY, steers the wolf with a
// touch drag, checks a screenshot of the stage (sky, ground and the wolf,
// with pawdo-frame-check), lets the autopilot clear stage 0 through the test
// hook, reloads the page and checks that the save kept "Now" at 1, then
// turns the screen on its side and checks that the canvas follows.
//   node browser_test.mjs SITE_DIR FRAME_CHECK [--measure]
// --measure also times the largest stage's frames and prints the figures.
// Exits 1 with the reason when a check fails.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

import { hooks, tapButton, waitForScene } from './page_hooks.mjs';
import { serve } from './static_server.mjs';
import { checkPhoneConventions, installPhoneStubs } from './phone_checks.mjs';
import { checkOfflineApp } from './offline_checks.mjs';
import { measureHunt } from './frame_measure.mjs';
import { checkBackgroundPause } from './background_checks.mjs';
import { checkSaves } from './save_checks.mjs';
import { checkAnalyticsUpload } from './analytics_checks.mjs';
import { checkDownloadFailure, checkJapaneseHome, measureDownloads } from './download_checks.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, '../../build/web-deps/npm/package.json'));
const { chromium } = require('playwright-core');

const [siteDir, frameCheck] = process.argv.slice(2);
const measuring = process.argv.includes('--measure');
if (!siteDir || !frameCheck) {
  console.error('usage: node browser_test.mjs SITE_DIR FRAME_CHECK [--measure]');
  process.exit(2);
}

// The chromium on PATH, headless, with WebGL 2 on SwiftShader; a new empty
// profile, so the saves start empty and stay across the reload.
function chromiumPath() {
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error('no chromium on PATH (scripts/setup.sh --web installs it)');
}

async function openBrowser(profile, locale = 'en-US') {
  return chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
    viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true,
    locale,
  });
}

async function openGame(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.pawdoFirstFrameMs, null, { timeout: 120000 });
  return page.evaluate(() => Module.pawdoFirstFrameMs);
}

// A finger down in the lower part of the screen, dragged up: the on-screen
// stick pushed forward, held for `ms`, then let go. Sent as the browser's
// own touch events, as a phone sends them.
async function dragStickForward(page, ms) {
  const cdp = await page.context().newCDPSession(page);
  const at = (x, y) => [{ x, y, id: 1 }];
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  await touch('touchStart', at(180, 520));
  for (let step = 1; step <= 5; ++step) await touch('touchMove', at(180, 520 - step * 12));
  await page.waitForTimeout(ms);
  await touch('touchEnd', []);
  await cdp.detach();
}

// A coin's sparkles over the wolf hide the edges the frame check looks at:
// wait until the frame shows no particles (the check says what it sees if
// they never go).
async function waitForNoParticles(page, timeoutMs) {
  const until = Date.now() + timeoutMs;
  while (Date.now() < until) {
    const report = JSON.parse(await hooks.frameReport(page));
    if (!report.particles || report.particles.length === 0) return;
    await page.waitForTimeout(200);
  }
}

// The stage as the last frame drew it: the screenshot and the frame report
// checked by the desktop tests' pawdo-frame-check.
async function checkStageFrame(page, work) {
  await hooks.pause(page, true);
  await page.waitForTimeout(200);  // the paused frame is on the canvas
  const report = await hooks.frameReport(page);
  const shot = path.join(work, 'stage0.png');
  await page.locator('#canvas').screenshot({ path: shot, scale: 'device' });
  fs.writeFileSync(path.join(work, 'stage0.json'), report);
  await hooks.pause(page, false);
  try {
    console.log(execFileSync(frameCheck, ['stage', shot, path.join(work, 'stage0.json')], { encoding: 'utf8' }).trim());
  } catch (e) {
    throw new Error(`the stage frame is not right (kept in ${work}):\n${e.stdout}${e.stderr}`);
  }
}

function canvasPixels(page) {
  return page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
}

async function savesStored(page) {
  await page.waitForFunction(() => !pawdoSaves.running && !pawdoSaves.again, null, { timeout: 10000 });
}

async function measureLargestStage(page) {
  await hooks.startStage(page, 29);
  await page.waitForTimeout(1500);
  await hooks.holdStick(page, 0, 1);
  await hooks.tickTimes(page);  // from here on
  const rafStart = await page.evaluate(() => new Promise((done) => {
    const times = [];
    const frame = (t) => { times.push(t); if (times.length < 301) requestAnimationFrame(frame); else done(times); };
    requestAnimationFrame(frame);
  }));
  const gaps = rafStart.slice(1).map((t, i) => t - rafStart[i]).sort((a, b) => a - b);
  const ticks = await hooks.tickTimes(page);
  await hooks.holdStick(page, 0, 0);
  return { tick: ticks, frameGapMedian: gaps[Math.floor(gaps.length / 2)], frameGapP99: gaps[Math.floor(gaps.length * 0.99)] };
}

// A Japanese device fetches the Japanese font and starts with it.
async function checkJapaneseDevice(url, profile) {
  const browser = await openBrowser(profile, 'ja-JP');
  try {
    const page = browser.pages()[0] || await browser.newPage();
    const problems = [];
    page.on('pageerror', (e) => problems.push(e.message));
    page.on('console', (m) => { if (m.type() === 'error' && !/favicon/.test(m.text())) problems.push(m.text()); });
    const fetched = [];
    page.on('request', (r) => fetched.push(r.url()));
    await openGame(page, url);
    assert.equal(await page.evaluate(() => navigator.language), 'ja-JP');
    await checkJapaneseHome(page, fetched, { frameCheck, hooks, work: path.dirname(profile) });
    assert.deepEqual(problems, [], 'the Japanese page reported errors');
  } finally {
    await browser.close();
  }
}

async function main() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'pawdo-browser-'));
  const site = await serve(siteDir);
  const browser = await openBrowser(path.join(work, 'profile'));
  await installPhoneStubs(browser);
  const errors = [];
  try {
    const page = browser.pages()[0] || await browser.newPage();
    page.on('pageerror', (e) => errors.push(e.message));
    page.on('console', (m) => { if (m.type() === 'error' && !/favicon/.test(m.text())) errors.push(m.text()); });
    const fetched = [];
    page.on('request', (r) => fetched.push(r.url()));

    const firstFrame = await openGame(page, site.url);
    console.log(`first frame after ${firstFrame.toFixed(0)} ms`);
    assert.equal(await hooks.scene(page), 'Home');
    assert.equal(await hooks.saveInt(page, 'Now'), 0, 'a fresh browser starts at stage 0');

    await tapButton(page, 'PlayButton');
    await waitForScene(page, 'SampleScene', 10000);
    await page.waitForTimeout(1500);  // the fade into the stage
    await dragStickForward(page, 600);
    await waitForNoParticles(page, 10000);
    await checkStageFrame(page, work);

    const result = await hooks.autopilot(page, 3000);
    assert.equal(result, 'clear', 'the autopilot clears stage 0');
    assert.equal(await hooks.saveInt(page, 'Now'), 1, 'the clear moves the save on to stage 1');
    await page.waitForTimeout(500);  // the next frames commit and store the save
    await savesStored(page);

    await page.reload();
    await page.waitForFunction(() => window.Module && Module.pawdoFirstFrameMs, null, { timeout: 120000 });
    assert.equal(await hooks.scene(page), 'Home');
    assert.equal(await hooks.saveInt(page, 'Now'), 1, 'after a reload the save still says stage 1');

    // A phone turned on its side: the canvas follows, at the pixel ratio.
    assert.deepEqual(await canvasPixels(page), [720, 1280], 'the canvas has the page\'s size times the pixel ratio');
    await page.setViewportSize({ width: 640, height: 360 });
    await page.waitForFunction(() => Module.canvas.width === 1280, null, { timeout: 5000 }).catch(() => {});
    assert.deepEqual(await canvasPixels(page), [1280, 720], 'the canvas follows the turned screen');
    await page.setViewportSize({ width: 360, height: 640 });

    await checkPhoneConventions(page);
    await checkBackgroundPause(page, { hooks, tapButton, waitForScene });
    if (measuring) console.log('largest stage (S29):', JSON.stringify(await measureLargestStage(page)));
    assert.deepEqual(errors, [], 'the page reported errors');
    assert.ok(!fetched.some((url) => url.includes('NotoSansCJK')), 'an English device never fetches the Japanese font');
    await browser.close();
    await checkJapaneseDevice(site.url, path.join(work, 'profile-ja'));
    if (measuring) console.log('hunt:', JSON.stringify(await measureHunt({ openBrowser, openGame, url: site.url, profile: path.join(work, 'profile-hunt'), hooks, tapButton, waitForScene })));
    await checkDownloadFailure({ openBrowser, url: site.url, profile: path.join(work, 'profile-retry') });
    if (measuring) await measureDownloads({ openBrowser, url: site.url, work });
    await checkOfflineApp({ siteDir, work, measuring, game: { openBrowser, hooks, tapButton, waitForScene, savesStored } });
    await checkSaves({ openBrowser, url: site.url, work, game: { hooks, waitForScene, savesStored } });
    await checkAnalyticsUpload({ openBrowser, url: site.url, work, game: { hooks, waitForScene } });
    console.log('browser test passed');
  } finally {
    await browser.close();
    site.close();
  }
  fs.rmSync(work, { recursive: true, force: true });
}

// Exits at once either way, so nothing a check left open (a stalled
// browser) keeps the test running.
main().then(() => process.exit(0), (e) => {
  console.error(`browser test failed: ${e.stack || e}`);
  process.exit(1);
});
