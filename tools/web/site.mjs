// Lays out the page in SITE_DIR from the game's build and the page's own
// files, writes what the page and its service worker need to know (the
// build's sizes and version, the files to keep offline), and adds a
// brotli and a gzip copy of every file worth compressing.
//
//   node tools/web/site.mjs GAME_BUILD_DIR SITE_DIR THREADS(0|1)
import fs from 'node:fs';
import path from 'node:path';
import crypto from 'node:crypto';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const [buildDir, siteDir, threadsArg] = process.argv.slice(2);
if (!buildDir || !siteDir) {
  console.error('usage: node site.mjs GAME_BUILD_DIR SITE_DIR THREADS');
  process.exit(2);
}
const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '../..');
const threads = threadsArg === '1';

fs.rmSync(siteDir, { recursive: true, force: true });
fs.mkdirSync(siteDir, { recursive: true });
const copy = (from, name) => fs.copyFileSync(from, path.join(siteDir, name || path.basename(from)));

const program = ['frizzle.js', 'frizzle.wasm', 'frizzle.data'];
if (threads) program.push('frizzle.worker.js');
for (const f of program) copy(path.join(buildDir, f));
for (const f of ['index.html', 'page.js', 'page.css', 'manifest.webmanifest']) copy(path.join(here, 'site', f));
copy(path.join(repo, 'tools/install/frizzle.svg'));
// The home-screen icons, drawn from the SVG by the build (webicon).
for (const px of [192, 512]) copy(path.join(buildDir, `frizzle-icon-${px}.png`));

const size = (f) => fs.statSync(path.join(siteDir, f)).size;
const hash = crypto.createHash('sha256');
for (const f of fs.readdirSync(siteDir).sort()) hash.update(f).update(fs.readFileSync(path.join(siteDir, f)));
const version = hash.digest('hex').slice(0, 16);
const build = { version, threads, wasmBytes: size('frizzle.wasm'), dataBytes: size('frizzle.data') };
fs.writeFileSync(path.join(siteDir, 'build.js'), 'self.FRIZZLE_BUILD = ' + JSON.stringify(build) + ';\n');

const kept = ['./', 'build.js', ...fs.readdirSync(siteDir).filter((f) => f !== 'build.js' && f !== 'index.html').sort()];
const sw = fs
  .readFileSync(path.join(here, 'site', 'sw.js'), 'utf8')
  .replace('@VERSION@', version)
  .replace('@FILES@', JSON.stringify(kept));
fs.writeFileSync(path.join(siteDir, 'sw.js'), sw);

for (const f of fs.readdirSync(siteDir)) {
  if (!/\.(html|js|css|wasm|data|webmanifest|svg)$/.test(f)) continue;
  const file = path.join(siteDir, f);
  const raw = fs.readFileSync(file);
  if (raw.length < 512) continue;
  const br = zlib.brotliCompressSync(raw, {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: raw.length > 4 << 20 ? 9 : 11,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: raw.length,
    },
  });
  fs.writeFileSync(file + '.br', br);
  fs.writeFileSync(file + '.gz', zlib.gzipSync(raw, { level: 9 }));
}
console.log(`web: page laid out in ${siteDir} (version ${version}, ${(build.wasmBytes / 1e6).toFixed(1)} MB wasm, ${(build.dataBytes / 1e6).toFixed(1)} MB data)`);
