// The page played by the keyboard alone, as the desktop's window is: the first level won with the
// arrows and Space, the back key to the menu, where the arrows move the focus, Page Down and "["
// change the chapter and back, and Enter starts the next level, which is won by keys too; then
// back to the menu.
import {GamePage, check, pageQuery, sleep} from './game-page.mjs';

async function keys(page, ...names) {
  for (const name of names) {
    await page.keyboard.press(name);
    await sleep(250);
  }
}

function focusPath(game, from) {
  return game.lines.slice(from).filter((line) => line.event === 'MenuFocus').map((line) => line.object);
}

export async function keyboardScenarios(browser, url, options) {
  console.log('The keyboard alone: from the first start to a won level of the menu and back');
  const context = await browser.createBrowserContext();
  const game = await GamePage.open(context, url + pageQuery, options.out);
  await game.waitFor('SkyBecomeClear');
  await game.waitForGame();
  await sleep(1000);
  const beforeFirst = game.mark();
  await keys(game.page, 'ArrowRight', 'ArrowRight', 'Space');
  await game.waitFor('WinGameEvent', {}, beforeFirst);
  check(game.find('RotateStartEvent', {cell: 2}, beforeFirst), 'the arrows and Space turn the piece of cell 2 and win the first level');
  await sleep(3000);
  const beforeMenu = game.mark();
  await keys(game.page, 'Escape');
  await game.waitFor('MenuLoadedEvent', {}, beforeMenu);
  await sleep(3000);

  const beforeFocus = game.mark();
  await keys(game.page, 'ArrowDown', 'ArrowLeft', 'ArrowRight');
  const path = focusPath(game, beforeFocus);
  check(JSON.stringify(path) === JSON.stringify(['LevelButton_0_1', 'LevelButton_0_0', 'LevelButton_0_1']),
    `the first arrow shows the focus on the level to play next, the next ones move it (${path})`);
  const beforeChapters = game.mark();
  await keys(game.page, 'PageDown');
  await sleep(1500);
  await keys(game.page, 'BracketLeft');
  await sleep(1500);
  const chapters = game.lines.slice(beforeChapters).filter((line) => line.event === 'ChapterSelectEvent').map((line) => line.chapter);
  check(JSON.stringify(chapters) === '[1,0]', `Page Down and "[" change the chapter and back (${chapters})`);

  const beforeLevel = game.mark();
  await keys(game.page, 'Enter');
  await game.waitFor('SkyBecomeClear', {}, beforeLevel);
  check(game.find('SceneLoaded', {scene: 'LevelScene'}, beforeLevel), 'Enter starts the focused level');
  await sleep(1000);
  const beforeWin = game.mark();
  await keys(game.page, 'ArrowRight', 'Space', 'ArrowRight', 'ArrowRight', 'Space');
  const won = await game.waitFor('WinGameEvent', {}, beforeWin);
  check(won.stars === 3, `the second level is won by keys, with three stars (${JSON.stringify(won)})`);
  await sleep(3000);
  const beforeBack = game.mark();
  await keys(game.page, 'Escape');
  await game.waitFor('MenuLoadedEvent', {}, beforeBack);
  check(true, 'the back key leads back to the menu');
  await context.close();
}
