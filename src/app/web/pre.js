// The page's side of the web host, run before the game's code: the query parameters become the
// host's options, the browser's storage (IndexedDB) is mounted and read in before main(), the
// script of a scripted run is fetched, and the page gets its hooks (trace, timings, store).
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
  // The canvas fills the window; the game fits its design area into it.
  var clamp = function (v) { return Math.max(64, Math.min(16384, Math.round(v))); };
  args.push('--window', clamp(window.innerWidth) + 'x' + clamp(window.innerHeight));
  Module['arguments'] = args;

  var storage = '/data';
  var syncing = false, again = false;
  // Copies the storage folder out; a request while a copy runs starts one more after it.
  Module['vantrobelPersist'] = function () {
    if (syncing) { again = true; return; }
    syncing = true;
    Module['vantrobelPersisting'] = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.warn('vantrobel: cannot save to the browser\'s storage: ' + error);
      if (again) { again = false; Module['vantrobelPersist'](); return; }
      Module['vantrobelPersisting'] = false;
      Module['vantrobelPersisted'] = (Module['vantrobelPersisted'] || 0) + 1;
    });
  };

  Module['preRun'] = (Module['preRun'] || []).concat([function () {
    FS.mkdir(storage);
    FS.mount(IDBFS, {}, storage);
    addRunDependency('vantrobel-storage');
    FS.syncfs(true, function (error) {
      if (error) console.warn('vantrobel: cannot read the browser\'s storage (starting afresh): ' + error);
      // What the storage held before this start, for the page to show or check.
      var found = [];
      var walk = function (dir) {
        FS.readdir(dir).forEach(function (name) {
          if (name === '.' || name === '..') return;
          var path = dir + '/' + name;
          if (FS.isDir(FS.stat(path).mode)) walk(path); else found.push(path);
        });
      };
      try { walk(storage); } catch (e) {}
      Module['vantrobelStoredAtStart'] = found;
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
