// Browsers keep a page's audio muted until the player's first key press, click or touch;
// the OpenAL contexts are resumed then (their sounds and music start at that moment).
(function () {
  var gestures = ['keydown', 'mousedown', 'touchend', 'pointerup'];
  function unlock() {
    var waiting = false;
    if (typeof AL !== 'undefined' && AL.contexts) {
      for (var id in AL.contexts) {
        var context = AL.contexts[id];
        if (context && context.audioCtx && context.audioCtx.state !== 'running') {
          context.audioCtx.resume().catch(function () {});
          waiting = true;
        }
      }
    }
    if (!waiting && typeof AL !== 'undefined' && AL.currentCtx) {
      gestures.forEach(function (name) { window.removeEventListener(name, unlock, true); });
    }
  }
  gestures.forEach(function (name) { window.addEventListener(name, unlock, true); });
})();
