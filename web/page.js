// The page's side of the game: checks that the browser can run it, fetches the asset
// packs with the bytes shown on the loading bar, passes the address options on as a
// command line (?music=1 is --music), keeps the browser from scrolling or zooming the
// canvas, starts the program and registers the service worker that keeps the game
// playable without a network.
(function () {
  var loading = document.getElementById('loading');
  var fill = document.getElementById('bar-fill');
  var text = document.getElementById('loading-text');
  var canvas = document.getElementById('canvas');

  function showMessage(words) {
    loading.hidden = true;
    var message = document.getElementById('message');
    message.textContent = words;
    message.hidden = false;
  }

  function hasWebGL() {
    try {
      var probe = document.createElement('canvas');
      return !!(window.WebGLRenderingContext && (probe.getContext('webgl') || probe.getContext('experimental-webgl')));
    } catch (e) {
      return false;
    }
  }

  if (typeof WebAssembly !== 'object') {
    showMessage('Zorblat needs WebAssembly, which this browser does not offer. A current Firefox, Chrome or Safari runs it.');
    return;
  }
  if (!hasWebGL()) {
    showMessage('Zorblat needs WebGL, which this browser has switched off or does not offer. Switching on hardware acceleration, or another browser, lets it run.');
    return;
  }

  var params = new URLSearchParams(window.location.search);
  var args = [];
  if (params.get('music') === '1') args.push('--music');
  // ?board=1 plays on the world board that serves this page (?name=NAME names the
  // player there), as --board and --player-name do on the desktop.
  if (params.get('board') === '1') args.push('--board', window.location.origin);
  if (params.get('name')) args.push('--player-name', params.get('name'));

  // No scrolling, zooming or context menu on the canvas; keys go to the game.
  ['touchstart', 'touchmove', 'touchend', 'gesturestart', 'dblclick', 'contextmenu', 'wheel'].forEach(function (name) {
    canvas.addEventListener(name, function (e) { e.preventDefault(); }, { passive: false });
  });
  window.addEventListener('keydown', function (e) {
    if (e.key === ' ' || e.key.indexOf('Arrow') === 0) e.preventDefault();
  });

  // The asset packs (web/packs.js): the core and the pictures at the level this screen
  // needs before the program starts, the music when asked for; the bar tells the bytes.
  var info = ZorblatPacks.index();
  var rect = canvas.getBoundingClientRect();
  var groups = info.then(function (index) {
    var names = ['core', 'level' + ZorblatPacks.levelFor(index, rect.width, rect.height)];
    // A replay sizes the canvas as its recording's window was, and may resize it: it
    // gets every level's pictures, as the desktop game that recorded it had.
    if (params.get('replay')) {
      names = ['core'].concat(Object.keys(index.groups).filter(function (name) { return /^level/.test(name); }));
    }
    if (args.indexOf('--music') >= 0) names.push('music');
    return names;
  });
  var done = 0;
  function megabytes(n) { return (n / 1e6).toFixed(1); }
  var packs = Promise.all([info, groups]).then(function (both) {
    var index = both[0], names = both[1];
    var total = names.reduce(function (sum, name) { return sum + ZorblatPacks.groupBytes(index, name); }, 0);
    function told(n) {
      done += n;
      fill.style.width = (100 * Math.min(done, total) / total) + '%';
      text.textContent = 'Loading… ' + megabytes(done) + ' / ' + megabytes(total) + ' MB';
    }
    return Promise.all(names.map(function (name) { return ZorblatPacks.load(index, name, told); }));
  });

  // Into the folder an installed game reads; a file already there stays.
  function writeFiles(index, files) {
    files.forEach(function (file) {
      var path = index.mount + '/' + file[0];
      var slash = path.lastIndexOf('/');
      Module.FS_createPath('/', path.slice(1, slash), true, true);
      try {
        Module.FS_createDataFile(path.slice(0, slash), path.slice(slash + 1), file[1], true, true, false);
      } catch (e) {
        if (!(e && e.errno === 20)) throw e;  // EEXIST: written by an earlier fetch
      }
    });
  }

  // Resolved once the first packs are in the file system: later ones go in after them.
  var filesReady;
  var firstFilesWritten = new Promise(function (done) { filesReady = done; });

  window.Module = {
    canvas: canvas,
    arguments: args,
    print: function (line) { console.log(line); },
    printErr: function (line) { console.warn(line); },
    preRun: [function () {
      Module.addRunDependency('zorblat-packs');
      Promise.all([info, packs]).then(function (both) {
        both[1].forEach(function (files) { writeFiles(both[0], files); });
        performance.mark('zorblat-packs-written');  // for the phone test's and benchmark's figures
        filesReady();
        Module.removeRunDependency('zorblat-packs');
      }).catch(function (e) {
        showMessage('Zorblat could not load its pictures and sounds (' + e.message + '). Reloading the page tries again.');
      });
    }],
    onRuntimeInitialized: function () {
      performance.mark('zorblat-runtime-started');
      loading.hidden = true;
      canvas.focus();
      if (window.zorblatShowPageControls) window.zorblatShowPageControls();
      keepOffline();
    },
    onAbort: function (what) {
      showMessage('Zorblat stopped: ' + what);
    }
  };
  window.addEventListener('error', function (e) {
    if (!loading.hidden) text.textContent = 'Could not load: ' + (e.message || e.target.src || 'a file');
  }, true);

  // A canvas grown past its level (a rotation, full screen) gets that level's pictures
  // for the game's next loading.
  window.addEventListener('resize', function () {
    info.then(function (index) {
      var now = canvas.getBoundingClientRect();
      var name = 'level' + ZorblatPacks.levelFor(index, now.width, now.height);
      return Promise.all([ZorblatPacks.load(index, name, function () {}), firstFilesWritten]).then(function (both) {
        writeFiles(index, both[0]);
      });
    }).catch(function (e) { console.warn('Zorblat: pictures for this size not loaded (' + e.message + ')'); });
  });

  // Where service workers are offered (a secure page), the game is kept for offline
  // play: registered once the game runs, so that its own fetches do not slow the first
  // start, and told which packs this screen fetched, for it to keep them too.
  function keepOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('service_worker.js').catch(function (e) {
      console.warn('Zorblat: no offline copy (' + e + ')');
    });
    Promise.all([navigator.serviceWorker.ready, info]).then(function (both) {
      if (both[0].active) both[0].active.postMessage({ keep: ZorblatPacks.fetchedParts(both[1]) });
    });
  }

  var script = document.createElement('script');
  script.src = 'zorblat.js';
  document.body.appendChild(script);
})();
