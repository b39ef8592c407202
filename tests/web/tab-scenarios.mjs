// Two tabs of the page on one stored progress (one browser profile):
//  - tab B, opened earlier, is told of tab A's win and takes it in;
//  - while tab A's news does not reach tab B, A wins level 2 with three stars; B, still showing
//    the old progress, switches the music off: only the preferences are stored, merged key by
//    key, and A's win stays;
//  - B then wins level 2 itself from its old progress, with fewer stars: the save stored is the
//    best of both, and B's progress takes in A's three stars.
import {execFileSync} from 'node:child_process';
import {writeFileSync} from 'node:fs';
import {join} from 'node:path';

import {GamePage, check, dialogShown, framesPass, menuAtRest, pageQuery, panelOpen, prefsPath, readStored, savePath,
  scratchFolder, waitSeconds} from './game-page.mjs';

function levelsOf(progressText) {
  return JSON.parse(progressText).Items.map((chapter) => chapter.LevelsState);
}

async function storedSave(game) {
  await game.stored();
  return readStored(game.page, savePath);
}

// The stored save file as the desktop's save tool reads it, where the test has the tool.
function shownBySaveTool(options, bytes) {
  if (!options.saveTool) return null;
  const file = join(scratchFolder('aqueduct-tabs-'), 'sluvet_save.sav');
  writeFileSync(file, Buffer.from(bytes));
  return levelsOf(execFileSync(options.saveTool, ['show', file], {encoding: 'utf8'}));
}

async function storedPrefs(game) {
  await game.stored();
  return JSON.parse(Buffer.from(await readStored(game.page, prefsPath)).toString('utf8'));
}

// A tab in the background stands still (the game pauses while its page is hidden), as a
// player's would: the tab played is brought to the front first, and its game runs again.
async function inFront(game) {
  await game.page.bringToFront();
  await game.page.waitForFunction(() => document.visibilityState === 'visible', {polling: 50, timeout: waitSeconds * 1000});
  await framesPass(game, 2);
}

// From the menu: a level's button, its taps once the sky is clear, the win, back to the menu.
// `spilledTo`: in a water-limited level, the first tap waits until that much water is left.
async function winFromMenu(game, level, cells, spilledTo = null) {
  await inFront(game);
  const before = game.mark();
  await game.click({object: `LevelButton_0_${level}`});
  await game.waitFor('SkyBecomeClear', {}, before);
  if (spilledTo !== null) await game.waitFor('WaterTickEvent', {count: spilledTo}, before);
  for (const cell of cells) {
    const beforeTap = game.mark();
    await game.click({cell});
    await game.waitFor('FinishRotateEvent', {cell}, beforeTap);
  }
  const win = await game.waitFor('WinGameEvent', {}, before);
  await game.waitFor('SaveWritten', {}, before);
  await dialogShown(game, before);
  const beforeMenu = game.mark();
  await game.click({object: 'ContinueButton'});
  await menuAtRest(game, await game.waitFor('MenuLoadedEvent', {}, beforeMenu));
  await game.stored();
  return win.stars;
}

export async function tabScenarios(browser, url, options, figures) {
  console.log('Two tabs of the page on one stored progress');
  const started = Date.now();
  const context = await browser.createBrowserContext();
  const a = await GamePage.open(context, url + pageQuery, options.out);
  await a.waitFor('SkyBecomeClear');
  await a.waitForGame();
  const beforeWin = a.mark();
  await a.click({cell: 2});
  await a.waitFor('SaveWritten', {}, beforeWin);
  await dialogShown(a, beforeWin);
  const beforeMenu = a.mark();
  await a.click({object: 'ContinueButton'});
  await menuAtRest(a, await a.waitFor('MenuLoadedEvent', {}, beforeMenu));
  await a.stored();

  const b = await GamePage.open(context, url + pageQuery, options.out);
  const menuOfB = await b.waitFor('SceneLoaded', {scene: 'Menu'});
  await b.waitForGame();
  await menuAtRest(b, menuOfB);
  check(JSON.stringify(levelsOf(await b.hooks('progress'))) === '[[0,-1]]', 'tab B opens on tab A\'s first win');

  const beforeTold = b.mark();
  const starsOfLevel1 = await winFromMenu(a, 1, [1, 3]);
  await b.waitFor('ProgressChangedEvent', {}, beforeTold);
  check(JSON.stringify(levelsOf(await b.hooks('progress'))) === JSON.stringify([[0, starsOfLevel1, -1]]),
    `tab B is told of tab A's win of level 1 and takes it in (${await b.hooks('progress')})`);

  // Tab A's news is held back from here on: tab B keeps the progress it had.
  await a.page.evaluate(() => { BroadcastChannel.prototype.postMessage = function() {}; });
  const starsOfA = await winFromMenu(a, 2, [1]);
  const afterA = [[0, starsOfLevel1, starsOfA, -1]];
  check(JSON.stringify(levelsOf(await a.hooks('progress'))) === JSON.stringify(afterA), `tab A wins level 2 with ${starsOfA} stars`);
  const prefsOfA = await storedPrefs(a);
  const savedByA = await storedSave(a);

  await inFront(b);
  await b.click({object: 'SettingsButton'});
  await panelOpen(b, 'Setting_Music');
  const beforeMusic = b.mark();
  await b.click({object: 'Setting_Music'});
  await b.waitUntil(() => b.page.evaluate(() => Module.aqueductTest.text('Setting_Music') === 'Off'), 'the music off');
  await b.click({object: 'SettingsCloseButton'});
  await panelOpen(b, 'SettingsCloseButton', false);
  await b.stored();
  check(!b.find('SaveWritten', {}, beforeMusic), 'switching the music off in tab B writes no save');
  check(Buffer.from(await storedSave(b)).equals(Buffer.from(savedByA)),
    'tab B\'s music switch leaves the save file tab A stored with its win of level 2 as it was');
  const prefsAfterMusic = await storedPrefs(b);
  check(prefsAfterMusic.music === 0 && Object.entries(prefsOfA).every(([key, value]) => key === 'music' || prefsAfterMusic[key] === value),
    `the stored preferences are tab A's with tab B's music off (${JSON.stringify(prefsAfterMusic)})`);

  // Tab B still shows level 2 open; it wins it late, with little water left (fewer stars than A's).
  const starsOfB = await winFromMenu(b, 2, [1], 4);
  const best = JSON.stringify([[0, starsOfLevel1, Math.max(starsOfA, starsOfB), -1]]);
  await b.waitUntil(async () => JSON.stringify(levelsOf(await b.hooks('progress'))) === best, 'tab B\'s best of both');
  const merged = JSON.stringify(levelsOf(await b.hooks('progress')));
  check(starsOfB < starsOfA && merged === best,
    `tab B's own win of level 2 (${starsOfB} stars, fewer than tab A's ${starsOfA}) is merged with tab A's: ${merged}`);
  const shown = shownBySaveTool(options, await storedSave(b));
  if (shown)
    check(JSON.stringify(shown) === best, `the stored save file holds the best of both (${JSON.stringify(shown)})`);
  figures.tabsSeconds = Math.round((Date.now() - started) / 1000);
  await context.close();
}
