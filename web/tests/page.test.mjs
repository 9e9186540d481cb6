// The web page in headless Chromium (Debian's, over the DevTools protocol): it loads clean and
// fills a phone's screen, a finger or the mouse plays, the whole-game script gives the desktop
// player's dumps and picture (and each of its screens opens only files of its package or an
// earlier one), the picture lands in the gallery, settings outlive a reload, a hidden page
// pauses, and the sound starts with the first touch. The packages' own tests are in
// packages.test.mjs.
//
// Needs the built page (scripts/web.sh --build) and the desktop player (MAKEOVER_PLAYER,
// MAKEOVER_ASSETS; scripts/web-test.sh sets both).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, rmSync } from 'node:fs';
import path from 'node:path';
import {
  repo, pageDir, startServer, launchBrowser, openPage, waitForGameFrames, gameState, touchTap, mouseClick, playOnDesktop,
} from './harness.mjs';

const kScript = path.join(repo, 'tests/data/scripts/whole-game.script');
const kPlay = [491, 396];  // the title menu's play button, in script coordinates
const kMenuFrame = 300;    // the title menu is up and takes touches
const kPositionTolerance = 0.01;
const kReadAhead = 2;      // screens: the page fetches, and the game reads, this far ahead

let browser, server, origin, desktop;

// The desktop player's own run of the script: its dumps and the game's snapshot.
function runDesktopPlayer() {
  const folder = playOnDesktop(readFileSync(kScript, 'utf8'), 'makeover-desktop-');
  return {
    folder,
    dumps: {
      'whole-game-wardrobe.json': JSON.parse(readFileSync(path.join(folder, 'whole-game-wardrobe.json'), 'utf8')),
      'whole-game-end.json': JSON.parse(readFileSync(path.join(folder, 'whole-game-end.json'), 'utf8')),
    },
    picture: path.join(folder, 'data/screeshot.png'),
  };
}

before(async () => {
  desktop = runDesktopPlayer();
  ({ server, origin } = await startServer({
    '/test/whole-game.script': kScript,
    '/test/bad.script': path.join(repo, 'web/tests/data/bad.script'),
    '/test/desktop-picture.png': desktop.picture,
  }));
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  server?.close();
  if (desktop) rmSync(desktop.folder, { recursive: true, force: true });
});

// Every difference between two dumps: numbers may differ by the tolerance, nothing else may.
function differences(desk, web, where = '', out = []) {
  if (typeof desk === 'number' && typeof web === 'number') {
    if (Math.abs(desk - web) > kPositionTolerance) out.push(`${where}: ${desk} on the desktop, ${web} on the page`);
  } else if (Array.isArray(desk) && Array.isArray(web)) {
    if (desk.length !== web.length) out.push(`${where}: ${desk.length} items on the desktop, ${web.length} on the page`);
    desk.slice(0, web.length).forEach((d, i) => differences(d, web[i], `${where}/${i}`, out));
  } else if (desk && web && typeof desk === 'object' && typeof web === 'object') {
    for (const key of new Set([...Object.keys(desk), ...Object.keys(web)])) {
      const label = `${where}/${desk.name || ''}${desk.name ? '.' : ''}${key}`;
      if (!(key in desk) || !(key in web)) out.push(`${label}: only on the ${key in desk ? 'desktop' : 'page'}`);
      else differences(desk[key], web[key], label, out);
    }
  } else if (desk !== web) {
    out.push(`${where}: ${JSON.stringify(desk)} on the desktop, ${JSON.stringify(web)} on the page`);
  }
  return out;
}

function findNode(node, name, x = 0, y = 0) {
  const here = { x: x + (node.x || 0), y: y + (node.y || 0) };
  if (node.name === name) return { ...here, node };
  for (const child of node.children || []) {
    const found = findNode(child, name, here.x, here.y);
    if (found) return found;
  }
  return null;
}

async function tapNode(page, name) {
  const found = findNode((await gameState(page)).tree, name);
  assert.ok(found, `no '${name}' in the running scene`);
  await touchTap(page, found.x, found.y);
}

async function newPlayPage(options) {
  const opened = await openPage(browser, origin + '/', options);
  await waitForGameFrames(opened.page, 1);
  return opened;
}

test('the page loads with no page error and fills a phone screen in portrait, at a capped pixel ratio', async () => {
  const { context, page, problems } = await newPlayPage({ width: 412, height: 915, scale: 3 });
  await waitForGameFrames(page, 30);
  const look = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    const box = c.getBoundingClientRect();
    return {
      css: { w: box.width, h: box.height, left: box.left, top: box.top },
      backing: { w: c.width, h: c.height },
      loadingGone: document.getElementById('loading').classList.contains('done'),
      scene: window.makeover.state().scene,
    };
  });
  assert.deepEqual(problems, []);
  assert.equal(look.scene, 'LoadingScreen');
  assert.ok(look.loadingGone, 'the loading bar gives way to the splash');
  assert.ok(Math.abs(look.css.w / look.css.h - 640 / 1136) < 0.01, 'the game keeps its portrait shape');
  assert.ok(look.css.w === 412 || look.css.h === 915, 'and fills the viewport one way');
  assert.ok(look.css.left >= 0 && look.css.top >= 0 && look.css.left + look.css.w <= 412 && look.css.top + look.css.h <= 915);
  assert.equal(look.backing.w, Math.round(look.css.w * 2), 'a 3x screen is drawn at 2x');
  await context.close();
});

for (const [label, press] of [['a finger', touchTap], ['the mouse', mouseClick]]) {
  test(`${label} on Play reaches the spa`, async () => {
    const { context, page, problems } = await newPlayPage({ touch: press === touchTap });
    await waitForGameFrames(page, kMenuFrame);
    assert.equal((await gameState(page)).scene, 'MainMenu');
    await press(page, ...kPlay);
    await page.waitForFunction(() => window.makeover.state().scene === 'Spa', null, { timeout: 10000 });
    assert.deepEqual(problems, []);
    await context.close();
  });
}

function findImage(node, image, x = 0, y = 0) {
  const here = { x: x + (node.x || 0), y: y + (node.y || 0) };
  if (node.image === image) return here;
  for (const child of node.children || []) {
    const found = findImage(child, image, here.x, here.y);
    if (found) return found;
  }
  return null;
}

test('the more-games button opens the publisher\'s link once a grown-up has held the gate', async () => {
  const { context, page } = await newPlayPage();
  await waitForGameFrames(page, kMenuFrame);
  const button = findImage((await gameState(page)).tree, 'BT_moregame.png');
  assert.ok(button, 'the title menu shows its more-games button');
  const wanted = await page.evaluate(() => document.body.dataset.moreGamesUrl);
  await context.route('**/*', (route) => (route.request().url().startsWith(wanted) ? route.fulfill({ body: 'ok' }) : route.continue()));
  await touchTap(page, button.x, button.y);
  // The gate first: a child's tap opens it, and nothing leaves the game until its button is held.
  const opened = context.waitForEvent('page', { timeout: 15000 });
  let hold = null;
  for (let tries = 0; tries < 50 && !hold; ++tries) {
    hold = findNode((await gameState(page)).tree, 'gateHoldButton');
    if (!hold) await page.waitForTimeout(100);
  }
  assert.ok(hold, 'the more-games tap opens the grown-up gate');
  await touchTap(page, hold.x, hold.y, 3500);
  const popup = await opened;
  await popup.waitForLoadState();
  assert.equal(popup.url(), wanted);
  await context.close();
});

test('script mode plays the whole game as the desktop player does, and its picture lands in the gallery', async () => {
  const { context, page, problems } = await openPage(browser, `${origin}/?script=/test/whole-game.script&seed=1`);
  await page.evaluate(() => {
    window.heardHost = [];
    window.addEventListener('makeover:host', (e) => window.heardHost.push(e.detail.method));
  });
  await page.waitForFunction(() => window.makeover && window.makeover.done, null, { timeout: 240000, polling: 250 });
  const result = await page.evaluate(() => ({
    opened: window.makeover.opened,
    failed: window.makeover.failed,
    dumps: window.makeover.dumps,
    shots: Object.keys(window.makeover.shots),
    heard: window.heardHost,
    footerShown: !document.getElementById('banner-footer').hidden,
    headerShown: !document.getElementById('banner-header').hidden,
  }));
  assert.deepEqual(problems, []);
  assert.equal(result.failed, false);
  assert.deepEqual(result.shots, ['whole-game-wardrobe.png']);
  // What a player's page would have fetched by then: each screen's package and the ones before.
  const packages = JSON.parse(readFileSync(path.join(pageDir, 'makeover-packages.json'), 'utf8')).packages;
  const packageOf = new Map(packages.flatMap((p, i) => p.files.map((f) => [f, i])));
  const screenPackage = (screen) => packages.findIndex((p) => p.screens.includes(screen));
  assert.deepEqual(new Set(result.opened.map((o) => o.screen)), new Set(['LoadingScreen', 'MainMenu', 'Spa', 'MakeUp', 'DressUP']));
  // The frames before a screen read the next screens' pictures ahead, as far as the page fetches
  // ahead. On a player's page one not there yet is left quietly and read on arrival.
  assert.deepEqual(result.opened.filter((o) => !(packageOf.get(o.file) <= screenPackage(o.screen) + kReadAhead)), [],
    'every screen opens only files of its package, an earlier one or, reading ahead, the two after it');
  for (const [name, wanted] of Object.entries(desktop.dumps)) {
    assert.ok(result.dumps[name], `the page offers ${name}`);
    assert.deepEqual(differences(wanted, JSON.parse(result.dumps[name])), [], name);
  }
  const end = desktop.dumps['whole-game-end.json'];
  assert.deepEqual(result.heard, end.host.map((c) => c.method).slice(-result.heard.length),
    'every host call is also a page event');
  assert.equal(result.footerShown, end.banner === 'footer');
  assert.equal(result.headerShown, end.banner === 'header');
  assert.ok(end.host.some((c) => c.method === 'IntertialCall'));
  assert.ok(await page.isVisible('#interstitial'), 'the interstitial is a page overlay');
  await page.click('#interstitial-close');
  assert.ok(!(await page.isVisible('#interstitial')), 'which the player can close');

  await page.waitForFunction(() => window.makeover.pictureCount() === 1, null, { timeout: 10000 });
  const picture = await page.evaluate(async () => {
    const load = (src) => new Promise((resolve, reject) => {
      const img = new Image();
      img.onload = () => resolve(img);
      img.onerror = () => reject(new Error('cannot load ' + src));
      img.src = src;
    });
    const pixels = (img) => {
      const c = document.createElement('canvas');
      c.width = img.naturalWidth;
      c.height = img.naturalHeight;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return g.getImageData(0, 0, c.width, c.height);
    };
    const entry = document.querySelector('#gallery figure');
    const mine = pixels(await load(entry.querySelector('img').src));
    const theirs = pixels(await load('/test/desktop-picture.png'));
    let seeThrough = 0, different = 0;
    for (let i = 0; i < mine.data.length; i += 4) {
      if (mine.data[i + 3] !== 255) ++seeThrough;
      const d = Math.max(...[0, 1, 2, 3].map((c) => Math.abs(mine.data[i + c] - theirs.data[i + c])));
      if (d > 24) ++different;
    }
    const download = entry.querySelector('a[download]');
    return {
      size: [mine.width, mine.height], wanted: [theirs.width, theirs.height],
      seeThrough, different, pixels: mine.width * mine.height,
      download: download && download.href.startsWith('blob:'),
    };
  });
  assert.deepEqual(picture.size, picture.wanted);
  assert.equal(picture.seeThrough, 0, 'the picture is opaque');
  assert.ok(picture.different / picture.pixels < 0.03,
    `${picture.different} of ${picture.pixels} pixels differ from the desktop's picture`);
  assert.ok(picture.download, 'each picture has a download link');
  await context.close();
});

test('a bad script or one that cannot be fetched ends script mode as a failure, said on the page', async () => {
  for (const url of ['/test/bad.script', '/test/no-such.script']) {
    const { context, page } = await openPage(browser, `${origin}/?script=${url}`);
    await page.waitForFunction(() => window.makeover && window.makeover.done, null, { timeout: 60000 });
    const ended = await page.evaluate(() => ({ failed: window.makeover.failed, text: document.getElementById('loading-text').textContent }));
    assert.equal(ended.failed, true, url);
    assert.match(ended.text, /cannot/, url);
    await context.close();
  }
});

test('the gallery keeps its pictures across a reload, newest first, each deletable', async () => {
  const { context, page } = await newPlayPage();
  const png = readFileSync(desktop.picture).toString('base64');
  await page.evaluate(async (b64) => {
    const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
    for (let i = 0; i < 3; ++i) {
      const shown = new Promise((resolve) => window.addEventListener('makeover:picture', resolve, { once: true }));
      window.makeover.addPicture(bytes);
      await shown;
    }
  }, png);
  await page.reload();
  await waitForGameFrames(page, 1);
  await page.waitForFunction(() => window.makeover.pictureCount() >= 3);
  const ids = await page.$$eval('#gallery figure', (figures) => figures.map((f) => Number(f.dataset.id)));
  assert.deepEqual(ids, [...ids].sort((a, b) => b - a), 'newest first');
  await page.click('#gallery-button');
  await page.click('#gallery figure:first-child button.delete');
  await page.waitForFunction((n) => window.makeover.pictureCount() === n, ids.length - 1);
  assert.ok(!(await page.$$eval('#gallery figure', (f) => f.map((x) => Number(x.dataset.id)))).includes(ids[0]));
  await context.close();
});

test('the settings file is kept in IndexedDB and read at the next launch, which resets what a launch resets', async () => {
  const { context, page, problems } = await newPlayPage();
  await waitForGameFrames(page, kMenuFrame);
  await touchTap(page, ...kPlay);
  await page.waitForFunction(() => window.makeover.state().scene === 'Spa', null, { timeout: 10000 });
  await page.waitForTimeout(1500);  // the spa's tools have slid in
  await tapNode(page, 'settingsButton');
  await page.waitForTimeout(1200);  // the menu has folded out
  await tapNode(page, 'soundButton');
  await page.waitForFunction(() => window.makeover.state().settings.SoundOn === false, null, { timeout: 5000 });
  await page.evaluate(() => new Promise((resolve) => { window.makeover.saveData(); setTimeout(resolve, 500); }));
  await page.reload();
  await waitForGameFrames(page, 1);
  const stored = await page.evaluate(() => window.makeover.storedSettings);
  assert.match(stored || '', /key="SoundOn" value="false"/, 'the file came back from IndexedDB');
  assert.equal((await gameState(page)).settings.SoundOn, true, 'a launch turns the sound on, as on the desktop');
  assert.deepEqual(problems, []);
  await context.close();
});

function setHidden(page, hidden) {
  return page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

test('a hidden page pauses the game and its sound; shown again, both go on', async () => {
  const { context, page } = await newPlayPage();
  await waitForGameFrames(page, 60);
  await touchTap(page, 320, 300);  // lets the sound start
  await setHidden(page, true);
  await page.waitForTimeout(100);
  const hidden = await page.evaluate(() => ({ frames: window.makeover.frames(), background: window.makeover.inBackground() }));
  await page.waitForTimeout(700);
  const later = await page.evaluate(() => ({ frames: window.makeover.frames(), audio: window.makeover.audioState() }));
  assert.ok(hidden.background, 'the game is in the background');
  assert.equal(later.frames, hidden.frames, 'no game time passes while hidden');
  assert.notEqual(later.audio, 'running', 'and no sound plays');
  await setHidden(page, false);
  await page.waitForTimeout(500);
  const shown = await page.evaluate(() => ({ frames: window.makeover.frames(), background: window.makeover.inBackground(), audio: window.makeover.audioState() }));
  assert.equal(shown.background, false);
  assert.ok(shown.frames > later.frames, 'the game goes on');
  assert.equal(shown.audio, 'running');
  await context.close();
});

test('the sound starts with the first touch', async () => {
  const { context, page } = await newPlayPage();
  await waitForGameFrames(page, 60);
  const before = await page.evaluate(() => ({ state: window.makeover.audioState(), level: window.makeover.audioLevel() }));
  assert.notEqual(before.state, 'running', 'the browser keeps sound off until the player touches');
  await touchTap(page, 320, 300);
  await page.waitForFunction(() => window.makeover.audioLevel() > 0.01, null, { timeout: 5000, polling: 100 });
  await context.close();
});
