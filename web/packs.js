// Fetches the game's asset packs (made by scripts/web-pack.py): the index, then the
// groups the page asks for, part by part with the bytes told as they arrive, and hands
// back every file of a group to be written into the program's file system.
var ZorblatPacks = (function () {
  var index = null;
  var loaded = {};  // group name -> promise of its files

  function fetchIndex() {
    if (!index) {
      index = fetch('zorblat-packs.json').then(function (response) {
        if (!response.ok) throw new Error('zorblat-packs.json: ' + response.status);
        return response.json();
      });
    }
    return index;
  }

  // The picture level the game picks for a canvas of this CSS size: its backing store
  // is the CSS size times the pixel ratio, up to the window's limit, and a side past a
  // step's size picks that step's level.
  function levelFor(info, cssWidth, cssHeight) {
    var ratio = Math.min(window.devicePixelRatio || 1, info.maxPixelRatio);
    var width = Math.round(cssWidth * ratio), height = Math.round(cssHeight * ratio);
    var level = 1;
    info.levelSteps.forEach(function (step) {
      if (width > step[0] || height > step[0]) level = step[1];
    });
    return level;
  }

  // One part's bytes; onBytes(n) is told of each piece as it comes in.
  function fetchPart(name, onBytes) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error(name + ': ' + response.status);
      if (!response.body || !response.body.getReader) {
        return response.arrayBuffer().then(function (buffer) { onBytes(buffer.byteLength); return new Uint8Array(buffer); });
      }
      var reader = response.body.getReader(), pieces = [], size = 0;
      function next() {
        return reader.read().then(function (step) {
          if (step.done) return;
          pieces.push(step.value);
          size += step.value.length;
          onBytes(step.value.length);
          return next();
        });
      }
      return next().then(function () {
        var whole = new Uint8Array(size), at = 0;
        pieces.forEach(function (piece) { whole.set(piece, at); at += piece.length; });
        return whole;
      });
    });
  }

  // The group's files as [path below the mount, bytes]; fetched once however often asked.
  function load(info, name, onBytes) {
    if (!loaded[name]) {
      var group = info.groups[name];
      if (!group) return Promise.resolve([]);
      loaded[name] = Promise.all(group.parts.map(function (part) { return fetchPart(part[0], onBytes); }))
        .then(function (parts) {
          var total = parts.reduce(function (sum, part) { return sum + part.length; }, 0);
          var blob = new Uint8Array(total), at = 0;
          parts.forEach(function (part) { blob.set(part, at); at += part.length; });
          var files = [];
          at = 0;
          group.files.forEach(function (file) {
            files.push([file[0], blob.subarray(at, at + file[1])]);
            at += file[1];
          });
          return files;
        });
      loaded[name].catch(function () { delete loaded[name]; });  // a later ask tries again
    }
    return loaded[name];
  }

  function groupBytes(info, name) {
    var group = info.groups[name];
    return group ? group.parts.reduce(function (sum, part) { return sum + part[1]; }, 0) : 0;
  }

  // The pack parts fetched so far, for the service worker to keep.
  function fetchedParts(info) {
    var names = [];
    Object.keys(loaded).forEach(function (name) {
      info.groups[name].parts.forEach(function (part) { names.push(part[0]); });
    });
    return names;
  }

  return { index: fetchIndex, levelFor: levelFor, load: load, groupBytes: groupBytes, fetchedParts: fetchedParts };
})();
