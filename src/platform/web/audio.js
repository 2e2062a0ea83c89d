// The browser lets sound start only after a gesture that activates the page:
// a finger lifted, a pointer released, a click or a key; never a finger put
// down (touchstart), when asking is refused with a warning. Each of those
// asks again for as long as the sound does not run, so a first tap that the
// browser did not count, or a context it suspended later, is woken by the
// next one. Replaces emscripten's own, which asked once, on touchstart too.
mergeInto(LibraryManager.library, {
  $autoResumeAudioContext: function (context) {
    function resume() {
      if (context.state === 'running' || context.state === 'closed')
        return;
      // Asking outside an activation only earns the warning.
      if (navigator.userActivation && !navigator.userActivation.isActive)
        return;
      context.resume().catch(function () {});
    }
    ['touchend', 'pointerup', 'click', 'keydown'].forEach(function (type) {
      document.addEventListener(type, resume, {capture: true, passive: true});
    });
    Module.audioContext = context;
  },
});
