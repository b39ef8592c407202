// The browser page in headless Chromium (software WebGL2), driven by puppeteer-core:
//  - a first start plays the first level: a click on its turnable piece turns it, the level is
//    won, the win dialog and then the menu show; the stored save file is the one the desktop
//    game writes, byte for byte; after a reload the menu opens (the progress was kept);
//  - a reload while a win is being stored leaves whole files;
//  - a page whose stored save file and preferences are damaged still starts;
//  - the switch request goes out through the page's fetch;
//  - the canvas as the browser shows it is the game's own frame (canvas-scenarios.mjs);
//  - a puzzle code in the address opens the desktop game's board, and the same clicks bring the
//    same events (code-scenarios.mjs);
//  - two tabs on one stored progress (tab-scenarios.mjs): each told of the other's changes, a tab
//    left behind stores only what it changed and merges its wins with the other's;
//  - by the keyboard alone (keyboard-scenarios.mjs): the first level won, the menu driven to the
//    next level, won, and back;
//  - on a phone (phone-scenarios.mjs): touch, portrait, leaving and coming back, the browser's
//    back, the progress exported and imported, every control of every screen taking a fingertip
//    at 360 x 740, 740 x 360 and 412 x 915;
//  - offline (offline-scenarios.mjs): installable, playable with the server gone, and a new
//    build replacing the kept one;
//  - older browsers (old-browser-scenarios.mjs): without wasm tail calls the game plays; without
//    WebAssembly, wasm exceptions or WebGL2 the player is told so in the player's language;
//  - the display (display-scenarios.mjs): a lost WebGL context given back, 60 frames a second on
//    60, 90, 120 and 144 Hz displays, the "Full screen" setting and the browser leaving it;
//  - kept progress (kept-progress-scenarios.mjs): persistent storage asked for once there is
//    progress, the settings saying whether the browser keeps it, and no quit on a page;
//  - the published site (published-site-scenarios.mjs): content-named and compressed files,
//    media types and caching as served, and a first visit on a slow line with its loading bar,
//    each file downloaded once.
// Screenshots and the measured figures go to the output folder.
//   node tests/web/browser-test.mjs --site build/web --out build/web-test [--aqueduct BIN]
import {execFileSync} from 'node:child_process';
import {mkdirSync, readFileSync, readdirSync, statSync, writeFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

import puppeteer from 'puppeteer-core';

import {canvasShowsTheGamesFrame} from './canvas-scenarios.mjs';
import {codeScenarios} from './code-scenarios.mjs';
import {GamePage, check, checkPicture, chromiumArgs, frameRate, keptAside, pageQuery, parseOptions,
  readStored, savePath, prefsPath, scratchFolder, skip, skipped, untilSteady, waitSeconds,
  writeStored} from './game-page.mjs';
import {displayScenarios} from './display-scenarios.mjs';
import {keptProgressScenarios} from './kept-progress-scenarios.mjs';
import {keyboardScenarios} from './keyboard-scenarios.mjs';
import {offlineScenarios} from './offline-scenarios.mjs';
import {oldBrowserScenarios} from './old-browser-scenarios.mjs';
import {phoneScenarios} from './phone-scenarios.mjs';
import {publishedSiteScenarios} from './published-site-scenarios.mjs';
import {startSiteServer, switchPath} from './site-server.mjs';
import {tabScenarios} from './tab-scenarios.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const options = parseOptions(process.argv.slice(2));
const figures = {};

// The save file the desktop game writes after the same win, for the byte-for-byte comparison.
function desktopSave() {
  if (!options.aqueduct) {
    skip('the stored save file against the desktop game\'s, byte for byte', 'no --aqueduct BIN given');
    return null;
  }
  const data = scratchFolder('aqueduct-data-');
  execFileSync(options.aqueduct, ['--headless', '--data-dir', data, '--script', join(here, 'win-first-level.json')],
    {stdio: ['ignore', 'ignore', 'inherit']});
  return Array.from(readFileSync(join(data, 'sluvet_save.sav')));
}

// The site's files as they are, and as a browser that takes brotli gets them.
function downloadSize() {
  const names = readdirSync(options.site);
  let raw = 0, brotli = 0;
  for (const name of names.filter((n) => !/\.(br|gz)$/.test(n))) {
    raw += statSync(join(options.site, name)).size;
    brotli += statSync(join(options.site, names.includes(name + '.br') ? name + '.br' : name)).size;
  }
  return {raw, brotli};
}

async function firstStartWinAndReload(browser, url) {
  console.log('A first start: the first level, won; the progress kept over a reload');
  const context = await browser.createBrowserContext();
  const game = await GamePage.open(context, url + pageQuery, options.out);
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
  await game.waitFor('Log', {text: 'False'}, beforeClick);  // the dialog's show animation has ended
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
  // The islands have come up (the backdrop takes the stored chapter's colours on its first frame).
  await untilSteady(game, () => [Module.aqueductTest.camera(), Module.aqueductTest.pointOf({object: 'LevelButton_0_0'})],
    'the menu at rest');
  await checkPicture(browser, await game.screenshot('menu.png'));
  await context.close();
}

// Keeps every IndexedDB write transaction of the page open (busy with reads) while
// window.holdStores is set, so that a reload lands in the middle of storing; counts the writes
// asked of the transactions held.
function holdStores() {
  const transaction = IDBDatabase.prototype.transaction;
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function() {
    if (this.transaction.aqHeld) window.writesHeld = (window.writesHeld || 0) + 1;
    return put.apply(this, arguments);
  };
  IDBDatabase.prototype.transaction = function(names, mode) {
    const opened = transaction.apply(this, arguments);
    if (mode === 'readwrite' && window.holdStores) {
      opened.aqHeld = true;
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
  await page.setBypassServiceWorker(true);  // every file from the server, as before there was one
  await page.evaluateOnNewDocument(holdStores);
  await page.setViewport({width: 800, height: 450, deviceScaleFactor: 2});
  const game = new GamePage(page, options.out);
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
  // The store's writes are under way inside a transaction held open.
  await page.waitForFunction(() => window.writesHeld > 0, {timeout: waitSeconds * 1000});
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
  const first = await GamePage.open(context, url + pageQuery, options.out);
  await first.waitFor('SkyBecomeClear');
  await first.stored();
  await first.page.close();
  const other = await context.newPage();
  await other.setBypassServiceWorker(true);  // the script is kept from this page, not served by the worker
  await other.setRequestInterception(true);
  other.on('request', (request) => /\/aqueduct\.\w+\.js$/.test(request.url()) ? request.abort() : request.continue());
  await other.goto(url);
  const truncatedSave = [0, 1, 0, 0, 0, 255, 255, 255, 255, 1, 0, 0, 0, 0, 0, 0, 0, 12, 2, 0];
  const damagedPrefs = Array.from(Buffer.from('{"First Start": 0, "sound": '));
  await writeStored(other, {[savePath]: truncatedSave, [prefsPath]: damagedPrefs});
  await other.close();
  const game = await GamePage.open(context, url + pageQuery, options.out);
  await game.waitFor('SceneLoaded', {scene: 'LevelScene'});
  await game.waitFor('SkyBecomeClear');
  const errors = game.errorLines().map((line) => line.text);
  check(errors.some((text) => text.includes('sluvet_save.sav')), 'the damaged save file is reported');
  check(errors.some((text) => text.includes('prefs.json') && text.includes('damaged')), 'the damaged preferences are reported');
  await game.stored();
  const kept = await keptAside(game.page, prefsPath + '.bad-');
  check(kept.length === 1 && JSON.stringify(kept[0]) === JSON.stringify(damagedPrefs),
    'the damaged preferences are kept aside as prefs.json.bad-YYYYMMDD-HHMMSS');
  await context.close();
}

async function switchRequest(browser, server) {
  console.log('The switch request through the page\'s fetch');
  const context = await browser.createBrowserContext();
  const game = await GamePage.open(context, server.url + pageQuery, options.out);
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
  const started = Date.now();
  for (const scenario of [firstStartWinAndReload, reloadWhileStoring, damagedStoredFiles])
    await scenario(browser, server.url);
  await switchRequest(browser, server);
  await canvasShowsTheGamesFrame(browser, server.url, options);
  await codeScenarios(browser, server.url, options);
  await tabScenarios(browser, server.url, options, figures);
  await keyboardScenarios(browser, server.url, options);
  figures.desktopSeconds = Math.round((Date.now() - started) / 1000);
  await phoneScenarios(browser, server.url, options, figures);
  figures.phoneSeconds = Math.round((Date.now() - started) / 1000) - figures.desktopSeconds;
  await offlineScenarios(browser, options, figures);
  await oldBrowserScenarios(browser, server);
  await displayScenarios(browser, server.url, options, figures);
  await keptProgressScenarios(browser, server.url, options);
  await publishedSiteScenarios(browser, server, options, figures);
  figures.testSeconds = Math.round((Date.now() - started) / 1000);
  figures.download = downloadSize();
  figures.skipped = skipped;
  writeFileSync(join(options.out, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
  console.log(`Figures: ${JSON.stringify(figures)}`);
  console.log(skipped.length ? `Skipped ${skipped.length}: ${skipped.map((s) => `${s.what} (${s.why})`).join('; ')}`
    : 'Nothing skipped');
} catch (error) {
  failed = true;
  console.error(`FAILED: ${error.message}`);
} finally {
  await browser.close();
  await server.close();
}
process.exit(failed ? 1 : 0);
