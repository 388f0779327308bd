// The page's side of the game: checks that the browser can run it, shows the download
// progress, passes the address options on as a command line (?music=1 is --music),
// keeps the browser from scrolling or zooming the canvas, starts the program and
// registers the service worker that keeps the game playable without a network.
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

  window.Module = {
    canvas: canvas,
    arguments: args,
    print: function (line) { console.log(line); },
    printErr: function (line) { console.warn(line); },
    // The data package reports "Downloading data... (done/total)".
    setStatus: function (status) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(status || '');
      if (m && Number(m[2]) > 0) fill.style.width = (100 * Number(m[1]) / Number(m[2])) + '%';
    },
    onRuntimeInitialized: function () {
      loading.hidden = true;
      canvas.focus();
    },
    onAbort: function (what) {
      showMessage('Zorblat stopped: ' + what);
    }
  };
  window.addEventListener('error', function (e) {
    if (!loading.hidden) text.textContent = 'Could not load: ' + (e.message || e.target.src || 'a file');
  }, true);

  // Where service workers are offered (a secure page), the game is kept for offline play.
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('service_worker.js').catch(function (e) {
      console.warn('Zorblat: no offline copy (' + e + ')');
    });
  }

  // The music's package only when the music is asked for.
  var scripts = ['zorblat-data.js'];
  if (args.indexOf('--music') >= 0) scripts.push('zorblat-music-data.js');
  scripts.push('zorblat.js');
  scripts.forEach(function (src) {
    var script = document.createElement('script');
    script.src = src;
    script.async = false;  // the data packages register themselves before the program starts
    document.body.appendChild(script);
  });
})();
