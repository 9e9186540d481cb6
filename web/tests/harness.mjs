// What the browser tests share: a static server for the built page (and the files a test
// offers it), Debian's chromium started headless, and a few ways to look at the game.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const pageDir = process.env.MAKEOVER_PAGE_DIR || path.join(repo, 'build/web/page');
export const kGameWidth = 640;
export const kGameHeight = 1136;

// The desktop player's own headless run of a script (its text), seed 1, in a fresh folder
// named after `prefix`: the folder, where its dumps and shots land and data/ holds its picture.
// MAKEOVER_PLAYER and MAKEOVER_ASSETS name the player and its game files (scripts/web-test.sh).
export function playOnDesktop(scriptText, prefix) {
  const player = process.env.MAKEOVER_PLAYER || path.join(repo, 'build/release/desktop/makeover');
  const assets = process.env.MAKEOVER_ASSETS || path.join(repo, 'build/release/assets');
  const folder = mkdtempSync(path.join(tmpdir(), prefix));
  writeFileSync(path.join(folder, 'play.script'), scriptText);
  execFileSync(player, ['--headless', '--assets', assets, '--data-dir', path.join(folder, 'data'), '--script', 'play.script', '--seed', '1'],
    { cwd: folder, stdio: 'pipe', env: { ...process.env, ASAN_OPTIONS: 'detect_leaks=0' } });
  return folder;
}

const kTypes = {
  '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.json': 'application/json', '.script': 'text/plain',
};

// Serves the page at / and each of `extra` ({'/url/path': '/file/on/disk'}) at its path;
// `delays` ({'/url/path': ms}) holds a file back, as a slow network would.
export async function startServer(extra = {}, delays = {}) {
  const server = createServer(async (req, res) => {
    const url = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (delays[url]) await new Promise((resolve) => setTimeout(resolve, delays[url]));
    const file = extra[url] || path.join(pageDir, path.normalize(url === '/' ? '/index.html' : url));
    if (!extra[url] && !file.startsWith(pageDir)) {
      res.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      res.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream' });
      res.end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, origin: `http://127.0.0.1:${server.address().port}` };
}

export function findChromium() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no chromium on PATH: install Debian\'s chromium (scripts/web-setup.sh)');
}

export async function launchBrowser() {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'];
  // Chromium's sandbox refuses to start as root (then --no-sandbox); a user keeps it.
  const root = process.getuid && process.getuid() === 0;
  return chromium.launch({ executablePath: findChromium(), headless: true, chromiumSandbox: !root, args });
}

// A page of a phone's shape, with touch, that records every page error.
// `beforeLoad(page)` runs before the page is fetched (to watch its network from the start).
export async function openPage(browser, url, { width = 390, height = 844, scale = 1, touch = true, beforeLoad } = {}) {
  const context = await browser.newContext({
    viewport: { width, height }, deviceScaleFactor: scale, hasTouch: touch, isMobile: touch,
  });
  // Headless Chromium lets any page play sound; a phone's browser keeps an audio context
  // suspended until the page has had a touch or click, and so does this page's browser.
  await context.addInitScript(() => {
    let touched = false;
    for (const type of ['pointerdown', 'touchstart', 'mousedown', 'keydown']) {
      window.addEventListener(type, (e) => { if (e.isTrusted) touched = true; }, { capture: true });
    }
    const Real = window.AudioContext;
    window.AudioContext = class extends Real {
      constructor(...a) {
        super(...a);
        if (!touched) super.suspend();
      }
      resume() {
        return touched ? super.resume() : Promise.resolve();
      }
    };
    window.webkitAudioContext = window.AudioContext;
  });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push('page error: ' + e.message));
  page.on('console', (m) => { if (m.type() === 'error') problems.push('console error: ' + m.text()); });
  if (beforeLoad) await beforeLoad(page);
  await page.goto(url);
  return { context, page, problems };
}

export async function waitForGameFrames(page, frames, timeout = 60000) {
  await page.waitForFunction((n) => window.makeover && window.makeover.frames() >= n, frames, { timeout, polling: 50 });
}

export async function gameState(page) {
  return page.evaluate(() => window.makeover.state());
}

// A point of the game (window pixels, origin bottom left, as in the player's scripts) on the page.
export async function pagePoint(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  return { x: box.x + (x / kGameWidth) * box.width, y: box.y + ((kGameHeight - y) / kGameHeight) * box.height };
}

// A finger's tap through the DevTools protocol: a real touch as the browser gets it from a screen.
// A finger down at a game point and lifted `holdMs` later (a tap, or a hold such as the
// grown-up gate's).
export async function touchTap(page, x, y, holdMs = 60) {
  const p = await pagePoint(page, x, y);
  const cdp = await page.context().newCDPSession(page);
  const point = [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point });
  await page.waitForTimeout(holdMs);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

export async function mouseClick(page, x, y) {
  const p = await pagePoint(page, x, y);
  await page.mouse.move(p.x, p.y);
  await page.mouse.down();
  await page.waitForTimeout(60);
  await page.mouse.up();
}
