// Frame figures of the browser test's --measure beyond the largest stage:
// the hunting field, entered from home as a player does (the hunting
// button, then START) in a browser of its own, timed over 300 animation
// frames with the stick held forward. The tick is the game's own work on the processor each frame
// (world and draw calls); the frame gap is the time between animation frames.
import assert from 'node:assert/strict';

const kFrames = 300;

// The gaps between the next `count` animation frames, sorted.
function animationFrameGaps(page, count) {
  return page.evaluate((n) => new Promise((done) => {
    const times = [];
    const frame = (t) => { times.push(t); if (times.length <= n) requestAnimationFrame(frame); else done(times); };
    requestAnimationFrame(frame);
  }), count).then((times) => times.slice(1).map((t, i) => t - times[i]).sort((a, b) => a - b));
}

// Tick times and frame gaps over `kFrames` frames, from now.
async function timeFrames(page, hooks) {
  await hooks.tickTimes(page);  // clears what came before
  const gaps = await animationFrameGaps(page, kFrames);
  const tick = await hooks.tickTimes(page);
  return { tick, frameGapMedian: gaps[Math.floor(gaps.length / 2)], frameGapP99: gaps[Math.floor(gaps.length * 0.99)] };
}

// A new browser at the home screen: the hunt started and played with the
// stick held forward.
export async function measureHunt({ openBrowser, openGame, url, profile, hooks, tapButton, waitForScene }) {
  const browser = await openBrowser(profile);
  try {
    const page = browser.pages()[0] || await browser.newPage();
    await openGame(page, url);
    assert.equal(await hooks.scene(page), 'Home', 'the hunt is measured from the home screen');
    await tapButton(page, 'HauntingButton');
    await waitForScene(page, 'HauntingMode2', 10000);
    await page.waitForTimeout(1500);  // the fade into the field
    await tapButton(page, 'StartButton');
    await page.waitForTimeout(500);
    await hooks.holdStick(page, 0, 1);
    const figures = await timeFrames(page, hooks);
    await hooks.holdStick(page, 0, 0);
    return figures;
  } finally {
    await browser.close();
  }
}
