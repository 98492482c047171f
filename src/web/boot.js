// Runs inside game.js before the program starts: the status object the page and the tests read,
// and /data on IndexedDB, loaded before main() so that it finds the files of earlier visits, and
// saved when the program asks.
Module.status = {ready: false, starts: 0, saves: 0, framesStepped: 0, framesDrawn: 0};

Module.preRun = [].concat(Module.preRun || [], function loadDataFiles() {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('load /data');
  FS.syncfs(true, function(error) {
    if (error) err('loading /data failed: ' + error);
    removeRunDependency('load /data');
  });
});

// Copies /data back to IndexedDB in the background; the copy is of whole files, and
// Module.status.saves counts the copies finished.
Module.saveDataFiles = function() {
  FS.syncfs(false, function(error) {
    if (error) err('saving /data failed: ' + error);
    else Module.status.saves += 1;
  });
};
