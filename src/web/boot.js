// Runs inside game.js before the program starts: the status object the page and the tests read,
// and /data on IndexedDB, loaded before main() so that it finds the files of earlier visits, and
// saved when the program asks.
Module.status = {ready: false, saves: 0, framesStepped: 0, framesDrawn: 0};

Module.preRun = [].concat(Module.preRun || [], function loadDataFiles() {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('load /data');
  FS.syncfs(true, function(error) {
    if (error) err('loading /data failed: ' + error);
    removeRunDependency('load /data');
  });
});

// Copies /data back to IndexedDB in the background, whole files; Module.status.saves counts the
// copies finished. A change made while a copy runs is copied again once it ends, so the last one
// always reaches IndexedDB and two copies never run at once.
(function() {
  var copying = false;
  var again = false;
  Module.saveDataFiles = function() {
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function(error) {
      copying = false;
      if (error) err('saving /data failed: ' + error);
      else Module.status.saves += 1;
      if (again) {
        again = false;
        Module.saveDataFiles();
      }
    });
  };
})();

// The browser's Back button is the game's back key: the page keeps one history entry of its own
// in front, so Back lands on it (and the page stays) and is handed to the game.
Module.postRun = [].concat(Module.postRun || [], function trapBackButton() {
  history.pushState({brightdraw: true}, '');
  window.addEventListener('popstate', function() {
    history.pushState({brightdraw: true}, '');
    Module._brightdraw_back_key();
  });
});
