// The game as a web page in a real browser: it loads and shows the menu,
// touch drives it into the salon and the shampoo works, a frame looks like
// the desktop's, a reload keeps the raster cache, and nothing is logged as
// an error. The figures (first load, first frame, frame work, memory) go to
// build-web/web-figures.json.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  repo, out, startServer, launch, waitRunning, dump, node, field, descendants, toScreen, touch, tap, until,
  withNoAds, noAdsArgs, query, noAds,
} from './browser.mjs';

const figures = {};
const problems = [];
let server;
let url;
let b; // the browser the game is played in, from the menu to the salon

const home = '/home/web_user';
const cacheDir = home + '/.cache/frizzle/art';

// The middle of a node's collider (its position when it has none).
function centre(n) {
  const c = (n.colliders || []).find((x) => x.bounds);
  if (c) return [(c.bounds[0] + c.bounds[2]) / 2, (c.bounds[1] + c.bounds[3]) / 2];
  return [n.pos[0], n.pos[1]];
}

// Whether a node's collider takes taps now.
const ready = (n) => !!n && n.active && (n.colliders || []).some((c) => c.enabled && c.bounds);

const inputOpen = (d) => field(node(d, 'Variable'), 'C_Variable', 'm_clik') === true;

before(async () => {
  ({ server, url } = await startServer());
  b = await launch();
  let bytes = 0;
  await b.cdp.send('Network.enable');
  await b.cdp.send('Network.setCacheDisabled', { cacheDisabled: false });
  b.cdp.on('Network.loadingFinished', (e) => {
    bytes += e.encodedDataLength;
  });
  // The test ads would take their own strip of the screen and cover the
  // salon on the way in; this visit runs without them.
  await withNoAds(b.page);
  await b.page.goto(url + '?' + query(noAdsArgs));
  await waitRunning(b.page);
  figures.firstLoadBytes = bytes;
  figures.firstFrameMs = await b.page.evaluate(() => frizzle.firstFrame);
});

after(async () => {
  if (b) {
    problems.push(...b.problems);
    await b.close();
  }
  if (server) server.close();
  fs.writeFileSync(path.join(out, 'web-figures.json'), JSON.stringify(figures, null, 2) + '\n');
  console.log('web figures: ' + JSON.stringify(figures));
});

test('the page loads and the menu shows, on a canvas as big as the window', async () => {
  const { page } = b;
  const shown = await page.evaluate(() => ({
    loading: document.getElementById('loading').hidden,
    failure: document.getElementById('failure').hidden,
    w: document.getElementById('canvas').width,
    h: document.getElementById('canvas').height,
    iw: innerWidth * devicePixelRatio,
    ih: innerHeight * devicePixelRatio,
    isolated: self.crossOriginIsolated,
  }));
  assert.equal(shown.loading, true, 'the loading screen goes once the game draws');
  assert.equal(shown.failure, true);
  assert.deepEqual([shown.w, shown.h], [shown.iw, shown.ih]);
  const d = await dump(page);
  assert.deepEqual(d.screen, [shown.w, shown.h]);
  assert.equal(node(d, 'Meny').active, true);
  assert.equal(node(d, 'Meny/BG').active, true);
  assert.equal(node(d, 'Game').active, false);
  assert.ok(await page.evaluate(() => !!(Module.SDL2 && Module.SDL2.audioContext)), 'the sound device is open');
  // The menu's picture is on the canvas: not one flat colour.
  const shot = await page.screenshot();
  assert.ok(shot.length > 50000, 'a drawn menu, not a blank canvas');
  assert.ok(figures.firstFrameMs > 0 && figures.firstFrameMs < 15000, 'first frame after ' + figures.firstFrameMs + ' ms');
});

test('touch taps on the arrows swap the monster, and back', async () => {
  const { page, cdp } = b;
  let d = await dump(page);
  const first = field(node(d, 'Meny'), 'C_Meny', 'm_idPlayerActive');
  // Forward from any monster but the last, else back.
  const [go, ret, step] = first < 7 ? ['ArrowForward', 'ArrowBack', 1] : ['ArrowBack', 'ArrowForward', -1];
  ({ dump: d } = await until(page, (x) => inputOpen(x) && ready(node(x, 'Meny/Arrows/' + go)), 20000, 'the arrow'));
  // Sound stays locked until a touch (headless chromium does not lock it by
  // itself, so it is locked here as a tablet's browser would).
  assert.equal(await page.evaluate(() => Module.SDL2.audioContext.suspend().then(() => Module.SDL2.audioContext.state)), 'suspended');
  await tap(page, cdp, toScreen(d, centre(node(d, 'Meny/Arrows/' + go))));
  ({ dump: d } = await until(
    page,
    (x) => field(node(x, 'Meny'), 'C_Meny', 'm_idPlayerActive') !== first && inputOpen(x) && ready(node(x, 'Meny/Arrows/' + ret)),
    8000,
    'the next monster',
  ));
  assert.equal(field(node(d, 'Meny'), 'C_Meny', 'm_idPlayerActive'), first + step);
  assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'running', 'the first touch unlocked the sound');
  await tap(page, cdp, toScreen(d, centre(node(d, 'Meny/Arrows/' + ret))));
  ({ dump: d } = await until(
    page,
    (x) => field(node(x, 'Meny'), 'C_Meny', 'm_idPlayerActive') === first && inputOpen(x),
    8000,
    'the first monster again',
  ));
  assert.equal(field(node(d, 'Meny'), 'C_Meny', 'm_idPlayerActive'), first);
});

test('a tap on the monster reaches the salon', async () => {
  const { page, cdp } = b;
  const menu = (x) => node(x, 'Meny').components.find((c) => c.type === 'C_Meny');
  const shown = (x) => node(x, menu(x).refs.mg_player[menu(x).fields.m_idPlayerActive]);
  const { dump: d } = await until(page, (x) => inputOpen(x) && ready(shown(x)), 10000, 'the monster to take a tap');
  const player = shown(d);
  await tap(page, cdp, toScreen(d, centre(player)));
  await until(page, (x) => node(x, 'Game').active && !node(x, 'Meny/BG').active, 8000, 'the salon');
  // The local ad network may show a full-screen ad on the way in: its close
  // button (drawn in the canvas, top right) takes a finger like any other.
  const [w, h] = d.screen;
  const u = h / 100;
  const close = { x: w - 3 * u - 5 * u, y: 3 * u + 5 * u };
  let s = null;
  for (let i = 0; i < 8 && !s; ++i) {
    s = await until(page, inputOpen, 1500, 'the salon to take input').then((r) => r.dump, () => null);
    if (s) break;
    await touch(cdp, 'touchStart', close);
    await page.waitForTimeout(200);
    await touch(cdp, 'touchEnd', close);
  }
  assert.ok(s, 'the salon takes input');
  const salonPlayers = descendants(s, node(s, 'Game/PlayerHolder'), 'SalonPlayer_').filter((n) => n.active && n.path.split('/').length === 3);
  assert.equal(salonPlayers.length, 1, 'one monster sits in the chair');
  assert.equal(salonPlayers[0].name, 'SalonPlayer_' + player.name.replace(/^Player_/, ''));
});

test('a touch stroke with the shampoo foams the hair', async () => {
  const { page, cdp } = b;
  let d = await dump(page);
  const count = (x) => field(node(x, 'Bubles'), 'C_BubleController', 'm_countBuble');
  assert.equal(count(d), 0, 'no foam before the shampoo');
  const icon = descendants(d, node(d, 'Game/Table'), 'Instrument_0')[0];
  assert.ok(ready(icon), 'the shampoo takes a tap');
  await tap(page, cdp, toScreen(d, centre(icon)));
  ({ dump: d } = await until(page, (x) => node(x, 'Shampoo') && node(x, 'Shampoo').active, 5000, 'the shampoo'));
  const chair = descendants(d, node(d, 'Game/PlayerHolder'), 'SalonPlayer_').find((n) => n.active && n.path.split('/').length === 3);
  const hair = node(d, chair.path + '/Body/Hair');
  assert.ok(hair, 'the monster has hair');
  const [hx, hy] = hair.pos;
  // Round and round over the hair for three seconds, a point each 30 ms.
  const at = (t) => toScreen(d, [hx + 0.3 * Math.cos(t * 5), hy + 0.45 + 0.25 * Math.sin(t * 7)]);
  await touch(cdp, 'touchStart', at(0));
  const start = Date.now();
  while (Date.now() - start < 3000) {
    await touch(cdp, 'touchMove', at((Date.now() - start) / 1000));
    await page.waitForTimeout(30);
  }
  const frames = await page.evaluate(() => ({ work: frizzle.frameWork(150), gaps: frizzle.frameGaps(150) }));
  await touch(cdp, 'touchEnd', at(3));
  const { dump: foamed } = await until(page, (x) => count(x) > 0, 5000, 'foam on the hair');
  assert.ok(descendants(foamed, node(foamed, hair.path), 'Buble_').length > 0, 'bubbles sit on the hair');
  const median = (a) => a.slice().sort((x, y) => x - y)[Math.floor(a.length / 2)];
  const p90 = (a) => a.slice().sort((x, y) => x - y)[Math.floor(a.length * 0.9)];
  figures.salonShampoo = {
    workMedianMs: Number(median(frames.work).toFixed(2)),
    workP90Ms: Number(p90(frames.work).toFixed(2)),
    frameMedianMs: Number(median(frames.gaps).toFixed(2)),
    frames: frames.work.length,
  };
  figures.memory = await page.evaluate(async () => {
    const m = { wasmBytes: Module.HEAP8.buffer.byteLength, jsHeapUsedBytes: performance.memory ? performance.memory.usedJSHeapSize : null };
    if (self.crossOriginIsolated && performance.measureUserAgentSpecificMemory) {
      const all = await Promise.race([performance.measureUserAgentSpecificMemory(), new Promise((r) => setTimeout(() => r(null), 8000))]);
      if (all) m.tabBytes = all.bytes;
    }
    return m;
  });
});

test('a hidden tab stops the sound and a shown one starts it again', async () => {
  const { page } = b;
  const seen = async (hidden) =>
    page.evaluate(async (h) => {
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
      await new Promise((r) => setTimeout(r, 300));
      return Module.SDL2.audioContext.state;
    }, hidden);
  assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'running');
  assert.equal(await seen(true), 'suspended');
  assert.equal(await seen(false), 'running');
  // The browser's own answers again.
  await page.evaluate(() => {
    delete document.hidden;
    delete document.visibilityState;
  });
  assert.equal(await page.evaluate(() => document.visibilityState), 'visible');
});

test('a reload keeps the raster cache (IndexedDB)', async () => {
  const { page } = b;
  await page.evaluate(() => frizzle.store());
  const before = await page.evaluate((dir) => frizzle.files(dir), cacheDir);
  assert.ok(before.length > 0, 'rasters were cached');
  await page.reload();
  await waitRunning(page);
  const restored = await page.evaluate(() => frizzle.restored || []);
  for (const f of before) assert.ok(restored.includes(f), f + ' came back from IndexedDB');
  const d = await dump(page);
  assert.equal(node(d, 'Meny').active, true);
});

test('a portrait phone at pixel ratio 3: every device pixel drawn, the game in a landscape band', async () => {
  const c = await launch({ viewport: { width: 390, height: 844 }, scale: 3 });
  try {
    await c.page.goto(url + '?no-sw');
    await waitRunning(c.page);
    const size = await c.page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    assert.deepEqual(size, [390 * 3, 844 * 3]);
    const { dump: d } = await until(c.page, (x) => x.screen[0] === size[0], 8000, 'the band as wide as the screen');
    const [w, h] = d.screen;
    assert.ok(w > h, 'landscape: ' + w + 'x' + h);
    assert.equal(node(d, 'Meny').active, true);
  } finally {
    problems.push(...c.problems);
    await c.close();
  }
});

test('a frame looks like the desktop headless picture of the same frame', async () => {
  const frame = 150;
  // The headless run's seed, clock, language and frame time, so the frame
  // shows the same moment; only the renderers differ.
  const args = ['--seed', '1', '--clock', '10:10', '--lang', '10', '--dt', String(1 / 60), ...noAdsArgs,
    '--shot', `${frame}:/tmp/frizzle-shot.png`];
  const desktop = process.env.FRIZZLE_DESKTOP || path.join(repo, 'build', 'frizzle');
  assert.ok(fs.existsSync(desktop), desktop + ' (the desktop build) is there to compare with');
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'frizzle-shot-'));
  const want = path.join(tmp, 'desktop.png');
  const adFile = path.join(tmp, 'no-ads.json');
  fs.writeFileSync(adFile, JSON.stringify(noAds));
  execFileSync(desktop, ['--headless', '--frames', String(frame), '--size', '1280x720', '--ad-network', adFile, '--shot', `${frame}:${want}`], {
    env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' },
    stdio: ['ignore', 'ignore', 'ignore'],
  });
  const c = await launch();
  try {
    await withNoAds(c.page);
    await c.page.goto(url + '?no-sw&' + query(args));
    await waitRunning(c.page);
    await c.page.waitForFunction(() => FS.analyzePath('/tmp/frizzle-shot.png').exists, null, { timeout: 20000 });
    const got = await c.page.evaluate(() => {
      const bytes = FS.readFile('/tmp/frizzle-shot.png');
      let s = '';
      for (let i = 0; i < bytes.length; i += 8192) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
      return btoa(s);
    });
    fs.writeFileSync(path.join(out, 'web-shot.png'), Buffer.from(got, 'base64'));
    const stats = await c.page.evaluate(
      async ([a, bb]) => {
        const pixels = async (b64) => {
          const blob = await (await fetch('data:image/png;base64,' + b64)).blob();
          const bmp = await createImageBitmap(blob);
          const cv = new OffscreenCanvas(bmp.width, bmp.height);
          const g = cv.getContext('2d');
          g.drawImage(bmp, 0, 0);
          return { w: bmp.width, h: bmp.height, data: g.getImageData(0, 0, bmp.width, bmp.height).data };
        };
        const x = await pixels(a);
        const y = await pixels(bb);
        if (x.w !== y.w || x.h !== y.h) return { size: [x.w, x.h, y.w, y.h] };
        let sum = 0;
        let far = 0;
        let n = 0;
        for (let py = 0; py < x.h; ++py) {
          for (let px = 0; px < x.w; ++px) {
            const i = (py * x.w + px) * 4;
            let d = 0;
            for (let k = 0; k < 3; ++k) d = Math.max(d, Math.abs(x.data[i + k] - y.data[i + k]));
            sum += d;
            if (d > 48) ++far;
            ++n;
          }
        }
        return { size: [x.w, x.h], mean: sum / n, far: far / n };
      },
      [got, fs.readFileSync(want).toString('base64')],
    );
    figures.pictureDifference = stats;
    assert.deepEqual(stats.size, [1280, 720]);
    // The renderers differ (WebGL in software against the desktop's own):
    // close, not equal.
    assert.ok(stats.mean < 2, 'mean difference ' + stats.mean.toFixed(2) + ' of 255');
    assert.ok(stats.far < 0.005, (stats.far * 100).toFixed(2) + '% of the pixels differ by more than 48');
  } finally {
    problems.push(...c.problems);
    await c.close();
    fs.rmSync(tmp, { recursive: true, force: true });
  }
});

test('without WebGL, or without WebAssembly, the page says what is missing', async () => {
  for (const [name, hide, words] of [
    ['WebGL', () => { HTMLCanvasElement.prototype.getContext = () => null; }, /WebGL/],
    ['WebAssembly', () => { delete self.WebAssembly; }, /WebAssembly/],
  ]) {
    const page = await b.context.newPage();
    try {
      await page.addInitScript(hide);
      await page.goto(url + '?no-sw');
      await page.waitForFunction(() => self.frizzle && self.frizzle.state === 'failed', null, { timeout: 10000 });
      const shown = await page.evaluate(() => ({
        failure: !document.getElementById('failure').hidden,
        loading: !document.getElementById('loading').hidden,
        text: document.getElementById('failure-text').textContent,
        script: !!document.querySelector('script[src="frizzle.js"]'),
      }));
      assert.equal(shown.failure, true, name + ': the error page shows');
      assert.equal(shown.loading, false);
      assert.match(shown.text, words);
      assert.equal(shown.script, false, name + ': the game is not even fetched');
    } finally {
      await page.close();
    }
  }
});

test('the full-screen button takes the page full screen and then steps aside', async () => {
  const { page } = b;
  const button = page.locator('#fullscreen');
  assert.equal(await button.isVisible(), true);
  await button.click();
  // Full screen, and the button out of the way until it is left.
  await page.waitForFunction(() => !!document.fullscreenElement && document.getElementById('fullscreen').hidden, null, {
    timeout: 5000,
  });
  await page.evaluate(() => document.exitFullscreen());
  await page.waitForFunction(() => !document.fullscreenElement && !document.getElementById('fullscreen').hidden, null, {
    timeout: 5000,
  });
  assert.equal(await page.evaluate(() => frizzle.state), 'running');
});

test('nothing is logged as an error', async () => {
  const all = [...problems, ...b.problems];
  assert.deepEqual(all, []);
});
