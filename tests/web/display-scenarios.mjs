// The page and the display: the graphics context taken away by the browser and given back
// (WEBGL_lose_context), the game standing still meanwhile and its picture back after; frames
// on displays of 60, 90, 120 and 144 Hz (the browser's animation frames on that beat, simulated
// in the page), each running the game at 60 frames a second; and the "Full screen" setting,
// which takes the browser's full screen on the player's click and follows the browser out of it.
import {GamePage, browserFramesPass, check, checkPicture, menuAtRest, pageQuery, panelOpen, prefsPath, readStored}
  from './game-page.mjs';

const BEATS = [60, 90, 120, 144];

async function standing(page) {
  return page.evaluate(() => [Module.aqueductTest.frames(), Module.aqueductTest.time()]);
}

async function contextLostAndBack(game, browser) {
  await game.page.evaluate(() => {
    window.loseContext = Module.canvas.getContext('webgl2').getExtension('WEBGL_lose_context');
    window.loseContext.loseContext();
  });
  await game.waitUntil(() => game.page.evaluate(() => Module.canvas.getContext('webgl2').isContextLost()), 'the context lost');
  const lost = await standing(game.page);
  // The browser goes on drawing its frames (a second and a half at 60 a second), each of which a
  // running game would take for one of its own: the game takes none of them.
  await browserFramesPass(game.page, 90);
  const later = await standing(game.page);
  check(JSON.stringify(later) === JSON.stringify(lost),
    'without its graphics context the game stands still while the browser draws 90 frames ' +
    `(frames and game time ${JSON.stringify(lost)} -> ${JSON.stringify(later)})`);
  await game.page.evaluate(() => window.loseContext.restoreContext());
  await game.waitUntil(async () => (await game.hooks('frames')) > later[0] + 30, 'frames with the context back');
  const back = await standing(game.page);
  check(back[1] - later[1] < 2, `given back, it goes on where it stood (game time ${later[1].toFixed(2)} -> ${back[1].toFixed(2)})`);
  await checkPicture(browser, await game.screenshot('context-restored.png'));
}

// The browser's animation frames on a display's beat: each frame is stamped one beat after the
// last, however long the software renderer takes for it.
function beatOfItsOwn() {
  const real = window.requestAnimationFrame.bind(window);
  window.beat = {hertz: 60, now: performance.now()};
  window.requestAnimationFrame = (callback) => real(() => {
    window.beat.now += 1000 / window.beat.hertz;
    callback(window.beat.now);
  });
}

// Game frames per second of the display's time over `seconds` of beats at `hertz`.
function rateOnBeat(page, hertz, seconds) {
  return page.evaluate((hz, span) => new Promise((done) => {
    window.beat.hertz = hz;
    const settled = window.beat.now + 250;
    const begin = () => {
      if (window.beat.now < settled) return setTimeout(begin, 10);
      const frames = Module.aqueductTest.frames(), from = window.beat.now;
      const end = () => {
        if (window.beat.now - from < span * 1000) return setTimeout(end, 10);
        done((Module.aqueductTest.frames() - frames) / ((window.beat.now - from) / 1000));
      };
      end();
    };
    begin();
  }), hertz, seconds);
}

async function framesOnEveryBeat(game, figures) {
  await game.page.evaluate(beatOfItsOwn);
  figures.framesPerSecondOnBeat = {};
  for (const hertz of BEATS) {
    const rate = await rateOnBeat(game.page, hertz, 3);
    figures.framesPerSecondOnBeat[hertz] = Math.round(rate * 10) / 10;
    check(Math.abs(rate - 60) < 1, `on a ${hertz} Hz display the game runs ${rate.toFixed(1)} frames a second`);
  }
}

async function storedFullScreen(game) {
  await game.stored();
  const prefs = await readStored(game.page, prefsPath);
  return prefs ? JSON.parse(Buffer.from(prefs).toString()).fullscreen : undefined;
}

async function fullScreenSetting(game) {
  await game.click({object: 'SettingsButton'});
  await panelOpen(game, 'Setting_Full screen');
  await game.click({object: 'Setting_Full screen'});
  await game.waitUntil(() => game.page.evaluate(() => !!document.fullscreenElement), 'the page in full screen');
  await game.waitUntil(async () => (await storedFullScreen(game)) === 1, 'the setting stored');
  check(await game.hooks('screenButtons').then((buttons) => buttons.length > 0) &&
    await game.page.evaluate(() => Module.aqueductTest.text('Setting_Full screen')) === 'On',
    'a click on "Full screen" takes the browser\'s full screen, and the setting says On');
  // Esc in full screen is the browser's: it leaves full screen, and the game does not take it as
  // its back key. (Headless Chromium leaves full screen only when asked, as its Esc would.)
  const beforeEscape = game.mark();
  await game.page.keyboard.press('Escape');
  await game.page.evaluate(() => document.exitFullscreen());
  await game.waitUntil(async () => (await storedFullScreen(game)) === 0, 'the setting following the browser');
  const row = await game.page.evaluate(() => Module.aqueductTest.text('Setting_Full screen'));
  const open = (await game.hooks('screenButtons')).some((button) => button.name === 'SettingsCloseButton');
  const errors = game.lines.slice(beforeEscape).filter((line) => line.event === 'Log' && line.error);
  check(row === 'Off' && open && errors.length === 0,
    `the player's Esc leaves full screen, and the setting follows (${row}, stored 0); the settings stay open`);
}

export async function displayScenarios(browser, url, options, figures) {
  console.log('The display: a lost graphics context, other refresh rates, full screen');
  const context = await browser.createBrowserContext();
  const game = await GamePage.open(context, url + pageQuery, options.out);
  await game.waitFor('SkyBecomeClear');
  await game.waitForGame();
  await contextLostAndBack(game, browser);
  const beforeClick = game.mark();
  await game.click({cell: 2});
  await game.waitFor('WinGameEvent', {}, beforeClick);
  await framesOnEveryBeat(game, figures);  // a won level holds 60 frames a second
  const beforeMenu = game.mark();
  await game.click({object: 'ContinueButton'});
  await menuAtRest(game, await game.waitFor('MenuLoadedEvent', {}, beforeMenu));
  await fullScreenSetting(game);
  await context.close();
}
