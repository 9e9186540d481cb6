// The page around the game: the canvas's place and size, the loading bar, the sound's start,
// the settings kept in IndexedDB, host calls as page behaviour and page events, the gallery,
// and script mode (index.html?script=URL&seed=N) for tests and tools.
'use strict';

(function () {
  const kGameWidth = 640;
  const kGameHeight = 1136;
  // Software and phone GPUs drop frames past this backing-store ratio; the picture is still
  // sharp enough at it on a 3x phone.
  const kMaxPixelRatio = 2;
  const kDataDir = '/data';
  const kSettingsFile = kDataDir + '/settings.xml';
  const kMaxPictures = 30;
  const kSyncEveryMs = 2000;

  const params = new URLSearchParams(location.search);
  const scriptUrl = params.get('script');
  const scripted = scriptUrl !== null;
  // The script's touches come on the wall clock, as a player's would (the speed figures).
  const realTime = params.get('realtime') === '1';
  const seed = params.get('seed') || '1';

  const canvas = document.getElementById('canvas');
  const stage = document.getElementById('stage');
  const body = document.body;

  const makeover = {
    scripted: scripted,
    dumps: {},
    shots: {},
    done: false,
    failed: false,
    // The settings file as IndexedDB gave it back at this launch, before the game read it.
    storedSettings: null,
    ready: false,
    errors: [],
    // The game's own log lines ("[level] tag: message").
    logLines: [],
  };
  window.makeover = makeover;

  // --- the canvas: the game's portrait shape, as large as the viewport allows --------------
  function layout() {
    const vw = stage.clientWidth, vh = stage.clientHeight;
    const scale = Math.min(vw / kGameWidth, vh / kGameHeight);
    const cssW = Math.max(1, Math.round(kGameWidth * scale));
    const cssH = Math.max(1, Math.round(kGameHeight * scale));
    canvas.style.width = cssW + 'px';
    canvas.style.height = cssH + 'px';
    canvas.style.left = Math.floor((vw - cssW) / 2) + 'px';
    canvas.style.top = Math.floor((vh - cssH) / 2) + 'px';
    // Script mode draws at the game's own size, as the desktop player does headless.
    if (scripted && !realTime) return;
    const ratio = Math.min(window.devicePixelRatio || 1, kMaxPixelRatio);
    const w = Math.round(cssW * ratio), h = Math.round(cssH * ratio);
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
  }
  window.addEventListener('resize', layout);
  window.addEventListener('orientationchange', layout);
  layout();

  // --- loading ------------------------------------------------------------------------------
  const fill = document.getElementById('loading-fill');
  const loadingText = document.getElementById('loading-text');
  let failureShown = false;
  function showProgress(text) {
    if (failureShown) return;  // a download still going on must not hide why the game stopped
    const m = /\((\d+)\/(\d+)\)/.exec(text || '');
    if (m && Number(m[2]) > 0) fill.style.width = Math.round((100 * Number(m[1])) / Number(m[2])) + '%';
    if (text) loadingText.textContent = text.replace(/\s*\(\d+\/\d+\)/, '').replace('Downloading data...', 'Loading…');
  }
  function showFailure(text) {
    failureShown = true;
    loadingText.textContent = text;
    document.getElementById('loading').classList.remove('done');
  }

  // --- sound: browsers keep it silent until the first touch or click -------------------------
  function audioContext() {
    return window.Module && Module.SDL2 && Module.SDL2.audioContext;
  }
  let touched = false;
  function resumeSound() {
    touched = true;
    const ctx = audioContext();
    if (ctx && ctx.state === 'suspended' && !document.hidden) ctx.resume();
  }
  ['pointerdown', 'touchstart', 'mousedown', 'keydown'].forEach((type) =>
    window.addEventListener(type, resumeSound, { capture: true, passive: true }));
  let analyser = null;
  // The loudest sample the page's sound output is playing now (0 silent .. 1 full scale).
  makeover.audioLevel = function () {
    const ctx = audioContext();
    const node = Module.SDL2 && Module.SDL2.audio && Module.SDL2.audio.scriptProcessorNode;
    if (!ctx || !node) return 0;
    if (!analyser) {
      analyser = ctx.createAnalyser();
      analyser.fftSize = 2048;
      node.connect(analyser);
    }
    const samples = new Float32Array(analyser.fftSize);
    analyser.getFloatTimeDomainData(samples);
    let peak = 0;
    for (const s of samples) peak = Math.max(peak, Math.abs(s));
    return peak;
  };
  makeover.audioState = function () {
    const ctx = audioContext();
    return ctx ? ctx.state : 'none';
  };

  // --- settings in IndexedDB ---------------------------------------------------------------
  let syncing = false;
  function saveData() {
    if (scripted || syncing || !makeover.ready) return;
    syncing = true;
    FS.syncfs(false, (err) => {
      syncing = false;
      if (err) console.warn('makeover: settings not kept in IndexedDB:', err);
    });
  }
  makeover.saveData = saveData;

  // A hidden page pauses the game (SDL reports the window hidden) and its sound.
  document.addEventListener('visibilitychange', () => {
    const ctx = audioContext();
    if (document.hidden) {
      if (ctx && ctx.state === 'running') ctx.suspend();
      saveData();
    } else if (ctx && touched) {
      ctx.resume();
    }
  });
  window.addEventListener('pagehide', saveData);

  // --- host calls ----------------------------------------------------------------------------
  const header = document.getElementById('banner-header');
  const footer = document.getElementById('banner-footer');
  const interstitial = document.getElementById('interstitial');
  document.getElementById('interstitial-close').addEventListener('click', () => { interstitial.hidden = true; });
  const hostBehaviour = {
    BannerShow_Header() { header.hidden = false; footer.hidden = true; },
    BannerShow_Footer() { footer.hidden = false; header.hidden = true; },
    BannerHide() { header.hidden = true; footer.hidden = true; },
    IntertialCall() { interstitial.hidden = false; },
    RateGame() { openLink(body.dataset.rateUrl); },
    MoreGame() { openLink(body.dataset.moreGamesUrl); },
    ImagePermission() {},  // a page needs no permission to offer a download
    ImageAddInJava() {},   // the picture itself arrives through addPicture
  };
  function openLink(url) {
    // Called on the frame after the tap: the browser's short-lived user activation still holds.
    if (url && !scripted) window.open(url, '_blank', 'noopener');
  }
  makeover.hostCall = function (method) {
    const event = new CustomEvent('makeover:host', { detail: { method: method }, cancelable: true });
    if (window.dispatchEvent(event) && hostBehaviour[method]) hostBehaviour[method]();
  };

  // --- the gallery ---------------------------------------------------------------------------
  const gallery = document.getElementById('gallery');
  const galleryPanel = document.getElementById('gallery-panel');
  const galleryButton = document.getElementById('gallery-button');
  galleryButton.addEventListener('click', () => { galleryPanel.hidden = false; });
  document.getElementById('gallery-close').addEventListener('click', () => { galleryPanel.hidden = true; });

  function openPictures() {
    return new Promise((resolve, reject) => {
      const request = indexedDB.open('makeover-pictures', 1);
      request.onupgradeneeded = () => request.result.createObjectStore('pictures', { keyPath: 'id', autoIncrement: true });
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  }
  function inStore(mode, work) {
    return openPictures().then((db) => new Promise((resolve, reject) => {
      const tx = db.transaction('pictures', mode);
      const result = work(tx.objectStore('pictures'));
      tx.oncomplete = () => { db.close(); resolve(result && result.result); };
      tx.onerror = () => { db.close(); reject(tx.error); };
    }));
  }
  function allPictures() {
    return inStore('readonly', (store) => store.getAll());
  }
  function pictureEntry(picture) {
    const url = URL.createObjectURL(picture.png);
    const figure = document.createElement('figure');
    figure.dataset.id = picture.id;
    const img = document.createElement('img');
    img.src = url;
    img.alt = 'Makeover picture ' + picture.id;
    const caption = document.createElement('figcaption');
    const download = document.createElement('a');
    download.href = url;
    download.download = 'makeover-' + picture.id + '.png';
    download.textContent = 'Download';
    caption.appendChild(download);
    const file = new File([picture.png], download.download, { type: 'image/png' });
    if (navigator.canShare && navigator.canShare({ files: [file] })) {
      const share = document.createElement('button');
      share.type = 'button';
      share.textContent = 'Share';
      share.addEventListener('click', () => navigator.share({ files: [file], title: 'My makeover' }).catch(() => {}));
      caption.appendChild(share);
    }
    const remove = document.createElement('button');
    remove.type = 'button';
    remove.className = 'delete';
    remove.textContent = 'Delete';
    remove.addEventListener('click', () => {
      inStore('readwrite', (store) => store.delete(picture.id)).then(showGallery);
    });
    caption.appendChild(remove);
    figure.append(img, caption);
    return figure;
  }
  function showGallery() {
    return allPictures().then((pictures) => {
      for (const img of gallery.querySelectorAll('img')) URL.revokeObjectURL(img.src);
      gallery.replaceChildren(...pictures.sort((a, b) => b.id - a.id).map(pictureEntry));
      galleryButton.hidden = pictures.length === 0;
      galleryButton.textContent = 'Pictures (' + pictures.length + ')';
    }).catch((err) => console.warn('makeover: the gallery cannot be read:', err));
  }
  makeover.pictureCount = () => gallery.querySelectorAll('img').length;
  makeover.addPicture = function (bytes) {
    const png = new Blob([bytes], { type: 'image/png' });
    makeover.lastPicture = png;
    inStore('readwrite', (store) => {
      store.add({ png: png, time: Date.now() });
      // The oldest go once there are more than the gallery keeps.
      const keys = store.getAllKeys();
      keys.onsuccess = () => {
        const excess = keys.result.length + 1 - kMaxPictures;
        for (let i = 0; i < excess; ++i) store.delete(keys.result[i]);
      };
    }).then(showGallery).then(() => window.dispatchEvent(new CustomEvent('makeover:picture')));
  };
  showGallery();

  // --- script mode -------------------------------------------------------------------------
  function dataUrl(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return 'data:image/png;base64,' + btoa(text);
  }
  makeover.addShot = function (name, bytes) { makeover.shots[name] = dataUrl(bytes); };
  makeover.scriptFinished = function (failed) {
    makeover.failed = failed;
    makeover.done = true;
    window.dispatchEvent(new CustomEvent('makeover:done', { detail: { failed: failed } }));
  };
  // --- the game's files, fetched as a player goes (makeover-fetch.js) ---------------------------
  const packages = window.makeoverPackages({ progress: showWaitProgress, arrived: packageArrived });
  makeover.packagesArrived = [];
  // The screens a switch waited for, and how long ({screen, ms}).
  makeover.waits = [];
  makeover.waitingFor = null;
  // The screen whose files are being opened: the one shown, or the one being built.
  makeover.screen = 'LoadingScreen';
  const waitHint = document.getElementById('station-loading');
  const waitFill = document.getElementById('station-loading-fill');
  let waitStartedAt = 0;
  function showWaitProgress() {
    if (makeover.waitingFor) waitFill.style.width = Math.round(100 * packages.progress(makeover.waitingFor)) + '%';
  }
  function packageArrived(name) {
    makeover.packagesArrived.push({ name: name, at: performance.now() });
    showWaitProgress();
  }
  // The game asks before it builds a screen; a no holds the switch, and the game stands still
  // on the screen it is leaving, under a loading bar, until a later frame asks again.
  makeover.screenReady = function (screen) {
    if (scripted || packages.ready(screen)) {
      if (makeover.waitingFor) {
        makeover.waits.push({ screen: makeover.waitingFor, ms: performance.now() - waitStartedAt });
        makeover.waitingFor = null;
        waitHint.hidden = true;
      }
      makeover.screen = screen;
      if (!scripted) packages.fetchAhead(screen);
      return true;
    }
    if (makeover.waitingFor !== screen) {
      makeover.waitingFor = screen;
      waitStartedAt = performance.now();
      waitHint.hidden = false;
      packages.fetchAhead(screen);
      showWaitProgress();
    }
    return false;
  };

  makeover.startFailed = function (why) {
    makeover.errors.push(why);
    showFailure('The game cannot start: ' + why);
    if (scripted) makeover.scriptFinished(true);
  };
  makeover.firstFrame = function () {
    makeover.firstFrameAt = performance.now();
    if (!scripted) packages.fetchAhead('LoadingScreen');
    layout();  // the canvas was given the game's own size when the game opened its window
    document.getElementById('loading').classList.add('done');
  };
  makeover.state = () => JSON.parse(UTF8ToString(Module._makeover_state()));
  makeover.frames = () => (makeover.ready ? Module._makeover_frames() : 0);
  makeover.inBackground = () => makeover.ready && Module._makeover_in_background() === 1;

  // --- the module ----------------------------------------------------------------------------
  // Which game files each screen opened ({file, screen}), for the check that every screen finds
  // its files in its package or an earlier one.
  makeover.opened = [];
  function watchAssetOpens() {
    const open = FS.open;
    const seen = new Set();
    FS.open = function (path, ...rest) {
      if (typeof path === 'string' && path.startsWith('/assets/')) {
        const key = makeover.screen + '/' + path;
        if (!seen.has(key)) {
          seen.add(key);
          makeover.opened.push({ file: path.slice(8), screen: makeover.screen });
        }
      }
      return open.call(this, path, ...rest);
    };
  }
  function prepareData(done) {
    watchAssetOpens();
    FS.mkdir(kDataDir);
    if (scripted) return done();  // a fresh folder, as a tool run of the desktop player has
    FS.mount(IDBFS, {}, kDataDir);
    FS.syncfs(true, (err) => {
      if (err) console.warn('makeover: no settings from IndexedDB:', err);
      try {
        makeover.storedSettings = FS.readFile(kSettingsFile, { encoding: 'utf8' });
      } catch (e) {
        makeover.storedSettings = null;
      }
      done();
    });
  }
  function fetchScript(done) {
    fetch(scriptUrl).then((r) => {
      if (!r.ok) throw new Error('HTTP ' + r.status);
      return r.text();
    }).then((text) => {
      FS.mkdir('/script');
      FS.writeFile('/script/player.script', text);
      done();
    }).catch((err) => {
      makeover.errors.push('the script ' + scriptUrl + ' cannot be fetched: ' + err.message);
      showFailure('The script cannot be fetched.');
      makeover.scriptFinished(true);
    });
  }

  const kKeptFrameTimes = 36000;
  let frameStart = 0;
  makeover.frameTimes = [];
  const args = ['--assets', '/assets', '--data-dir', kDataDir, '--seed', seed];
  if (scripted) args.push('--script', '/script/player.script');
  if (scripted && realTime) args.push('--real-time');
  window.Module = {
    canvas: canvas,
    arguments: args,
    preRun: [function () {
      Module.addRunDependency('makeover-data');
      prepareData(() => {
        if (!scripted) return Module.removeRunDependency('makeover-data');
        fetchScript(() => Module.removeRunDependency('makeover-data'));
      });
    }],
    onRuntimeInitialized: function () {
      makeover.ready = true;
      if (!scripted) setInterval(saveData, kSyncEveryMs);
    },
    // The game's own time in each display frame, for the speed figures (the first minutes').
    preMainLoop: () => { frameStart = performance.now(); },
    postMainLoop: () => {
      if (makeover.frameTimes.length >= kKeptFrameTimes) return;
      const now = performance.now();
      makeover.frameTimes.push({ at: now, ms: now - frameStart, frame: Module._makeover_frames() });
    },
    print: (text) => console.log(text),
    printErr: (text) => {
      console.warn(text);
      makeover.logLines.push(text);
      if (/error/i.test(text)) makeover.errors.push(text);
    },
    // The first package's own download, before the first picture.
    setStatus: (text) => { if (!makeover.firstFrameAt) showProgress(text); },
    getPreloadedPackage: (name) => packages.handOver(name),
  };
  window.addEventListener('error', (e) => {
    showFailure('The game stopped: ' + (e.message || 'an error'));
  });
  // Only now, with the module's settings in place: the generated scripts read them as they
  // start, in the order they are added. A script run needs every file from the start, so the
  // game never waits once it plays; a player gets the splash's first.
  function addScript(src) {
    const script = document.createElement('script');
    script.src = src;
    script.async = false;
    document.body.appendChild(script);
  }
  if (scripted) {
    packages.loaders().then((loaders) => {
      loaders.forEach(addScript);
      addScript('makeover.js');
    }).catch((err) => {
      makeover.errors.push('the list of game files cannot be fetched: ' + err.message);
      showFailure('The game files cannot be fetched.');
      makeover.scriptFinished(true);
    });
  } else {
    addScript('makeover-splash.js');
    addScript('makeover.js');
  }
})();
