// The canvas as the browser composites it against the game's own frame: the page is held at a
// frame of the first level with its water running, the browser's screenshot of the canvas is
// taken, and it must be the frame the renderer reads back, within an RMSE of 5 % of full scale.
import {readFileSync} from 'node:fs';
import {join} from 'node:path';

import {GamePage, check, pageQuery, waitSeconds} from './game-page.mjs';

const viewport = {width: 1280, height: 720};
const largestRmse = 0.05;

// The root mean square difference of the screenshot (a PNG, in base64) and the held read-back,
// as a share of full scale, worked out in the page, where the read-back lies.
async function compareInPage(png) {
  const held = Module.aqueductTest.heldFrame();
  const blob = await (await fetch('data:image/png;base64,' + png)).blob();
  const bitmap = await createImageBitmap(blob, {colorSpaceConversion: 'none', premultiplyAlpha: 'none'});
  const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
  const g = canvas.getContext('2d');
  g.drawImage(bitmap, 0, 0);
  const shown = g.getImageData(0, 0, bitmap.width, bitmap.height).data;
  const sizes = {shown: [bitmap.width, bitmap.height], held: [held.width, held.height]};
  if (bitmap.width !== held.width || bitmap.height !== held.height) return {sizes, rmse: null};
  let sum = 0;
  for (let i = 0; i < shown.length; i += 4)
    for (let c = 0; c < 3; ++c) {
      const d = shown[i + c] - held.rgba[i + c];
      sum += d * d;
    }
  return {sizes, rmse: Math.sqrt(sum / (shown.length / 4 * 3)) / 255};
}

export async function canvasShowsTheGamesFrame(browser, url, options) {
  console.log('The canvas as the browser shows it: the game\'s own frame');
  const context = await browser.createBrowserContext();
  const game = await GamePage.open(context, url + pageQuery, options.out, viewport);
  await game.waitForGame();
  await game.waitFor('WaterFallTurnedOnEvent');
  check(await game.page.evaluate(() => Module.aqueductTest.holdFrame()), 'the page holds its next frame');
  await game.page.waitForFunction(() => Module.aqueductTest.heldFrame() !== null, {timeout: waitSeconds * 1000});
  const file = join(options.out, 'canvas-held.png');
  await (await game.page.$('#canvas')).screenshot({path: file});
  const png = readFileSync(file).toString('base64');
  const {sizes, rmse} = await game.page.evaluate(compareInPage, png);
  check(rmse !== null, `the screenshot of the canvas is the size of the read-back (${JSON.stringify(sizes)})`);
  check(rmse < largestRmse,
    `the canvas shows the game's frame: an RMSE of ${(rmse * 100).toFixed(2)} % of full scale against its read-back`);
  await context.close();
}
