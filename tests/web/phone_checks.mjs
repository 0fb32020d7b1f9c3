// The phone's conventions, checked in the browser test: the game inside the
// screen's safe area, buttons at least 48 CSS px at the smallest supported
// screen (320 x 568; on its side the page asks to turn it upright and keeps
// touches off the game), vibrations through navigator.vibrate with the
// settings switch, and the screen wake lock while a stage is played.
// navigator.vibrate and navigator.wakeLock are stand-ins that record what the
// page asked (headless chromium has no motor, and its wake lock needs a
// permission prompt).
import assert from 'node:assert/strict';

import { hooks as call, tapButton as tap, waitForScene } from './page_hooks.mjs';

const kFingerPx = 48;

// Before any page of the context loads: recorders in place of the vibration
// motor and the wake lock. pawdoTestDropWakeLocks() does what a browser
// does when the page is hidden.
export async function installPhoneStubs(context) {
  await context.addInitScript(() => {
    window.pawdoVibrations = [];
    Object.defineProperty(Navigator.prototype, 'vibrate', {
      configurable: true,
      value: function (pattern) { window.pawdoVibrations.push(Array.from([].concat(pattern))); return true; },
    });
    const locks = window.pawdoWakeLocks = { requests: 0, releases: 0, held: [] };
    const makeLock = () => {
      const lock = new EventTarget();
      lock.released = false;
      lock.release = () => {
        if (!lock.released) {
          lock.released = true;
          locks.releases += 1;
          locks.held = locks.held.filter((l) => l !== lock);
          lock.dispatchEvent(new Event('release'));
        }
        return Promise.resolve();
      };
      return lock;
    };
    Object.defineProperty(Navigator.prototype, 'wakeLock', {
      configurable: true,
      get: () => ({ request: (type) => {
        assert(type === 'screen');
        locks.requests += 1;
        const lock = makeLock();
        locks.held.push(lock);
        return Promise.resolve(lock);
      } }),
    });
    function assert(ok) { if (!ok) throw new Error('a wake lock of another type'); }
    window.pawdoTestDropWakeLocks = () => { for (const lock of [...locks.held]) lock.release(); };
  });
}

async function reopen(page) {
  await page.reload();
  await page.waitForFunction(() => window.Module && Module.pawdoFirstFrameMs, null, { timeout: 120000 });
  await waitForScene(page, 'Home');
}

async function viewport(page, width, height) {
  await page.setViewportSize({ width, height });
  await page.waitForTimeout(400);  // SDL follows the resize at the next frame
}

const inside = (box, area) => box[0] >= area[0] - 0.5 && box[1] >= area[1] - 0.5 && box[2] <= area[2] + 0.5 && box[3] <= area[3] + 0.5;

// Each screen the check visits: Home, its settings panel, the stage.
async function eachScreen(page, check) {
  await check('home');
  await tap(page, 'SettingsButton');
  await page.waitForTimeout(1200);  // the panel's opening animation
  await check('settings panel');
  await tap(page, 'CloseSettingsButton');
  await page.waitForTimeout(800);
  await tap(page, 'PlayButton');
  await waitForScene(page, 'SampleScene');
  await page.waitForTimeout(1500);  // the fade into the stage
  await check('stage');
  await reopen(page);
}

// With a notch (44 px) and a home indicator (34 px): the canvas, and every
// button and text the game shows, lie inside the safe area.
async function checkSafeArea(page) {
  const cdp = await page.context().newCDPSession(page);
  const insets = { top: 44, bottom: 34, left: 0, right: 0 };
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
  await reopen(page);
  const [width, height] = await page.evaluate(() => [innerWidth, innerHeight]);
  const area = [insets.left, insets.top, width - insets.right, height - insets.bottom];
  const canvas = await page.evaluate(() => { const r = Module.canvas.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; });
  assert.deepEqual(canvas, area, 'the canvas fills the safe area');
  await eachScreen(page, async (screen) => {
    const { buttons, texts } = await call.boxes(page);
    assert.ok(buttons.length > 0, `the ${screen} shows buttons`);
    for (const item of [...buttons, ...texts])
      assert.ok(inside(item.box, area), `${screen}: "${item.name}" at ${item.box.map(Math.round)} leaves the safe area ${area}`);
  });
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 0, bottom: 0, left: 0, right: 0 } });
  await cdp.detach();
  await reopen(page);
  console.log('safe area: every button and text inside the insets on home, settings and stage');
}

// Every button a finger can press takes touches over at least 48 CSS px on
// its short side at 320 x 568 (its box and its touch margin); turned to 568 x 320 the page's hint covers every one of them.
async function checkButtonSizes(page) {
  await viewport(page, 320, 568);
  let smallest = Infinity;
  await eachScreen(page, async (screen) => {
    const { buttons } = await call.boxes(page);
    for (const { name, touch } of buttons) {
      const side = Math.min(touch[2] - touch[0], touch[3] - touch[1]);
      smallest = Math.min(smallest, side);
      assert.ok(side >= kFingerPx, `${screen} at 320 x 568: "${name}" is ${side.toFixed(1)} px on its short side`);
    }
  });
  await viewport(page, 568, 320);
  const { buttons } = await call.boxes(page);
  for (const { name, box } of buttons) {
    const covered = await page.evaluate(([x, y]) => !!document.elementFromPoint(x, y)?.closest('#turn'),
      [(box[0] + box[2]) / 2, (box[1] + box[3]) / 2]);
    assert.ok(covered, `at 568 x 320 the turn-upright hint does not cover "${name}"`);
  }
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display), 'flex');
  await viewport(page, 360, 640);
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display), 'none');
  console.log(`buttons at 320 x 568: the smallest is ${smallest.toFixed(1)} px; at 568 x 320 the turn-upright hint covers them`);
}

const locks = (page) => page.evaluate(() => ({ requests: pawdoWakeLocks.requests, held: pawdoWakeLocks.held.length }));

async function startStage0(page) {
  await call.startStage(page, 0);
  await waitForScene(page, 'SampleScene');
  await page.waitForFunction(() => pawdoWakeLocks.held.length === 1, null, { timeout: 5000 });
}

// Taken when a stage starts, let go at home, taken again after the page was hidden.
async function checkWakeLock(page) {
  assert.equal((await locks(page)).held, 0, 'no wake lock at home');
  await startStage0(page);
  await page.waitForTimeout(1500);  // the fade into the stage
  await tap(page, 'HomeButton');
  await waitForScene(page, 'Home');
  await page.waitForFunction(() => pawdoWakeLocks.held.length === 0, null, { timeout: 5000 });
  await startStage0(page);
  const before = await locks(page);
  await page.evaluate(() => { pawdoTestDropWakeLocks(); document.dispatchEvent(new Event('visibilitychange')); });
  await page.waitForFunction((n) => pawdoWakeLocks.requests > n && pawdoWakeLocks.held.length === 1, before.requests, { timeout: 5000 });
  await reopen(page);
  console.log('wake lock: held in the stage, let go at home, taken again after the page was hidden');
}

const vibrations = (page) => page.evaluate(() => pawdoVibrations.splice(0));

async function clearStage0(page) {
  await call.startStage(page, 0);
  await waitForScene(page, 'SampleScene');
  assert.equal(await call.autopilot(page, 3000), 'clear', 'the autopilot clears stage 0');
}

async function setVibration(page, button) {
  await tap(page, 'SettingsButton');
  await page.waitForTimeout(1200);
  await tap(page, button);
  await page.waitForTimeout(300);
  await tap(page, 'CloseSettingsButton');
  await page.waitForTimeout(800);
}

// A clear (and its tower) buzz the phone; with the switch off nothing does,
// also after a reload; switched on again it gives one short buzz.
async function checkVibrations(page) {
  await vibrations(page);
  await clearStage0(page);
  const felt = await vibrations(page);
  assert.ok(felt.some((p) => p.join() === '25'), `a tower down buzzes the phone (felt ${JSON.stringify(felt)})`);
  assert.ok(felt.some((p) => p.join() === '80,60,140'), `a clear buzzes the phone (felt ${JSON.stringify(felt)})`);
  await reopen(page);
  await setVibration(page, 'VibeOn');
  assert.equal(await call.saveInt(page, 'VIB'), 1, 'the switch turns vibration off');
  await reopen(page);
  await vibrations(page);
  await clearStage0(page);
  assert.deepEqual(await vibrations(page), [], 'with the switch off nothing buzzes, after a reload too');
  await reopen(page);
  await setVibration(page, 'VibeOff');
  assert.equal(await call.saveInt(page, 'VIB'), 0);
  assert.deepEqual(await vibrations(page), [[30]], 'switched on, one short buzz');
  console.log('vibrations: a tower and a clear buzz; none with the switch off');
}

export async function checkPhoneConventions(page) {
  await checkSafeArea(page);
  await checkButtonSizes(page);
  await checkWakeLock(page);
  await checkVibrations(page);
}
