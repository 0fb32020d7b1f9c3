// The save folder /save, kept in this browser. The game's save store keeps
// its SQLite file there in the page's memory; this script makes it last:
// - each commit's changed keys go at once into a journal in localStorage,
//   which the browser keeps even when the tab closes a moment later;
// - then the folder is copied to IndexedDB, one copy at a time (one asked
//   for meanwhile follows); a finished copy drops from the journal what it
//   holds, by the commits' sequence numbers.
// At start the folder is read back from IndexedDB and the game writes the
// journal over it before anything reads the store. A copy that fails, or
// does not finish in time, is tried again later with growing pauses, and
// the game shows the player that progress cannot be saved right now. Only
// the tab that owns the save (pawdo_tab.js) reads or writes any of it.
'use strict';

var pawdoSaves = (function () {
  // Earlier builds copied the folder with Emscripten's IDBFS: the same
  // database, store and records, so their saves load.
  var kDatabase = '/save';
  var kVersion = 21;
  var kStore = 'FILE_DATA';
  var kFolder = '/save';
  var kJournal = 'pawdo-save-journal';
  var kCopyMs = 5000;  // copies take 16-163 ms; one with a full quota may never call back
  var kRetryMs = [1000, 2000, 5000, 10000, 30000, 60000];
  // As the game numbers them (web::SaveTrouble).
  var trouble = { none: 0, full: 1, unreachable: 2, notAllowed: 3, unread: 4 };

  var saves = {
    running: false,    // a copy to IndexedDB is on its way (the browser test waits on these two)
    again: false,      // another was asked for meanwhile
    owner: true,       // false once another tab took the save
    loaded: false,     // the kept save was read: copies may replace it
    usable: true,      // this browser lets the page use IndexedDB at all
    failures: 0,       // copies failed since the last good one
    reopened: false,   // the connection was opened again since the last good copy
    retry: 0,          // the timer of the next try
    told: 0,           // the trouble the game was last told of
    atStart: 0,        // the trouble met while reading the save at start
    copied: {},        // path -> stamp of each file as the last good copy stored it
    copiedAt: 0,       // Date.now() when that copy's files were read
    db: null,
    transaction: null, // the running copy's
    journal: { next: 1, keys: {} },  // keys: key -> [kind, value, sequence number]
    journalTold: false
  };

  // --- the journal ---------------------------------------------------------

  function readJournal() {
    var text = null;
    try {
      text = localStorage.getItem(kJournal);
    } catch (error) {
      journalFailed(error);
      return;
    }
    if (!text) return;
    try {
      var kept = JSON.parse(text);
      if (kept && typeof kept.next === 'number' && kept.keys && typeof kept.keys === 'object') {
        saves.journal = kept;
        return;
      }
    } catch (error) {
      // said below
    }
    console.error('pawdo: localStorage "' + kJournal + '" is not a save journal; it is left out');
  }

  function writeJournal() {
    try {
      localStorage.setItem(kJournal, JSON.stringify(saves.journal));
      saves.journalTold = false;
    } catch (error) {
      journalFailed(error);
    }
  }

  function journalFailed(error) {
    if (!saves.journalTold) {
      console.warn('pawdo: the save journal cannot be kept in localStorage (' + error + '); ' +
        'a commit lasts from when its copy to IndexedDB is done');
    }
    saves.journalTold = true;
  }

  // [[key, kind, value], ...] for the game to write over the save it read.
  function journalText() {
    var keys = saves.journal.keys;
    return JSON.stringify(Object.keys(keys).map(function (key) {
      var entry = Array.isArray(keys[key]) ? keys[key] : [];
      return [key, entry[0], entry[1]];
    }));
  }

  // The game committed: `json` lists the keys that changed ([[key, kind, value], ...]).
  function committed(json) {
    if (!saves.owner) return;
    var changed = JSON.parse(json);
    if (changed.length) {
      var sequence = saves.journal.next++;
      changed.forEach(function (entry) { saves.journal.keys[entry[0]] = [entry[1], entry[2], sequence]; });
      writeJournal();
    }
    copy();
  }

  // A copy holding every commit up to `upTo` is stored.
  function dropJournaled(upTo) {
    var keys = saves.journal.keys;
    var dropped = false;
    Object.keys(keys).forEach(function (key) {
      if (Array.isArray(keys[key]) && keys[key][2] <= upTo) {
        delete keys[key];
        dropped = true;
      }
    });
    if (dropped) writeJournal();
  }

  // --- IndexedDB -----------------------------------------------------------

  function openDatabase(callback) {
    if (saves.db) return callback(null, saves.db);
    var request;
    try {
      request = indexedDB.open(kDatabase, kVersion);
    } catch (error) {
      return callback(error);
    }
    request.onupgradeneeded = function () {
      var db = request.result;
      var files = db.objectStoreNames.contains(kStore) ? request.transaction.objectStore(kStore)
                                                      : db.createObjectStore(kStore);
      if (!files.indexNames.contains('timestamp')) files.createIndex('timestamp', 'timestamp', { unique: false });
    };
    request.onsuccess = function () {
      var db = request.result;
      // Another page deleting the database waits for no one: this
      // connection closes at once and the next copy stores the whole save
      // in a new one. The browser closes it itself when the site's data is
      // cleared while the game runs: the same then.
      db.onversionchange = function () { closed(db); };
      db.onclose = function () { closed(db); };
      saves.db = db;
      callback(null, db);
    };
    request.onerror = function (event) {
      event.preventDefault();
      callback(request.error || new Error('indexedDB.open failed'));
    };
  }

  function forget() {
    var db = saves.db;
    saves.db = null;
    if (db) {
      try { db.close(); } catch (error) { /* closed already */ }
    }
  }

  function closed(db) {
    if (saves.db === db) saves.db = null;
    try { db.close(); } catch (error) { /* closed already */ }
    saves.copied = {};
    if (saves.owner && saves.loaded) setTimeout(copy, 0);
  }

  function troubleOf(error) {
    var name = error && error.name;
    if (name === 'QuotaExceededError') return trouble.full;
    if (name === 'SecurityError' || !saves.usable) return trouble.notAllowed;
    return trouble.unreachable;
  }

  function tell(kind) {
    if (kind === saves.told) return;
    saves.told = kind;
    if (Module.calledRun && Module._pawdo_save_trouble) Module._pawdo_save_trouble(kind);
  }

  // --- reading the save at start -------------------------------------------

  // Only files inside the save folder, by plain names: the records are
  // anyone's to edit, and a path must not reach the game's content.
  function insideFolder(path) {
    if (typeof path !== 'string' || path.indexOf(kFolder + '/') !== 0) return false;
    return path.slice(kFolder.length + 1).split('/').every(function (part) {
      return part !== '' && part !== '.' && part !== '..';
    });
  }

  function restore(records) {
    var FS = Module.FS;
    records.sort(function (a, b) { return a[0] < b[0] ? -1 : 1; });  // folders before their files
    records.forEach(function (record) {
      var path = record[0], entry = record[1];
      if (!insideFolder(path) || !entry || typeof entry.mode !== 'number') {
        console.error('pawdo: a record of the kept save (' + String(path) + ') is not a file of ' + kFolder + '; left out');
        return;
      }
      try {
        if (FS.isDir(entry.mode)) FS.mkdirTree(path, entry.mode);
        else if (FS.isFile(entry.mode)) FS.writeFile(path, new Uint8Array(entry.contents), { canOwn: true });
        else return;
        var time = new Date(entry.timestamp).getTime() || 0;
        FS.utime(path, time, time);
      } catch (error) {
        console.error('pawdo: ' + path + ' of the kept save cannot be restored: ' + error);
      }
    });
    saves.copied = {};
    listFiles(function (path, stat) { saves.copied[path] = stampOf(stat); });
    saves.copiedAt = Date.now();
  }

  function readFailed(error) {
    if (typeof indexedDB === 'undefined' || !indexedDB || troubleOf(error) === trouble.notAllowed) {
      saves.usable = false;
      saves.atStart = trouble.notAllowed;
    } else {
      // Copies would replace a save this page never read: none this run;
      // the journal keeps the run's commits for the next start.
      saves.atStart = trouble.unread;
    }
    saves.told = saves.atStart;
    console.error('pawdo: the saves kept in this browser could not be read: ' + error);
  }

  // Reads the kept save into the folder; `done` is called either way.
  function load(done) {
    var finished = false;
    var timer = setTimeout(function () {
      end(new Error('reading the kept save did not finish within ' + kCopyMs + ' ms'));
    }, kCopyMs);
    function end(error, records) {
      if (finished) return;
      finished = true;
      clearTimeout(timer);
      if (error) {
        readFailed(error);
      } else {
        restore(records);
        saves.loaded = true;
      }
      done();
    }
    if (typeof indexedDB === 'undefined' || !indexedDB) return end(new Error('this browser has no IndexedDB'));
    openDatabase(function (error, db) {
      if (error) return end(error);
      try {
        var records = [];
        var transaction = db.transaction([kStore], 'readonly');
        transaction.objectStore(kStore).openCursor().onsuccess = function (event) {
          var cursor = event.target.result;
          if (!cursor) return;
          records.push([cursor.key, cursor.value]);
          cursor.continue();
        };
        transaction.oncomplete = function () { end(null, records); };
        transaction.onabort = function () { end(transaction.error || new Error('reading the kept save was aborted')); };
      } catch (caught) {
        end(caught);
      }
    });
  }

  // --- copies --------------------------------------------------------------

  function listFiles(visit) {
    var FS = Module.FS;
    var folders = [kFolder];
    while (folders.length) {
      var folder = folders.pop();
      FS.readdir(folder).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var path = folder + '/' + name;
        var stat = FS.stat(path);
        if (FS.isDir(stat.mode)) folders.push(path);
        if (FS.isDir(stat.mode) || FS.isFile(stat.mode)) visit(path, stat);
      });
    }
  }

  function stampOf(stat) { return stat.mtime.getTime() + '/' + stat.size; }

  // Every file of the folder; the record of each that changed since the
  // last good copy. A file written in the very millisecond that copy read
  // it counts as changed.
  function snapshot() {
    var FS = Module.FS;
    var files = {};
    listFiles(function (path, stat) {
      var stamp = stampOf(stat);
      var same = saves.copied[path] === stamp && stat.mtime.getTime() < saves.copiedAt;
      var record = null;
      if (!same) {
        record = { timestamp: stat.mtime, mode: stat.mode };
        if (FS.isFile(stat.mode)) record.contents = FS.readFile(path);
      }
      files[path] = { stamp: stamp, record: record };
    });
    return files;
  }

  function write(db, files, finish) {
    var transaction = db.transaction([kStore], 'readwrite');
    saves.transaction = transaction;
    var store = transaction.objectStore(kStore);
    Object.keys(files).forEach(function (path) {
      if (files[path].record) store.put(files[path].record, path);
    });
    store.getAllKeys().onsuccess = function (event) {
      event.target.result.forEach(function (key) { if (!(key in files)) store.delete(key); });
    };
    transaction.oncomplete = function () { finish(null); };
    transaction.onabort = function () { finish(transaction.error || new Error('the copy was aborted')); };
  }

  function stored(files, readAt, upTo) {
    saves.copied = {};
    Object.keys(files).forEach(function (path) { saves.copied[path] = files[path].stamp; });
    saves.copiedAt = readAt;
    if (saves.failures) console.log('pawdo: the save is stored in this browser again');
    saves.failures = 0;
    saves.reopened = false;
    saves.told = trouble.none;
    dropJournaled(upTo);
  }

  // A connection the browser closed under the copy (the site's data
  // cleared, the database deleted) is opened again at once, and the copy
  // made again, before anything is said.
  function closedUnder(error) {
    if (saves.reopened || (error.name !== 'AbortError' && error.name !== 'InvalidStateError')) return false;
    saves.reopened = true;
    forget();
    saves.copied = {};
    saves.retry = setTimeout(function () {
      saves.retry = 0;
      copy();
    }, 50);
    return true;
  }

  function failed(error) {
    saves.failures++;
    saves.copied = {};  // the next copy writes every file: the database may be a new one
    var kind = troubleOf(error);
    if (kind === trouble.notAllowed) saves.usable = false;
    forget();  // the next copy opens the database again
    if (saves.failures === 1) console.error('pawdo: the save could not be stored in this browser: ' + error);
    tell(kind);
    if (!saves.usable) return;
    var wait = kRetryMs[Math.min(saves.failures - 1, kRetryMs.length - 1)];
    saves.retry = setTimeout(function () {
      saves.retry = 0;
      copy();
    }, wait);
  }

  function copy() {
    if (!saves.owner || !saves.loaded || !saves.usable) return;
    if (saves.retry) return;  // the next try copies whatever is there then
    if (saves.running) {
      saves.again = true;
      return;
    }
    saves.running = true;
    saves.again = false;
    var upTo = saves.journal.next - 1;
    var readAt = Date.now();
    var files = snapshot();
    var finished = false;
    var timer = setTimeout(function () {
      finish(new Error('the copy did not finish within ' + kCopyMs + ' ms'));
    }, kCopyMs);
    function finish(error) {
      if (finished) return;
      finished = true;
      clearTimeout(timer);
      var transaction = saves.transaction;
      saves.transaction = null;
      saves.running = false;
      if (error && transaction) {
        try { transaction.abort(); } catch (ended) { /* over already */ }  // a late copy must never land
      }
      if (!saves.owner) return;
      if (error && closedUnder(error)) return;
      if (error) failed(error);
      else stored(files, readAt, upTo);
      if (saves.again && !saves.retry) copy();
    }
    openDatabase(function (error, db) {
      if (finished) return;
      if (error) return finish(error);
      try {
        write(db, files, finish);
      } catch (caught) {
        finish(caught);
      }
    });
  }

  // --- the tab's ownership -------------------------------------------------

  // This tab owns the save now: the journal as the last owner left it, then the kept save.
  function start(done) {
    readJournal();
    load(done);
  }

  // Another tab took the save: nothing of this one is written from here on.
  function stop() {
    saves.owner = false;
    clearTimeout(saves.retry);
    saves.retry = 0;
    saves.again = false;
    var transaction = saves.transaction;
    saves.transaction = null;
    if (transaction) {
      try { transaction.abort(); } catch (ended) { /* over already */ }
    }
    forget();
  }

  saves.copy = copy;
  saves.committed = committed;
  saves.journalText = journalText;
  saves.troubleAtStart = function () { return saves.atStart; };
  saves.start = start;
  saves.stop = stop;
  return saves;
})();

// Before main: this tab takes the save (pawdo_tab.js), then reads it.
function pawdoBeforeMain() {
  Module.FS.mkdir('/save');
  Module.addRunDependency('pawdo-saves');
  pawdoTab.own(function () {
    pawdoSaves.start(function () { Module.removeRunDependency('pawdo-saves'); });
  });
}

// The game asks for a copy (the page is hidden or closing).
function pawdoSyncSaves() {
  pawdoSaves.copy();
}
