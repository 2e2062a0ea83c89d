// The web build's data folder (settings, the saved game) lives in the
// browser's IndexedDB: it is mounted and filled before the game starts, and
// handed back after each write. One hand-over runs at a time, in a single
// transaction of the database; writes made meanwhile go with the next one,
// so a file there is always one that was whole in the folder.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var folder = '/data';
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('lasting-storage');
  FS.syncfs(true, function (error) {
    if (error)
      err('The saved game and settings could not be read from the browser\'s storage (' + error
        + '); this game starts from nothing and may not be kept.');
    removeRunDependency('lasting-storage');
  });
});

(function () {
  var running = false, wanted = false;
  Module.persisted = 0; // hand-overs completed, for tests
  Module.persist = function () {
    if (running) {
      wanted = true;
      return;
    }
    running = true;
    FS.syncfs(false, function (error) {
      running = false;
      if (error)
        err('The browser did not keep the saved game and settings (' + error + ').');
      else
        Module.persisted++;
      if (wanted) {
        wanted = false;
        Module.persist();
      }
    });
  };
  Module.persistIdle = function () { return !running && !wanted; };

  // Once a game is saved, the browser is asked (once) to keep this storage
  // through its clean-ups of a full disk; it may say no, and the game goes on.
  // For tests: whether the browser was asked, and its answer once it
  // gives one (a headless browser may never answer).
  Module.keepStorageAsked = false;
  Module.keptStorage = undefined;
  Module.keepStorage = function () {
    if (Module.keepStorageAsked)
      return;
    Module.keepStorageAsked = true;
    if (!navigator.storage || !navigator.storage.persist) {
      Module.keptStorage = false;
      return;
    }
    navigator.storage.persist().then(function (granted) {
      Module.keptStorage = granted;
      if (!granted)
        out('The browser may clear the saved game when its disk fills: it did not grant lasting storage.');
    }, function (error) {
      Module.keptStorage = false;
      err('The browser was not asked to keep the saved game (' + error + ').');
    });
  };
})();
