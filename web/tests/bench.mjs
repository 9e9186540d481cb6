// The page's speed figures in Debian's headless chromium on this machine: the game's own
// callback per display frame on the title menu and in the spa (median, p95), the longest frame
// of the whole-game script played in real time, the frames of the picture's download against a
// normal one, bytes fetched before the first picture, the page's weight gzipped, and the time
// to the first picture. Prints figures; asserts nothing. Run by scripts/web-bench.sh.
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import path from 'node:path';
import { repo, pageDir, startServer, launchBrowser, openPage } from './harness.mjs';

const kScript = path.join(repo, 'tests/data/scripts/whole-game.script');

function quantile(values, q) {
  if (values.length === 0) return NaN;
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}
const ms = (v) => `${v.toFixed(2)} ms`;

function pageWeight(only = null) {
  let raw = 0, gzipped = 0;
  for (const name of readdirSync(pageDir)) {
    if (only && !only.includes(name)) continue;
    const file = path.join(pageDir, name);
    if (!statSync(file).isFile()) continue;
    const bytes = readFileSync(file);
    raw += bytes.length;
    gzipped += gzipSync(bytes, { level: 9 }).length;
  }
  return { raw, gzipped };
}

const { server, origin } = await startServer({ '/bench/whole-game.script': kScript });
const browser = await launchBrowser();
const kMenuFrom = 280, kMenuTo = 460;  // three seconds of the title menu, after the splash
try {
  // A player's launch: what comes before the first picture, and the title menu's frames.
  let fetched = 0;
  const finished = [];
  const watchNetwork = async (page) => {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Network.enable');
    const urls = new Map();
    cdp.on('Network.requestWillBeSent', (e) => urls.set(e.requestId, e.request.url));
    cdp.on('Network.loadingFinished', (e) => {
      fetched += e.encodedDataLength;
      finished.push(path.basename(new URL(urls.get(e.requestId) || 'http://x/').pathname) || 'index.html');
    });
  };
  const launch = await openPage(browser, `${origin}/`, { beforeLoad: watchNetwork });
  await launch.page.waitForFunction(() => window.makeover && window.makeover.firstFrameAt, null, { timeout: 60000, polling: 5 });
  const fetchedBeforeFirst = fetched;
  const filesBeforeFirst = [...finished];
  const firstPicture = await launch.page.evaluate(() => window.makeover.firstFrameAt);
  await launch.page.waitForFunction((n) => window.makeover.frames() >= n, kMenuTo, { timeout: 60000 });
  const menu = (await launch.page.evaluate(() => window.makeover.frameTimes))
    .filter((f) => f.frame >= kMenuFrom && f.frame <= kMenuTo).map((f) => f.ms);
  // Each later package's arrival after the first picture (on the menu: up to the make-up's),
  // and what the game waited for.
  await launch.page.waitForFunction(() => window.makeover.packagesArrived.length >= 3, null, { timeout: 60000 });
  const arrivals = await launch.page.evaluate(() => ({
    packages: window.makeover.packagesArrived.map((p) => ({ name: p.name, after: p.at - window.makeover.firstFrameAt })),
    waits: window.makeover.waits,
  }));
  await launch.context.close();

  // The whole game played in real time, as a player's touches would come.
  const { page, problems } = await openPage(browser, `${origin}/?script=/bench/whole-game.script&seed=1&realtime=1`);
  await page.waitForFunction(() => window.makeover && window.makeover.firstFrameAt, null, { timeout: 60000, polling: 10 });
  // Which screen each moment of the run is on, sampled as it plays.
  const scenes = [];
  while (!(await page.evaluate(() => window.makeover.done))) {
    scenes.push(await page.evaluate(() => ({ at: performance.now(), scene: window.makeover.state().scene })));
    await page.waitForTimeout(100);
  }
  const { frames, host } = await page.evaluate(() => ({
    frames: window.makeover.frameTimes,
    host: JSON.parse(window.makeover.dumps['whole-game-end.json']).host,
  }));
  const sceneAt = (t) => {
    let found = null;
    for (const s of scenes) { if (s.at <= t) found = s.scene; else break; }
    return found;
  };
  const byScene = { MainMenu: menu };
  for (const f of frames.slice(5)) {
    const scene = sceneAt(f.at);
    if (scene !== 'MainMenu') (byScene[scene] ||= []).push(f.ms);
  }

  // The download: from the tap on the download button to the picture handed to the host.
  const handed = host.find((c) => c.method === 'ImageAddInJava');
  const downloadFrames = frames.filter((f) => handed && f.frame >= handed.frame - 30 && f.frame <= handed.frame);
  const dressFrames = (byScene.DressUP || []);
  const weight = pageWeight();
  if (process.env.BENCH_DETAIL) console.log(downloadFrames.map((f) => f.frame + ':' + f.ms.toFixed(1)).join(' '));

  console.log('Web page speed (headless chromium, software WebGL, 390 x 844 at pixel ratio 1)');
  for (const scene of ['MainMenu', 'Spa', 'MakeUp', 'DressUP']) {
    const v = byScene[scene] || [];
    console.log(`  game callback per frame, ${scene.padEnd(8)}: median ${ms(quantile(v, 0.5))}, p95 ${ms(quantile(v, 0.95))}, ` +
      `max ${ms(Math.max(...v))} (${v.length} frames)`);
  }
  const all = frames.slice(5).map((f) => f.ms);
  console.log(`  longest frame of the whole-game script: ${ms(Math.max(...all))} (median ${ms(quantile(all, 0.5))})`);
  const sorted = downloadFrames.map((f) => f.ms).sort((a, b) => b - a);
  console.log(`  download frames (the half second up to the hand-over): longest ${ms(sorted[0])}, next ${ms(sorted[1])}, ` +
    `median ${ms(quantile(sorted, 0.5))}; a dress-up frame: median ${ms(quantile(dressFrames, 0.5))}, p95 ${ms(quantile(dressFrames, 0.95))}`);
  const downloadRatio = sorted[0] / quantile(dressFrames, 0.5);
  console.log(`  longest download frame / dress-up median: ${downloadRatio.toFixed(2)}x (goal <= 2x): ` +
    (downloadRatio <= 2 ? 'met' : 'MISSED'));
  const firstWeight = pageWeight(filesBeforeFirst);
  console.log(`  bytes before the first picture: ${(fetchedBeforeFirst / 1e6).toFixed(2)} MB as sent here (no compression), ` +
    `${(firstWeight.gzipped / 1e6).toFixed(2)} MB gzipped (${filesBeforeFirst.join(', ')}; goal <= 2 MB)`);
  console.log(`  page weight: ${(weight.raw / 1e6).toFixed(2)} MB, ${(weight.gzipped / 1e6).toFixed(2)} MB gzipped (goal <= 8 MB)`);
  console.log(`  time to the first picture on localhost: ${ms(firstPicture)}`);
  const listed = JSON.parse(readFileSync(path.join(pageDir, 'makeover-packages.json'), 'utf8')).packages;
  const gz = (p) => `${(pageWeight([p.data]).gzipped / 1e6).toFixed(2)} MB`;
  console.log('  packages (gzipped), and when each came after the first picture on localhost: ' + listed.map((p) => {
    const came = arrivals.packages.find((a) => a.name === p.name);
    const when = p.name === 'splash' ? ' with the program' : ' not yet (fetched once the spa shows)';
    return `${p.name} ${gz(p)}${came ? ' at ' + ms(came.after) : when}`;
  }).join(', '));
  console.log(`  screens that waited for their files on this launch: ${arrivals.waits.map((w) => `${w.screen} ${ms(w.ms)}`).join(', ') || 'none'}`);
  if (problems.length || launch.problems.length) console.log('  page problems: ' + [...problems, ...launch.problems].join('; '));
} finally {
  await browser.close();
  server.close();
}
