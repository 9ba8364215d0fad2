// Loads the game onto the page: downloads the module and its files with a progress bar, starts it,
// and connects what a phone browser does (back navigation, screen wake lock, going offline) to it.
// window.crateswitch exposes the game to tests and to a developer's console:
//   state()   the level on show, as the headless driver's `state` command prints it (null off it)
//   widgets() the widgets on show, as the driver's `dump` prints them
//   store()   the settings store         status()  {frames, screen, saving}
//   (each null until the module runs)
//   back()    the back key                ready     a promise kept once the first frame is shown
(function () {
  "use strict";

  const canvas = document.getElementById("canvas");
  const loading = document.getElementById("loading");
  const bar = document.getElementById("loading-bar");
  const note = document.getElementById("loading-note");
  const message = document.getElementById("message");
  const messageText = document.getElementById("message-text");
  const messageButton = document.getElementById("message-button");

  let firstFrame;
  const ready = new Promise((resolve) => { firstFrame = resolve; });

  function showMessage(text, button) {
    loading.hidden = true;
    messageText.textContent = text;
    messageButton.hidden = !button;
    messageButton.textContent = button || "";
    message.hidden = false;
  }
  messageButton.addEventListener("click", () => location.reload());

  function setProgress(fraction) {
    const percent = Math.max(0, Math.min(100, Math.round(fraction * 100)));
    bar.style.width = percent + "%";
    loading.setAttribute("aria-valuenow", String(percent));
  }

  // The bytes of each file as stored, written in when the page is built: a file sent compressed
  // says only its compressed length, while the reader sees the bytes it unpacks.
  const SIZES = @CRATESWITCH_DOWNLOAD_SIZES@;

  // Fetches every file at once, reporting the bytes that arrived over all of them; resolves to one
  // promise of an ArrayBuffer per file, so each can be used as soon as it has come.
  async function download(names) {
    const responses = await Promise.all(names.map(async (name) => {
      const response = await fetch(name);
      if (!response.ok)
        throw new Error(name + ": " + response.status + " " + response.statusText);
      return response;
    }));
    const total = names.reduce((sum, name) => sum + (SIZES[name] || 0), 0);
    let arrived = 0;
    return responses.map(async (response) => {
      if (!response.body || !total)
        return response.arrayBuffer();
      const reader = response.body.getReader();
      const chunks = [];
      let length = 0;
      for (;;) {
        const { done, value } = await reader.read();
        if (done)
          break;
        chunks.push(value);
        length += value.length;
        arrived += value.length;
        setProgress(0.95 * Math.min(1, arrived / total));
      }
      const whole = new Uint8Array(length);
      let at = 0;
      for (const chunk of chunks) {
        whole.set(chunk, at);
        at += chunk.length;
      }
      return whole.buffer;
    });
  }

  // The browser drops a wake lock whenever the page is hidden; the game's wish is kept and the lock
  // taken again when it comes back.
  let wantAwake = false;
  let wakeLock = null;
  function applyWakeLock() {
    if (!("wakeLock" in navigator))
      return;
    if (wantAwake && document.visibilityState === "visible" && !wakeLock) {
      navigator.wakeLock.request("screen").then((lock) => {
        wakeLock = lock;
        lock.addEventListener("release", () => { wakeLock = null; });
      }, () => {});
    } else if (!wantAwake && wakeLock) {
      wakeLock.release();
      wakeLock = null;
    }
  }
  document.addEventListener("visibilitychange", applyWakeLock);

  // The page never scrolls, zooms or opens a menu under the player's fingers.
  const block = (event) => event.preventDefault();
  document.addEventListener("touchmove", block, { passive: false });
  document.addEventListener("gesturestart", block, { passive: false });
  document.addEventListener("dblclick", block, { passive: false });
  document.addEventListener("contextmenu", block);

  // The browser's back navigation is the game's back key while the game runs: one history entry of
  // our own stands in front of the page, and each time it is used up another takes its place. Once
  // the game has ended, that entry is given back, so the next back leaves the page (also in the
  // installed app, where leaving the page closes it).
  let ended = false;
  function onBackNavigation() {
    if (ended)
      return;
    history.pushState({ crateswitch: true }, "");
    window.crateswitch.back();
  }
  function takeBackNavigation() {
    history.pushState({ crateswitch: true }, "");
    window.addEventListener("popstate", onBackNavigation);
  }
  function giveBackNavigation() {
    ended = true;
    window.removeEventListener("popstate", onBackNavigation);
    if (history.state && history.state.crateswitch)
      history.back();
  }

  // Once the game runs: the worker that keeps the page for offline play is set up (so that its
  // first fetches find the files the page has just downloaded in the browser's cache and need only
  // ask whether they changed), and the browser is asked to keep the game's storage even when space
  // runs short, so that progress is never cleared away.
  function afterStart() {
    if ("serviceWorker" in navigator && window.isSecureContext)
      navigator.serviceWorker.register("sw.js").catch((error) => console.warn("Offline play is off: " + error));
    if (navigator.storage && navigator.storage.persist)
      navigator.storage.persist().then(
        (kept) => console.info(kept ? "Progress is kept in lasting storage" : "The browser may clear progress when space runs short"),
        () => {});
  }

  // The game's lines: information to the console's info level, errors to its error level, and
  // anything else (the runtime's own complaints) as a warning.
  function printErr(text) {
    if (text.startsWith("info: "))
      console.info(text);
    else if (text.startsWith("error: "))
      console.error(text);
    else
      console.warn(text);
  }

  // The hooks answer only once the module runs; before that there is no game to read.
  let running = false;
  const call = (name) => running ? JSON.parse(Module.ccall(name, "string", [], [])) : null;

  window.crateswitch = {
    ready,
    state: () => call("crateswitch_state"),
    widgets: () => call("crateswitch_widgets"),
    store: () => call("crateswitch_store"),
    status: () => call("crateswitch_status"),
    back: () => running && Module.ccall("crateswitch_back", null, [], []),
  };

  async function start() {
    let wasm, data;
    try {
      [wasm, data] = await download(["crateswitch.wasm", "crateswitch.data"]);
      // The module compiles while the data is still on its way.
      wasm = wasm.then((bytes) => {
        performance.mark("crateswitch-module-downloaded");
        return WebAssembly.compile(bytes);
      });
      [wasm, data] = await Promise.all([wasm, data]);
      performance.mark("crateswitch-module-compiled");
    } catch (error) {
      showMessage("Crate Switch could not be loaded (" + error.message + "). Check the connection and try again.",
                  "Try again");
      return;
    }
    note.textContent = "Starting…";
    window.Module = {
      canvas,
      instantiateWasm: (imports, ready) => {
        WebAssembly.instantiate(wasm, imports).then((instance) => ready(instance, wasm),
                                                    (error) => showMessage("Crate Switch could not start: " + error, "Try again"));
        return {};
      },
      getPreloadedPackage: () => data,
      print: (text) => console.log(text),
      printErr,
      keepScreenAwake: (awake) => {
        wantAwake = awake;
        applyWakeLock();
      },
      onGameEvent: (kind, detail) => {
        if (kind === "first-frame") {
          setProgress(1);
          performance.mark("crateswitch-first-frame");
          loading.hidden = true;
          canvas.focus();
          takeBackNavigation();
          firstFrame();
          afterStart();
        } else if (kind === "quit") {
          giveBackNavigation();
          showMessage("Thanks for playing Crate Switch.", "Play again");
        } else if (kind === "failed") {
          showMessage(detail, "Try again");
        }
      },
      onRuntimeInitialized: () => {
        performance.mark("crateswitch-runtime-ready");
        running = true;
      },
      onAbort: (what) => showMessage("Crate Switch stopped: " + what, "Start again"),
    };
    const script = document.createElement("script");
    script.src = "crateswitch.js";
    script.onerror = () => showMessage("Crate Switch could not be loaded.", "Try again");
    document.body.appendChild(script);
  }

  start();
})();
