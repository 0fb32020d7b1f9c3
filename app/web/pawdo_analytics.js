// The browser's analytics upload, off unless the page is given an address:
// "analyticsUrl" in a window.pawdoConfig object the site sets before this
// script (an https:// address), or, for tests and a collector on the
// player's own machine, the query parameter `analytics` naming http(s)://
// 127.0.0.1 or localhost. A link cannot point a player's lines at another
// host: the query parameter takes this machine only. With one, each analytics line the game writes
// (after its save commit) goes into an outbox in IndexedDB, in order; a
// sender posts the oldest lines in batches with fetch and deletes them once
// the collector answers 2xx, so unsent lines survive reloads. A failed batch
// is tried again after a pause that doubles up to five minutes. A batch
// answered but not yet deleted when the page closes goes again: a collector
// drops repeats by the lines' install and seq.
'use strict';

var pawdoAnalytics = (function () {
  var kDatabase = 'pawdo-analytics';
  var kStore = 'outbox';
  var kBatchLines = 200;
  var kFirstRetryMs = 1000;
  var kLongestRetryMs = 300000;

  function takenAddress(url) {
    if (typeof url !== 'string' || !url || /[\s@]/.test(url)) return '';
    var host = /^https?:\/\/([^:\/?#]*)/.exec(url);
    if (!host || !host[1]) return '';
    if (/^https:\/\//.test(url)) return url;
    return host[1] === '127.0.0.1' || host[1] === 'localhost' ? url : '';
  }

  function thisMachine(url) {
    return /^https?:\/\/(127\.0\.0\.1|localhost)([:\/?#]|$)/.test(url);
  }

  function configuredAddress() {
    var asked = new URLSearchParams(location.search).get('analytics') || '';
    if (asked && thisMachine(asked)) return takenAddress(asked);
    var config = window.pawdoConfig && window.pawdoConfig.analyticsUrl;
    return takenAddress(typeof config === 'string' ? config : '');
  }

  var upload = {
    url: configuredAddress(),
    sent: 0,         // lines acknowledged since the page opened (the browser test reads it)
    failures: 0,
    db: null,
    sending: false,
    retryMs: kFirstRetryMs,
    timer: 0         // the pause after a failure: new lines wait for it too
  };

  function open(then) {
    if (upload.db) return then(upload.db);
    var request = indexedDB.open(kDatabase, 1);
    request.onupgradeneeded = function () {
      request.result.createObjectStore(kStore, { autoIncrement: true });
    };
    request.onsuccess = function () {
      upload.db = request.result;
      then(upload.db);
    };
    request.onerror = function () { upload.url = ''; };  // no IndexedDB: nothing is kept or sent
  }

  function store(lines) {
    open(function (db) {
      var tx = db.transaction(kStore, 'readwrite');
      lines.forEach(function (line) { tx.objectStore(kStore).add(line); });
      tx.oncomplete = send;
    });
  }

  // The oldest lines with their keys, at most kBatchLines.
  function oldest(db, then) {
    var keys = [], lines = [];
    var request = db.transaction(kStore, 'readonly').objectStore(kStore).openCursor();
    request.onsuccess = function () {
      var cursor = request.result;
      if (cursor && lines.length < kBatchLines) {
        keys.push(cursor.key);
        lines.push(cursor.value);
        cursor.continue();
      } else {
        then(keys, lines);
      }
    };
  }

  function failed() {
    upload.failures++;
    upload.sending = false;
    clearTimeout(upload.timer);
    upload.timer = setTimeout(function () {
      upload.timer = 0;
      send();
    }, upload.retryMs);
    upload.retryMs = Math.min(upload.retryMs * 2, kLongestRetryMs);
  }

  function send() {
    if (!upload.url || upload.sending || upload.timer) return;
    upload.sending = true;
    open(function (db) {
      oldest(db, function (keys, lines) {
        if (!lines.length) { upload.sending = false; return; }
        fetch(upload.url, {
          method: 'POST',
          // text/plain keeps it a simple request (no preflight); the collector
          // answers with Access-Control-Allow-Origin for the page.
          headers: { 'Content-Type': 'text/plain;charset=UTF-8' },
          body: lines.join('\n') + '\n',
          redirect: 'error',
          credentials: 'omit'
        }).then(function (response) {
          if (!response.ok) return failed();
          var tx = db.transaction(kStore, 'readwrite');
          tx.objectStore(kStore).delete(IDBKeyRange.bound(keys[0], keys[keys.length - 1]));
          tx.oncomplete = function () {
            upload.sent += lines.length;
            upload.retryMs = kFirstRetryMs;
            upload.sending = false;
            send();
          };
        }, failed);
      });
    });
  }

  // The game's calls: the address (or ''), and each line once it is written.
  upload.address = function () { return upload.url; };
  upload.add = function (line) {
    if (upload.url) store([line]);
  };
  if (upload.url) open(function () { send(); });
  return upload;
})();
