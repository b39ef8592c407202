// The browser page in headless Chromium (software WebGL2), driven by puppeteer-core:
//  - a first start plays the first level: a click on its turnable piece turns it, the level is
//    won, the win dialog and then the menu show; the stored save file is the one the desktop
//    game writes, byte for byte; after a reload the menu opens (the progress was kept);
//  - a reload while a win is being stored leaves whole files;
//  - a page whose stored save file and preferences are damaged still starts;
//  - the switch request goes out through the page's fetch.
// Screenshots (first level, win dialog, menu) and the measured figures go to the output folder.
//   node tests/web/browser-test.mjs --site build/web --out build/web-test [--aqueduct BIN]
import {execFileSync} from 'node:child_process';
import {mkdirSync, mkdtempSync, readFileSync, readdirSync, statSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';

import puppeteer from 'puppeteer-core';

import {startSiteServer, switchPath} from './site-server.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const options = parseOptions(process.argv.slice(2));
const dataFolder = '/aqueduct';  // PageGame::kDataDir
const savePath = dataFolder + '/sluvet_save.sav';
const prefsPath = dataFolder + '/prefs.json';
// The event lines on the console, and a fixed date so that the season (and the look) is the same
// whenever the test runs.
const pageQuery = '?events&date=2025-05-14';
const waitSeconds = 90;  // generous: a software renderer on two cores is slow
const figures = {};

function parseOptions(args) {
  const parsed = {site: 'build/web', out: 'build/web-test', aqueduct: null, chromium: '/usr/bin/chromium'};
  for (let i = 0; i < args.length; i += 2) {
    const name = args[i].replace(/^--/, '');
    if (!(name in parsed) || args[i + 1] === undefined) {
      console.error(`usage: node browser-test.mjs --site DIR --out DIR [--aqueduct BIN] [--chromium BIN]`);
      process.exit(2);
    }
    parsed[name] = args[i + 1];
  }
  return parsed;
}

function check(condition, what) {
  if (!condition) throw new Error(what);
  console.log(`  ok: ${what}`);
}

// Chromium as the notes of these machines have it: software WebGL2, no network of its own, a
// fresh profile. As root it only runs without its sandbox.
function chromiumArgs() {
  const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', `--user-data-dir=${mkdtempSync(join(tmpdir(), 'aqueduct-chromium-'))}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

// A page of the game with its event lines (the console lines that are JSON objects).
class GamePage {
  constructor(page) {
    this.page = page;
    this.lines = [];
    this.errors = [];
    page.on('console', (message) => {
      const text = message.text();
      if (text.startsWith('{')) {
        try {
          this.lines.push(JSON.parse(text));
        } catch {
          // not an event line
        }
      }
    });
    page.on('pageerror', (error) => this.errors.push(error.message));
  }

  static async open(context, url) {
    const page = await context.newPage();
    await page.setViewport({width: 1280, height: 720});
    const game = new GamePage(page);
    await page.goto(url, {waitUntil: 'load'});
    return game;
  }

  mark() {
    return this.lines.length;
  }

  find(event, fields = {}, from = 0) {
    return this.lines.slice(from).find((line) => line.event === event &&
      Object.entries(fields).every(([key, value]) => line[key] === value));
  }

  async waitFor(event, fields = {}, from = 0) {
    return this.waitUntil(() => this.find(event, fields, from), `${event} ${JSON.stringify(fields)}`);
  }

  async waitUntil(found, what) {
    const giveUp = Date.now() + waitSeconds * 1000;
    for (;;) {
      const result = found();
      if (result) return result;
      if (this.errors.length) throw new Error(`the page failed: ${this.errors.join('; ')}`);
      if (Date.now() > giveUp) throw new Error(`no ${what} within ${waitSeconds} s`);
      await sleep(50);
    }
  }

  async waitForGame() {
    await this.page.waitForFunction(() => window.Module && Module.aqueductTest && Module.aqueductStorage,
      {timeout: waitSeconds * 1000});
  }

  // Clicks where a finger would tap the target ({cell: 2} or {object: 'ContinueButton'}).
  async click(target) {
    const point = await this.page.evaluate((t) => Module.aqueductTest.pointOf(t), target);
    check(point !== null, `the page shows ${JSON.stringify(target)}`);
    await this.page.mouse.click(point.x, point.y);
  }

  async stored() {
    await this.page.evaluate(() => Module.aqueductStorage.stored());
  }

  errorLines() {
    return this.lines.filter((line) => line.event === 'Log' && line.error);
  }

  async screenshot(name) {
    const file = join(options.out, name);
    await this.page.screenshot({path: file});
    return file;
  }
}

function sleep(ms) {
  return new Promise((done) => setTimeout(done, ms));
}

// Reads a file of the page's data folder where IDBFS keeps it in IndexedDB (its bytes, or null),
// or writes files there, as a page before this one would have stored them.
function storedFiles(page, read, write) {
  return page.evaluate((folder, path, files) => new Promise((done, fail) => {
    const request = indexedDB.open(folder);
    request.onerror = () => fail(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const transaction = db.transaction('FILE_DATA', files ? 'readwrite' : 'readonly');
      const store = transaction.objectStore('FILE_DATA');
      let bytes = null;
      if (path) {
        store.get(path).onsuccess = (event) => {
          const entry = event.target.result;
          bytes = entry && entry.contents ? Array.from(entry.contents) : null;
        };
      }
      for (const [name, contents] of Object.entries(files || {}))
        store.put({timestamp: new Date(), mode: 0o100644, contents: new Uint8Array(contents)}, name);
      transaction.oncomplete = () => {
        db.close();
        done(bytes);
      };
      transaction.onerror = () => fail(transaction.error);
    };
  }), dataFolder, read, write);
}

const readStored = (page, path) => storedFiles(page, path, null);
const writeStored = (page, files) => storedFiles(page, null, files);

// How many colours a screenshot has and how much of it the commonest one covers.
async function pictureStats(browser, file) {
  const page = await browser.newPage();
  const png = readFileSync(file).toString('base64');
  const stats = await page.evaluate(async (data) => {
    const blob = await (await fetch('data:image/png;base64,' + data)).blob();
    const bitmap = await createImageBitmap(blob);
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const g = canvas.getContext('2d');
    g.drawImage(bitmap, 0, 0);
    const pixels = g.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const counts = new Map();
    for (let i = 0; i < pixels.length; i += 4) {
      const key = (pixels[i] >> 3) << 10 | (pixels[i + 1] >> 3) << 5 | (pixels[i + 2] >> 3);
      counts.set(key, (counts.get(key) || 0) + 1);
    }
    return {colours: counts.size, commonest: Math.max(...counts.values()) / (pixels.length / 4)};
  }, png);
  await page.close();
  return stats;
}

async function checkPicture(browser, file) {
  const stats = await pictureStats(browser, file);
  check(stats.colours >= 64 && stats.commonest < 0.9,
    `${file} is neither blank nor one colour (${stats.colours} colours, the commonest on ${(stats.commonest * 100).toFixed(0)}%)`);
}

// Frames per second of the running game over a few seconds.
async function frameRate(page, seconds) {
  const begin = await page.evaluate(() => [Module.aqueductTest.frames(), performance.now()]);
  await sleep(seconds * 1000);
  const end = await page.evaluate(() => [Module.aqueductTest.frames(), performance.now()]);
  return Math.round((end[0] - begin[0]) / (end[1] - begin[1]) * 10000) / 10;
}

// The save file the desktop game writes after the same win, for the byte-for-byte comparison.
function desktopSave() {
  if (!options.aqueduct) return null;
  const data = mkdtempSync(join(tmpdir(), 'aqueduct-data-'));
  execFileSync(options.aqueduct, ['--headless', '--data-dir', data, '--script', join(here, 'win-first-level.json')],
    {stdio: ['ignore', 'ignore', 'inherit']});
  return Array.from(readFileSync(join(data, 'sluvet_save.sav')));
}

function downloadSize() {
  let raw = 0, gzip = 0;
  for (const name of readdirSync(options.site)) {
    const bytes = readFileSync(join(options.site, name));
    raw += bytes.length;
    gzip += gzipSync(bytes, {level: 9}).length;
  }
  return {raw, gzip};
}

async function firstStartWinAndReload(browser, url) {
  console.log('A first start: the first level, won; the progress kept over a reload');
  const context = await browser.createBrowserContext();
  const game = await GamePage.open(context, url + pageQuery);
  // Asked first, once the game runs (its console says so) and before any sound is due: to the
  // browser, each call of the test into the page counts as a gesture of the player.
  await game.waitFor('SceneLoaded', {scene: 'MainScene'});
  const soundBefore = await game.page.evaluate(() => Module.aqueductAudio.state());
  check(soundBefore === 'suspended', `sound waits for the player's first gesture (${soundBefore})`);
  await game.waitFor('SkyBecomeClear');
  await game.waitForGame();
  check(game.find('SceneLoaded', {scene: 'LevelScene'}), 'the first start opens the first level');
  figures.firstFrameMs = Math.round(await game.page.evaluate(() => Module.firstFrameMs));
  await game.waitFor('WaterFallTurnedOnEvent');
  figures.framesPerSecond = await frameRate(game.page, 5);

  const beforeClick = game.mark();
  await game.click({cell: 2});
  check((await game.waitFor('RotateStartEvent', {}, beforeClick)).cell === 2, 'the click turns the piece of cell 2');
  await game.page.waitForFunction(() => Module.aqueductAudio.state() === 'running', {timeout: waitSeconds * 1000});
  check(await game.page.evaluate(() => Module.aqueductAudio.voices()) > 0, 'the click starts the sound: the water sounds');
  await checkPicture(browser, await game.screenshot('first-level.png'));
  await game.waitFor('WinGameEvent', {}, beforeClick);
  const saved = await game.waitFor('SaveWritten', {}, beforeClick);
  await game.waitFor('GameWinEvent', {}, beforeClick);
  await game.waitFor('Log', {text: '==============' + JSON.stringify({cmd: '9', flag: '1'})}, beforeClick);
  console.log('  ok: the page\'s stand-in advertising layer answers the interstitial after the win');
  await sleep(3000);  // the dialog flies in
  await checkPicture(browser, await game.screenshot('win-dialog.png'));

  await game.stored();
  const stored = await readStored(game.page, savePath);
  check(stored !== null && stored.length > 0, `the save file is stored (${saved.chapters})`);
  const desktop = desktopSave();
  if (desktop)
    check(Buffer.from(stored).equals(Buffer.from(desktop)),
      `the stored save file is the desktop game's, byte for byte (${stored.length} and ${desktop.length} bytes)`);

  const beforeContinue = game.mark();
  await game.click({object: 'ContinueButton'});
  await game.waitFor('MenuLoadedEvent', {}, beforeContinue);
  await game.stored();

  const beforeReload = game.mark();
  await game.page.reload({waitUntil: 'load'});
  const menu = await game.waitFor('SceneLoaded', {scene: 'Menu'}, beforeReload);
  check(!game.lines.slice(beforeReload).some((line) => line.event === 'SceneLoaded' && line.scene === 'LevelScene'),
    'after the reload the menu opens, not the first level');
  check(menu && game.errorLines().length === 0, 'no error was logged');
  await game.waitFor('ChapterSelectEvent', {chapter: 0}, beforeReload);
  await sleep(3000);  // the islands come up
  await checkPicture(browser, await game.screenshot('menu.png'));
  await context.close();
}

// Keeps every IndexedDB write transaction of the page open (busy with reads) while
// window.holdStores is set, so that a reload lands in the middle of storing.
function holdStores() {
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function(names, mode) {
    const opened = transaction.apply(this, arguments);
    if (mode === 'readwrite' && window.holdStores) {
      window.storesHeld = (window.storesHeld || 0) + 1;
      const store = opened.objectStore(Array.isArray(names) ? names[0] : names);
      const busy = () => {
        if (window.holdStores) store.count().onsuccess = busy;
      };
      busy();
    }
    return opened;
  };
}

// On a dense screen (two device pixels a CSS pixel, as on a phone), which the click must hit too.
async function reloadWhileStoring(browser, url) {
  console.log('A reload in the middle of storing the win, on a dense screen');
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(holdStores);
  await page.setViewport({width: 800, height: 450, deviceScaleFactor: 2});
  const game = new GamePage(page);
  await page.goto(url + pageQuery, {waitUntil: 'load'});
  await game.waitFor('SkyBecomeClear');
  await game.waitForGame();
  check(await page.evaluate(() => Module.canvas.width) === 1600, 'the canvas is drawn at the device\'s own resolution');
  await game.stored();
  await page.evaluate(() => {
    window.holdStores = true;
    window.adCommands = [];
    Module.adLayer = {receiveCommand: (text) => window.adCommands.push(text)};  // a publisher's own
  });
  const beforeClick = game.mark();
  await game.click({cell: 2});
  await game.waitFor('SaveWritten', {}, beforeClick);
  await game.waitFor('AdCommand', {message: '{"cmd":"7"}'}, beforeClick);
  check((await page.evaluate(() => window.adCommands)).includes('{"cmd":"7"}'),
    'a page\'s own advertising layer receives the interstitial command');
  await page.waitForFunction(() => window.storesHeld > 0, {timeout: waitSeconds * 1000});
  await sleep(500);  // the store's writes are under way inside its transaction
  const beforeReload = game.mark();
  await page.reload({waitUntil: 'load'});
  await game.waitFor('SceneLoaded', {scene: 'Menu'}, beforeReload);
  check(game.errorLines().length === 0, 'the files found after the reload are whole (no damaged file was logged)');
  check(await readStored(page, savePath) === null,
    'they are the files of before the win (the first start is over, no save file yet)');
  await context.close();
}

async function damagedStoredFiles(browser, url) {
  console.log('A page whose stored save file and preferences are damaged');
  const context = await browser.createBrowserContext();
  // A first visit makes the page's database; the damaged files go in once that page is gone (a
  // running game would store its own files over them), from the page without the game's script.
  const first = await GamePage.open(context, url + pageQuery);
  await first.waitFor('SkyBecomeClear');
  await first.stored();
  await first.page.close();
  const other = await context.newPage();
  await other.setRequestInterception(true);
  other.on('request', (request) => request.url().endsWith('/aqueduct.js') ? request.abort() : request.continue());
  await other.goto(url);
  const truncatedSave = [0, 1, 0, 0, 0, 255, 255, 255, 255, 1, 0, 0, 0, 0, 0, 0, 0, 12, 2, 0];
  const damagedPrefs = Array.from(Buffer.from('{"First Start": 0, "sound": '));
  await writeStored(other, {[savePath]: truncatedSave, [prefsPath]: damagedPrefs});
  await other.close();
  const game = await GamePage.open(context, url + pageQuery);
  await game.waitFor('SceneLoaded', {scene: 'LevelScene'});
  await game.waitFor('SkyBecomeClear');
  const errors = game.errorLines().map((line) => line.text);
  check(errors.some((text) => text.includes('sluvet_save.sav')), 'the damaged save file is reported');
  check(errors.some((text) => text.includes('prefs.json') && text.includes('damaged')), 'the damaged preferences are reported');
  await game.stored();
  check(JSON.stringify(await readStored(game.page, prefsPath + '.bad')) === JSON.stringify(damagedPrefs),
    'the damaged preferences are kept aside as prefs.json.bad');
  await context.close();
}

async function switchRequest(browser, server) {
  console.log('The switch request through the page\'s fetch');
  const context = await browser.createBrowserContext();
  const game = await GamePage.open(context, server.url + pageQuery);
  await game.waitForGame();
  await game.waitFor('SceneLoaded', {scene: 'MainScene'});
  const before = game.mark();
  check(await game.page.evaluate((address) => Module.aqueductTest.requestServer(address), server.url.replace(/\/$/, '') + switchPath),
    'the switch request starts');
  const answered = await game.waitFor('Log', {text: '===================' + server.switchReply}, before);
  check(answered && !game.lines.slice(before).some((line) => line.event === 'Log' && line.error), 'the reply is read without an error');
  const form = server.forms.at(-1);
  check(form && form.type === 'application/x-www-form-urlencoded' &&
    JSON.stringify(form.fields) === JSON.stringify({gameid: '1207', platid: '3', versionnumber: '12'}),
    `the form posted is the game's (${JSON.stringify(form)})`);
  await context.close();
}

mkdirSync(options.out, {recursive: true});
const switchReply = JSON.stringify(JSON.stringify({status: '1', data: {'1002': {status: '1'}}}));
const server = await startSiteServer(options.site, 0, switchReply);
server.switchReply = switchReply;
const browser = await puppeteer.launch({executablePath: options.chromium, headless: true, args: chromiumArgs()});
let failed = false;
try {
  for (const scenario of [firstStartWinAndReload, reloadWhileStoring, damagedStoredFiles])
    await scenario(browser, server.url);
  await switchRequest(browser, server);
  figures.download = downloadSize();
  writeFileSync(join(options.out, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
  console.log(`Figures: ${JSON.stringify(figures)}`);
} catch (error) {
  failed = true;
  console.error(`FAILED: ${error.message}`);
} finally {
  await browser.close();
  await server.close();
}
process.exit(failed ? 1 : 0);
