// Saved games in the browser. The program keeps its state file where an installed game
// does ($XDG_DATA_HOME/zorblat/), so the page is laid out as an install: the asset tree
// at /usr/share/zorblat/data (packed by the build), the program at /usr/games/zorblat
// (what /proc/self/exe names), and XDG_DATA_HOME on an IndexedDB mount. That mount is
// read in before the program starts and written out after every save
// (Module.zorblatFlushSaves, called by the program). Storage the browser refuses (a
// private window, a full disk) costs the saves of this visit only: one console line,
// and the game plays on from memory.
var zorblatSaves = '/persist';

Module.preRun = Module.preRun || [];
var zorblatSavesMounted = false;

// Emscripten's IndexedDB file system aborts the whole program where there is no
// IndexedDB at all, so it is only mounted where there is one.
function zorblatHasIndexedDB() {
  try {
    return typeof indexedDB !== 'undefined' && !!indexedDB;
  } catch (e) {  // some browsers throw here when the user blocks site storage
    return false;
  }
}

Module.preRun.push(function () {
  FS.mkdirTree('/usr/games');
  FS.writeFile('/usr/games/zorblat', '');
  FS.symlink('/usr/games/zorblat', '/proc/self/exe');
  ENV.XDG_DATA_HOME = zorblatSaves;
  FS.mkdir(zorblatSaves);
  if (!zorblatHasIndexedDB()) {
    zorblatStorageRefused('no IndexedDB');
    return;
  }
  try {
    FS.mount(IDBFS, {}, zorblatSaves);
  } catch (e) {
    zorblatStorageRefused(e);
    return;
  }
  zorblatSavesMounted = true;
  addRunDependency('zorblat-saves');
  FS.syncfs(true, function (error) {
    if (error) zorblatStorageRefused(error);
    removeRunDependency('zorblat-saves');
  });
});

var zorblatStorageSaid = false;
function zorblatStorageRefused(error) {
  if (zorblatStorageSaid) return;
  zorblatStorageSaid = true;
  console.warn('Zorblat: this browser keeps no saved games here (' + error + '); scores last until the page closes.');
}

// One flush at a time; saves made meanwhile go out with one more flush after it. A
// caller that must know when its saves are stored passes done(error).
var zorblatFlushing = false, zorblatFlushAgain = false, zorblatFlushWaiting = [];
Module.zorblatFlushSaves = function (done) {
  if (done) zorblatFlushWaiting.push(done);
  if (!zorblatSavesMounted) {
    zorblatFlushWaiting.splice(0).forEach(function (call) { call(null); });
    return;
  }
  if (zorblatFlushing) {
    zorblatFlushAgain = true;
    return;
  }
  zorblatFlushing = true;
  var waiting = zorblatFlushWaiting.splice(0);
  FS.syncfs(false, function (error) {
    zorblatFlushing = false;
    if (error) zorblatStorageRefused(error);
    waiting.forEach(function (call) { call(error || null); });
    if (zorblatFlushAgain) {
      zorblatFlushAgain = false;
      Module.zorblatFlushSaves();
    }
  });
};
