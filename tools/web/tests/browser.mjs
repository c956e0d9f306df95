// What the page's tests share: the page served on the loopback address,
// Debian's chromium driven by playwright-core (headless, software WebGL, a
// fresh profile each launch), touch sent as the browser's own touch events,
// and the scene read through the page's hook.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { serve } from '../serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repo = path.resolve(here, '../../..');
export const out = process.env.FRIZZLE_WEB_OUT || path.join(repo, 'build-web');
const require = createRequire(path.join(out, 'npm', 'package.json'));
const { chromium } = require('playwright-core');

// The local ad network answering no fill, for runs that compare what they
// see (the test ads come on the network's clock, not the frames').
export const noAds = JSON.parse(fs.readFileSync(path.join(repo, 'tools/gallery/no-ads.json'), 'utf8'));
export const noAdsArgs = ['--ad-network', '/tmp/no-ads.json'];
export async function withNoAds(page) {
  await page.addInitScript((text) => {
    self.FRIZZLE_PRE_RUN = [() => FS.writeFile('/tmp/no-ads.json', text)];
  }, JSON.stringify(noAds));
}
export const query = (args) => args.map((a) => 'arg=' + encodeURIComponent(a)).join('&');

export const chromiumPath = process.env.FRIZZLE_CHROMIUM || '/usr/bin/chromium';

export async function startServer() {
  const server = await serve(path.join(out, 'site'), 0);
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// A browser with a profile of its own; `viewport` in CSS pixels.
export async function launch({ viewport = { width: 1280, height: 720 }, scale = 1 } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'frizzle-chromium-'));
  const args = [
    '--headless=new',
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    '--disable-quic',
    '--autoplay-policy=user-gesture-required',
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath,
    headless: true,
    args,
    viewport,
    deviceScaleFactor: scale,
    hasTouch: true,
    isMobile: false,
  });
  const page = context.pages()[0] || (await context.newPage());
  const problems = [];
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push('console error: ' + m.text());
  });
  page.on('pageerror', (e) => problems.push('page error: ' + e.message));
  const cdp = await context.newCDPSession(page);
  const close = async () => {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { context, page, cdp, problems, close };
}

export async function waitRunning(page, timeout = 30000) {
  await page.waitForFunction(() => self.frizzle && self.frizzle.state !== 'loading', null, { timeout });
  const state = await page.evaluate(() => ({ state: frizzle.state, failure: frizzle.failure }));
  if (state.state !== 'running') throw new Error('the page did not start: ' + JSON.stringify(state));
}

export const dump = (page) => page.evaluate(() => frizzle.dump());

// The node at path `p` ("Meny/Arrows/ArrowForward") in a dump (a flat list
// of nodes by path), or null.
export function node(d, p) {
  return d.objects.find((n) => n.path === p) || null;
}

export function field(n, type, name) {
  const c = n && n.components.find((x) => x.type === type);
  return c ? c.fields[name] : undefined;
}

// Every node below `n` whose name starts with `prefix`, in the dump `d`.
export function descendants(d, n, prefix) {
  if (!n) return [];
  return d.objects.filter((x) => x.path.startsWith(n.path + '/') && x.name.startsWith(prefix));
}

// A world point in CSS pixels of the canvas (which fills the viewport).
export function toScreen(d, pos, cssScale = 1) {
  const [w, h] = d.screen;
  const unit = h / (2 * d.camera.half_height);
  return {
    x: (w / 2 + (pos[0] - d.camera.pos[0]) * unit) / cssScale,
    y: (h / 2 - (pos[1] - d.camera.pos[1]) * unit) / cssScale,
  };
}

// Touch through the browser's input pipeline, as a finger on a tablet.
export async function touch(cdp, type, p) {
  await cdp.send('Input.dispatchTouchEvent', {
    type,
    touchPoints: type === 'touchEnd' ? [] : [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }],
  });
}

export async function tap(page, cdp, p) {
  await touch(cdp, 'touchStart', p);
  await page.waitForTimeout(60);
  await touch(cdp, 'touchEnd', p);
}

// Polls `check(dump)` until it gives a truthy value.
export async function until(page, check, timeout = 10000, what = 'the scene') {
  const end = Date.now() + timeout;
  let last;
  for (;;) {
    last = await dump(page);
    const v = check(last);
    if (v) return { value: v, dump: last };
    if (Date.now() > end) throw new Error('timed out waiting for ' + what);
    await page.waitForTimeout(150);
  }
}
