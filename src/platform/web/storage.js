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
})();
