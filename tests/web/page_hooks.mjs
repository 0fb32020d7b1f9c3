// The game's test hooks (app/web/test_hooks.cpp) as the browser test's
// modules call them, and the two steps every check takes: waiting for a
// scene and tapping a button by name as a finger would.
import assert from 'node:assert/strict';

export const hooks = {
  scene: (page) => page.evaluate(() => Module.ccall('pawdo_test_scene', 'string', [], [])),
  saveInt: (page, key) => page.evaluate((k) => Module.ccall('pawdo_test_save_int', 'number', ['string'], [k]), key),
  button: (page, name) => page.evaluate((n) => {
    const out = Module._malloc(8);
    const found = Module.ccall('pawdo_test_button', 'number', ['string', 'number'], [n, out]);
    const point = found ? { x: Module.HEAPF32[out >> 2], y: Module.HEAPF32[(out >> 2) + 1] } : null;
    Module._free(out);
    return point;
  }, name),
  pause: (page, on) => page.evaluate((p) => Module.ccall('pawdo_test_pause', null, ['number'], [p ? 1 : 0]), on),
  boxes: async (page) => JSON.parse(await page.evaluate(() => Module.ccall('pawdo_test_ui_boxes', 'string', [], []))),
  frameReport: (page) => page.evaluate(() => Module.ccall('pawdo_test_frame_report', 'string', [], [])),
  autopilot: (page, steps) => page.evaluate((s) => Module.ccall('pawdo_test_autopilot', 'string', ['number'], [s]), steps),
  startStage: (page, stage) => page.evaluate((s) => Module.ccall('pawdo_test_start_stage', null, ['number'], [s]), stage),
  holdStick: (page, x, y) => page.evaluate(([a, b]) => Module.ccall('pawdo_test_hold_stick', null, ['number', 'number'], [a, b]), [x, y]),
  tickTimes: (page) => page.evaluate(() => {
    const out = Module._malloc(32);
    Module.ccall('pawdo_test_tick_times', null, ['number', 'number'], [out, 1]);
    const values = Array.from(Module.HEAPF64.subarray(out >> 3, (out >> 3) + 4));
    Module._free(out);
    return { frames: values[0], median: values[1], p99: values[2], worst: values[3] };
  }),
};

export async function waitForScene(page, name, timeoutMs = 10000) {
  const until = Date.now() + timeoutMs;
  while ((await hooks.scene(page)) !== name) {
    assert.ok(Date.now() < until, `the scene "${name}" did not start (still "${await hooks.scene(page)}")`);
    await page.waitForTimeout(100);
  }
}

export async function tapButton(page, name) {
  const point = await hooks.button(page, name);
  assert.ok(point, `no button "${name}" on the screen`);
  await page.touchscreen.tap(point.x, point.y);
}
