// JavaScript the game's program links (emcc --js-library; app/web/CMakeLists.txt).
mergeInto(LibraryManager.library, {
  // fsync and fdatasync. emscripten's own, in a build with asyncify, pause the caller while it
  // copies the whole mount to IndexedDB; only a scenario's frames may pause (the rest of the
  // game is not rewritten for it), and the data folder is copied after each write anyway
  // (persistData, web/pre.js). The files live in memory, so there is nothing else to wait for.
  fd_sync__sig: 'ii',
  fd_sync: function (fd) {
    if (!FS.getStream(fd)) return {{{ cDefine('EBADF') }}};
    return 0;
  },
});
