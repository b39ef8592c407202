// What the browser test's scenarios share: the options, Chromium's flags, a page of the game
// with its event lines, the files IDBFS keeps in IndexedDB, and checks of screenshots.
import {existsSync, mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';

export const dataFolder = '/aqueduct';  // PageGame::kDataDir
export const savePath = dataFolder + '/sluvet_save.sav';
export const prefsPath = dataFolder + '/prefs.json';
// The event lines on the console, and a fixed date so that the season (and the look) is the same
// whenever the test runs.
export const pageQuery = '?events&date=2025-05-14';
export const waitSeconds = 90;  // generous: a software renderer on two cores is slow

export function parseOptions(args) {
  const parsed = {site: 'build/web', out: 'build/web-test', aqueduct: null, chromium: '/usr/bin/chromium'};
  for (let i = 0; i < args.length; i += 2) {
    const name = args[i].replace(/^--/, '');
    if (!(name in parsed) || args[i + 1] === undefined) {
      console.error(`usage: node browser-test.mjs --site DIR --out DIR [--aqueduct BIN] [--chromium BIN]`);
      process.exit(2);
    }
    parsed[name] = args[i + 1];
  }
  // The save tool is built beside the desktop game. Given the game, the test needs both.
  parsed.saveTool = parsed.aqueduct ? join(dirname(parsed.aqueduct), '..', 'tools', 'aqueduct-save') : null;
  for (const program of [parsed.aqueduct, parsed.saveTool])
    if (program && !existsSync(program)) {
      console.error(`${program} is not there: build it (scripts/desktop-build.sh aqueduct aqueduct-save)`);
      process.exit(2);
    }
  return parsed;
}

// What the test could not check, each with why: printed as it is skipped and again at the end.
export const skipped = [];

export function skip(what, why) {
  skipped.push({what, why});
  console.log(`  SKIPPED: ${what} (${why})`);
}

export function check(condition, what) {
  if (!condition) throw new Error(what);
  console.log(`  ok: ${what}`);
}

// For the polls inside the waits below and the span of the frame-rate figure only: a scenario
// waits for an event line or the page's state, never for a stretch of time.
function sleep(ms) {
  return new Promise((done) => setTimeout(done, ms));
}

// Folders of the test's own (a browser profile, downloads, a copy of the site), removed when the
// test's process ends however it ends; the browser is closed by then, or was never started.
const scratchFolders = [];
process.on('exit', () => {
  for (const folder of scratchFolders) rmSync(folder, {recursive: true, force: true, maxRetries: 3});
});

export function scratchFolder(prefix) {
  const folder = mkdtempSync(join(tmpdir(), prefix));
  scratchFolders.push(folder);
  return folder;
}

// Chromium as the notes of these machines have it: software WebGL2, no network of its own, a
// fresh profile. As root it only runs without its sandbox.
export function chromiumArgs() {
  const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', `--user-data-dir=${scratchFolder('aqueduct-chromium-')}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

// A page of the game with its event lines (the console lines that are JSON objects).
export class GamePage {
  constructor(page, out) {
    this.page = page;
    this.out = out;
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

  static async open(context, url, out, viewport = {width: 1280, height: 720}) {
    const page = await context.newPage();
    await page.setViewport(viewport);
    const game = new GamePage(page, out);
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
      const result = await found();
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

  // Where a finger would tap the target ({cell: 2} or {object: 'ContinueButton'}), in CSS pixels
  // of the page.
  async pointOf(target) {
    const point = await this.page.evaluate((t) => {
      const p = Module.aqueductTest.pointOf(t);
      const box = Module.canvas.getBoundingClientRect();
      return p && {x: p.x + box.left, y: p.y + box.top};
    }, target);
    check(point !== null, `the page shows ${JSON.stringify(target)}`);
    return point;
  }

  async click(target) {
    const point = await this.pointOf(target);
    await this.page.mouse.click(point.x, point.y);
  }

  async tap(target) {
    const point = await this.pointOf(target);
    await this.page.touchscreen.tap(point.x, point.y);
  }

  async hooks(name) {
    return this.page.evaluate((n) => Module.aqueductTest[n](), name);
  }

  async stored() {
    await this.page.evaluate(() => Module.aqueductStorage.stored());
  }

  errorLines() {
    return this.lines.filter((line) => line.event === 'Log' && line.error);
  }

  async screenshot(name) {
    const file = join(this.out, name);
    await this.page.screenshot({path: file});
    return file;
  }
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

export const readStored = (page, path) => storedFiles(page, path, null);

// The stored files whose paths begin with `prefix` (the copies the game set aside under dated
// names), their bytes in the order of their paths.
export function keptAside(page, prefix) {
  return page.evaluate((folder, start) => new Promise((done, fail) => {
    const request = indexedDB.open(folder);
    request.onerror = () => fail(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const store = db.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA');
      const keys = store.getAllKeys();
      const values = store.getAll();
      values.onsuccess = () => {
        db.close();
        done(keys.result.map((key, i) => [key, values.result[i]]).filter(([key]) => key.startsWith(start))
          .sort().map(([, entry]) => Array.from(entry.contents)));
      };
      values.onerror = () => fail(values.error);
    };
  }), dataFolder, prefix);
}
export const writeStored = (page, files) => storedFiles(page, null, files);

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

export async function checkPicture(browser, file) {
  const stats = await pictureStats(browser, file);
  check(stats.colours >= 64 && stats.commonest < 0.9,
    `${file} is neither blank nor one colour (${stats.colours} colours, the commonest on ${(stats.commonest * 100).toFixed(0)}%)`);
}

// Waits until the game has run `frames` more frames.
export async function framesPass(game, frames) {
  const until = await game.hooks('frames') + frames;
  await game.page.waitForFunction((n) => Module.aqueductTest.frames() >= n, {timeout: waitSeconds * 1000}, until);
}

// Waits until the game's own clock reaches `seconds`.
export async function untilGameTime(game, seconds) {
  await game.page.waitForFunction((t) => Module.aqueductTest.time() >= t, {timeout: waitSeconds * 1000}, seconds);
}

// Waits until what `read` (run in the page) gives stays the same over `frames` frames of the
// game: the camera has arrived, the islands have come up, the view is framed again.
export async function untilSteady(game, read, what, frames = 10) {
  let last = JSON.stringify(await game.page.evaluate(read));
  return game.waitUntil(async () => {
    await framesPass(game, frames);
    const now = JSON.stringify(await game.page.evaluate(read));
    const same = now === last;
    last = now;
    return same;
  }, what);
}

// Waits until the browser has drawn `frames` more animation frames of the page, whether or not
// the game ran in any of them: time passing at the display's beat, for a check that nothing
// moved meanwhile. Polled on a timer, so that it is not one of the frames it counts.
export async function browserFramesPass(page, frames) {
  await page.evaluate((n) => {
    window.browserFramesLeft = n;
    const draw = () => --window.browserFramesLeft > 0 && requestAnimationFrame(draw);
    requestAnimationFrame(draw);
  }, frames);
  await page.waitForFunction(() => window.browserFramesLeft <= 0, {polling: 50, timeout: waitSeconds * 1000});
}

// Waits until the level's end dialog shown after the mark `from` has ended its show animation:
// it logs "False" (no hide asked meanwhile) and its buttons take presses from then on.
export async function dialogShown(game, from) {
  await game.waitFor('Log', {text: 'False'}, from);
}

// Waits until the menu that `loaded` (its MenuLoadedEvent or SceneLoaded line) announced takes
// taps where it shows them: its fade-in's second of game time has passed (the fader takes every
// touch meanwhile), the islands have come up and the camera is at rest.
export async function menuAtRest(game, loaded) {
  await untilGameTime(game, loaded.t + 1.1);
  await untilSteady(game, () => [Module.aqueductTest.camera(), Module.aqueductTest.pointOf({object: 'LevelButton_0_0'})],
    'the menu at rest');
}

// Waits until the panel that holds the named object is open, or (with `open` false) closed.
export async function panelOpen(game, object, open = true) {
  await game.waitUntil(async () => !!(await shownAt(game, {object})) === open,
    `${object} ${open ? 'shown' : 'gone'}`);
}

// Where the page would take a tap on the target now: null while it is not shown.
export function shownAt(game, target) {
  return game.page.evaluate((t) => Module.aqueductTest.pointOf(t), target);
}

// Frames per second of the running game over a few seconds (a figure, measured over a time).
export async function frameRate(page, seconds) {
  const begin = await page.evaluate(() => [Module.aqueductTest.frames(), performance.now()]);
  await sleep(seconds * 1000);
  const end = await page.evaluate(() => [Module.aqueductTest.frames(), performance.now()]);
  return Math.round((end[0] - begin[0]) / (end[1] - begin[1]) * 10000) / 10;
}
