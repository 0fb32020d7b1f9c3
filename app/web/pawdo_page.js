// The page around the game (index.html loads this before pawdo_download.js,
// which fetches the game and the Japanese font for Japanese devices; the
// save folder and the one tab that owns it are pawdo_saves.js and
// pawdo_tab.js, loaded before it): the first touch (fullscreen and sound), saving
// when the page goes away, the pause while it is away, and what the player
// sees while loading or when the game cannot start.
'use strict';

var pawdoStatus = document.getElementById('status');
var pawdoStarted = performance.now();

function pawdoSay(text) {
  pawdoStatus.textContent = text;
  pawdoStatus.style.display = text ? 'flex' : 'none';
}

function pawdoJapanese() {
  return /^ja\b/i.test(navigator.language || '');
}

// Before main, the saves this browser kept: pawdoBeforeMain (pawdo_saves.js).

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

// The app loop's pause: a page hidden or left for another window stops the
// world and suspends the sound at once (the browser may run no frame until
// it shows again); back, play goes on, behind a tap-to-resume cover in a
// stage or a hunt. Each reason (the game's numbers) ends on its own.
var pawdoAwayReason = { unfocused: 1, hidden: 4 };
function pawdoAway(reason, away) {
  if (Module.calledRun && Module._pawdo_page_away) Module._pawdo_page_away(reason, away ? 1 : 0);
}
function pawdoVisibility() {
  pawdoAway(pawdoAwayReason.hidden, document.visibilityState === 'hidden');
}
document.addEventListener('visibilitychange', pawdoVisibility);
window.addEventListener('pageshow', pawdoVisibility);
window.addEventListener('pagehide', function () { pawdoAway(pawdoAwayReason.hidden, true); });
window.addEventListener('blur', function () { pawdoAway(pawdoAwayReason.unfocused, true); });
window.addEventListener('focus', function () { pawdoAway(pawdoAwayReason.unfocused, false); });
// Some browsers (iOS Safari) resume sound only inside a touch's own
// handler: a touch on the cover resumes the audio context here, and the
// game resumes play when it reads the touch in its next frame.
function pawdoResumeSoundOnCover() {
  var context = Module.SDL2 && Module.SDL2.audioContext;
  if (!context || context.state !== 'suspended' || !Module.calledRun || !Module._pawdo_cover_shown) return;
  if (Module._pawdo_cover_shown()) context.resume();
}
['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
  window.addEventListener(type, pawdoResumeSoundOnCover, true);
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
    pawdoRegisterWorker();
  },
  pawdoFailed: function (why) {
    pawdoSay(pawdoCannotStart(why));
  }
};
window.addEventListener('error', function (event) {
  if (!Module.pawdoFirstFrameMs) pawdoSay(pawdoCannotStart(event.message));
});

// Why the game did not start, in the device language (the reason itself is
// the program's own words).
function pawdoCannotStart(why) {
  return (pawdoJapanese() ? 'Pawdo を始められません：' : 'Pawdo cannot start here: ') + why;
}

// The service worker (sw.js) keeps the site for offline play and fetches a
// new version in the background; that version waits until the next start.
// Here, before the game starts, a waiting version takes over and the page
// starts again on it, so a page never runs a mix of two versions. Without
// a worker (an http:// address other than localhost is not secure enough
// for one) the game plays as before, online only.
var pawdoHandOverMs = 1500;  // a hand-over takes some 50 ms when it happens

function pawdoHandOver() {
  var workers = navigator.serviceWorker;
  return workers.getRegistration().then(function (registration) {
    if (!registration || !registration.waiting) return;
    var waiting = registration.waiting;
    if (!workers.controller) {
      waiting.postMessage('take-over');  // this page came from the network: nothing to start again
      return;
    }
    // The browser lets it take over once the old one has no request in
    // hand, which sometimes never comes while this page is loading: then
    // the page starts again once (the reload drops those requests), and
    // after that goes on with the version it has.
    var retried = sessionStorage.getItem('pawdo-hand-over') === waiting.scriptURL;
    return new Promise(function (resolve) {
      function startAgain() {
        sessionStorage.removeItem('pawdo-hand-over');
        location.reload();
      }
      workers.addEventListener('controllerchange', startAgain);
      waiting.postMessage('take-over');
      setTimeout(function () {
        workers.removeEventListener('controllerchange', startAgain);  // never once the game runs
        if (retried) {
          sessionStorage.removeItem('pawdo-hand-over');
          resolve();
        } else {
          sessionStorage.setItem('pawdo-hand-over', waiting.scriptURL);
          location.reload();
        }
      }, pawdoHandOverMs);
    });
  });
}

var pawdoWorkerAsked = false;
var pawdoUpdateCheckMs = 2000;
function pawdoRegisterWorker() {
  if (pawdoWorkerAsked || !('serviceWorker' in navigator)) return;
  pawdoWorkerAsked = true;
  navigator.serviceWorker.register('sw.js').then(function (registration) {
    // The browser's own check as the page loads can come too early to see
    // a new version; one more, a moment later.
    setTimeout(function () {
      if (registration.installing || registration.waiting) return;
      registration.update().catch(function (error) {
        console.warn('pawdo: the offline copy was not checked for a new version: ' + error);
      });
    }, pawdoUpdateCheckMs);
  }).catch(function (error) {
    console.warn('pawdo: no offline copy in this browser: ' + error);
  });
}
// Also when the game never draws, so a broken version can still be replaced.
setTimeout(pawdoRegisterWorker, 15000);

var pawdoNewVersion = 'serviceWorker' in navigator ? pawdoHandOver().catch(function (error) {
  console.warn('pawdo: the new version could not take over: ' + error);
}) : null;

// The game's main waits for the hand-over; the worker registers (and looks
// for a new version) after the first frame, so its downloads never slow the start.
Module.preRun.push(function () {
  if (!pawdoNewVersion) return;
  Module.addRunDependency('pawdo-new-version');
  pawdoNewVersion.then(function () { Module.removeRunDependency('pawdo-new-version'); });
});
