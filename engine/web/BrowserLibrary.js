// JavaScript side of the browser platform layer (linked with --js-library).
mergeInto(LibraryManager.library, {
  // See BrowserStorage.h: mounts an IndexedDB file system at the folder and loads it, then calls
  // ready() (also when loading failed, after an error line).
  // SDL's browser audio resumes its context through autoResumeAudioContext and dynCall, helpers of
  // Emscripten's that only come along when something asks for them.
  crateswitch_storage_mount__deps: ['$FS', '$IDBFS', '$autoResumeAudioContext', '$dynCall'],
  crateswitch_storage_mount: function (folderText, ready) {
    var folder = UTF8ToString(folderText);
    Module.crateswitchStorage = { running: false, again: false, pending: 0 };
    try {
      FS.mkdirTree(folder);
      FS.mount(IDBFS, {}, folder);
    } catch (e) {
      err('Settings cannot be kept in this browser: ' + e);
    }
    FS.syncfs(true, function (error) {
      if (error)
        err('The saved settings could not be read from the browser\'s storage: ' + error);
      {{{ makeDynCall('v', 'ready') }}}();
    });
  },

  // Writes the mounted folders back; a request during a write-back runs one more after it.
  crateswitch_storage_sync__deps: ['$FS'],
  crateswitch_storage_sync: function () {
    var state = Module.crateswitchStorage;
    if (!state)
      return;
    state.pending++;
    if (state.running) {
      state.again = true;
      return;
    }
    var run = function () {
      state.running = true;
      state.again = false;
      var covered = state.pending;
      FS.syncfs(false, function (error) {
        state.running = false;
        if (error)
          err('The settings could not be written to the browser\'s storage: ' + error);
        state.pending -= covered;
        if (state.again)
          run();
      });
    };
    run();
  },

  crateswitch_storage_pending: function () {
    return Module.crateswitchStorage ? Module.crateswitchStorage.pending : 0;
  },
});
