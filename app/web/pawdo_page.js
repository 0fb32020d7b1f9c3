// The page around the game (index.html loads this before pawdo_download.js,
// which fetches the game and the Japanese font for Japanese devices): the
// save folder in IndexedDB, the first touch (fullscreen and sound), saving when the page goes away, and
// what the player sees while loading or when the game cannot start.
'use strict';

var pawdoStatus = document.getElementById('status');
var pawdoStarted = performance.now();

function pawdoSay(text) {
  pawdoStatus.textContent = text;
  pawdoStatus.style.display = text ? 'flex' : 'none';
}

// Copies of the save folder to IndexedDB run one at a time; one asked for
// meanwhile runs right after, so the last commit always reaches it.
var pawdoSaves = { running: false, again: false };
function pawdoSyncSaves() {
  if (pawdoSaves.running) {
    pawdoSaves.again = true;
    return;
  }
  pawdoSaves.running = true;
  Module.FS.syncfs(false, function (error) {
    pawdoSaves.running = false;
    if (error) console.error('pawdo: the save could not be stored in this browser: ' + error);
    if (pawdoSaves.again) {
      pawdoSaves.again = false;
      pawdoSyncSaves();
    }
  });
}

function pawdoJapanese() {
  return /^ja\b/i.test(navigator.language || '');
}

// Before main: the saves this browser kept.
function pawdoBeforeMain() {
  var FS = Module.FS;
  FS.mkdir('/save');
  FS.mount(FS.filesystems.IDBFS, {}, '/save');
  Module.addRunDependency('pawdo-saves');
  FS.syncfs(true, function (error) {
    if (error) console.error('pawdo: the saves kept in this browser could not be read: ' + error);
    Module.removeRunDependency('pawdo-saves');
  });
}

// The first touch or click: the page goes fullscreen (phones only allow it
// from a touch) and sound starts (browsers only allow audio from one).
function pawdoFirstTouch() {
  window.removeEventListener('pointerdown', pawdoFirstTouch, true);
  window.removeEventListener('touchstart', pawdoFirstTouch, true);
  var page = document.documentElement;
  if (page.requestFullscreen && !document.fullscreenElement && window.matchMedia('(pointer: coarse)').matches) {
    page.requestFullscreen({ navigationUI: 'hide' }).catch(function () {});
  }
  if (Module.calledRun && Module._pawdo_first_touch) Module._pawdo_first_touch();
  else Module.pawdoTouchedEarly = true;
}
window.addEventListener('pointerdown', pawdoFirstTouch, true);
window.addEventListener('touchstart', pawdoFirstTouch, true);

// Leaving the page or hiding the tab: whatever waits is committed and stored.
function pawdoPageHidden() {
  if (Module.calledRun && Module._pawdo_page_hidden) Module._pawdo_page_hidden();
}
window.addEventListener('pagehide', pawdoPageHidden);
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') pawdoPageHidden();
});

var Module = {
  canvas: document.getElementById('canvas'),
  preRun: [pawdoBeforeMain],
  print: function (text) { console.log(text); },
  printErr: function (text) { console.error(text); },
  onRuntimeInitialized: function () {
    if (Module.pawdoTouchedEarly) Module._pawdo_first_touch();
  },
  // The runtime's own status texts (English only) stay off the screen:
  // pawdo_download.js shows the loading in the device's language.
  setStatus: function () {},
  pawdoSyncSaves: pawdoSyncSaves,
  pawdoFrameDrawn: function () {
    Module.pawdoFirstFrameMs = performance.now() - pawdoStarted;
    console.log('pawdo: first frame after ' + Module.pawdoFirstFrameMs.toFixed(0) + ' ms');
    pawdoSay('');
  },
  pawdoFailed: function (why) {
    pawdoSay('Pawdo cannot start here: ' + why);
  }
};
window.addEventListener('error', function (event) {
  if (!Module.pawdoFirstFrameMs) pawdoSay('Pawdo cannot start here: ' + event.message);
});
