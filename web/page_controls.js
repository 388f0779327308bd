// The page's own buttons over the game: full screen, and the saves panel that exports the
// player's saves to a file and imports them back (web/saves_file.js). They are touch
// controls: hidden while a gamepad is in use, back at the next touch or click. Once the
// game runs, the page also asks the browser to keep its storage.
(function () {
  var bar = document.createElement('div');
  bar.id = 'page-controls';
  bar.hidden = true;
  document.body.appendChild(bar);

  function button(id, label, title, action) {
    var b = document.createElement('button');
    b.id = id;
    b.className = 'page-button';
    b.type = 'button';
    b.textContent = label;
    b.title = title;
    b.setAttribute('aria-label', title);
    b.addEventListener('click', function (e) {
      e.stopPropagation();
      action();
      document.getElementById('canvas').focus();
    });
    return b;
  }

  // Full screen where the browser offers it (not on an iPhone's Safari, for one).
  var root = document.documentElement;
  if (root.requestFullscreen || root.webkitRequestFullscreen) {
    bar.appendChild(button('fullscreen-button', '\u26f6', 'Full screen', function () {
      if (document.fullscreenElement || document.webkitFullscreenElement) {
        (document.exitFullscreen || document.webkitExitFullscreen).call(document);
      } else {
        var asked = (root.requestFullscreen || root.webkitRequestFullscreen).call(root);
        if (asked && asked.catch) asked.catch(function (e) { console.warn('Zorblat: no full screen (' + e.message + ')'); });
      }
    }));
  }

  var panel = document.createElement('div');
  panel.id = 'saves-panel';
  panel.hidden = true;
  var note = document.createElement('div');
  note.id = 'saves-note';
  var chooser = document.createElement('input');
  chooser.type = 'file';
  chooser.accept = '.json,application/json';
  chooser.hidden = true;
  bar.appendChild(button('saves-button', '\u21c5', 'Saves: export or import', function () {
    panel.hidden = !panel.hidden;
    note.textContent = 'Your scores, settings and replays in one file.';
  }));
  panel.appendChild(button('export-button', 'Export', 'Save the saves to a file', function () {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([Module.zorblatSavesFile.exportText()], { type: 'application/json' }));
    link.download = 'zorblat-saves.json';
    document.body.appendChild(link);
    link.click();
    link.remove();
    note.textContent = 'Saved as zorblat-saves.json.';
  }));
  panel.appendChild(button('import-button', 'Import', 'Read the saves back from a file', function () {
    chooser.value = '';
    chooser.click();
  }));
  chooser.addEventListener('change', function () {
    var file = chooser.files && chooser.files[0];
    if (!file) return;
    file.text().then(function (text) {
      Module.zorblatSavesFile.importText(text, function () {
        note.textContent = 'Imported; the game starts again with them.';
        setTimeout(function () { window.location.reload(); }, 800);
      });
    }).catch(function (e) {
      note.textContent = 'Nothing imported: ' + e.message + '.';
    });
  });
  panel.appendChild(note);
  panel.appendChild(chooser);
  document.body.appendChild(panel);

  // A pad in use hides the touch controls; a touch or a click shows them again.
  function padPressed() {
    var pads = navigator.getGamepads ? navigator.getGamepads() : [];
    for (var i = 0; i < pads.length; ++i) {
      var pad = pads[i];
      if (!pad || !pad.connected) continue;
      if (pad.buttons.some(function (b) { return b.pressed; })) return true;
      if (pad.axes.some(function (a) { return Math.abs(a) > 0.5; })) return true;
    }
    return false;
  }
  var watching = false;
  function watchPad() {
    if (padPressed()) {
      document.body.classList.add('pad-in-use');
      panel.hidden = true;
    }
    if (watching) requestAnimationFrame(watchPad);
  }
  window.addEventListener('gamepadconnected', function () {
    if (!watching) {
      watching = true;
      requestAnimationFrame(watchPad);
    }
  });
  window.addEventListener('gamepaddisconnected', function () {
    var left = navigator.getGamepads ? Array.prototype.some.call(navigator.getGamepads(), function (p) { return p && p.connected; }) : false;
    if (!left) {
      watching = false;
      document.body.classList.remove('pad-in-use');
    }
  });
  ['touchstart', 'mousedown'].forEach(function (name) {
    window.addEventListener(name, function () { document.body.classList.remove('pad-in-use'); }, true);
  });

  // Shown once the game runs (page.js calls this).
  window.zorblatShowPageControls = function () {
    bar.hidden = false;
    Module.zorblatSavesFile.askToPersist().then(function (kept) {
      if (!kept) console.log('Zorblat: the browser may clear the saves when it needs space; Export keeps a copy.');
    });
  };
})();
