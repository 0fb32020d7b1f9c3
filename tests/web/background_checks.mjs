// The app loop's pause, checked in the browser test: the page hidden during
// a stage stops the world (its state hash stays the same over two seconds
// while the wolf is held running) and suspends the sound's audio context;
// shown again, the world stays still behind the tap-to-resume cover until a
// touch, which resumes play and the sound without also starting the
// on-screen stick. A blur of the window pauses the same way.
import assert from 'node:assert/strict';

const call = {
  stateHash: (page) => page.evaluate(() => Module.ccall('pawdo_test_state_hash', 'string', [], [])),
  pauseState: (page) => page.evaluate(() => Module.ccall('pawdo_test_pause_state', 'string', [], [])),
  virtualStick: (page) => page.evaluate(() => {
    const out = Module._malloc(8);
    Module.ccall('pawdo_test_virtual_stick', null, ['number'], [out]);
    const stick = [Module.HEAPF32[out >> 2], Module.HEAPF32[(out >> 2) + 1]];
    Module._free(out);
    return stick;
  }),
  soundState: (page) => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none')),
};

// What the page's own handler sees when a phone switches apps or the tab is
// hidden: document.visibilityState "hidden" and a visibilitychange event.
function setPageHidden(page, hidden) {
  return page.evaluate((h) => {
    if (h) {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    } else {
      delete document.visibilityState;
      delete document.hidden;
    }
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// SDL's own window events for the same change are read in the next frames.
function settle(page) {
  return page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

async function waitForSound(page, state) {
  await page.waitForFunction((s) => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === s,
    state, { timeout: 5000 }).catch(() => {});
  assert.equal(await call.soundState(page), state, `the audio context is ${state}`);
}

async function coverDrawn(page, hooks) {
  await page.waitForTimeout(300);  // a few frames
  const report = JSON.parse(await hooks.frameReport(page));
  return (report.texts || []).some((t) => t.name === 'pause' && t.text === 'Tap to resume');
}

// A finger down in the stick's part of the screen and dragged: behind the
// cover it only resumes play. Returns the on-screen stick read mid-drag.
async function touchAndDrag(page) {
  const cdp = await page.context().newCDPSession(page);
  const at = (x, y) => [{ x, y, id: 7 }];
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  await touch('touchStart', at(180, 520));
  for (let step = 1; step <= 5; ++step) await touch('touchMove', at(180, 520 - step * 12));
  await page.waitForTimeout(300);
  const stick = await call.virtualStick(page);
  await touch('touchEnd', []);
  await cdp.detach();
  return stick;
}

async function stillFor(page, ms) {
  const before = await call.stateHash(page);
  await page.waitForTimeout(ms);
  return before === await call.stateHash(page);
}

async function resumeWithTouch(page, hooks, what) {
  await settle(page);
  assert.equal(await call.pauseState(page), 'tap-to-resume', `${what}: back in a stage, play waits for a tap`);
  assert.ok(await coverDrawn(page, hooks), `${what}: the frame shows the "Tap to resume" cover`);
  assert.ok(await stillFor(page, 1000), `${what}: behind the cover the world stays still`);
  const stick = await touchAndDrag(page);
  assert.equal(await call.pauseState(page), 'running', `${what}: a touch resumes play`);
  assert.deepEqual(stick, [0, 0], `${what}: the touch that resumed does not also push the on-screen stick`);
  await waitForSound(page, 'running');
  assert.ok(!(await stillFor(page, 500)), `${what}: after the touch the wolf runs on`);
}

export async function checkBackgroundPause(page, { hooks, tapButton, waitForScene }) {
  if ((await hooks.scene(page)) !== 'Home') {
    await page.reload();
    await page.waitForFunction(() => window.Module && Module.pawdoFirstFrameMs, null, { timeout: 120000 });
  }
  await tapButton(page, 'PlayButton');  // also the first touch, which opens the sound
  await waitForScene(page, 'SampleScene', 10000);
  await page.waitForTimeout(1500);  // the fade into the stage
  await waitForSound(page, 'running');
  await hooks.holdStick(page, 0, 1);
  assert.ok(!(await stillFor(page, 300)), 'the wolf held running moves');

  await setPageHidden(page, true);
  await settle(page);
  assert.equal(await call.pauseState(page), 'away', 'a hidden page is away');
  await waitForSound(page, 'suspended');
  assert.ok(await stillFor(page, 2000), 'while the page is hidden the world takes no ticks');
  await setPageHidden(page, false);
  await resumeWithTouch(page, hooks, 'page shown again');

  await page.evaluate(() => window.dispatchEvent(new Event('blur')));
  await settle(page);
  assert.equal(await call.pauseState(page), 'away', 'a blurred window is away');
  await waitForSound(page, 'suspended');
  assert.ok(await stillFor(page, 500), 'while the window is blurred the world takes no ticks');
  await page.evaluate(() => window.dispatchEvent(new Event('focus')));
  await resumeWithTouch(page, hooks, 'window focused again');

  await hooks.holdStick(page, 0, 0);
  await tapButton(page, 'HomeButton');
  await waitForScene(page, 'Home', 10000);
  await setPageHidden(page, true);
  await setPageHidden(page, false);
  await settle(page);
  assert.equal(await call.pauseState(page), 'running', 'at home the game goes on at once');
  console.log('background: a hidden or blurred page stops the world and the sound; a touch resumes them in a stage');
}
