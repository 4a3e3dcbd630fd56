// Runs inside the game's script before the game starts (emcc --pre-js; app/web/CMakeLists.txt).
// The data folder (/data: the settings store, the analytics log) lives in memory over the
// browser's IndexedDB (IDBFS): read back before main() runs, and copied out after each write
// (Module.gwPersist, which the game calls through persistData()). A browser that keeps no
// storage (a private window that refuses IndexedDB, say) gets a folder that lasts the visit,
// with the reason in the console.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function mountSaves() {
  try {
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
  } catch (e) {
    console.error('web: no lasting storage for the saves (' + e + '); they last this visit only');
    return;
  }
  addRunDependency('gw-saves');
  FS.syncfs(true, function (err) {
    if (err) {
      console.error('web: the saves could not be read from the browser\'s storage (' + err +
                    '); the game starts without them');
    }
    removeRunDependency('gw-saves');
  });
});

// One copy to IndexedDB at a time; a write during a copy gets one more copy after it.
var gwSaves = {copying: false, again: false, copies: 0};
Module['gwPersist'] = function () {
  if (gwSaves.copying) {
    gwSaves.again = true;
    return;
  }
  gwSaves.copying = true;
  FS.syncfs(false, function done(err) {
    if (err) console.error('web: the saves could not be stored in the browser (' + err + ')');
    if (gwSaves.again) {
      gwSaves.again = false;
      FS.syncfs(false, done);
      return;
    }
    gwSaves.copying = false;
    gwSaves.copies++;
  });
};
// Whether every write so far is in IndexedDB (the browser test waits for it before a reload).
Module['gwSavesStored'] = function () {
  return !gwSaves.copying;
};
