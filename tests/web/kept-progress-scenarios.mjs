// What the page keeps and what it does not end: once there is progress (the first level won)
// the page asks the browser to keep its data, once, unless the browser keeps it already, and
// the settings say whether the browser does, as it answered: a browser that grants persistent
// storage when asked (as Firefox does once the player says yes; simulated in the page), one that
// has granted it already (a permission given), one that does not; and a page has no quit: in the
// menu, Esc then Enter (which quit the desktop game) leaves the game running, nothing asked.
import {readFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

import {GamePage, check, dialogShown, framesPass, menuAtRest, pageQuery, panelOpen} from './game-page.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const english = JSON.parse(readFileSync(join(here, '..', '..', 'content', 'Localization', 'en.json'), 'utf8'));
const viewport = {width: 960, height: 540};

// Counts the page's requests to keep its data; with `grantsWhenAsked`, the storage is kept from
// the first request on.
function countPersistRequests(grantsWhenAsked) {
  window.persistRequests = 0;
  const storage = navigator.storage;
  const persist = storage.persist.bind(storage), persisted = storage.persisted.bind(storage);
  let granted = false;
  storage.persist = () => {
    ++window.persistRequests;
    granted = grantsWhenAsked;
    return granted ? Promise.resolve(true) : persist();
  };
  storage.persisted = () => granted ? Promise.resolve(true) : persisted();
}

const KEPT = 'This browser keeps the progress';
const MAY_CLEAR = 'The browser may clear the progress if space runs short';
const BROWSERS = [
  {what: 'a browser that grants persistent storage when asked', grantsWhenAsked: true, asked: 1, kept: true, notice: KEPT},
  {what: 'a browser that has granted it already', permission: true, asked: 0, kept: true, notice: KEPT},
  {what: 'a browser that does not grant it', asked: 1, kept: false, notice: MAY_CLEAR},
];

async function asksOnceThereIsProgress(browser, url, options, row) {
  const context = await browser.createBrowserContext();
  if (row.permission) await context.overridePermissions(new URL(url).origin, ['persistent-storage']);
  const page = await context.newPage();
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(countPersistRequests, !!row.grantsWhenAsked);
  const game = new GamePage(page, options.out);
  await page.goto(url + pageQuery, {waitUntil: 'load'});
  await game.waitFor('SkyBecomeClear');
  await game.waitForGame();
  const before = await page.evaluate(async () => [window.persistRequests, await navigator.storage.persisted()]);
  const beforeClick = game.mark();
  await game.click({cell: 2});
  await game.waitFor('SaveWritten', {}, beforeClick);
  await game.waitFor('GameWinEvent', {}, beforeClick);
  // The answer reaches the game through the settings' line (below); the request comes first.
  await game.waitUntil(() => page.evaluate((asked) => window.persistRequests === asked, row.asked), 'the request to keep the data');
  const after = await page.evaluate(async () => [window.persistRequests, await navigator.storage.persisted()]);
  check(before[0] === 0 && before[1] === !!row.permission && after[0] === row.asked && after[1] === row.kept,
    `${row.what}: nothing asked before there is progress, then ${row.asked ? 'once' : 'nothing (it keeps the data already)'} (asked, kept: ${JSON.stringify(before)} -> ${JSON.stringify(after)})`);
  await dialogShown(game, beforeClick);
  const beforeMenu = game.mark();
  await game.click({object: 'ContinueButton'});
  await menuAtRest(game, await game.waitFor('MenuLoadedEvent', {}, beforeMenu));
  await game.click({object: 'SettingsButton'});
  await panelOpen(game, 'SettingsCloseButton');
  await framesPass(game, 1);  // the notice writes its line on each frame it is shown
  const notice = await page.evaluate(() => Module.aqueductTest.text('StorageNotice'));
  check(notice === english[row.notice] && (await page.evaluate(() => window.persistRequests)) === row.asked,
    `the settings say so: "${notice}"`);
  return {context, game};
}

async function noQuit(game) {
  await game.page.keyboard.press('Escape');  // closes the settings
  await panelOpen(game, 'SettingsCloseButton', false);
  const before = game.mark();
  const frames = await game.hooks('frames');
  await game.page.keyboard.press('Escape');
  // Enter comes in a later frame than Esc, as a player's would: a question Esc raised would be
  // up by then, and Enter would answer it.
  await framesPass(game, 2);
  await game.page.keyboard.press('Enter');
  await game.waitUntil(async () => (await game.hooks('frames')) > frames + 60, 'frames after Esc and Enter');
  const stopped = await game.page.evaluate(() => document.body.classList.contains('stopped'));
  const shown = (await game.hooks('screenButtons')).map((button) => button.name);
  check(!stopped && !game.find('QuitAsked', {}, before) && !shown.includes('QuitYesButton') && shown.includes('SettingsButton'),
    'in the menu Esc then Enter ends nothing: no question, the game runs on, the menu is there');
}

export async function keptProgressScenarios(browser, url, options) {
  console.log('Progress kept by the browser, and no quit on a page');
  for (const row of BROWSERS) {
    const {context, game} = await asksOnceThereIsProgress(browser, url, options, row);
    if (!row.kept) await noQuit(game);
    await context.close();
  }
}
