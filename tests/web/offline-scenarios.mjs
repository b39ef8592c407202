// The page as an installed game: its manifest and icons make it installable; after the first
// visit its service worker keeps it, so with the server stopped a reload still starts the game
// and a level is played; a new build served later replaces the kept one on the next visit.
// The site is served from a copy of its own, on a server that this scenario stops and starts.
import {cpSync, existsSync, readFileSync, writeFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {execFileSync} from 'node:child_process';
import {fileURLToPath} from 'node:url';

import {GamePage, check, pageQuery, prefsPath, readStored, scratchFolder, untilGameTime, untilSteady} from './game-page.mjs';
import {startSiteServer} from './site-server.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const makeSite = join(here, '..', '..', 'frontends', 'web', 'site', 'make-site.mjs');
const viewport = {width: 480, height: 320};  // small: this scenario is about files, not pixels

function workerVersion(site) {
  return /const VERSION = '([0-9a-f]+)'/.exec(readFileSync(join(site, 'sw.js'), 'utf8'))[1];
}

// The names of the page's caches, once the worker of `version` has taken over the page.
async function keptVersion(game, version) {
  // A reload under way has no page to ask yet.
  return game.waitUntil(() => game.page.evaluate(async (wanted) => {
    const names = await caches.keys();
    const controller = navigator.serviceWorker.controller;
    return controller && names.length === 1 && names[0] === 'aqueduct-' + wanted ? names : null;
  }, version).catch(() => null), `the page kept as build ${version}`);
}

async function installable(game, site) {
  const cdp = await game.page.createCDPSession();
  const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
  await cdp.detach();
  const icons = await game.page.evaluate(async () => {
    const manifest = await (await fetch('manifest.webmanifest')).json();
    return Promise.all(manifest.icons.map(async (icon) => {
      const bitmap = await createImageBitmap(await (await fetch(icon.src)).blob());
      return {src: icon.src, sizes: icon.sizes, drawn: `${bitmap.width}x${bitmap.height}`, purpose: icon.purpose};
    }));
  });
  check(installabilityErrors.length === 0 && icons.length >= 2 && icons.every((icon) => icon.sizes === icon.drawn) &&
    icons.every((icon) => existsSync(join(site, icon.src))),
    `the page is installable with its own icons (${JSON.stringify(icons)}; errors: ${JSON.stringify(installabilityErrors)})`);
}

// The first start opens the first level by itself and, once it is open, stores that the first
// start is over. The server goes only after that is stored: otherwise a reload would open the
// first level or the menu depending on how far the first page had got.
async function firstStartStored(game) {
  await game.waitFor('SceneLoaded', {scene: 'LevelScene'});
  await game.waitUntil(async () => {
    await game.stored();
    const prefs = await readStored(game.page, prefsPath);
    return prefs && JSON.parse(Buffer.from(prefs).toString())['First Start'] === 0;
  }, 'the first start stored as over');
}

// From the menu, as a player who comes back: the first level's badge, then its piece.
async function playFirstLevel(game, from) {
  const menu = await game.waitFor('SceneLoaded', {scene: 'Menu'}, from);
  check(!game.find('SceneLoaded', {scene: 'LevelScene'}, from), 'the kept game opens the menu (the first start is over)');
  await game.waitForGame();
  // The menu fades in over a second of game time, its fader taking every touch meanwhile, and
  // the islands come up.
  await untilGameTime(game, menu.t + 1.1);
  await untilSteady(game, () => [Module.aqueductTest.camera(), Module.aqueductTest.pointOf({object: 'LevelButton_0_0'})],
    'the islands up and the camera at rest');
  const beforeLevel = game.mark();
  await game.click({object: 'LevelButton_0_0'});
  await game.waitFor('SkyBecomeClear', {}, beforeLevel);
  const beforeClick = game.mark();
  await game.click({cell: 2});
  await game.waitFor('WinGameEvent', {}, beforeClick);
}

export async function offlineScenarios(browser, options, figures) {
  console.log('Installed and offline: the kept game plays with the server stopped; a new build replaces it');
  const site = scratchFolder('aqueduct-site-');
  cpSync(options.site, site, {recursive: true});
  let server = await startSiteServer(site, 0);
  const port = new URL(server.url).port;
  // The browser's own profile: a context made for the test counts as incognito, where no page
  // installs. The site's port is its own, so nothing of another scenario is kept under it.
  const game = await GamePage.open(browser.defaultBrowserContext(), server.url + pageQuery, options.out, viewport);
  const first = workerVersion(site);
  await firstStartStored(game);
  await keptVersion(game, first);
  await installable(game, site);

  await server.close();
  check(await game.page.evaluate((address) => fetch(address + 'not-kept').then(() => false, () => true), server.url),
    'the server is stopped (a file the page did not keep cannot be fetched)');
  const beforeOffline = game.mark();
  const started = Date.now();
  await game.page.reload({waitUntil: 'load'});
  await playFirstLevel(game, beforeOffline);
  figures.offlineReloadToWinSeconds = Math.round((Date.now() - started) / 100) / 10;
  const kept = await game.page.evaluate(() => navigator.serviceWorker.controller !== null);
  check(kept && game.find('WinGameEvent', {}, beforeOffline),
    'with the server stopped, a reload starts the game from what its service worker kept, and the first level is opened from the menu and won');

  // A new build: the same site with one file changed, and its worker made anew.
  // The mark goes inside the body: a comment after </html> is the document's, outside its element.
  writeFileSync(join(site, 'index.html'),
    readFileSync(join(site, 'index.html'), 'utf8').replace('</body>', '<!-- the next build -->\n</body>'));
  execFileSync(process.execPath, [makeSite, '--refresh', site]);
  const next = workerVersion(site);
  check(next !== first, `a changed file makes a new version (${first} -> ${next})`);
  server = await startSiteServer(site, Number(port));
  await game.page.reload({waitUntil: 'load'});
  await keptVersion(game, next);
  await server.close();
  const beforeNewBuild = game.mark();
  await game.page.reload({waitUntil: 'load'});
  await game.waitFor('SceneLoaded', {scene: 'MainScene'}, beforeNewBuild);
  const html = await game.page.evaluate(() => document.documentElement.outerHTML);
  check(html.includes('the next build'),
    'the next visit fetched the new build, dropped the kept one, and the page now starts the new one offline');
  await game.page.close();
}
