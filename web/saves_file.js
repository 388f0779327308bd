// The player's saves as one file: "export" writes every file the game keeps under its
// save folder (scores, settings, replays) into a JSON file to download; "import" reads
// such a file back, after checking all of it, so that a bad file changes nothing. Also
// asks the browser to keep this site's storage when it clears space.
var ZorblatSavesFile = (function () {
  var kFormat = 'zorblat-saves';
  var kVersion = 1;

  function folder() { return (ENV.XDG_DATA_HOME || '/persist') + '/zorblat'; }

  function toBase64(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }

  function fromBase64(text) {
    var raw = atob(text);
    var bytes = new Uint8Array(raw.length);
    for (var i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
    return bytes;
  }

  // Every file below the save folder, by its path there.
  function collect(path, prefix, files) {
    FS.readdir(path).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var full = path + '/' + name, mode = FS.stat(full).mode;
      if (FS.isDir(mode)) collect(full, prefix + name + '/', files);
      else if (FS.isFile(mode)) files[prefix + name] = toBase64(FS.readFile(full));
    });
  }

  function exportText() {
    var files = {};
    if (FS.analyzePath(folder()).exists) collect(folder(), '', files);
    return JSON.stringify({ format: kFormat, version: kVersion, files: files });
  }

  // The files of an exported text as [path, bytes]; throws an Error saying what is wrong.
  function parse(text) {
    var data;
    try {
      data = JSON.parse(text);
    } catch (e) {
      throw new Error('this is not a Zorblat saves file');
    }
    if (!data || data.format !== kFormat || typeof data.files !== 'object' || !data.files) {
      throw new Error('this is not a Zorblat saves file');
    }
    if (data.version !== kVersion) throw new Error('this saves file is of another version (' + data.version + ')');
    var files = [];
    Object.keys(data.files).forEach(function (path) {
      var parts = path.split('/');
      if (!path || path[0] === '/' || parts.some(function (part) { return part === '' || part === '.' || part === '..'; })) {
        throw new Error('the saves file names a file outside the saves: ' + path);
      }
      if (typeof data.files[path] !== 'string') throw new Error('the saves file is damaged at ' + path);
      try {
        files.push([path, fromBase64(data.files[path])]);
      } catch (e) {
        throw new Error('the saves file is damaged at ' + path);
      }
    });
    if (files.length === 0) throw new Error('the saves file holds no saves');
    return files;
  }

  // Writes a checked file's saves over the current ones and stores them; done(error)
  // once they are stored. Throws, having written nothing, for a bad file.
  function importText(text, done) {
    var files = parse(text);
    files.forEach(function (file) {
      var path = folder() + '/' + file[0];
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      FS.writeFile(path, file[1]);
    });
    Module.zorblatFlushSaves(done || function () {});
    return files.length;
  }

  // Storage the browser keeps when it clears space; said once when refused.
  function askToPersist() {
    if (!navigator.storage || !navigator.storage.persist) return Promise.resolve(false);
    return navigator.storage.persisted().then(function (already) {
      return already || navigator.storage.persist();
    }).catch(function () { return false; });
  }

  return { exportText: exportText, importText: importText, parse: parse, askToPersist: askToPersist };
})();
Module.zorblatSavesFile = ZorblatSavesFile;
