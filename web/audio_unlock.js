// Browsers keep a page's audio muted until the player's first key press, click or touch;
// the OpenAL contexts are resumed then (their sounds and music start at that moment).
// Emscripten's OpenAL also tries to resume them at the first touchstart, which is no
// gesture to the browser: a refused start and a console warning per context and
// element. Resuming before the page has had a gesture is therefore skipped; the
// gestures below come after it.
(function () {
  var Context = typeof AudioContext !== 'undefined' ? AudioContext : (typeof webkitAudioContext !== 'undefined' ? webkitAudioContext : null);
  if (Context && navigator.userActivation) {
    var resume = Context.prototype.resume;
    Context.prototype.resume = function () {
      if (!navigator.userActivation.hasBeenActive) return Promise.resolve();
      return resume.call(this);
    };
  }
})();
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
