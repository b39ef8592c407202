// The page's loader, inlined into index.html when the site is made, which puts in what it knows
// below: the game's three files under their content names with their sizes, and the
// page's texts in each language. It shows the loading bar from the first paint; checks what the
// game needs (WebAssembly with exceptions, WebGL2) before anything large comes down, and says
// in the player's language what is missing; downloads each file once, the percentage on the
// bar; hands the bytes to the game's script, so that the game fetches nothing itself; keeps them
// for the service worker (sw.js), which caches them without downloading them again, and only
// then registers it; and says so, in the player's language, when the game cannot run or stops.
// Plain older JavaScript on purpose: an old browser must get as far as saying what it lacks.
(function () {
  'use strict';
  var SITE = @SITE@;
  // WebAssembly 1.0 plus exceptions (a function holding try ... catch_all ... end): what the
  // game's module needs, and no more.
  var EXCEPTIONS = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0,
    10, 8, 1, 6, 0, 6, 64, 25, 11, 11]);
  var FETCHED = 'aqueduct-fetched';  // the cache the worker takes the downloads from
  var TYPES = {script: 'text/javascript', wasm: 'application/wasm', data: 'application/octet-stream'};

  var texts = SITE.texts[language()];
  var bar = document.getElementById('loading');
  document.getElementById('loading-label').textContent = text('Loading');

  function text(key) {
    return texts[key] || key;
  }

  // The game's texts: ?lang= or the browser's language, as the game picks it (Chinese by its
  // script, the region standing in for a missing one), else the default (listed first).
  function language() {
    var query = /[?&]lang=([^&]*)/.exec(location.search);
    var asked = (query && decodeURIComponent(query[1])) || navigator.language || '';
    var tag = asked.split(/[.@]/)[0].toLowerCase().replace(/_/g, '-');
    var codes = Object.keys(SITE.texts);
    var same = codes.filter(function (code) { return code.toLowerCase() === tag; })[0];
    var parts = tag.split('-');
    var near = codes.filter(function (code) {
      var theirs = code.toLowerCase().split('-');
      return theirs[0] === parts[0] && (parts[0] !== 'zh' || script(theirs) === script(parts));
    })[0];
    return same || near || codes[0];
  }

  function script(subtags) {
    for (var i = 1; i < subtags.length; ++i) {
      if (['hans', 'cn', 'sg'].indexOf(subtags[i]) >= 0) return 'hans';
      if (['hant', 'tw', 'hk', 'mo'].indexOf(subtags[i]) >= 0) return 'hant';
    }
    return 'hans';
  }

  function say(key) {
    document.getElementById('message').textContent = text(key);
    document.body.classList.add('stopped');
  }

  function show(share) {
    var percent = Math.min(100, Math.floor(share * 100));
    document.getElementById('loading-percent').textContent = percent + '%';
    document.getElementById('loading-bar').style.width = percent + '%';
    bar.setAttribute('aria-valuenow', String(percent));
  }

  function hasWebGL2() {
    try {
      var gl = document.createElement('canvas').getContext('webgl2');
      var lose = gl && gl.getExtension('WEBGL_lose_context');
      if (lose) lose.loseContext();  // the probe gives its context back at once
      return !!gl;
    } catch (e) {
      return false;
    }
  }

  function missing() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function')
      return 'This browser cannot run the game: it has no WebAssembly.';
    if (!WebAssembly.validate(EXCEPTIONS)) return 'This browser is too old for the game. Please update it.';
    if (!hasWebGL2()) return 'This browser cannot show the game: it has no WebGL2.';
    return null;
  }

  // A file's bytes, telling `arrived` of every piece as it comes.
  function download(file, arrived) {
    return fetch(file.name).then(function (response) {
      if (!response.ok) throw new Error(file.name + ': ' + response.status);
      if (!response.body || !response.body.getReader) {
        return response.arrayBuffer().then(function (bytes) { arrived(bytes.byteLength); return bytes; });
      }
      var reader = response.body.getReader(), pieces = [], length = 0;
      function next() {
        return reader.read().then(function (piece) {
          if (piece.done) return join(pieces, length);
          pieces.push(piece.value);
          length += piece.value.length;
          arrived(piece.value.length);
          return next();
        });
      }
      return next();
    });
  }

  function join(pieces, length) {
    var bytes = new Uint8Array(length), at = 0;
    pieces.forEach(function (piece) { bytes.set(piece, at); at += piece.length; });
    return bytes.buffer;
  }

  // Only on a first visit: later the worker serves the files from its own cache.
  function keeper() {
    var first = 'serviceWorker' in navigator && !navigator.serviceWorker.controller && window.caches;
    return first ? caches.open(FETCHED).catch(function () { return null; }) : Promise.resolve(null);
  }

  function keep(cache, key, bytes) {
    if (!cache) return Promise.resolve();
    var kept = new Response(bytes, {headers: {'Content-Type': TYPES[key]}});
    return cache.put(SITE.files[key].name, kept).catch(function () {});
  }

  function registerWorker() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.warn('Aqueduct: the game cannot be kept for offline play: ' + error);
    });
  }

  // The game's script with the data and the module it would otherwise fetch.
  function startGame(script, data, module) {
    Module.locateFile = function (path) {
      var key = {'aqueduct.wasm': 'wasm', 'aqueduct.data': 'data'}[path];
      return key ? SITE.files[key].name : path;
    };
    Module.getPreloadedPackage = function () { return data; };
    Module.instantiateWasm = function (imports, receive) {
      module.then(function (compiled) {
        return WebAssembly.instantiate(compiled, imports).then(function (instance) { receive(instance, compiled); });
      }).catch(failed);
      return {};
    };
    var element = document.createElement('script');
    element.src = URL.createObjectURL(new Blob([script], {type: TYPES.script}));
    element.onload = function () { URL.revokeObjectURL(element.src); };
    document.body.appendChild(element);
  }

  function failed(error) {
    console.error('Aqueduct: ' + error);
    var old = typeof WebAssembly === 'object' && error instanceof WebAssembly.CompileError;
    say(old ? 'This browser is too old for the game. Please update it.'
            : 'The game could not be loaded. Check the connection and reload the page.');
  }

  function load() {
    var keys = Object.keys(SITE.files), total = 0, loaded = 0;
    keys.forEach(function (key) { total += SITE.files[key].size; });
    var arrived = function (length) { loaded += length; show(loaded / total); };
    var cache = keeper();
    var downloads = {};
    keys.forEach(function (key) {
      downloads[key] = download(SITE.files[key], arrived).then(function (bytes) {
        return cache.then(function (kept) { return keep(kept, key, bytes); }).then(function () { return bytes; });
      });
    });
    var module = downloads.wasm.then(function (bytes) { return WebAssembly.compile(bytes); });
    module.catch(function () {});  // told when the game's script asks for it
    Promise.all([downloads.script, downloads.data])
      .then(function (got) { startGame(got[0], got[1], module); })
      .catch(failed);
    Promise.all(keys.map(function (key) { return downloads[key]; })).then(registerWorker, function () {});
  }

  Module.aqueductPage = {say: say};
  Module.onAbort = function () { say('The game stopped in this browser. Reload the page to play again.'); };
  window.addEventListener('aqueduct-first-frame', function () { document.body.classList.add('playing'); });
  var lacking = missing();
  if (lacking) say(lacking);
  else load();
})();
