// The save in the browser, as a player meets it:
// - a clear survives a reload, a closed tab and a closed browser 0, 20 and
//   100 ms after it (the commit's journal in localStorage);
// - lasting storage that fails says so with the game's save notice and the
//   game plays on: no IndexedDB, IndexedDB and localStorage refused, copies
//   failing (a full quota among them) and then working again, the site's data cleared
//   while playing, the database deleted from the page;
// - one tab at a time owns the save: a second tab offers to play there
//   instead, and the first then stops writing and offers the same;
// - no WebGL 2, and a WebGL context lost while playing, are said in the
//   player's words.
// Each part has a profile of its own.
import assert from 'node:assert/strict';
import path from 'node:path';

const kCannotSave = 'Progress cannot be saved right now';
// A key the game writes at the first start only: a copy that holds it holds
// the whole save, not just the journal's latest keys.
const kFirstStartKey = 'Life8';

function gameHooks(hooks) {
  return {
    ...hooks,
    notice: (page) => page.evaluate(() => Module.ccall('pawdo_test_save_notice', 'string', [], [])),
    stateHash: (page) => page.evaluate(() => Module.ccall('pawdo_test_state_hash', 'string', [], [])),
  };
}

async function firstFrame(page) {
  await page.waitForFunction(() => window.Module && Module.pawdoFirstFrameMs, null, { timeout: 120000 });
}

async function openGame(context, url) {
  const page = context.pages()[0] || await context.newPage();
  await page.goto(url);
  await firstFrame(page);
  return page;
}

// Plays the stage the save is at to its clear; gives the new stage number.
async function clearStage(page, { hooks, waitForScene }) {
  const now = await hooks.saveInt(page, 'Now');
  await hooks.startStage(page, now);
  await waitForScene(page, 'SampleScene', 10000);
  assert.equal(await hooks.autopilot(page, 3000), 'clear', `the autopilot clears stage ${now}`);
  assert.equal(await hooks.saveInt(page, 'Now'), now + 1, 'the clear moves the save on');
  return now + 1;
}

// No copy running, waiting or to be tried again.
async function copiesSettled(page) {
  await page.waitForFunction(() => !pawdoSaves.running && !pawdoSaves.again && !pawdoSaves.retry, null, { timeout: 15000 });
}

async function noticeShows(page, hooks, words, timeoutMs) {
  const until = Date.now() + timeoutMs;
  let notice = '';
  while (Date.now() < until) {
    notice = await hooks.notice(page);
    if (words.every((w) => notice.includes(w))) return notice;
    await page.waitForTimeout(100);
  }
  assert.fail(`the save notice never said ${JSON.stringify(words)} (it says "${notice}")`);
}

async function coverText(page) {
  return page.evaluate(() => {
    const cover = document.getElementById('pawdo-cover');
    return cover && cover.style.display !== 'none' ? document.getElementById('pawdo-cover-text').textContent : '';
  });
}

// --- a commit lasts ----------------------------------------------------------

// Reloads, closed tabs and a closed browser right after clears: each clear
// is there when the game starts again.
async function checkDurableClears({ openBrowser, url, work, game }) {
  const profile = path.join(work, 'profile-durable');
  let context = await openBrowser(profile);
  try {
    let page = await openGame(context, url);
    const ways = [['reload', 0], ['reload', 20], ['reload', 100], ['close tab', 0], ['close tab', 20],
                  ['close tab', 100], ['close browser', 0], ['close browser', 20], ['close browser', 100]];
    for (const [way, ms] of ways) {
      const now = await clearStage(page, game);
      if (ms) await page.waitForTimeout(ms);
      if (way === 'reload') {
        await page.reload();
        await firstFrame(page);
      } else if (way === 'close tab') {
        const next = await context.newPage();  // the browser stays open
        await page.close();
        page = next;
        await page.goto(url);
        await firstFrame(page);
      } else {
        await context.close();
        context = await openBrowser(profile);
        page = await openGame(context, url);
      }
      assert.equal(await game.hooks.saveInt(page, 'Now'), now, `a ${way} ${ms} ms after a clear keeps it`);
    }
  } finally {
    await context.close();
  }
}

// --- lasting storage that fails -----------------------------------------------

// Stand-ins for browsers that keep nothing: what each init script does to the page.
const kRefusals = {
  'no IndexedDB': () => { Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true }); },
  'IndexedDB and localStorage refused': () => {
    IDBFactory.prototype.open = () => { throw new DOMException('Access to IndexedDB is denied', 'SecurityError'); };
    Object.defineProperty(window, 'localStorage', {
      get() { throw new DOMException('Access to localStorage is denied', 'SecurityError'); },
      configurable: true,
    });
  },
  'IndexedDB.open throwing': () => { IDBFactory.prototype.open = () => { throw new Error('open failed'); }; },
};

// The game starts, says that progress cannot be saved, and plays.
async function checkRefusedStorage({ openBrowser, url, work, game }) {
  for (const [name, refusal] of Object.entries(kRefusals)) {
    const context = await openBrowser(path.join(work, `profile-${name.replace(/\W+/g, '-')}`));
    try {
      await context.addInitScript(refusal);
      const page = await openGame(context, url);
      await noticeShows(page, game.hooks, [kCannotSave], 5000);
      assert.equal(await game.hooks.scene(page), 'Home', `${name}: the game starts at home`);
      await clearStage(page, game);
    } finally {
      await context.close();
    }
  }
}

// Copies that fail are said and tried again; once they work the whole save
// is stored and the journal emptied. The init script makes each copy's
// transaction fail as a browser's would (Chromium does not hold IndexedDB
// to a quota set with Storage.overrideQuotaForOrigin, so a full quota is
// its abort with a QuotaExceededError): it throws, aborts for the quota,
// or never calls back at all.
const kCopyFailures = [
  ['throw', 'cannot be reached'],
  ['quota', 'is full'],
  ['silent', 'cannot be reached'],
];

async function checkFailingCopies({ openBrowser, url, work, game }) {
  const context = await openBrowser(path.join(work, 'profile-failing-copies'));
  try {
    await context.addInitScript(() => {
      const transaction = IDBDatabase.prototype.transaction;
      IDBDatabase.prototype.transaction = function (stores, mode) {
        const failing = mode === 'readwrite' && window.pawdoTestCopies;
        if (failing === 'throw') throw new DOMException('the disk is gone', 'UnknownError');
        const made = transaction.apply(this, arguments);
        if (failing === 'quota') {
          Object.defineProperty(made, 'error', { value: new DOMException('the quota is used up', 'QuotaExceededError') });
          Promise.resolve().then(() => made.abort());
        } else if (failing === 'silent') {
          for (const name of ['oncomplete', 'onabort', 'onerror']) Object.defineProperty(made, name, { set() {}, get() { return null; } });
          Promise.resolve().then(() => made.abort());  // and nothing of it lands
        }
        return made;
      };
    });
    let page = await openGame(context, url);
    for (const [failing, reason] of kCopyFailures) {
      await page.evaluate((f) => { window.pawdoTestCopies = f; }, failing);
      const now = await clearStage(page, game);
      await noticeShows(page, game.hooks, [kCannotSave, reason], 8000);
      assert.equal(await game.hooks.scene(page), 'SampleScene', `${failing}: the game plays on`);
      await page.evaluate(() => { window.pawdoTestCopies = null; });
      await page.waitForFunction(() => pawdoSaves.failures === 0 && !pawdoSaves.running, null, { timeout: 15000 });
      assert.equal(await page.evaluate(() => Object.keys(pawdoSaves.journal.keys).length), 0,
        `${failing}: a stored copy empties the journal`);
      await page.reload();
      await firstFrame(page);
      assert.equal(await game.hooks.saveInt(page, 'Now'), now, `${failing}: the copy tried again holds the clear`);
    }
  } finally {
    await context.close();
  }
}

// The database gone under the game, two ways: the site's data cleared in
// the browser, and the database deleted from the page (which must not wait
// for the game to let go). The next copy stores the whole save again.
async function checkStorageGone({ openBrowser, url, work, game }) {
  const ways = {
    'site data cleared': async (page) => {
      const cdp = await page.context().newCDPSession(page);
      await cdp.send('Storage.clearDataForOrigin', { origin: new URL(url).origin, storageTypes: 'all' });
      await cdp.detach();
    },
    'database deleted': async (page) => {
      const result = await page.evaluate(() => new Promise((done) => {
        const request = indexedDB.deleteDatabase('/save');
        request.onsuccess = () => done('deleted');
        request.onerror = () => done(`failed: ${request.error}`);
        setTimeout(() => done('still waiting after 3 s'), 3000);
      }));
      assert.equal(result, 'deleted', 'deleting the database waits for no one');
    },
  };
  for (const [name, remove] of Object.entries(ways)) {
    const context = await openBrowser(path.join(work, `profile-${name.replace(/\W+/g, '-')}`));
    try {
      const page = await openGame(context, url);
      await clearStage(page, game);
      await copiesSettled(page);
      await remove(page);
      const now = await clearStage(page, game);
      await page.waitForTimeout(300);
      await copiesSettled(page);
      assert.equal(await page.evaluate(() => pawdoSaves.failures), 0, `${name}: the next copy is stored`);
      await page.reload();
      await firstFrame(page);
      assert.equal(await game.hooks.saveInt(page, 'Now'), now, `${name}: the clear after it is kept`);
      assert.ok(await game.hooks.saveInt(page, kFirstStartKey) > 0, `${name}: the whole save is stored again`);
    } finally {
      await context.close();
    }
  }
}

// --- one tab at a time ------------------------------------------------------

async function checkTwoTabs({ openBrowser, url, work, game }) {
  const context = await openBrowser(path.join(work, 'profile-tabs'));
  try {
    const first = await openGame(context, url);
    const second = await context.newPage();
    await second.goto(url);
    await second.waitForFunction(() => document.getElementById('pawdo-cover')?.style.display === 'flex', null, { timeout: 60000 });
    assert.equal(await coverText(second), 'Pawdo is open in another tab.');
    assert.equal(await second.evaluate(() => !!(window.Module && Module.pawdoFirstFrameMs)), false, 'the second tab waits');

    const now = await clearStage(first, game);  // the first tab plays on meanwhile
    await second.click('#pawdo-cover-button');
    await firstFrame(second);
    assert.equal(await game.hooks.saveInt(second, 'Now'), now, 'the tab that takes over has the newest save');
    await first.waitForFunction(() => document.getElementById('pawdo-cover')?.style.display === 'flex', null, { timeout: 5000 });
    assert.equal(await coverText(first), 'Pawdo moved to another tab.');

    // The first tab still runs, but nothing it does reaches the save.
    const still = await game.hooks.stateHash(first);
    await first.waitForTimeout(500);
    assert.equal(await game.hooks.stateHash(first), still, 'the tab that lost the save is paused');
    await clearStage(first, game);
    await first.waitForTimeout(300);
    await second.reload();
    await firstFrame(second);
    assert.equal(await game.hooks.saveInt(second, 'Now'), now, 'the tab that lost the save wrote nothing');

    await first.click('#pawdo-cover-button');  // back to the first tab
    await firstFrame(first);
    assert.equal(await game.hooks.saveInt(first, 'Now'), now);
    await second.waitForFunction(() => document.getElementById('pawdo-cover')?.style.display === 'flex', null, { timeout: 5000 });
    assert.equal(await coverText(second), 'Pawdo moved to another tab.');
  } finally {
    await context.close();
  }
}

// --- drawing ----------------------------------------------------------------

async function checkGraphics({ openBrowser, url, work, game }) {
  const plain = await openBrowser(path.join(work, 'profile-no-webgl2'));
  try {
    await plain.addInitScript(() => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind) {
        return kind === 'webgl2' ? null : getContext.apply(this, arguments);
      };
    });
    const page = plain.pages()[0] || await plain.newPage();
    await page.goto(url);
    await page.waitForFunction(() => /WebGL 2/.test(document.getElementById('status').textContent), null, { timeout: 60000 });
    assert.equal(await page.evaluate(() => document.getElementById('status').textContent),
      'This browser cannot draw the game: it needs WebGL 2. Try another browser or turn on hardware acceleration.');
  } finally {
    await plain.close();
  }

  const context = await openBrowser(path.join(work, 'profile-context-lost'));
  try {
    const page = await openGame(context, url);
    const now = await clearStage(page, game);
    await page.evaluate(() => Module.canvas.getContext('webgl2').getExtension('WEBGL_lose_context').loseContext());
    await page.waitForFunction(() => document.getElementById('pawdo-cover')?.style.display === 'flex', null, { timeout: 5000 });
    assert.equal(await coverText(page), 'The game\'s picture was lost. Reload the page to play on.');
    const still = await game.hooks.stateHash(page);
    await page.waitForTimeout(300);
    assert.equal(await game.hooks.stateHash(page), still, 'the game is paused behind the message');
    await Promise.all([page.waitForNavigation(), page.click('#pawdo-cover-button')]);
    await firstFrame(page);
    assert.equal(await game.hooks.saveInt(page, 'Now'), now, 'the reload keeps the save');
  } finally {
    await context.close();
  }
}

// `game`: { hooks, waitForScene } of the browser test.
export async function checkSaves({ openBrowser, url, work, game }) {
  const all = { ...game, hooks: gameHooks(game.hooks) };
  const parts = { checkDurableClears, checkRefusedStorage, checkFailingCopies, checkStorageGone,
                  checkTwoTabs, checkGraphics };
  const only = process.env.PAWDO_SAVE_CHECKS;  // a comma-separated list of parts, to run some by hand
  for (const [name, part] of Object.entries(parts)) {
    if (only && !only.split(',').includes(name)) continue;
    const started = Date.now();
    await part({ openBrowser, url, work, game: all });
    console.log(`save checks: ${name} passed (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  }
}
