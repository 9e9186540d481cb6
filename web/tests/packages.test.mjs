// The page's game files in packages, one per screen a player meets: every file is in exactly
// one; the first picture needs only the program and the splash's; the splash and the title
// menu open nothing of a later package beyond the two screens after them, read ahead; a player who reaches a screen before its files waits
// on the screen being left, under a loading bar, and then plays it with nothing missing.
// (That every screen of the whole game opens only files of its package, an earlier one or the
// two after it, read ahead, is checked on the whole-game run of page.test.mjs.)
//
// Needs the built page (scripts/web.sh --build) and its game files (MAKEOVER_ASSETS).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync, statSync, utimesSync } from 'node:fs';
import path from 'node:path';
import {
  repo, pageDir, startServer, launchBrowser, openPage, waitForGameFrames, gameState, touchTap,
} from './harness.mjs';

const kPlay = [491, 396];  // the title menu's play button, in script coordinates
const kMenuFrame = 300;    // the title menu is up and takes touches

const listed = JSON.parse(readFileSync(path.join(pageDir, 'makeover-packages.json'), 'utf8')).packages;
const packageOf = new Map(listed.flatMap((p, i) => p.files.map((f) => [f, i])));
const screenPackage = (screen) => listed.findIndex((p) => p.screens.includes(screen));

let browser, plain;
before(async () => { browser = await launchBrowser(); });
after(async () => {
  await browser?.close();
  plain?.server.close();
});
const server = async () => (plain ||= await startServer());

// The files opened so far that a later package than their screen's holds, beyond the two after
// it, whose pictures the game reads ahead as far as the page fetches ahead (one not fetched yet
// is left quietly and read on arrival: problemLines() would show a file a screen missed).
const kReadAhead = 2;
async function openedTooEarly(page) {
  const opened = await page.evaluate(() => window.makeover.opened);
  return opened.filter((o) => !(packageOf.get(o.file) <= screenPackage(o.screen) + kReadAhead))
    .map((o) => `${o.screen} opened ${o.file} (${listed[packageOf.get(o.file)]?.name ?? 'in no package'})`);
}

async function problemLines(page) {
  return (await page.evaluate(() => window.makeover.logLines)).filter((l) => /^\[(warning|error)\]/.test(l));
}

// A page whose server holds the named package's data back, as a slow network would.
async function slowPackagePage(name, ms) {
  const slow = await startServer({}, { [`/makeover-${name}.data`]: ms });
  const opened = await openPage(browser, slow.origin + '/');
  return { ...opened, close: async () => { await opened.context.close(); slow.server.close(); } };
}

test('every game file is in exactly one package, in the order a player meets the screens', () => {
  const assets = process.env.MAKEOVER_ASSETS || path.join(repo, 'build/release/assets');
  const files = readdirSync(assets).filter((f) => !f.startsWith('.') && statSync(path.join(assets, f)).isFile());
  const packed = listed.flatMap((p) => p.files);
  assert.deepEqual([...packed].sort(), [...files].sort(), 'nothing lost, nothing twice');
  assert.deepEqual(listed.map((p) => p.screens[0]), ['LoadingScreen', 'MainMenu', 'Spa', 'MakeUp', 'DressUP']);
  const splash = readFileSync(path.join(repo, 'web/splash-files.txt'), 'utf8').split('\n').filter((l) => l && !l.startsWith('#'));
  assert.deepEqual([...listed[0].files].sort(), [...splash].sort(), 'the first package is the splash\'s list');
  for (const p of listed) {
    assert.equal(statSync(path.join(pageDir, p.data)).size, p.bytes, `${p.data} has the size the page expects`);
  }
});

test('the build packs a package again when one of its files changes, and no other', () => {
  // The page's build folder, as scripts/web.sh made it (build/web beside build/web/page).
  const build = path.dirname(pageDir);
  const ninja = (args) => execFileSync('ninja', ['-C', build, ...args], { encoding: 'utf8', env: { ...process.env, NODE_PATH: '/usr/share/nodejs' } });
  ninja(['page_packages']);
  const assets = process.env.MAKEOVER_ASSETS || path.join(repo, 'build/release/assets');
  for (const p of listed.slice(1, 3)) {
    const now = new Date();  // after the last packing, and not after the next
    utimesSync(path.join(assets, p.files[0]), now, now);
    const packed = [...ninja(['page_packages']).matchAll(/Packing the page's (\w+) package/g)].map((m) => m[1]);
    assert.deepEqual(packed, [p.name], `a change of ${p.files[0]}`);
  }
});

test('the first picture needs only the splash\'s files; the splash waits for the menu\'s, and neither opens a later package\'s', async () => {
  const { page, problems, close } = await slowPackagePage('menu', 6000);
  try {
    await waitForGameFrames(page, 1);
    assert.deepEqual(await page.evaluate(() => window.makeover.packagesArrived), [], 'the first picture came before any later package');
    await page.waitForFunction(() => window.makeover.waitingFor === 'MainMenu', null, { timeout: 20000 });
    const held = await page.evaluate(() => ({ frames: window.makeover.frames(), scene: window.makeover.state().scene }));
    await page.waitForTimeout(500);
    assert.equal(held.scene, 'LoadingScreen');
    assert.equal(await page.evaluate(() => window.makeover.frames()), held.frames, 'the game waits on the splash');
    assert.ok(await page.isVisible('#station-loading'), 'under a loading bar');
    await page.waitForFunction(() => window.makeover.state().scene === 'MainMenu', null, { timeout: 30000 });
    assert.ok(!(await page.isVisible('#station-loading')));
    // The title menu's own touches and twinkles, and the grown-up gate of its more-games button.
    await waitForGameFrames(page, kMenuFrame + 120);
    assert.deepEqual(await openedTooEarly(page), []);
    assert.deepEqual(await problemLines(page), [], 'no file was missing');
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('on the title menu the page has fetched two screens ahead, not the wardrobe a player may never reach', async () => {
  const { context, page, problems } = await openPage(browser, (await server()).origin + '/');
  try {
    await waitForGameFrames(page, kMenuFrame);
    await page.waitForTimeout(1500);  // ample for the fetches on this machine
    assert.deepEqual(await page.evaluate(() => window.makeover.packagesArrived.map((p) => p.name)), ['menu', 'spa', 'makeup']);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('a player who reaches the spa before its files waits on the menu under a loading bar, then plays the spa whole', async () => {
  const { page, problems, close } = await slowPackagePage('spa', 10000);
  try {
    await waitForGameFrames(page, kMenuFrame);
    assert.equal((await gameState(page)).scene, 'MainMenu');
    await touchTap(page, ...kPlay);
    await page.waitForFunction(() => window.makeover.waitingFor === 'Spa', null, { timeout: 10000 });
    const held = await page.evaluate(() => window.makeover.frames());
    await page.waitForTimeout(500);
    assert.equal(await page.evaluate(() => window.makeover.frames()), held, 'no game time passes while it waits');
    assert.equal((await gameState(page)).scene, 'MainMenu', 'the menu stays on view');
    assert.ok(await page.isVisible('#station-loading'));
    await page.waitForFunction(() => window.makeover.state().scene === 'Spa', null, { timeout: 30000 });
    await waitForGameFrames(page, held + 120);  // the spa's tools have slid in
    const after = await page.evaluate(() => ({
      waits: window.makeover.waits.map((w) => w.screen),
      hint: !document.getElementById('station-loading').hidden,
    }));
    assert.deepEqual(after.waits, ['Spa']);
    assert.equal(after.hint, false);
    assert.deepEqual(await openedTooEarly(page), []);
    assert.deepEqual(await problemLines(page), [], 'no file was missing');
    await page.waitForFunction((n) => window.makeover.packagesArrived.length === n, listed.length - 1, { timeout: 30000 });
    assert.deepEqual(await page.evaluate(() => window.makeover.packagesArrived.map((p) => p.name)),
      listed.slice(1).map((p) => p.name), 'fetched in the order a player goes, the rest once she is in the spa');
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('a package that fails to come is fetched again, and the game goes on once it is there', async () => {
  let refused = 0;
  const flaky = await startServer({}, {});
  const { context, page, problems } = await openPage(browser, flaky.origin + '/', {
    beforeLoad: (p) => p.route('**/makeover-menu.data', (route) => (refused++ < 2 ? route.abort('connectionreset') : route.continue())),
  });
  try {
    await page.waitForFunction(() => window.makeover.state && window.makeover.frames() > 0 && window.makeover.state().scene === 'MainMenu',
      null, { timeout: 40000, polling: 200 });
    assert.equal(refused, 3, 'two failed fetches, then the one that came');
    assert.deepEqual(await problemLines(page), []);
    assert.deepEqual(problems.filter((p) => !/makeover-menu\.data|ERR_CONNECTION_RESET/.test(p)), []);
  } finally {
    await context.close();
    flaky.server.close();
  }
});
