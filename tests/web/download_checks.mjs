// The browser test's checks of what the page downloads: a Japanese device
// fetches the game's font subset (never the whole collection) and draws the
// home screen's labels with it; with --measure, the bytes fetched before
// the first frame and the time to it on two phone networks, each from a
// new profile (cold cache), in English and in Japanese.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

const kSubset = 'fonts/NotoSansCJKjp-Game.otf';
const kSubsetInGame = '/fonts/NotoSansCJKjp-Game.otf';
// The home screen's five labels as a Japanese device shows them.
const kHomeLabels = { PlayT: 'プレイ', StageT: 'ステージ', SkinT: 'スキン', HauntingT: 'ハンティング', MenuT: 'メニュー' };

// Checks the Japanese page already open on the home screen: the font it
// fetched is the subset, the game has it, and the home labels read in
// Japanese and leave their glyphs on the screen (pawdo-frame-check glyphs).
export async function checkJapaneseHome(page, fetched, { frameCheck, hooks, work }) {
  assert.ok(fetched.some((u) => u.endsWith(kSubset)), `a Japanese device fetches ${kSubset}`);
  assert.ok(!fetched.some((u) => u.endsWith('.ttc')), 'a Japanese device never fetches the whole font collection');
  const inGame = await page.evaluate((file) => {
    const found = Module.FS.analyzePath(file);
    return found.exists ? found.object.usedBytes : -1;
  }, kSubsetInGame);
  assert.ok(inGame > 10000, `the game has the Japanese font at ${kSubsetInGame} (${inGame} bytes)`);

  await hooks.pause(page, true);
  await page.waitForTimeout(200);  // the paused frame is on the canvas
  const report = await hooks.frameReport(page);
  const shot = path.join(work, 'home-ja.png');
  await page.locator('#canvas').screenshot({ path: shot, scale: 'device' });
  fs.writeFileSync(path.join(work, 'home-ja.json'), report);
  await hooks.pause(page, false);
  const texts = JSON.parse(report).texts || [];
  for (const [name, label] of Object.entries(kHomeLabels)) {
    const drawn = texts.find((t) => t.name === name);
    assert.equal(drawn && drawn.text, label, `the Japanese home screen's ${name} reads ${label}`);
    assert.equal(drawn.missingGlyphs, 0, `${name}: every character has a glyph in the subset`);
  }
  try {
    execFileSync(frameCheck, ['glyphs', shot, path.join(work, 'home-ja.json'), ...Object.keys(kHomeLabels)], { encoding: 'utf8' });
  } catch (e) {
    throw new Error(`the Japanese home labels are not drawn right (kept in ${work}):\n${e.stdout}${e.stderr}`);
  }
}

// Phone networks as the goals name them: bandwidth in bytes a second, latency in ms.
const kNetworks = [
  { name: '10 Mbps / 40 ms', down: 10e6 / 8, up: 5e6 / 8, latency: 40, goalMs: 2500 },
  { name: '1.6 Mbps / 150 ms', down: 1.6e6 / 8, up: 0.75e6 / 8, latency: 150, goalMs: 12000 },
];
const kByteGoals = { 'en-US': 2.5e6, 'ja-JP': 2.8e6 };

// One cold start: a new profile, the network as given (none: unthrottled),
// the page opened until its first frame. Returns the bytes that came over
// the wire before it (encoded, headers included), by file, and the time
// from the navigation's start.
async function coldStart(openBrowser, url, profile, locale, network) {
  const browser = await openBrowser(profile, locale);
  try {
    const page = browser.pages()[0] || await browser.newPage();
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Network.enable');
    if (network) {
      await cdp.send('Network.emulateNetworkConditions', {
        offline: false, latency: network.latency, downloadThroughput: network.down, uploadThroughput: network.up });
    }
    const requests = new Map();
    let counting = true;
    cdp.on('Network.responseReceived', (e) => {
      const headers = Object.fromEntries(Object.entries(e.response.headers).map(([k, v]) => [k.toLowerCase(), v]));
      requests.set(e.requestId, { url: e.response.url, encoding: headers['content-encoding'] || 'identity', bytes: 0 });
    });
    cdp.on('Network.loadingFinished', (e) => {
      const request = requests.get(e.requestId);
      if (request && counting) request.bytes = e.encodedDataLength;
    });
    await page.goto(url);
    await page.waitForFunction(() => window.Module && Module.pawdoFirstFrameMs, null, { timeout: 180000, polling: 50 });
    counting = false;
    const firstFrameMs = await page.evaluate(() => pawdoStarted + Module.pawdoFirstFrameMs);
    const files = {};
    let total = 0;
    for (const r of requests.values()) {
      if (!r.bytes) continue;
      const name = new URL(r.url).pathname.slice(1) || 'index.html';
      files[name] = `${r.bytes} (${r.encoding})`;
      total += r.bytes;
    }
    await cdp.detach();
    return { total, files, firstFrameMs: Math.round(firstFrameMs) };
  } finally {
    await browser.close();
  }
}

function verdict(ok) { return ok ? 'within the goal' : 'OVER THE GOAL'; }

// Prints, for English and Japanese: the bytes before the first frame, and
// the first frame's time unthrottled and on each network.
export async function measureDownloads({ openBrowser, url, work }) {
  let run = 0;
  for (const locale of ['en-US', 'ja-JP']) {
    const bytes = await coldStart(openBrowser, url, path.join(work, `download-${++run}`), locale, null);
    console.log(`download (${locale}): ${bytes.total} bytes before the first frame, goal ${kByteGoals[locale]}: ` +
                `${verdict(bytes.total <= kByteGoals[locale])}; first frame after ${bytes.firstFrameMs} ms unthrottled`);
    console.log(`download (${locale}) by file: ${JSON.stringify(bytes.files)}`);
    for (const network of kNetworks) {
      const timed = await coldStart(openBrowser, url, path.join(work, `download-${++run}`), locale, network);
      console.log(`download (${locale}) at ${network.name}: first frame after ${timed.firstFrameMs} ms ` +
                  `(${timed.total} bytes), goal ${network.goalMs} ms: ${verdict(timed.firstFrameMs <= network.goalMs)}`);
    }
  }
}

// A download that fails: the page names it and offers to try again, the
// game does not start meanwhile; the retry fetches it and the game starts,
// after a progress bar that reached 100 % over every byte.
export async function checkDownloadFailure({ openBrowser, url, profile }) {
  const browser = await openBrowser(profile);
  try {
    const page = browser.pages()[0] || await browser.newPage();
    await page.addInitScript(() => {
      window.pawdoStatusSeen = [];
      document.addEventListener('DOMContentLoaded', () => {
        const status = document.getElementById('status');
        const note = () => window.pawdoStatusSeen.push(status.textContent);
        new MutationObserver(note).observe(status, { childList: true, characterData: true, subtree: true });
        note();
      });
    });
    let failures = 1;
    await page.route('**/pawdo.data', (route) => (failures-- > 0 ? route.fulfill({ status: 503, body: '' }) : route.continue()));
    await page.goto(url);
    await page.locator('#retry').waitFor({ state: 'visible', timeout: 60000 });
    const said = await page.locator('#status').textContent();
    assert.match(said, /could not be downloaded \(pawdo\.data: HTTP 503\)/, 'the page names the download that failed');
    assert.equal(await page.evaluate(() => !!(window.Module && Module.calledRun)), false, 'the game waits for its downloads');
    await page.locator('#retry').tap();
    await page.waitForFunction(() => window.Module && Module.pawdoFirstFrameMs, null, { timeout: 120000 });
    assert.equal(await page.locator('#retry').isVisible(), false, 'the retry button goes once the download is in');
    const seen = await page.evaluate(() => window.pawdoStatusSeen);
    const shares = seen.map((text) => /^Loading… (\d+)%$/.exec(text)).filter(Boolean).map((m) => Number(m[1]));
    assert.ok(shares.length >= 2 && Math.max(...shares) === 100, `the progress bar reaches 100 % (seen ${shares.join(', ')})`);
    assert.ok(seen.lastIndexOf('Starting…') > seen.lastIndexOf('Loading… 100%'), 'the game starts after the downloads');
  } finally {
    await browser.close();
  }
}
