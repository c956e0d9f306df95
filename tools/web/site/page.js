// Starts the game on the page: checks what the browser has, shows the
// loading progress, keeps the game's files in IndexedDB, unlocks sound at the
// first touch, offers full screen, and exposes a small hook for the tests.
'use strict';
(function () {
  const build = self.FRIZZLE_BUILD || {};
  const $ = (id) => document.getElementById(id);
  const canvas = $('canvas');
  const loading = $('loading');
  const fill = $('loading-fill');
  const text = $('loading-text');
  const home = '/home/web_user'; // HOME in the game's file system: cache, settings, data
  const params = new URLSearchParams(location.search);
  // The last frames' work in ms (the game's own frame, not the wait for the
  // screen), for the tests' figures.
  const work = new Float64Array(600);
  const gaps = new Float64Array(600);
  let workCount = 0;
  let workStart = 0;
  let lastFrame = 0;
  const hook = { state: 'loading', started: performance.now(), firstFrame: null, errors: [] };
  self.frizzle = hook;
  let failed = false;

  function fail(message) {
    if (failed) return;
    failed = true;
    hook.state = 'failed';
    hook.failure = message;
    loading.hidden = true;
    canvas.hidden = true;
    $('fullscreen').hidden = true;
    $('failure-text').textContent = message;
    $('failure').hidden = false;
  }

  function webgl() {
    try {
      const probe = document.createElement('canvas');
      return !!(probe.getContext('webgl2') || probe.getContext('webgl'));
    } catch (e) {
      return false;
    }
  }
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail('This browser cannot run WebAssembly, which the game is made of.');
    return;
  }
  if (!webgl()) {
    fail('This browser has no WebGL (or it is turned off), and the game draws with it.');
    return;
  }
  if (build.threads && !self.crossOriginIsolated) {
    fail('The page was served without cross-origin isolation, so the game cannot use the threads it is built with.');
    return;
  }

  // Progress: the wasm and the data file, counted as they arrive.
  const total = (build.wasmBytes || 0) + (build.dataBytes || 0);
  const got = { wasm: 0, data: 0 };
  function progress() {
    const done = got.wasm + got.data;
    const part = total > 0 ? Math.min(1, done / total) : 0;
    fill.style.width = (part * 100).toFixed(1) + '%';
    text.textContent = part < 1 ? 'Loading… ' + Math.round(part * 100) + '%' : 'Starting…';
  }

  function instantiateWasm(imports, receive) {
    (async () => {
      const response = await fetch('frizzle.wasm', { credentials: 'same-origin' });
      if (!response.ok) throw new Error('frizzle.wasm: ' + response.status + ' ' + response.statusText);
      const reader = response.body.getReader();
      const chunks = [];
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        chunks.push(value);
        got.wasm += value.length;
        progress();
      }
      const bytes = new Uint8Array(got.wasm);
      let at = 0;
      for (const c of chunks) {
        bytes.set(c, at);
        at += c.length;
      }
      const result = await WebAssembly.instantiate(bytes, imports);
      receive(result.instance, result.module);
    })().catch((e) => fail('The game could not be loaded: ' + e.message));
    return {};
  }

  // The game's files live under HOME; IndexedDB keeps them between visits.
  let syncing = false;
  let again = false;
  function store() {
    if (!self.FS || hook.state !== 'running') return;
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, (err) => {
      syncing = false;
      if (err) console.warn('frizzle: cannot keep the game files: ' + err);
      hook.stored = performance.now();
      if (again) {
        again = false;
        store();
      }
    });
  }
  hook.store = () =>
    new Promise((resolve) => {
      const before = hook.stored;
      store();
      const wait = () => (hook.stored !== before && !syncing ? resolve() : setTimeout(wait, 20));
      wait();
    });
  function mountStorage() {
    try {
      FS.mkdirTree(home);
      FS.mount(IDBFS, {}, home);
    } catch (e) {
      console.warn('frizzle: no lasting storage: ' + e);
      return;
    }
    addRunDependency('frizzle-storage');
    FS.syncfs(true, (err) => {
      if (err) console.warn('frizzle: cannot read the kept game files: ' + err);
      hook.restored = hook.files(home);
      removeRunDependency('frizzle-storage');
    });
  }

  // Sound: browsers keep audio locked until the first touch or key.
  function unlockSound() {
    const sdl = self.Module && Module.SDL2;
    const ctx = sdl && sdl.audioContext;
    if (ctx && ctx.state !== 'running') ctx.resume();
  }
  for (const type of ['pointerdown', 'touchstart', 'touchend', 'mousedown', 'keydown'])
    document.addEventListener(type, unlockSound, { capture: true, passive: true });

  // Full screen, where the browser offers it.
  const button = $('fullscreen');
  const root = document.documentElement;
  const request = root.requestFullscreen || root.webkitRequestFullscreen;
  function fullscreen() {
    return document.fullscreenElement || document.webkitFullscreenElement;
  }
  function showButton() {
    button.hidden = !request || !!fullscreen() || hook.state !== 'running';
  }
  button.addEventListener('click', () => {
    unlockSound();
    const p = request.call(root, { navigationUI: 'hide' });
    if (p && p.then)
      p.then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape').catch(() => {}))
        .catch(() => {});
    canvas.focus();
  });
  document.addEventListener('fullscreenchange', showButton);
  document.addEventListener('webkitfullscreenchange', showButton);

  // A hidden tab: the browser stops the frames, the sound stops here, and the
  // files are kept; shown again, the sound goes on where it was.
  let soundWasOn = false;
  document.addEventListener('visibilitychange', () => {
    const ctx = self.Module && Module.SDL2 && Module.SDL2.audioContext;
    if (document.visibilityState === 'hidden') {
      soundWasOn = !!ctx && ctx.state === 'running';
      if (soundWasOn) ctx.suspend();
      store();
    } else if (soundWasOn && ctx) {
      ctx.resume();
    }
  });
  addEventListener('pagehide', store);

  function printErr(line) {
    // Failures and errors are errors; warnings and reports stay warnings.
    if (/^\[error\]|^frizzle: (?!startup|memory)/.test(line)) {
      hook.errors.push(line);
      console.error(line);
    } else {
      console.warn(line);
    }
  }

  self.Module = {
    canvas,
    arguments: params.getAll('arg'),
    // A test may lay files out before the game starts (FRIZZLE_PRE_RUN).
    preRun: [mountStorage, ...(self.FRIZZLE_PRE_RUN || [])],
    print: (line) => console.log(line),
    printErr,
    instantiateWasm,
    setStatus: (status) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(status || '');
      if (m) {
        got.data = Number(m[1]);
        progress();
      }
    },
    onRuntimeInitialized: () => {
      text.textContent = 'Starting…';
    },
    // Called by the game once its first frame is on the canvas.
    onFirstFrame: () => {
      hook.firstFrame = performance.now();
      hook.state = 'running';
      loading.hidden = true;
      showButton();
      setInterval(store, 5000);
      store();
      // Offline: the service worker keeps the page's files, taken once they
      // are all here.
      if ('serviceWorker' in navigator && !params.has('no-sw'))
        navigator.serviceWorker.register('sw.js').catch((e) => console.warn('frizzle: no offline copy: ' + e.message));
    },
    onExit: (status) => {
      hook.state = 'ended';
      if (status !== 0) fail('The game stopped (status ' + status + ').');
    },
    onAbort: (what) => fail('The game stopped with an error: ' + what),
    preMainLoop: () => {
      workStart = performance.now();
      gaps[workCount % gaps.length] = lastFrame ? workStart - lastFrame : 0;
      lastFrame = workStart;
    },
    postMainLoop: () => {
      work[workCount++ % work.length] = performance.now() - workStart;
    },
  };
  // The work of the last `n` frames (at most 600), oldest first, and the
  // time from each frame's start to the next's.
  const last = (ring, n) => {
    const count = Math.min(n || ring.length, workCount, ring.length);
    const out = [];
    for (let i = workCount - count; i < workCount; ++i) out.push(ring[i % ring.length]);
    return out;
  };
  hook.frameWork = (n) => last(work, n);
  hook.frameGaps = (n) => last(gaps, n);

  // Tests read the scene as JSON through the game's own dump.
  hook.dump = () => {
    const file = '/tmp/frizzle-dump.json';
    if (!Module.ccall('frizzle_web_dump', 'number', ['string'], [file])) return null;
    const json = FS.readFile(file, { encoding: 'utf8' });
    FS.unlink(file);
    return JSON.parse(json);
  };
  hook.files = (dir) => {
    const out = [];
    const walk = (d) => {
      for (const name of FS.readdir(d)) {
        if (name === '.' || name === '..') continue;
        const p = d + '/' + name;
        if (FS.isDir(FS.stat(p).mode)) walk(p);
        else out.push(p);
      }
    };
    try {
      walk(dir || home);
    } catch (e) {
      /* no such folder yet */
    }
    return out;
  };

  addEventListener('error', (e) => fail('The game stopped with an error: ' + (e.message || e)));

  progress();
  const script = document.createElement('script');
  script.src = 'frizzle.js';
  script.onerror = () => fail('The game could not be loaded (frizzle.js did not arrive).');
  document.body.appendChild(script);
})();
