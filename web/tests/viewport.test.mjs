// The page on screens of every shape: what the browser shows (a screenshot through the
// DevTools protocol, not the canvas's sizes) is the whole splash, scaled into the largest
// portrait box the viewport holds, with the page's colour in the bars around it, drawn at
// the screen's pixel ratio up to the cap; and so it stays after a resize or a rotation, where
// a finger on Play still reaches the spa.
//
// Needs the built page (scripts/web.sh --build) and the desktop player (MAKEOVER_PLAYER,
// MAKEOVER_ASSETS; scripts/web-test.sh sets both), whose splash is the picture to see.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { rmSync } from 'node:fs';
import path from 'node:path';
import {
  repo, kGameWidth, kGameHeight, startServer, launchBrowser, openPage, waitForGameFrames, gameState, touchTap, playOnDesktop,
} from './harness.mjs';

const kPlay = [491, 396];   // the title menu's play button, in script coordinates
const kMenuFrame = 300;     // the title menu is up and takes touches
const kSplashFrame = 45;    // the splash is up, the loading bar gone
const kMaxPixelRatio = 2;   // the page's cap on the backing store's ratio
const kPageColour = [0x2b, 0x14, 0x33];
// The splash compared in coarse cells: its title pulses, so a few cells may differ by more.
const kCols = 10;
const kRows = 18;
const kCellTolerance = 40;
const kMostCellsDiffering = 0.1;
const kBarTolerance = 6;

let browser, server, origin, refFolder;

// The desktop player's splash: the picture the page must show whole.
function desktopSplash() {
  return playOnDesktop('wait 0.75\nshot splash.png\n', 'makeover-splash-');
}

before(async () => {
  refFolder = desktopSplash();
  ({ server, origin } = await startServer({ '/test/splash.png': path.join(refFolder, 'splash.png') }));
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  server?.close();
  if (refFolder) rmSync(refFolder, { recursive: true, force: true });
});

// Where the game's picture belongs on a viewport: the largest box of its shape, centred.
function expectedBox(width, height) {
  const scale = Math.min(width / kGameWidth, height / kGameHeight);
  const w = Math.round(kGameWidth * scale), h = Math.round(kGameHeight * scale);
  return { left: Math.floor((width - w) / 2), top: Math.floor((height - h) / 2), width: w, height: h };
}

// Points well inside the bars around `box` (none where the box meets the viewport's edge).
function barPoints(width, height, box) {
  const points = [];
  const right = box.left + box.width, bottom = box.top + box.height;
  for (const y of [0.1, 0.5, 0.9].map((f) => Math.floor(height * f))) {
    if (box.left >= 4) points.push([Math.floor(box.left / 2), y]);
    if (width - right >= 4) points.push([Math.floor((right + width) / 2), y]);
  }
  for (const x of [0.1, 0.5, 0.9].map((f) => Math.floor(width * f))) {
    if (box.top >= 4) points.push([x, Math.floor(box.top / 2)]);
    if (height - bottom >= 4) points.push([x, Math.floor((bottom + height) / 2)]);
  }
  return points;
}

// What the page shows now, against the splash scaled into `box`: how many coarse cells differ,
// and the colours at the bar points.
async function lookAtScreen(page, box, points) {
  const shot = (await page.screenshot({ scale: 'css', type: 'png' })).toString('base64');
  return page.evaluate(async ({ shot, box, points, cols, rows, tolerance }) => {
    const load = (src) => new Promise((resolve, reject) => {
      const img = new Image();
      img.onload = () => resolve(img);
      img.onerror = () => reject(new Error('cannot load ' + src.slice(0, 40)));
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
    // The mean colour of each cell of a rows x cols grid over the rectangle.
    const cells = (image, x0, y0, w, h) => {
      const out = [];
      for (let row = 0; row < rows; ++row) {
        for (let col = 0; col < cols; ++col) {
          const sum = [0, 0, 0];
          let n = 0;
          for (let y = Math.floor(y0 + (row * h) / rows); y < Math.floor(y0 + ((row + 1) * h) / rows); ++y) {
            for (let x = Math.floor(x0 + (col * w) / cols); x < Math.floor(x0 + ((col + 1) * w) / cols); ++x) {
              const i = 4 * (y * image.width + x);
              for (let c = 0; c < 3; ++c) sum[c] += image.data[i + c];
              ++n;
            }
          }
          out.push(sum.map((s) => s / Math.max(1, n)));
        }
      }
      return out;
    };
    const screen = pixels(await load('data:image/png;base64,' + shot));
    const splash = pixels(await load('/test/splash.png'));
    const seen = cells(screen, box.left, box.top, box.width, box.height);
    const wanted = cells(splash, 0, 0, splash.width, splash.height);
    const differing = seen.filter((s, i) => Math.max(...s.map((v, c) => Math.abs(v - wanted[i][c]))) > tolerance).length;
    const bars = points.map(([x, y]) => Array.from(screen.data.slice(4 * (y * screen.width + x), 4 * (y * screen.width + x) + 3)));
    return { differing, cells: seen.length, bars, screen: [screen.width, screen.height] };
  }, { shot, box, points, cols: kCols, rows: kRows, tolerance: kCellTolerance });
}

async function backingStore(page) {
  return page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { w: c.width, h: c.height, cssW: c.getBoundingClientRect().width };
  });
}

async function assertWholeSplashShown(page, width, height, scale, label) {
  await page.waitForFunction(() => document.getElementById('loading').classList.contains('done'));
  await page.waitForTimeout(400);  // the loading bar's fade, and a frame at the new size
  assert.equal((await gameState(page)).scene, 'LoadingScreen', `${label}: still on the splash`);
  const box = expectedBox(width, height);
  const points = barPoints(width, height, box);
  const seen = await lookAtScreen(page, box, points);
  assert.deepEqual(seen.screen, [width, height], `${label}: the screenshot is the viewport`);
  assert.ok(seen.differing <= kMostCellsDiffering * seen.cells,
    `${label}: ${seen.differing} of ${seen.cells} cells of the screen differ from the whole splash in its box`);
  for (const [i, colour] of seen.bars.entries()) {
    assert.ok(colour.every((v, c) => Math.abs(v - kPageColour[c]) <= kBarTolerance),
      `${label}: the bar at ${points[i]} is ${colour}, not the page's colour`);
  }
  const backing = await backingStore(page);
  const ratio = Math.min(scale, kMaxPixelRatio);
  assert.equal(backing.w, Math.round(backing.cssW * ratio), `${label}: drawn at ${ratio}x`);
}

// Each case: the screen's pixel ratio and the viewports it goes through (a resize or a turn).
const kScreens = [
  { label: 'a small phone', scale: 1, viewports: [[390, 692]] },
  { label: 'a 3x phone (capped at 2x)', scale: 3, viewports: [[390, 844]] },
  { label: 'a landscape window', scale: 1, viewports: [[1024, 768]] },
  { label: 'the game\'s own size', scale: 1, viewports: [[640, 1136]] },
  { label: 'a window resized', scale: 1, viewports: [[390, 692], [1024, 768]] },
  { label: 'a 2x phone turned', scale: 2, viewports: [[390, 844], [844, 390]] },
];

for (const { label, scale, viewports } of kScreens) {
  test(`on ${label} the whole picture shows letterboxed, and a finger on Play reaches the spa`, async () => {
    const [[width, height]] = viewports;
    const { context, page, problems } = await openPage(browser, origin + '/', { width, height, scale });
    await waitForGameFrames(page, kSplashFrame);
    for (const [i, [w, h]] of viewports.entries()) {
      if (i > 0) await page.setViewportSize({ width: w, height: h });
      await assertWholeSplashShown(page, w, h, scale, `${w}x${h}@${scale}`);
    }
    await waitForGameFrames(page, kMenuFrame);
    assert.equal((await gameState(page)).scene, 'MainMenu');
    await touchTap(page, ...kPlay);
    await page.waitForFunction(() => window.makeover.state().scene === 'Spa', null, { timeout: 10000 });
    assert.deepEqual(problems, []);
    await context.close();
  });
}
