// The site as a static host publishes it. The folder: the game's large files under content
// names, index.html naming them, a compressed copy beside every file that compresses; the
// server (site-server.mjs, what `scripts/web.sh --serve` runs): each file with its media type,
// compressed for a browser that takes it, content-named files kept for a year, the others
// asked for again (304 when unchanged). Then a first visit on a slow line (1.6 Mbit/s, 150 ms):
// the loading bar with its percentage from the first paint, the first frame, and every file
// downloaded once, the service worker's copies included.
import {readFileSync, readdirSync} from 'node:fs';
import {request} from 'node:http';
import {extname, join} from 'node:path';
import {brotliDecompressSync, gunzipSync} from 'node:zlib';

import {check, pageQuery, waitSeconds} from './game-page.mjs';
import {startSiteServer, types} from './site-server.mjs';

const CONTENT_NAMED = /^aqueduct\.[0-9a-f]{16}\.(js|wasm|data)$/;
const COMPRESSED = /\.(br|gz)$/;
const slowLine = {offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8};

function get(url, headers) {
  return new Promise((done, fail) => {
    request(url, {headers}, (response) => {
      const pieces = [];
      response.on('data', (piece) => pieces.push(piece));
      response.on('end', () => done({status: response.statusCode, headers: response.headers, body: Buffer.concat(pieces)}));
    }).on('error', fail).end();
  });
}

function decoded(answer) {
  const encoding = answer.headers['content-encoding'];
  return encoding === 'br' ? brotliDecompressSync(answer.body) : encoding === 'gzip' ? gunzipSync(answer.body) : answer.body;
}

function theFolder(site) {
  const names = readdirSync(site);
  const large = names.filter((name) => CONTENT_NAMED.test(name));
  const index = readFileSync(join(site, 'index.html'), 'utf8');
  const plain = names.filter((name) => !COMPRESSED.test(name));
  const uncompressed = plain.filter((name) => !/\.png$/.test(name) && !names.includes(name + '.br'));
  check(large.length === 3 && large.every((name) => index.includes(`"${name}"`)) &&
    !names.some((name) => /^aqueduct\.(js|wasm|data)$/.test(name)) && uncompressed.length === 0,
    `the folder holds the large files under content names, named in index.html (${large.join(', ')}), ` +
    `and a compressed copy of every file but the pictures`);
  return plain;
}

async function theServer(server, site, names) {
  const answers = [];
  for (const name of names) {
    const bytes = readFileSync(join(site, name));
    const url = server.url + name;
    const [brotli, gzip, plain] = await Promise.all(['br', 'gzip', 'identity'].map((encoding) => get(url, {'Accept-Encoding': encoding})));
    const again = await get(url, {'Accept-Encoding': 'br', 'If-None-Match': brotli.headers.etag});
    const cache = brotli.headers['cache-control'];
    const compressible = readdirSync(site).includes(name + '.br');
    const right = brotli.headers['content-type'] === types[extname(name)] &&
      [brotli, gzip, plain].every((answer) => answer.status === 200 && decoded(answer).equals(bytes)) &&
      (!compressible || (brotli.headers['content-encoding'] === 'br' && gzip.headers['content-encoding'] === 'gzip')) &&
      !plain.headers['content-encoding'] && again.status === 304 &&
      cache === (CONTENT_NAMED.test(name) ? 'public, max-age=31536000, immutable' : 'no-cache');
    answers.push({name, right, type: brotli.headers['content-type'], cache, encoding: brotli.headers['content-encoding'],
      bytes: brotli.body.length});
  }
  const wrong = answers.filter((answer) => !answer.right);
  check(wrong.length === 0, `the server sends each of the ${answers.length} files with its type, compressed where it can, ` +
    `with its caching, and 304 when unchanged${wrong.length ? `; wrong: ${JSON.stringify(wrong)}` : ''}`);
  check(types['.webmanifest'] === 'application/manifest+json' && types['.wasm'] === 'application/wasm',
    'the manifest goes as application/manifest+json, the module as application/wasm');
}

// Notes, in the page, at each frame the browser draws until the game's first: whether the loading
// bar shows a percentage, from the page's first frame on (when that was, for the figures), and
// every percentage shown.
function watchLoadingBar() {
  window.loadingBar = {frames: 0, firstShownAt: null, shownMs: null, percents: []};
  const look = () => {
    const seen = window.loadingBar;
    const bar = document.getElementById('loading');
    const percent = document.getElementById('loading-percent');
    ++seen.frames;
    if (bar && percent && getComputedStyle(bar).display !== 'none' && /^\d+%$/.test(percent.textContent)) {
      if (seen.firstShownAt === null) {
        seen.firstShownAt = seen.frames;
        seen.shownMs = performance.now();
      }
      if (seen.percents.at(-1) !== percent.textContent) seen.percents.push(percent.textContent);
    }
    if (!document.body || !document.body.classList.contains('playing')) requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}

// What the server sent of each file, by file ('/' is index.html): downloads (answers with the
// file's bytes), revalidations (304) and bytes.
function fetchedPerFile(log) {
  const files = {};
  for (const entry of log) {
    const name = entry.path === '/' ? 'index.html' : entry.path.slice(1);
    const file = files[name] ??= {downloads: 0, unchanged: 0, bytes: 0, encoding: entry.encoding};
    if (entry.status === 200) ++file.downloads;
    if (entry.status === 304) ++file.unchanged;
    file.bytes += entry.bytes;
  }
  return files;
}

async function firstVisitOnASlowLine(browser, site, figures) {
  console.log('A first visit on a slow line (1.6 Mbit/s, 150 ms)');
  const server = await startSiteServer(site, 0);
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 1280, height: 720});
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', slowLine);
  await page.evaluateOnNewDocument(watchLoadingBar);
  await page.goto(server.url + pageQuery, {waitUntil: 'domcontentloaded'});
  await page.waitForFunction(() => window.Module && Module.firstFrameMs, {timeout: waitSeconds * 1000});
  const seen = await page.evaluate(() => ({
    bar: window.loadingBar,
    firstPaintMs: (performance.getEntriesByName('first-contentful-paint')[0] || {}).startTime,
    firstFrameMs: Module.firstFrameMs}));
  // The worker has taken over once its cache holds the build.
  await page.waitForFunction(async () => navigator.serviceWorker.controller &&
    (await caches.keys()).some((name) => name !== 'aqueduct-fetched'), {timeout: waitSeconds * 1000});
  const files = fetchedPerFile(server.log);
  figures.slowLine = {loadingBarMs: Math.round(seen.bar.shownMs), firstPaintMs: Math.round(seen.firstPaintMs),
    firstFrameMs: Math.round(seen.firstFrameMs), percents: seen.bar.percents.length, files};
  check(seen.bar.firstShownAt === 1 && seen.bar.percents[0] === '0%' && seen.bar.percents.at(-1) === '100%',
    `the loading bar shows its percentage in the page's first frame (painted at ${Math.round(seen.firstPaintMs)} ms, ` +
    `the bar at ${Math.round(seen.bar.shownMs)} ms) and counts up to 100% (${seen.bar.percents.length} steps)`);
  check(seen.bar.frames > 1 && seen.firstFrameMs > seen.bar.shownMs,
    `the game's first frame comes after it (at ${Math.round(seen.firstFrameMs)} ms)`);
  const twice = Object.entries(files).filter(([, file]) => file.downloads > 1);
  const large = Object.entries(files).filter(([name]) => CONTENT_NAMED.test(name));
  check(twice.length === 0 && large.length === 3 && large.every(([, file]) => file.downloads === 1 && file.encoding === 'br'),
    `every file was downloaded once, the worker's copies included, the large ones compressed: ${JSON.stringify(files)}`);
  await context.close();
  await server.close();
}

export async function publishedSiteScenarios(browser, server, options, figures) {
  console.log('The site as it is published: the folder and the host');
  const names = theFolder(options.site);
  await theServer(server, options.site, names);
  await firstVisitOnASlowLine(browser, options.site, figures);
}
