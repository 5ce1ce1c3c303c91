// The page around the game: checks for WebGL 2, shows the download's progress, starts the
// game (ragbox.js), wakes its audio on the first touch, offers fullscreen, and exposes the
// game's state to the page's tests (window.ragbox).
"use strict";

(function () {
  const $ = (id) => document.getElementById(id);
  const started = performance.now();

  function show(id) {
    for (const cover of ["loading", "no-webgl", "failed"]) $(cover).classList.toggle("hidden", cover !== id);
  }

  function hasWebGl2() {
    try {
      return !!document.createElement("canvas").getContext("webgl2");
    } catch (e) {
      return false;
    }
  }

  // The game's command line: each ?arg=... is one argument (?arg=--scene&arg=sandbox).
  function gameArguments() {
    return new URLSearchParams(location.search).getAll("arg");
  }

  // emscripten reports "Downloading data... (done/total)" while the assets arrive.
  function setStatus(text) {
    const match = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || "");
    if (match) $("progress").style.width = (100 * Number(match[1])) / Number(match[2]) + "%";
    if (text) $("status").textContent = text.replace(/\s*\(.*\)$/, "") || "Loading…";
  }

  // Browsers start audio only after a touch, a click or a key: SDL's WebAudio output is
  // resumed on the first one.
  function wakeAudioOnFirstTouch() {
    const wake = () => {
      const audio = Module.SDL2 && Module.SDL2.audioContext;
      if (audio && audio.state === "suspended") audio.resume();
      if (audio && audio.state !== "suspended") {
        for (const type of ["pointerdown", "touchend", "keydown"]) removeEventListener(type, wake, true);
      }
    };
    for (const type of ["pointerdown", "touchend", "keydown"]) addEventListener(type, wake, true);
  }

  // The game's frame loop pauses itself while the tab is hidden; its sound pauses here.
  function pauseAudioWhenHidden() {
    document.addEventListener("visibilitychange", () => {
      const audio = Module.SDL2 && Module.SDL2.audioContext;
      if (!audio) return;
      if (document.hidden) audio.suspend();
      else audio.resume();
    });
  }

  function offerFullscreen() {
    const button = $("fullscreen");
    const root = document.documentElement;
    if (!root.requestFullscreen) {
      button.classList.add("hidden");
      return;
    }
    button.addEventListener("click", async () => {
      try {
        await root.requestFullscreen({navigationUI: "hide"});
        if (screen.orientation && screen.orientation.lock) await screen.orientation.lock("landscape");
      } catch (e) {
        // A refusal (no user gesture, a desktop that cannot lock) leaves the page as it is.
      }
      $("canvas").focus();
    });
  }

  function fail(text) {
    $("failed-text").textContent = text;
    show("failed");
  }

  if (!hasWebGl2()) {
    show("no-webgl");
    return;
  }

  const canvas = $("canvas");
  canvas.addEventListener("webglcontextlost", (event) => {
    event.preventDefault();
    fail("The graphics context was lost. Reload the page to go on playing.");
  });

  window.Module = {
    canvas,
    arguments: gameArguments(),
    setStatus,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onFirstFrame() {
      window.ragbox.firstFrameMs = performance.now() - started;
      $("loading").classList.add("hidden");
      canvas.focus();
    },
    // main() returns at once in the page (the browser drives the frames from then on), or
    // after its last frame with --headless, which the benchmark times.
    onRuntimeInitialized() {
      window.ragbox.mainStartedAt = performance.now();
    },
    postRun: [() => (window.ragbox.mainEndedAt = performance.now())],
    onGameEnded() {
      window.ragbox.ended = true;
    },
    onAbort(what) {
      window.ragbox.stopped = String(what);
      fail("The game stopped: " + what);
    },
  };

  // For the page's tests: the game's own state, as --dump-state writes it.
  window.ragbox = {
    firstFrameMs: null,
    mainStartedAt: null,
    mainEndedAt: null,
    ended: false,
    stopped: null,  // why the game aborted, if it did
    state() {
      const path = "/tmp/state.json";
      if (Module.ccall("ragbox_dump_state", "number", ["string"], [path]) !== 0) return null;
      return JSON.parse(Module.FS.readFile(path, {encoding: "utf8"}));
    },
    // A stored setting ("int", "float" or "string"), null when it is not stored.
    setting(key, kind) {
      const text = Module.ccall("ragbox_setting", "string", ["string", "number"], [key, ["int", "float", "string"].indexOf(kind)]);
      if (text === "" && kind !== "string") return null;
      return kind === "string" ? text : Number(text);
    },
    // Where the on-screen controls lie (window pixels from the bottom left), null before the
    // game runs.
    touchControls() {
      return JSON.parse(Module.ccall("ragbox_touch_controls", "string", [], []));
    },
    // Where the UI object at a path ("Canvas/Play") is laid out now (window pixels from the
    // bottom left, with the screen's size), null when the scene has no such object.
    uiRect(path) {
      return JSON.parse(Module.ccall("ragbox_ui_rect", "string", ["string"], [path]));
    },
    persisted: () => Module.settingsPersisted(),
  };

  wakeAudioOnFirstTouch();
  pauseAudioWhenHidden();
  offerFullscreen();

  const script = document.createElement("script");
  script.src = "ragbox.js";
  script.onerror = () => fail("The game could not be downloaded. Check the connection and reload.");
  document.body.appendChild(script);
})();
