// What a tablet's home-screen copy of the page needs: once visited online,
// it starts and draws the menu with no connection at all (its service worker
// serves the kept files), and the addresses the game opens behind the
// grown-ups' question go to a new tab, those the opener refuses nowhere.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startServer, launch, waitRunning, dump, node, field, toScreen, tap, until, withNoAds, noAdsArgs, query } from './browser.mjs';

const inputOpen = (d) => field(node(d, 'Variable'), 'C_Variable', 'm_clik') === true;
const ready = (n) => !!n && n.active && (n.colliders || []).some((c) => c.enabled && c.bounds);
function centre(n) {
  const c = (n.colliders || []).find((x) => x.bounds);
  return c ? [(c.bounds[0] + c.bounds[2]) / 2, (c.bounds[1] + c.bounds[3]) / 2] : [n.pos[0], n.pos[1]];
}

// "thirty-seven" is 37: the English words of a number from 10 to 99.
const ones = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine'];
const teens = ['ten', 'eleven', 'twelve', 'thirteen', 'fourteen', 'fifteen', 'sixteen', 'seventeen', 'eighteen', 'nineteen'];
const tens = ['', '', 'twenty', 'thirty', 'forty', 'fifty', 'sixty', 'seventy', 'eighty', 'ninety'];
function englishNumber(words) {
  if (teens.includes(words)) return 10 + teens.indexOf(words);
  const [t, u] = words.split('-');
  assert.ok(tens.indexOf(t) >= 2 && (u === undefined || ones.indexOf(u) > 0), 'a number in words: ' + words);
  return 10 * tens.indexOf(t) + (u === undefined ? 0 : ones.indexOf(u));
}

test('visited once, the page starts and draws the menu with no connection', async () => {
  const { server, url } = await startServer();
  const c = await launch();
  let serverUp = true;
  try {
    await c.page.goto(url);
    await waitRunning(c.page);
    // The page registers its service worker once the game runs; it has
    // kept every file once it is ready.
    const kept = await c.page.evaluate(async () => {
      const reg = await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller)
        await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
      const names = [];
      for (const key of await caches.keys()) {
        const cache = await caches.open(key);
        for (const r of await cache.keys()) names.push(new URL(r.url).pathname);
      }
      return { active: !!reg.active, names };
    });
    assert.equal(kept.active, true);
    for (const f of ['/', '/build.js', '/page.js', '/page.css', '/frizzle.js', '/frizzle.wasm', '/frizzle.data',
      '/manifest.webmanifest', '/frizzle.svg', '/frizzle-icon-192.png', '/frizzle-icon-512.png'])
      assert.ok(kept.names.includes(f), f + ' is kept for offline: ' + JSON.stringify(kept.names));
    // No connection: the browser offline and the server gone.
    await c.context.setOffline(true);
    server.closeAllConnections();
    await new Promise((r) => server.close(r));
    serverUp = false;
    await assert.rejects(fetch(url), 'the server is gone');
    const before = c.problems.length;
    await c.page.reload();
    await waitRunning(c.page);
    const served = await c.page.evaluate(() => ({
      controlled: !!navigator.serviceWorker.controller,
      loading: document.getElementById('loading').hidden,
      failure: document.getElementById('failure').hidden,
    }));
    assert.deepEqual(served, { controlled: true, loading: true, failure: true });
    const d = await dump(c.page);
    assert.equal(node(d, 'Meny').active, true);
    assert.equal(node(d, 'Meny/BG').active, true);
    assert.equal(node(d, 'Game').active, false);
    const shot = await c.page.screenshot();
    assert.ok(shot.length > 50000, 'a drawn menu, not a blank canvas');
    // The manifest's icons come from the kept copy too, each as big as it says.
    const icons = await c.page.evaluate(async () => {
      const manifest = await (await fetch('manifest.webmanifest')).json();
      const out = [];
      for (const icon of manifest.icons) {
        const blob = await (await fetch(icon.src)).blob();
        if (icon.sizes === 'any') {
          out.push([icon.src, icon.sizes, blob.type, (await blob.text()).startsWith('<svg') ? 'any' : 'not an SVG']);
          continue;
        }
        const bitmap = await createImageBitmap(blob);
        out.push([icon.src, icon.sizes, blob.type, bitmap.width + 'x' + bitmap.height]);
      }
      return out;
    });
    assert.deepEqual(icons, [
      ['frizzle.svg', 'any', 'image/svg+xml', 'any'],
      ['frizzle-icon-192.png', '192x192', 'image/png', '192x192'],
      ['frizzle-icon-512.png', '512x512', 'image/png', '512x512'],
    ]);
    assert.deepEqual(c.problems.slice(before), [], 'offline start');
    assert.deepEqual(c.problems, []);
  } finally {
    await c.close();
    if (serverUp) server.close();
  }
});

test('the star behind the grown-ups\' question opens the store in a new tab; a refused address opens nothing', async () => {
  const { server, url } = await startServer();
  const c = await launch();
  try {
    await c.page.addInitScript(() => {
      self.opened = [];
      window.open = (...args) => {
        self.opened.push(args);
        return null;
      };
    });
    await withNoAds(c.page);
    await c.page.goto(url + '?no-sw&' + query(['--lang', '10', ...noAdsArgs]));
    await waitRunning(c.page);
    const { page, cdp } = c;
    let { dump: d } = await until(page, (x) => inputOpen(x) && ready(node(x, 'Meny/Buttons/ButtonRate')), 20000, 'the star');
    await tap(page, cdp, toScreen(d, centre(node(d, 'Meny/Buttons/ButtonRate'))));
    const gate = (x) => {
      const n = x.objects.find((o) => (o.components || []).some((k) => k.type === 'KParentGate'));
      return n && n.components.find((k) => k.type === 'KParentGate').fields;
    };
    ({ dump: d } = await until(page, (x) => gate(x) && gate(x).open && gate(x).question, 8000, 'the question'));
    assert.deepEqual(await page.evaluate(() => self.opened), [], 'nothing opens before the answer');
    // "What is thirty-seven plus fifty-six?": the grown-up types the sum and Enter.
    const [a, b] = gate(d).question.match(/[a-z]+(?:-[a-z]+)?(?= plus|\?)/g).map(englishNumber);
    await page.focus('#canvas');
    await page.keyboard.type(String(a + b), { delay: 80 });
    await page.waitForTimeout(200);
    await page.keyboard.press('Enter', { delay: 80 });
    await until(page, (x) => !gate(x).open, 5000, 'the question to close');
    await page.waitForTimeout(300);
    assert.deepEqual(await page.evaluate(() => self.opened), [
      ['market://details?id=com.frizzle.salon', '_blank', 'noopener,noreferrer'],
    ]);
    assert.deepEqual(c.problems, []);
    // What the desktop's opener refuses is refused here too, and said so.
    for (const address of ['javascript:alert(1)', 'http://example.com/', 'file:///etc/passwd', 'https://example.com/a page']) {
      await page.evaluate(() => {
        self.opened = [];
      });
      c.problems.length = 0;
      assert.equal(await page.evaluate((s) => Module.ccall('frizzle_web_open', 'number', ['string'], [s]), address), 1);
      assert.deepEqual(await page.evaluate(() => self.opened), [], address + ' is not opened');
      assert.equal(c.problems.length, 1, address + ': ' + JSON.stringify(c.problems));
      assert.match(c.problems[0], /Opening an address: refused/);
    }
    // And the hook itself opens what the opener allows.
    await page.evaluate(() => {
      self.opened = [];
    });
    await page.evaluate(() => Module.ccall('frizzle_web_open', 'number', ['string'], ['https://frizzle-games.example/game/x']));
    assert.deepEqual(await page.evaluate(() => self.opened.map((o) => o[0])), ['https://frizzle-games.example/game/x']);
  } finally {
    await c.close();
    server.close();
  }
});
