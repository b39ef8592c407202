// The page for screen readers, switches and the keyboard: a first start's first level followed
// through the live region (the level, its win) and played with keys alone: the screen controls
// stand as labelled buttons over the canvas where the game draws them, a focused one is pressed
// with Enter or Space, the board is played with the arrows and Space, and the menu's levels are
// offered by name. Then a browser that asks for less motion: the game follows it and the first
// level is playable sooner.
import {GamePage, check, framesPass, pageQuery} from './game-page.mjs';

// The page's controls as a screen reader finds them: name, state and box (CSS pixels, page).
function controls(page) {
  return page.evaluate(() => Array.from(document.querySelectorAll('#controls button'))
    .filter((button) => !button.hidden)
    .map((button) => {
      const box = button.getBoundingClientRect();
      return {name: button.getAttribute('aria-label'), disabled: button.getAttribute('aria-disabled') === 'true',
        focusable: button.tabIndex >= 0, left: box.left, top: box.top, right: box.right, bottom: box.bottom};
    }));
}

async function waitForControl(game, name, enabled = false) {
  return game.waitUntil(async () => (await controls(game.page)).find((c) => c.name === name && (!enabled || !c.disabled)),
    `the control "${name}"`);
}

async function liveRegion(page) {
  return page.evaluate(() => {
    const region = document.getElementById('announcer');
    return region && {role: region.getAttribute('role'), live: region.getAttribute('aria-live'),
      lang: region.getAttribute('lang'), text: region.textContent.replace(/\u00a0$/, '')};
  });
}

async function waitForAnnouncement(game, text) {
  return game.waitUntil(async () => (await liveRegion(game.page))?.text === text, `the announcement "${text}"`);
}

// Tab moves the keyboard's focus from control to control; it stops on the one named.
async function focusControl(page, name) {
  for (let step = 0; step < 40; ++step) {
    await page.keyboard.press('Tab');
    const focused = await page.evaluate(() => document.activeElement && document.activeElement.getAttribute('aria-label'));
    if (focused === name) return;
  }
  throw new Error(`Tab never reaches "${name}"`);
}

// A control's button stands where the game draws the control.
async function checkOverTheControl(game, name, objectName) {
  const control = await waitForControl(game, name);
  const box = await game.page.evaluate(() => {
    const b = Module.canvas.getBoundingClientRect();
    return {left: b.left, top: b.top};
  });
  const drawn = (await game.hooks('screenButtons')).find((button) => button.name === objectName);
  const near = (a, b) => Math.abs(a - b) <= 1.5;
  check(drawn && control.focusable && near(control.left, drawn.drawn.left + box.left) &&
    near(control.top, drawn.drawn.top + box.top) && near(control.right, drawn.drawn.right + box.left) &&
    near(control.bottom, drawn.drawn.bottom + box.top),
    `"${name}" is a focusable button over the game's ${objectName} (${JSON.stringify(control)} over ${JSON.stringify(drawn && drawn.drawn)})`);
}

async function firstLevelByScreenReaderAndKeyboard(browser, url) {
  console.log('The first level followed by a screen reader and played with the keyboard alone');
  const context = await browser.createBrowserContext();
  const game = await GamePage.open(context, url + pageQuery);
  await game.waitFor('SkyBecomeClear');
  await game.waitForGame();
  await waitForAnnouncement(game, 'Meadow, level 1. No limits');
  const region = await liveRegion(game.page);
  check(region.role === 'status' && region.live === 'polite' && region.lang === 'en',
    `the live region is a polite status in the texts' language (${JSON.stringify(region)}) and names the level`);
  check(game.find('Announcement', {text: 'Meadow, level 1. No limits'}), 'the event log has the announcement too');

  await checkOverTheControl(game, 'Back', 'BackToMenuButton');
  await checkOverTheControl(game, 'Restart', 'RestartLevelButton');
  await checkOverTheControl(game, 'Hint', 'HintButton');
  const undo = await waitForControl(game, 'Undo');
  check(undo.disabled, 'Undo is offered greyed out before any turn');

  // The mode card's button, focused with Tab and pressed with Enter: the card goes, and Enter
  // reaches no other part of the game (the board's keys stay as they were).
  await focusControl(game.page, 'Got it');
  const beforeCard = game.mark();
  await game.page.keyboard.press('Enter');
  await game.waitFor('ModeCardClosed', {}, beforeCard);
  await game.waitUntil(async () => !(await controls(game.page)).some((c) => c.name === 'Got it'), 'the card gone from the controls');
  check(true, 'Tab reaches the mode card\'s button and Enter presses it');

  // The board with the keys of the desktop: the cursor moves over the pieces that turn, Space
  // turns the one under it.
  await game.page.evaluate(() => document.activeElement && document.activeElement.blur());
  const beforeKeys = game.mark();
  await game.page.keyboard.press('ArrowRight');
  await framesPass(game, 2);
  await game.page.keyboard.press('ArrowRight');
  await framesPass(game, 2);
  await game.page.keyboard.press('Space');
  check((await game.waitFor('RotateStartEvent', {}, beforeKeys)).cell === 2, 'the arrows and Space turn the piece of cell 2');
  await game.waitFor('WinGameEvent', {}, beforeKeys);
  await waitForAnnouncement(game, 'Well done!');
  check(true, 'the win is announced');

  // The dialog's Menu button, pressed with Space from the keyboard; the menu offers its levels.
  await waitForControl(game, 'Menu', true);
  await focusControl(game.page, 'Menu');
  const beforeMenu = game.mark();
  await game.page.keyboard.press('Space');
  await game.waitFor('MenuLoadedEvent', {}, beforeMenu);
  // Space is also the game's key for the dialog's framed choice, the next level: the focused
  // button took it, the game did not.
  check(!game.find('LevelSceneLoadedEvent', {}, beforeMenu), 'Space pressed the focused Menu button and nothing else');
  const level = await waitForControl(game, 'Level 2');
  check(level.focusable && !level.disabled, 'the menu offers the level opened by the win, by name');
  check((await controls(game.page)).some((c) => c.name === 'Level 3, locked'), 'and the locked ones as locked');
  await context.close();
  return game.find('SkyBecomeClear').t;
}

async function lessMotionAsTheBrowserAsks(browser, url, fullMotionClearAt, figures) {
  console.log('A browser that asks for less motion');
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulateMediaFeatures([{name: 'prefers-reduced-motion', value: 'reduce'}]);
  await page.setViewport({width: 1280, height: 720});
  const game = new GamePage(page, null);
  await page.goto(url + pageQuery, {waitUntil: 'load'});
  const clear = await game.waitFor('SkyBecomeClear');
  figures.playableAtSeconds = {fullMotion: fullMotionClearAt, reducedMotion: clear.t};
  check(clear.t < fullMotionClearAt - 0.8,
    `the first level is playable sooner: its sky clears at ${clear.t} s against ${fullMotionClearAt} s`);
  await context.close();
}

export async function accessScenarios(browser, url, figures) {
  const fullMotionClearAt = await firstLevelByScreenReaderAndKeyboard(browser, url);
  await lessMotionAsTheBrowserAsks(browser, url, fullMotionClearAt, figures);
}
