// Runs inside game.js before the program starts: the status object the page and the tests read,
// and /data on IndexedDB, loaded before main() so that it finds the files of earlier visits, and
// saved when the program asks.
Module.status = {ready: false, saves: 0, framesStepped: 0, framesDrawn: 0, turn: 'asking'};

// One tab plays at a time, so that the stores in IndexedDB never have two writers: each tab would
// keep its own balance and save it over the other's. The tab that plays holds the Web Lock
// 'brightdraw-stores' from before it loads /data for as long as it may save; a tab opened beside it
// says the game is open elsewhere and offers to play here. Playing here asks the playing tab (on a
// BroadcastChannel) to stop: it stops the game, lets the copy to IndexedDB it may be making finish
// and then lets go of the lock, and only then does the new tab get the lock and load /data. A tab
// closed or crashed lets go of the lock by itself. Module.status.turn says where the tab stands:
// 'asking', 'playing', 'elsewhere' (another tab plays), 'waiting' (for that tab to stop), 'stopped'.
(function() {
  var lockName = 'brightdraw-stores';
  var takeOverKey = 'brightdraw-take-over';  // in sessionStorage: play at once after the reload
  var guarded = typeof navigator.locks === 'object' && typeof BroadcastChannel === 'function';
  var channel = guarded ? new BroadcastChannel(lockName) : null;
  var stopping = false;
  var letGo = null;        // ends this tab's hold on the lock
  var waiting = null;      // aborts this tab's wait for the lock
  var copying = false;
  var again = false;

  function show(turn) {
    Module.status.turn = turn;
    var notice = document.getElementById('elsewhere');
    notice.hidden = turn !== 'elsewhere' && turn !== 'waiting' && turn !== 'stopped';
    document.getElementById('elsewhere-text').textContent =
        turn === 'stopped' ? 'The game is now playing in another tab or window, so this one has stopped.'
                           : 'The game is already open in another tab or window.';
    var button = document.getElementById('play-here');
    button.disabled = turn === 'waiting';
    button.textContent = turn === 'waiting' ? 'Waiting for the other tab to stop…' : 'Play here';
  }

  // Holds the lock until told to let go, and loads /data meanwhile.
  function play(load) {
    show('playing');
    load();
    return new Promise(function(resolve) { letGo = resolve; });
  }

  function takeOver(load) {
    show('waiting');
    channel.postMessage('take-over');
    waiting = new AbortController();
    navigator.locks.request(lockName, {signal: waiting.signal}, function() {
      waiting = null;
      return play(load);
    }).catch(function(error) {
      if (error.name !== 'AbortError') err('cannot take the game over: ' + error);
    });
  }

  function offerToPlayHere(load) {
    show('elsewhere');
    document.getElementById('play-here').onclick = function() {
      if (Module.status.turn === 'elsewhere') takeOver(load);
    };
  }

  // Lets go of the lock once no copy to IndexedDB runs or is due, so the tab taking over loads every
  // change this one saved.
  function letGoWhenSaved() {
    if (copying || !letGo) return;
    letGo();
    letGo = null;
    show('stopped');
    document.getElementById('play-here').onclick = function() {
      sessionStorage.setItem(takeOverKey, '1');
      location.reload();
    };
  }

  function stop() {
    stopping = true;
    if (typeof Module.pauseMainLoop === 'function') Module.pauseMainLoop();
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === 'running') audio.suspend();
    letGoWhenSaved();
  }

  if (channel) {
    channel.onmessage = function(event) {
      if (event.data !== 'take-over') return;
      // Another tab asked after this one: it goes first, this one offers again.
      if (waiting) {
        waiting.abort();
        waiting = null;
        show('elsewhere');
      }
      if (letGo && !stopping) stop();
    };
  }

  // Runs `load` once this tab may play.
  Module.takeTurn = function(load) {
    if (!guarded) {
      console.warn('no Web Locks in this browser: another tab of the game could save over this one');
      show('playing');
      load();
      return;
    }
    if (sessionStorage.getItem(takeOverKey)) {
      sessionStorage.removeItem(takeOverKey);
      takeOver(load);
      return;
    }
    navigator.locks.request(lockName, {ifAvailable: true}, function(lock) {
      if (lock) return play(load);
      offerToPlayHere(load);
    });
  };

  Module.stopped = function() { return stopping; };

  // Copies /data back to IndexedDB in the background, whole files; Module.status.saves counts the
  // copies finished. A change made while a copy runs is copied again once it ends, so the last one
  // always reaches IndexedDB and two copies never run at once. A tab that has stopped asks for no
  // copy more, but finishes those it asked for.
  function copy() {
    copying = true;
    FS.syncfs(false, function(error) {
      copying = false;
      if (error) err('saving /data failed: ' + error);
      else Module.status.saves += 1;
      if (again) {
        again = false;
        copy();
      } else if (stopping) {
        letGoWhenSaved();
      }
    });
  }

  Module.saveDataFiles = function() {
    if (stopping) return;
    if (copying) again = true;
    else copy();
  };
})();

Module.preRun = [].concat(Module.preRun || [], function loadDataFiles() {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('load /data');
  Module.takeTurn(function() {
    FS.syncfs(true, function(error) {
      if (error) err('loading /data failed: ' + error);
      // Taken over before it started: the program never runs here.
      if (!Module.stopped()) removeRunDependency('load /data');
    });
  });
});

// The browser's Back button is the game's back key: the page keeps one history entry of its own
// in front, so Back lands on it (and the page stays) and is handed to the game.
Module.postRun = [].concat(Module.postRun || [], function trapBackButton() {
  history.pushState({brightdraw: true}, '');
  window.addEventListener('popstate', function() {
    history.pushState({brightdraw: true}, '');
    if (!Module.stopped()) Module._brightdraw_back_key();
  });
});
