// Runs inside ragbox.js before the game starts (emscripten's --pre-js). The game finds its
// assets and its data folder through the same environment variables as on the desktop; the
// data folder (settings database, bindings) is mounted on IndexedDB and read back from it
// before main() runs, so the saved profile is there from the first frame.
Module.preRun = Module.preRun || [];
Module.preRun.push(function mountDataFolder() {
  ENV.RAGBOX_ASSETS = "/assets";
  ENV.HOME = "/home/player";
  ENV.XDG_DATA_HOME = "/data";
  ENV.XDG_CONFIG_HOME = "/data/config";
  // The page is the display. Named, so that the desktop's check for a display (DISPLAY or
  // WAYLAND_DISPLAY, which a browser has neither of) lets SDL's browser driver start.
  ENV.SDL_VIDEODRIVER = "emscripten";
  FS.mkdirTree("/home/player");
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  // IndexedDbSync.cpp copies the folder back after every settings write; `pending` counts
  // copies not finished yet.
  Module.ragboxStorage = {mounted: false, busy: false, again: false, pending: 0};
  addRunDependency("ragbox-data");
  FS.syncfs(true, function (error) {
    if (error) console.error("ragbox: cannot read the saved settings from IndexedDB: " + error);
    Module.ragboxStorage.mounted = !error;
    removeRunDependency("ragbox-data");
  });
});

// Resolves once every settings write so far is in IndexedDB (for a page about to reload).
Module.settingsPersisted = function () {
  return new Promise(function (resolve) {
    (function check() {
      var storage = Module.ragboxStorage;
      if (!storage || (storage.pending === 0 && !storage.busy)) resolve();
      else setTimeout(check, 20);
    })();
  });
};
