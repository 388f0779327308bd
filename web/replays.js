// Replays in the page, as --replay, --replay-speed and crash replays on the desktop:
// ?replay=ADDRESS plays the replay file at that address (beside the page, or any address
// the page may fetch) instead of a game, at ?replay-speed=N updates a frame or "max",
// and shows how it ended over the last frame. ?record=1 puts a "Save replay" button on
// the page that downloads the replay of this run so far; a game that fails offers the
// replay that led to it. The files are the desktop's: each plays the other's.
(function () {
  var params = new URLSearchParams(window.location.search);
  Module.arguments = Module.arguments || [];
  Module.preRun = Module.preRun || [];

  // The replay file, fetched before the program starts and read from the page's memory.
  var address = params.get('replay');
  if (address) {
    var file = '/replays/' + (address.split('?')[0].split('/').pop() || 'replay');
    Module.arguments.push('--replay', file);
    var speed = params.get('replay-speed');
    if (speed) Module.arguments.push('--replay-speed', speed);
    Module.preRun.push(function () {
      FS.mkdirTree('/replays');
      addRunDependency('zorblat-replay');
      fetch(address).then(function (response) {
        if (!response.ok) throw new Error('the server answered ' + response.status);
        return response.arrayBuffer();
      }).then(function (bytes) {
        FS.writeFile(file, new Uint8Array(bytes));
      }).catch(function (error) {
        // The program then says the file cannot be opened, on the page.
        console.warn('Zorblat: the replay at ' + address + ' could not be fetched: ' + error.message);
      }).then(function () {
        removeRunDependency('zorblat-replay');
      });
    });
  }

  function canvas() { return document.getElementById('canvas'); }

  function offerDownload(bytes, name) {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
  }

  function stamp() {
    var now = new Date();
    var two = function (n) { return (n < 10 ? '0' : '') + n; };
    return '' + now.getFullYear() + two(now.getMonth() + 1) + two(now.getDate()) + '-' +
        two(now.getHours()) + two(now.getMinutes()) + two(now.getSeconds());
  }

  // A small download button in the bottom left corner (clear of the game's buttons), its
  // words on hover; it never takes the keyboard from the game.
  var downloadIcon = '<svg viewBox="0 0 16 16" width="16" height="16" aria-hidden="true">' +
      '<path d="M8 1v9M4 6l4 4 4-4M2 12v2h12v-2" fill="none" stroke="currentColor" stroke-width="2"/></svg>';
  function addButton(id, label, action) {
    var button = document.createElement('button');
    button.id = id;
    button.className = 'replay-button';
    button.type = 'button';
    button.tabIndex = -1;
    button.title = label;
    button.setAttribute('aria-label', label);
    button.innerHTML = downloadIcon;
    button.addEventListener('mousedown', function (e) { e.preventDefault(); });
    button.addEventListener('click', function (e) {
      e.preventDefault();
      action();
      canvas().focus();
    });
    document.body.appendChild(button);
    return button;
  }

  // The replay of this run so far, with an ending for the game as it stands.
  Module.zorblatReplaySnapshot = function () {
    var size = Module._zorblat_replay_snapshot();
    if (!size) return null;
    var at = Module._zorblat_replay_bytes();
    return HEAPU8.slice(at, at + size);
  };

  if (params.get('record') === '1' && !address) {
    addButton('replay-save', 'Save replay', function () {
      var bytes = Module.zorblatReplaySnapshot();
      if (!bytes) {
        console.warn('Zorblat: no replay to save yet');
        return;
      }
      offerDownload(bytes, 'zorblat-' + stamp() + '.replay');
    });
  }

  // A playback's outcome (or why the file was refused), over the last frame.
  Module.zorblatReplayEnded = function (status, text) {
    var box = document.createElement('div');
    box.id = 'replay-outcome';
    box.dataset.status = status;
    box.textContent = text + ' ';
    var again = document.createElement('a');
    again.href = window.location.pathname;
    again.textContent = 'Play Zorblat';
    box.appendChild(again);
    document.body.appendChild(box);
  };

  // A game that failed names its crash replay on the console: kept with the saves, and
  // offered for the report.
  var print = Module.print || function (line) { console.log(line); };
  Module.print = function (line) {
    print(line);
    var crash = /^Replay of this game: (.+)$/.exec(line);
    if (!crash) return;
    if (Module.zorblatFlushSaves) Module.zorblatFlushSaves();
    addButton('replay-crash', 'Save the replay of this failed game', function () {
      offerDownload(FS.readFile(crash[1]), crash[1].split('/').pop());
    });
  };
})();
