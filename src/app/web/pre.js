// The page's side of the web host, run before the game's code: the query parameters become the
// host's options, the data directory is read in from the browser's storage (IndexedDB) before
// main() and copied back out as the game writes it, the script of a scripted run is fetched, and
// the page gets its hooks (trace, timings, store).
//
//   vantrobel.html?seed=7&start=battle:1-1&script=run.txt&frames=900&trace=1&mute=1&bench=1
//   hold=180,1400   the run waits at these frames until Module.vantrobel.release() (for screenshots)
//   bench=turrets   with start=battle:1-1: the battle armed with 60 turrets, then measured as bench=1

// SDL's sound device calls this when it makes the page's audio context; the emscripten here does not
// bring it. Browsers keep that context silent until the page is touched, so it resumes on the first
// touch, click or key.
var autoResumeAudioContext = function (context) {
  var resume = function () {
    if (context.state === 'suspended') context.resume();
    if (context.state !== 'suspended') {
      ['pointerdown', 'touchend', 'keydown'].forEach(function (name) {
        window.removeEventListener(name, resume, true);
      });
    }
  };
  ['pointerdown', 'touchend', 'keydown'].forEach(function (name) { window.addEventListener(name, resume, true); });
};

(function () {
  var query = new URLSearchParams(window.location.search);
  var args = [];
  [['seed', '--seed'], ['start', '--start'], ['frames', '--frames']].forEach(function (pair) {
    if (query.has(pair[0])) args.push(pair[1], query.get(pair[0]));
  });
  // Switches: present and not "0".
  var on = function (name) { return query.has(name) && query.get(name) !== '0'; };
  if (on('mute')) args.push('--mute');
  if (on('trace')) args.push('--trace', 'page');
  if (on('bench')) args.push(query.get('bench') === 'turrets' ? '--bench-turrets' : '--bench');
  if (query.has('hold')) args.push('--hold', query.get('hold'));
  var scriptUrl = query.get('script');
  if (scriptUrl) args.push('--script', '/input/script.txt');
  // The canvas fills the window's safe area; the game fits its design area into it.
  var clamp = function (v) { return Math.max(64, Math.min(16384, Math.round(v))); };
  var area = Module['canvas'].getBoundingClientRect();
  args.push('--window', clamp(area.width || window.innerWidth) + 'x' + clamp(area.height || window.innerHeight));
  Module['arguments'] = args;

  // The data directory lives in memory while the page runs and is copied to the browser's storage
  // (IndexedDB, one record a file). A copy takes a picture of the folder synchronously, between two
  // of the game's turns, so that no save or removal of the game can come between its reading of the
  // folder and of a file; only what changed since the last copy is written.
  var storage = '/data';
  var databaseName = 'vantrobel-data';
  var fileStore = 'files';
  var stored = {};  // path -> the bytes the storage holds, as far as this page knows
  var openDatabase = function (then) {
    var request;
    try {
      request = indexedDB.open(databaseName, 1);
    } catch (error) {
      then(error, null);
      return;
    }
    request.onupgradeneeded = function () { request.result.createObjectStore(fileStore); };
    request.onsuccess = function () { then(null, request.result); };
    request.onerror = function () { then(request.error, null); };
  };
  var database = null;
  var picture = function () {
    var files = {};
    var walk = function (dir) {
      FS.readdir(dir).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var path = dir + '/' + name;
        if (FS.isDir(FS.stat(path).mode)) walk(path); else files[path] = FS.readFile(path);
      });
    };
    walk(storage);
    return files;
  };
  var same = function (a, b) {
    if (!a || !b || a.length !== b.length) return false;
    for (var i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  };
  var copyOut = function (done) {
    if (!database) { done(new Error('no storage')); return; }
    var now = picture();
    var changed = Object.keys(now).filter(function (path) { return !same(stored[path], now[path]); });
    var gone = Object.keys(stored).filter(function (path) { return !(path in now); });
    if (changed.length === 0 && gone.length === 0) { done(null); return; }
    var transaction;
    try {
      transaction = database.transaction(fileStore, 'readwrite');
    } catch (error) {
      done(error);
      return;
    }
    var files = transaction.objectStore(fileStore);
    changed.forEach(function (path) { files.put(now[path], path); });
    gone.forEach(function (path) { files.delete(path); });
    transaction.oncomplete = function () {
      changed.forEach(function (path) { stored[path] = now[path]; });
      gone.forEach(function (path) { delete stored[path]; });
      done(null);
    };
    transaction.onabort = transaction.onerror = function () { done(transaction.error || new Error('aborted')); };
  };
  var readIn = function (then) {
    openDatabase(function (error, opened) {
      if (error) { then(error); return; }
      database = opened;
      var found = [];
      var cursor = database.transaction(fileStore, 'readonly').objectStore(fileStore).openCursor();
      cursor.onsuccess = function () {
        var at = cursor.result;
        if (!at) { then(null, found); return; }
        var path = String(at.key);
        var folder = path.substring(0, path.lastIndexOf('/'));
        if (path.indexOf(storage + '/') === 0) {
          FS.mkdirTree(folder);
          FS.writeFile(path, at.value);
          stored[path] = at.value;
          found.push(path);
        }
        at.continue();
      };
      cursor.onerror = function () { then(cursor.error); };
    });
  };

  // The game asks for a copy after every durable write and every flush of its battle journal. The
  // copies come at most one per kCopyGapMs and never two at once, so that a battle's flushes cost
  // the storage one write a while and each record is in it within a second; a hidden or closing
  // page is copied at once.
  var kCopyGapMs = 500;
  var copying = false, timer = null, lastStart = -Infinity;
  var wanted = false, wantedAtOnce = false;
  var waiting = [];  // called when a copy that begins after they asked has ended
  var copyNow = function () {
    if (timer !== null) { clearTimeout(timer); timer = null; }
    wanted = wantedAtOnce = false;
    copying = true;
    lastStart = performance.now();
    Module['vantrobelPersisting'] = true;
    var callers = waiting.splice(0);
    copyOut(function (error) {
      copying = false;
      if (error) console.warn('vantrobel: cannot save to the browser\'s storage: ' + error);
      else Module['vantrobelPersisted'] = (Module['vantrobelPersisted'] || 0) + 1;
      callers.forEach(function (then) { then(); });
      if (wantedAtOnce) copyNow();
      else if (wanted) Module['vantrobelPersist']();
      else Module['vantrobelPersisting'] = false;
    });
  };
  Module['vantrobelPersist'] = function () {
    if (copying) { wanted = true; return; }
    if (timer !== null) return;
    timer = setTimeout(copyNow, Math.max(0, lastStart + kCopyGapMs - performance.now()));
  };
  // At once (right after a copy that runs), and `then` (if given) once what the folder holds now is
  // in the storage.
  Module['vantrobelPersistNow'] = function (then) {
    if (!database) { if (then) then(); return; }
    if (then) waiting.push(then);
    if (copying) wantedAtOnce = true; else copyNow();
  };
  // A hidden page may never run again: the battle's journal is brought up to this frame first.
  var urgently = function () {
    if (Module['_vantrobel_page_hidden'] && runtimeInitialized) Module['_vantrobel_page_hidden']();
    Module['vantrobelPersistNow']();
  };
  document.addEventListener('visibilitychange', function () { if (document.visibilityState === 'hidden') urgently(); });
  window.addEventListener('pagehide', urgently);

  Module['preRun'] = (Module['preRun'] || []).concat([function () {
    FS.mkdir(storage);
    addRunDependency('vantrobel-storage');
    readIn(function (error, found) {
      if (error) console.warn('vantrobel: cannot read the browser\'s storage (starting afresh): ' + error);
      // What the storage held before this start, for the page to show or check.
      Module['vantrobelStoredAtStart'] = found || [];
      removeRunDependency('vantrobel-storage');
    });
    if (scriptUrl) {
      addRunDependency('vantrobel-script');
      fetch(scriptUrl).then(function (response) {
        if (!response.ok) throw new Error('HTTP ' + response.status);
        return response.text();
      }).then(function (text) {
        FS.mkdir('/input');
        FS.writeFile('/input/script.txt', text);
        removeRunDependency('vantrobel-script');
      }).catch(function (error) {
        // A run without its script would be another run: the game does not start.
        var line = 'cannot fetch the script ' + scriptUrl + ' (' + error.message + ')';
        console.warn('vantrobel: ' + line);
        if (Module['vantrobelFault']) Module['vantrobelFault'](line);
      });
    }
  }]);

  var read = function (name) { return function () { return UTF8ToString(Module['_' + name]()); }; };
  Module['vantrobel'] = {
    trace: read('vantrobel_trace'),
    timings: function () { return JSON.parse(UTF8ToString(Module['_vantrobel_timings']())); },
    storeGet: function (key) { return Module['ccall']('vantrobel_store_get', 'string', ['string'], [key]); },
    release: function () { Module['_vantrobel_release'](); },
    storeSet: function (key, value) { Module['ccall']('vantrobel_store_set', null, ['string', 'string'], [key, value]); },
  };
})();
