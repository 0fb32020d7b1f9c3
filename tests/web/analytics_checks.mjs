// The browser's analytics upload against a collector on 127.0.0.1: off
// without an address (a link naming another host sets none); with one, the lines wait in IndexedDB while the
// collector refuses them, survive the browser closing, and arrive once each
// (repeats dropped by install and seq, as a collector does), in order, when
// the page opens again.
import assert from 'node:assert/strict';
import http from 'node:http';
import path from 'node:path';

function startCollector() {
  const collector = { requests: [], refuse: true };
  const server = http.createServer((request, response) => {
    let body = '';
    request.on('data', (chunk) => { body += chunk; });
    request.on('end', () => {
      const lines = body.split('\n').filter((line) => line);
      collector.requests.push({ lines, refused: collector.refuse });
      response.writeHead(collector.refuse ? 503 : 200, { 'Access-Control-Allow-Origin': '*' });
      response.end();
    });
  });
  return new Promise((done) => server.listen(0, '127.0.0.1', () => {
    collector.url = `http://127.0.0.1:${server.address().port}/events`;
    collector.close = () => server.close();
    done(collector);
  }));
}

async function until(test, what, timeoutMs = 20000) {
  const end = Date.now() + timeoutMs;
  while (!(await test())) {
    assert.ok(Date.now() < end, what);
    await new Promise((done) => setTimeout(done, 100));
  }
}

export async function checkAnalyticsUpload({ openBrowser, url, work, game }) {
  const collector = await startCollector();
  const profile = path.join(work, 'profile-analytics');
  const withAddress = `${url}?analytics=${encodeURIComponent(collector.url)}`;
  const open = async (address) => {
    const browser = await openBrowser(profile);
    const page = browser.pages()[0] || await browser.newPage();
    await page.goto(address);
    await page.waitForFunction(() => window.Module && Module.pawdoFirstFrameMs, null, { timeout: 120000 });
    return { browser, page };
  };
  try {
    // A link naming another host sets nothing: only the site's own config may.
    let { browser, page } = await open(`${url}?analytics=${encodeURIComponent('https://collect.example.com/events')}`);
    const posted = [];
    page.on('request', (r) => { if (r.method() !== 'GET') posted.push(r.url()); });
    assert.equal(await page.evaluate(() => pawdoAnalytics.address()), '', 'no address: the upload is off');
    await game.hooks.startStage(page, 0);
    await game.waitForScene(page, 'SampleScene');
    await page.waitForTimeout(1000);
    assert.deepEqual(posted, [], 'nothing is sent without an address');
    assert.equal(collector.requests.length, 0, 'nothing is sent without an address');
    await browser.close();

    ({ browser, page } = await open(withAddress));
    assert.equal(await page.evaluate(() => pawdoAnalytics.address()), collector.url);
    for (const stage of [1, 2]) {
      await game.hooks.startStage(page, stage);
      await game.waitForScene(page, 'SampleScene');
      await page.waitForTimeout(300);
    }
    const holdsStart = (r) => r.lines.some((l) => /"name":"Start2"/.test(l));
    await until(() => collector.requests.some(holdsStart), 'the page tried to send the stage\'s start', 40000);
    await browser.close();  // every batch so far was refused: the lines wait in IndexedDB

    collector.refuse = false;
    ({ browser, page } = await open(withAddress));
    await until(() => collector.requests.some((r) => !r.refused && holdsStart(r)), 'the kept lines arrive after the restart');
    await browser.close();

    const seen = new Set();
    const arrived = [];
    for (const request of collector.requests.filter((r) => !r.refused)) {
      for (const text of request.lines) {
        const line = JSON.parse(text);
        const key = `${line.install} ${line.seq}`;
        if (!seen.has(key)) { seen.add(key); arrived.push(line); }
      }
    }
    assert.equal(new Set(arrived.map((l) => l.install)).size, 1, 'one install');
    assert.ok(arrived.every((l) => l.platform === 'browser'), 'the lines say they come from the browser');
    for (const stage of [1, 2]) {
      assert.ok(arrived.some((l) => l.name === `Start${stage}` && l.stage === stage), `stage ${stage}'s start is among them`);
    }
    const seqs = arrived.map((l) => l.seq);
    assert.deepEqual(seqs, seqs.map((_, i) => seqs[0] + i), 'every line since the address was set, in order');
    console.log(`analytics upload: ${arrived.length} lines in ${collector.requests.length} requests (${collector.requests.filter((r) => r.refused).length} refused)`);
  } finally {
    collector.close();
  }
}
