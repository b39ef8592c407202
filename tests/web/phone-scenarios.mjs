// The page on a phone: touch emulation at 360 x 740 CSS pixels, portrait, three device pixels a
// CSS pixel, a notch's safe-area insets. One player's session: the first level framed whole,
// turned to landscape and back, pinched, tapped and won; the win dialog and the menu (turned to
// landscape and to a tall phone's 412 x 915, every control measured by where touches land); the page
// hidden and shown again; the progress exported and checked with the save tool, a damaged file
// and a further one imported; a level left with the browser's back, and the page left with it.
import {execFileSync} from 'node:child_process';
import {readFileSync, readdirSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

import {GamePage, check, checkPicture, framesPass, pageQuery, readStored, savePath, scratchFolder, shownAt, skip,
  untilSteady} from './game-page.mjs';

const portrait = {width: 360, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const landscape = {width: 740, height: 360, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true};
const tall = {width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true};
const insets = {top: 24, bottom: 16};  // CSS pixels
const touchTarget = 44;  // CSS pixels, the least a fingertip needs
// The buttons of the progress entries and the one that opens them.
const openSettings = 'SettingsButton';
const exportButton = 'Setting_Export progress';
const importButton = 'Setting_Import progress';

function inside(rect, width, height) {
  return rect.left >= -0.5 && rect.top >= -0.5 && rect.right <= width + 0.5 && rect.bottom <= height + 0.5;
}

async function canvasBox(page) {
  return page.evaluate(() => {
    const box = Module.canvas.getBoundingClientRect();
    return {left: box.left, top: box.top, width: box.width, height: box.height,
      pixels: [Module.canvas.width, Module.canvas.height]};
  });
}

// Every cell of the board, the source and the exit among them, lies whole in the canvas.
async function checkBoardInFrame(game, what) {
  const box = await canvasBox(game.page);
  const cells = await game.hooks('board');
  const out = cells.filter((cell) => !inside(cell.rect, box.width, box.height));
  check(cells.some((cell) => cell.link === 'In') && cells.some((cell) => cell.link === 'Out') && out.length === 0,
    `${what}: the whole board with its source and exit is in the frame (${cells.length} cells` +
    `${out.length ? `, outside: ${JSON.stringify(out)}` : ''})`);
}

// Every screen button shown takes touches over at least a fingertip.
async function checkTouchTargets(game, what, figures) {
  const buttons = await game.hooks('screenButtons');
  const size = (r) => Math.min(r.right - r.left, r.bottom - r.top);
  const small = buttons.filter((button) => size(button.touch) < touchTarget - 0.01);
  const drawn = Math.min(...buttons.map((button) => size(button.drawn)));
  figures.smallestButtonCss = Math.min(figures.smallestButtonCss ?? Infinity, Math.round(drawn));
  check(buttons.length > 0 && small.length === 0,
    `${what}: each of the ${buttons.length} screen buttons takes touches over ${touchTarget} CSS pixels or more ` +
    `(the smallest is drawn ${drawn.toFixed(0)} wide)${small.length ? `: ${JSON.stringify(small)}` : ''}`);
}

// Where the camera stands and how much it shows.
const camera = () => Module.aqueductTest.camera();

// Every control the player can press now, 3D or flat, takes touches over a fingertip about its
// middle, measured by where the game routes touches at each point of the square.
async function checkEveryControl(game, what) {
  const controls = await game.page.evaluate((side) => Module.aqueductTest.touchReach(side), touchTarget);
  const short = controls.filter((control) => control.reach < touchTarget - 0.01);
  check(controls.length > 0 && short.length === 0,
    `${what}: each of the ${controls.length} controls takes the touches of a ${touchTarget} CSS pixel square about its middle` +
    `${short.length ? `: ${JSON.stringify(short)}` : ''}`);
}

// The page turned to another shape, once the canvas has its pixels and the view is laid out.
async function turnTo(game, viewport) {
  await game.page.setViewport(viewport);
  await game.waitUntil(async () => Math.abs((await canvasBox(game.page)).pixels[0] - viewport.width * viewport.deviceScaleFactor) <= 1,
    `the canvas at ${viewport.width} x ${viewport.height}`);
  await untilSteady(game, () => [Module.aqueductTest.camera(), Module.aqueductTest.screenButtons()],
    `the view laid out for ${viewport.width} x ${viewport.height}`);
}

// Two fingers on empty ground near the bottom of the canvas, moved apart a step each frame.
async function pinchOut(game) {
  const page = game.page;
  const box = await canvasBox(page);
  const y = box.top + box.height * 0.88;
  const cdp = await page.createCDPSession();
  const fingers = (spread) => [
    {x: box.left + box.width * (0.5 - spread), y, id: 0},
    {x: box.left + box.width * (0.5 + spread), y, id: 1}];
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: fingers(0.12)});
  for (let step = 1; step <= 8; ++step) {
    await framesPass(game, 1);
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: fingers(0.12 + step * 0.04)});
  }
  await framesPass(game, 1);
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await cdp.detach();
}

async function levelFramedAndTurned(game, browser, figures) {
  await game.waitFor('SkyBecomeClear');
  await game.waitForGame();
  await untilSteady(game, camera, 'the camera at the end of its arrival flight');
  const box = await canvasBox(game.page);
  check(box.top === insets.top && box.height === portrait.height - insets.top - insets.bottom &&
    box.pixels[0] === portrait.width * 3 && box.pixels[1] === box.height * 3,
    `the canvas keeps to the safe area and has the screen's own pixels (${JSON.stringify(box)})`);
  const page = await game.page.evaluate(() => ({
    touchAction: getComputedStyle(Module.canvas).touchAction,
    userSelect: getComputedStyle(document.body).userSelect,
    viewport: document.querySelector('meta[name=viewport]').content}));
  check(page.touchAction === 'none' && page.userSelect === 'none' && page.viewport.includes('width=device-width'),
    `the browser neither scrolls, zooms nor selects under the game (${JSON.stringify(page)})`);
  await checkBoardInFrame(game, 'portrait');
  await checkTouchTargets(game, 'the level', figures);
  await checkEveryControl(game, 'the level');
  await checkPicture(browser, await game.screenshot('phone-first-level.png'));

  await game.page.setViewport(landscape);
  await game.waitUntil(async () => (await canvasBox(game.page)).pixels[0] === landscape.width * 3, 'the canvas turned');
  await untilSteady(game, camera, 'the view framed again for the new shape');
  await checkBoardInFrame(game, 'turned to landscape');
  await checkTouchTargets(game, 'the level in landscape', figures);
  await checkEveryControl(game, 'the level in landscape');
  await checkPicture(browser, await game.screenshot('phone-landscape.png'));
  await game.page.setViewport(portrait);
  await game.waitUntil(async () => (await canvasBox(game.page)).pixels[0] === portrait.width * 3, 'the canvas turned back');
  await untilSteady(game, camera, 'the view framed again for the portrait');
  await checkBoardInFrame(game, 'back in portrait');
}

async function pinchTapAndWin(game, browser) {
  const before = await game.hooks('camera');
  await pinchOut(game);
  await untilSteady(game, camera, 'the camera at rest after the pinch');
  const after = await game.hooks('camera');
  const page = await game.page.evaluate(() => [visualViewport.scale, scrollX, scrollY]);
  check(after.size < before.size - 0.1 && JSON.stringify(page) === '[1,0,0]',
    `two fingers moved apart zoom the view in (orthographic size ${before.size.toFixed(2)} -> ${after.size.toFixed(2)}), not the page (${page})`);

  await game.page.evaluate(() => {
    window.madeUpMouseEvents = 0;
    for (const name of ['mousedown', 'mouseup', 'click'])
      window.addEventListener(name, () => ++window.madeUpMouseEvents, true);
  });
  const beforeTap = game.mark();
  await game.tap({cell: 2});
  check((await game.waitFor('RotateStartEvent', {}, beforeTap)).cell === 2, 'a touch tap turns the piece of cell 2');
  check(await game.page.evaluate(() => window.madeUpMouseEvents) === 0,
    'the browser makes up no mouse events after the tap (nor waits for a second tap)');
  await game.waitFor('WinGameEvent', {}, beforeTap);
  const saved = await game.waitFor('SaveWritten', {}, beforeTap);
  await game.waitFor('GameWinEvent', {}, beforeTap);
  await game.waitFor('Log', {text: 'False'}, beforeTap);  // the dialog's show animation has ended
  await checkPicture(browser, await game.screenshot('phone-win-dialog.png'));
  return saved;
}

// The page hidden behind another tab: no frame runs, no game time passes, the sound is held; shown
// again, the game goes on from where it stood.
async function hiddenAndShown(game, context) {
  await game.page.waitForFunction(() => Module.aqueductAudio.state() === 'running', {timeout: 30000});
  const before = await game.page.evaluate(() => [Module.aqueductTest.frames(), Module.aqueductTest.time()]);
  const other = await context.newPage();
  await other.bringToFront();
  // Polled on a timer: a hidden page draws no animation frames.
  await game.page.waitForFunction(() => document.visibilityState === 'hidden' && Module.aqueductAudio.state() === 'suspended',
    {polling: 50, timeout: 30000});
  const hidden = await game.page.evaluate(() => [document.visibilityState, Module.aqueductTest.frames(),
    Module.aqueductTest.time(), Module.aqueductAudio.state()]);
  // The page in front draws 120 frames (two seconds at 60 a second) while the game's is hidden.
  await other.evaluate(() => new Promise((done) => {
    let drawn = 0;
    const draw = () => (++drawn >= 120 ? done() : requestAnimationFrame(draw));
    requestAnimationFrame(draw);
  }));
  const later = await game.page.evaluate(() => [Module.aqueductTest.frames(), Module.aqueductTest.time()]);
  check(hidden[0] === 'hidden' && hidden[3] === 'suspended' && later[0] === hidden[1] && later[1] === hidden[2],
    `hidden, the game stands still: no frame, no game time while the page in front draws 120 frames, the sound held (${JSON.stringify({hidden, later})})`);
  await game.page.bringToFront();
  await other.close();
  await game.waitUntil(async () => (await game.hooks('frames')) > later[0] + 5, 'frames after the page is shown');
  const shown = await game.page.evaluate(() => [Module.aqueductTest.time(), Module.aqueductAudio.state()]);
  check(shown[0] - hidden[2] < 1.5 && shown[1] === 'running',
    `shown again, it goes on where it stood (game time ${before[1].toFixed(2)} -> ${hidden[2].toFixed(2)} hidden -> ${shown[0].toFixed(2)}), with sound`);
}

// The downloads of the page land in `folder`; the next new file there is the one awaited.
async function downloadsTo(page, folder) {
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: folder,
    browserContextId: page.browserContext().id});
}

async function downloaded(game, folder) {
  return game.waitUntil(() => {
    const files = readdirSync(folder).filter((name) => !name.endsWith('.crdownload'));
    return files.length ? join(folder, files[0]) : null;
  }, 'a downloaded file');
}

async function pickFile(game, button, file) {
  const before = game.mark();
  const [chooser] = await Promise.all([game.page.waitForFileChooser({timeout: 30000}), game.tap({object: button})]);
  await chooser.accept([file]);
  return before;
}

async function exportAndImport(game, options, saved) {
  const folder = scratchFolder('aqueduct-downloads-');
  await downloadsTo(game.page, folder);
  await game.tap({object: openSettings});
  await game.waitUntil(() => shownAt(game, {object: exportButton}), 'the settings panel open');
  await checkEveryControl(game, 'the settings, with the progress rows');
  const beforeExport = game.mark();
  await game.tap({object: exportButton});
  await game.waitFor('ProgressExported', {}, beforeExport);
  const file = await downloaded(game, folder);
  const bytes = readFileSync(file);
  const stored = await readStored(game.page, savePath);
  check(file.endsWith('sluvet_save.sav') && Buffer.from(stored).equals(bytes),
    `"Export progress" downloads the stored save file (${file}, ${bytes.length} bytes)`);
  if (!options.saveTool)
    skip('aqueduct-save show reads the exported file', 'no --aqueduct BIN given');
  else {
    const shown = execFileSync(options.saveTool, ['show', file], {encoding: 'utf8'}).trim();
    const levels = JSON.parse(shown).Items[0].LevelsState;
    check(shown === saved.chapters && levels[0] >= 0 && levels[1] === -1,
      `aqueduct-save show prints the won level: ${shown}`);
  }

  const progress = await game.hooks('progress');
  const damaged = join(folder, 'damaged.sav');
  writeFileSync(damaged, bytes.subarray(0, Math.floor(bytes.length / 2)));
  const beforeDamaged = await pickFile(game, importButton, damaged);
  const refused = await game.waitFor('ProgressRefused', {}, beforeDamaged);
  await game.waitFor('ProgressMessage', {key: 'This file is not a saved game'}, beforeDamaged);
  await game.stored();
  check(await game.hooks('progress') === progress &&
    Buffer.from(await readStored(game.page, savePath)).equals(bytes) && !game.find('SaveWritten', {}, beforeDamaged),
    `a damaged file is refused with a message (${refused.reason}) and the stored progress stays as it was`);

  if (!options.saveTool)
    skip('a file that has reached further is imported', 'no --aqueduct BIN given, so no save tool to write it');
  else {
    const further = join(folder, 'further.sav');
    const text = JSON.stringify({Items: [{LevelsState: [0, 0, 0, -1], name: ''}]});
    execFileSync(options.saveTool, ['write', further, text]);
    const beforeFurther = await pickFile(game, importButton, further);
    await game.waitFor('ProgressImportChoice', {}, beforeFurther);
    await game.tap({object: 'Setting_Merge progress'});
    await game.waitFor('ProgressImported', {}, beforeFurther);
    await game.waitFor('ProgressChangedEvent', {}, beforeFurther);
    await game.stored();
    check(await game.hooks('progress') === text &&
      Buffer.from(await readStored(game.page, savePath)).equals(readFileSync(further)),
      'a file that has reached further, merged, becomes the progress here, stored as the same bytes');
  }
}

// In a level the browser's back does what the back key does (back to the menu); in the menu it
// leaves the page.
async function backGestures(game) {
  await game.tap({object: 'SettingsCloseButton'});
  await game.waitUntil(async () => !(await shownAt(game, {object: 'SettingsCloseButton'})), 'the settings panel closed');
  const beforeLevel = game.mark();
  await game.tap({object: 'LevelButton_0_1'});
  await game.waitFor('SkyBecomeClear', {}, beforeLevel);
  // Once the fade-in has ended the game takes the back key: the page holds an entry of its own.
  await game.page.waitForFunction(() => history.state && history.state.aqueduct === 'back', {timeout: 30000});
  const address = game.page.url();
  const beforeBack = game.mark();
  await game.page.goBack();
  await game.waitFor('SceneLoaded', {scene: 'Menu'}, beforeBack);
  check(game.page.url() === address && game.find('BeforeSceneUnload', {scene: 'LevelScene'}, beforeBack),
    'the browser\'s back in a level leaves the level for the menu, and the page stays');
  // In the menu the game takes no back key: the page has handed its entry back.
  await game.page.waitForFunction(() => !(history.state && history.state.aqueduct === 'back'), {timeout: 30000});
  const beforeMenuBack = game.mark();
  await game.page.goBack();
  await game.waitUntil(() => game.page.url() === 'about:blank', 'the page left');
  check(!game.find('QuitAsked', {}, beforeMenuBack) && !game.find('BeforeSceneUnload', {}, beforeMenuBack),
    'the browser\'s back in the menu leaves the page (the game neither asked to quit nor left the menu first)');
}

export async function phoneScenarios(browser, url, options, figures) {
  console.log('On a phone: touch, portrait, hidden and shown, the progress carried, the browser\'s back');
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(portrait);
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setSafeAreaInsetsOverride', {insets});
  const game = new GamePage(page, options.out);
  await page.goto('about:blank');
  await page.goto(url + pageQuery, {waitUntil: 'load'});
  await levelFramedAndTurned(game, browser, figures);
  const saved = await pinchTapAndWin(game, browser);
  await checkTouchTargets(game, 'the win dialog', figures);
  await checkEveryControl(game, 'the win dialog');
  const beforeMenu = game.mark();
  await game.tap({object: 'ContinueButton'});
  await game.waitFor('MenuLoadedEvent', {}, beforeMenu);
  await untilSteady(game, () => [Module.aqueductTest.camera(), Module.aqueductTest.pointOf({object: 'LevelButton_0_0'})],
    'the menu at rest');
  await checkTouchTargets(game, 'the menu', figures);
  await checkEveryControl(game, 'the menu at 360 x 740');
  await checkPicture(browser, await game.screenshot('phone-menu.png'));
  await turnTo(game, landscape);
  await checkEveryControl(game, 'the menu at 740 x 360');
  await checkPicture(browser, await game.screenshot('phone-menu-landscape.png'));
  await turnTo(game, tall);
  await checkEveryControl(game, 'the menu at 412 x 915');
  await checkPicture(browser, await game.screenshot('phone-menu-tall.png'));
  await turnTo(game, portrait);
  await hiddenAndShown(game, context);
  await exportAndImport(game, options, saved);
  await backGestures(game);
  await context.close();
}
