// The game's files in packages, one per screen a player meets (makeover-packages.json, made by
// the build): the splash's comes with the program; the others are fetched one after another in
// the order a player goes, two screens ahead of the one on view (the title menu is left within
// seconds), so the next station's files come while the current one plays and a player who
// stops early does not pay for the rest. A screen is built only once its package and every one
// before it are in (the game asks through ready() before it switches); until then the game
// waits on the screen it is leaving. A failed fetch is tried again, a little later each time.
'use strict';

window.makeoverPackages = function (hooks) {
  const kList = 'makeover-packages.json';
  const kScreensAhead = 2;
  const kFirstRetryMs = 500;
  const kLongestRetryMs = 8000;

  const arrived = new Set(['splash']);  // the first package is in before the game starts
  const prefetched = new Map();         // data file -> its bytes, until its loader takes them
  let list = null;
  let listAsked = null;
  let wanted = 0;  // the background fetch goes up to this package
  let fetching = false;

  const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  async function retried(what, work) {
    for (let wait = kFirstRetryMs; ; wait = Math.min(2 * wait, kLongestRetryMs)) {
      try {
        return await work();
      } catch (err) {
        console.warn(`makeover: ${what} failed (${err.message}); trying again in ${wait / 1000} s`);
        await sleep(wait);
      }
    }
  }

  async function fetchList() {
    const response = await fetch(kList);
    if (!response.ok) throw new Error('HTTP ' + response.status);
    const parsed = await response.json();
    if (!parsed || !Array.isArray(parsed.packages) || parsed.packages.length === 0) throw new Error('no packages listed');
    return parsed.packages.map((p) => ({ ...p, loaded: 0 }));
  }
  // The list once, however many ask; `again` keeps asking until it comes (a player's page).
  function askList(again) {
    if (!listAsked) {
      listAsked = (again ? retried('fetching ' + kList, fetchList) : fetchList()).then((l) => (list = l));
      listAsked.catch(() => { listAsked = null; });
    }
    return listAsked;
  }

  async function download(p) {
    const response = await fetch(p.data);
    if (!response.ok || !response.body) throw new Error('HTTP ' + response.status);
    const bytes = new Uint8Array(p.bytes);
    const reader = response.body.getReader();
    p.loaded = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      if (p.loaded + value.length > bytes.length) throw new Error(p.data + ' is larger than listed');
      bytes.set(value, p.loaded);
      p.loaded += value.length;
      hooks.progress();
    }
    if (p.loaded !== bytes.length) throw new Error(`${p.data} came short (${p.loaded} of ${bytes.length} bytes)`);
    return bytes.buffer;
  }
  // The package's generated loader puts its files in place as it runs, taking the bytes from
  // Module.getPreloadedPackage instead of fetching them itself.
  function unpack(p, buffer) {
    prefetched.set(p.data, buffer);
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = p.loader;
      script.onload = () => resolve();
      script.onerror = () => {
        prefetched.delete(p.data);
        script.remove();
        reject(new Error('cannot load ' + p.loader));
      };
      document.body.appendChild(script);
    });
  }
  async function fetchPackage(p) {
    await retried('fetching the ' + p.name + ' files', async () => unpack(p, await download(p)));
    arrived.add(p.name);
    hooks.arrived(p.name);
  }

  // The package of `screen`'s files; the last for a screen no package names.
  function packageIndex(screen) {
    const at = list.findIndex((p) => p.screens.includes(screen));
    return at < 0 ? list.length - 1 : at;
  }
  // The packages `screen` waits for: its own and every earlier one. Null while the list is not
  // known.
  function neededBy(screen) {
    return list ? list.slice(0, packageIndex(screen) + 1) : null;
  }
  async function fetchWanted() {
    if (fetching) return;
    fetching = true;
    try {
      for (;;) {
        const next = list.findIndex((p) => !arrived.has(p.name));
        if (next < 0 || next > wanted) break;
        await fetchPackage(list[next]);
      }
    } finally {
      fetching = false;
    }
  }

  return {
    ready(screen) {
      const needed = neededBy(screen);
      return needed !== null && needed.every((p) => arrived.has(p.name));
    },
    // Of the files `screen` still waits for, the share that is here (0 .. 1).
    progress(screen) {
      const waiting = (neededBy(screen) || []).filter((p) => !arrived.has(p.name));
      const total = waiting.reduce((sum, p) => sum + p.bytes, 0);
      return total > 0 ? waiting.reduce((sum, p) => sum + p.loaded, 0) / total : 0;
    },
    // A player's page, on `screen` or on its way there: the packages up to two screens ahead,
    // in order, in the background.
    fetchAhead(screen) {
      return askList(true).then(() => {
        wanted = Math.max(wanted, Math.min(packageIndex(screen) + kScreensAhead, list.length - 1));
        return fetchWanted();
      });
    },
    // Script mode: every loader before the program starts, each fetching its own data, so the
    // game never waits once it runs.
    loaders: () => askList(false).then((l) => l.map((p) => p.loader)),
    handOver(dataFile) {
      const buffer = prefetched.get(dataFile) || null;
      prefetched.delete(dataFile);
      return buffer;
    },
  };
};
