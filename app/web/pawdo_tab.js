// One tab at a time owns the save: the page holds the Web Lock "pawdo-save"
// while it lives. A second tab asks for it without waiting; while another
// holds it, it says the game is open in another tab, with a button to play
// here instead, which takes the lock from the first (steal). The tab that
// loses the lock stops writing at once (pawdoSaves.stop), says so on a
// BroadcastChannel (the new owner waits for that before it reads the save,
// so nothing of the old tab lands after it), and covers its game with the
// same choice; taking the save back starts that tab again on the newest save.
'use strict';

var pawdoTab = (function () {
  var kLock = 'pawdo-save';
  var kHandOverMs = 1500;  // a tab that does not answer by then is frozen or gone
  var kPlayHere = 'pawdo-play-here';  // sessionStorage: started again to take the save
  var words = {
    elsewhere: { en: ['Pawdo is open in another tab.', 'Play here'],
                 ja: ['Pawdoは別のタブで開いています。', 'ここで遊ぶ'] },
    moved: { en: ['Pawdo moved to another tab.', 'Play here'],
             ja: ['Pawdoは別のタブに移りました。', 'ここで遊ぶ'] }
  };
  var channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel(kLock) : null;
  var state = { owner: false, lost: false };

  function playHereAsked() {
    try {
      var asked = sessionStorage.getItem(kPlayHere) === '1';
      sessionStorage.removeItem(kPlayHere);
      return asked;
    } catch (error) {
      return false;
    }
  }

  // The tab that had the save says it let go; or time runs out.
  function handedOver(granted) {
    if (!channel) return granted();
    var done = false;
    function go() {
      if (done) return;
      done = true;
      channel.removeEventListener('message', heard);
      granted();
    }
    function heard(event) { if (event.data === 'released') go(); }
    channel.addEventListener('message', heard);
    setTimeout(go, kHandOverMs);
  }

  function lost() {
    state.owner = false;
    state.lost = true;
    pawdoSaves.stop();
    if (channel) channel.postMessage('released');
    if (Module.calledRun && Module._pawdo_page_covered) Module._pawdo_page_covered();
    pawdoCover.show(words.moved, function () {
      try {
        sessionStorage.setItem(kPlayHere, '1');
      } catch (error) {
        // without it the page asks again, as a second tab does
      }
      location.reload();
    });
  }

  function request(options, granted, refused) {
    navigator.locks.request(kLock, options, function (lock) {
      if (!lock) return refused();
      state.owner = true;
      granted();
      return new Promise(function () {});  // held while the page lives
    }).catch(function (error) {
      if (error && error.name === 'AbortError') lost();
      else console.error('pawdo: the save\'s lock failed: ' + error);
    });
  }

  // Takes the lock from whichever tab holds it, once it has let go.
  function steal(granted) {
    navigator.locks.query().then(function (locks) {
      var held = locks.held.some(function (lock) { return lock.name === kLock; });
      request({ steal: true }, held ? function () { handedOver(granted); } : granted, function () {});
    });
  }

  // `granted` runs once this tab owns the save.
  function own(granted) {
    if (!navigator.locks || !navigator.locks.request) {
      console.warn('pawdo: this browser has no Web Locks; two tabs of the game could both write the save');
      return granted();
    }
    if (playHereAsked()) return steal(granted);
    request({ ifAvailable: true }, granted, function () {
      pawdoCover.show(words.elsewhere, function () {
        pawdoCover.hide();
        steal(granted);
      });
    });
  }

  return { own: own, state: state };
})();
