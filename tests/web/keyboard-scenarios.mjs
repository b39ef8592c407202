// The page played by the keyboard alone, as the desktop's window is: the first level won with the
// arrows and Space, the back key to the menu, where the arrows move the focus, Page Down and "["
// change the chapter and back, and Enter starts the next level, which is won by keys too; then
// back to the menu.
import {GamePage, check, dialogShown, framesPass, menuAtRest, pageQuery, untilGameTime} from './game-page.mjs';

// Each key in a game frame of its own, as a player's keys come.
async function keys(game, ...names) {
  for (const name of names) {
    await game.page.keyboard.press(name);
    await framesPass(game, 2);
  }
}

function focusPath(game, from) {
  return game.lines.slice(from).filter((line) => line.event === 'MenuFocus').map((line) => line.object);
}

// The level in play: the sky clear and a moment of game time for the cursor to come up.
async function levelInPlay(game, from) {
  const clear = await game.waitFor('SkyBecomeClear', {}, from);
  await game.waitForGame();
  await untilGameTime(game, clear.t + 1.0);
}

// The chapter the selector settles on after a key, once the strip has stopped moving.
async function chapterChosen(game, key, from) {
  await keys(game, key);
  return game.waitFor('ChapterSelectEvent', {}, from);
}

export async function keyboardScenarios(browser, url, options) {
  console.log('The keyboard alone: from the first start to a won level of the menu and back');
  const context = await browser.createBrowserContext();
  const game = await GamePage.open(context, url + pageQuery, options.out);
  await levelInPlay(game, 0);
  const beforeFirst = game.mark();
  await keys(game, 'ArrowRight', 'ArrowRight', 'Space');
  await game.waitFor('WinGameEvent', {}, beforeFirst);
  check(game.find('RotateStartEvent', {cell: 2}, beforeFirst), 'the arrows and Space turn the piece of cell 2 and win the first level');
  await dialogShown(game, beforeFirst);
  const beforeMenu = game.mark();
  await keys(game, 'Escape');
  await menuAtRest(game, await game.waitFor('MenuLoadedEvent', {}, beforeMenu));

  const beforeFocus = game.mark();
  await keys(game, 'ArrowDown', 'ArrowLeft', 'ArrowRight');
  const path = focusPath(game, beforeFocus);
  check(JSON.stringify(path) === JSON.stringify(['LevelButton_0_1', 'LevelButton_0_0', 'LevelButton_0_1']),
    `the first arrow shows the focus on the level to play next, the next ones move it (${path})`);
  const beforeChapters = game.mark();
  const next = await chapterChosen(game, 'PageDown', beforeChapters);
  const back = await chapterChosen(game, 'BracketLeft', game.lines.indexOf(next) + 1);
  check(next.chapter === 1 && back.chapter === 0, `Page Down and "[" change the chapter and back (${next.chapter}, ${back.chapter})`);

  const beforeLevel = game.mark();
  await keys(game, 'Enter');
  await levelInPlay(game, beforeLevel);
  check(game.find('SceneLoaded', {scene: 'LevelScene'}, beforeLevel), 'Enter starts the focused level');
  const beforeWin = game.mark();
  await keys(game, 'ArrowRight', 'Space', 'ArrowRight', 'ArrowRight', 'Space');
  const won = await game.waitFor('WinGameEvent', {}, beforeWin);
  check(won.stars === 3, `the second level is won by keys, with three stars (${JSON.stringify(won)})`);
  await dialogShown(game, beforeWin);
  const beforeBack = game.mark();
  await keys(game, 'Escape');
  const menu = await game.waitFor('MenuLoadedEvent', {}, beforeBack);
  check(menu.frame > won.frame, 'the back key leads back to the menu after the win');
  await context.close();
}
