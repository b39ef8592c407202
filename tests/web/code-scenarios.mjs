// A board opened from a puzzle code in the page: the same layout as the desktop game's for the
// same code, and the same taps bring the same events (the turns, the counts, the exit found and
// the verdict with its stars).
import {execFileSync} from 'node:child_process';
import {writeFileSync} from 'node:fs';
import {join} from 'node:path';

import {check, GamePage, panelOpen, scratchFolder, untilGameTime} from './game-page.mjs';

// A 5 x 4 board made in the puzzle editor, turn-limited: five turns of the first row win it.
const code = '123BV-0JM43-DN31S-RARMK-G6';
const taps = [1, 2, 3, 4, 5];
const offerAfter = 2;  // ten turns of twelve left: the extra turns are offered, and declined
// The pauses of game time both games make: after the sky clears, after each tap, and before the
// offer is declined (the offer is deaf for its first moments of game time).
const pause = {sky: 0.3, tap: 0.3, offer: 0.6};
const told = ['BoardLoadingFinishedEvent', 'RotateStartEvent', 'FinishRotateEvent', 'StepTickEvent',
  'ExitFoundEvent', 'WinGameEvent'];

function levelEvents(lines) {
  return lines.filter((line) => told.includes(line.event))
    .map(({t, frame, ...fields}) => JSON.stringify(fields));
}

function desktopEvents(aqueduct) {
  const data = scratchFolder('aqueduct-code-');
  const steps = [{waitFor: 'SkyBecomeClear', timeout: 30}, {wait: pause.sky}];
  taps.forEach((cell, i) => {
    steps.push({tap: {cell}}, {wait: pause.tap});
    if (i + 1 === offerAfter) steps.push({wait: pause.offer}, {tap: {object: 'NoPlayVideoButton'}}, {wait: pause.tap});
  });
  steps.push({waitFor: 'WinGameEvent', timeout: 30});
  const script = join(data, 'script.json');
  writeFileSync(script, JSON.stringify(steps));
  const out = execFileSync(aqueduct, ['--headless', '--events', '--data-dir', join(data, 'data'),
    '--puzzle', code, '--script', script], {encoding: 'utf8'});
  return levelEvents(out.split('\n').filter((line) => line.startsWith('{')).map((line) => JSON.parse(line)));
}

export async function codeScenarios(browser, url, options) {
  console.log('A puzzle code in the page\'s address: the desktop game\'s board and events');
  const context = await browser.createBrowserContext();
  const game = await GamePage.open(context, `${url}?events&puzzle=${code}`, options.out);
  await game.waitForGame();
  const built = await game.waitFor('BoardLoadingFinishedEvent');
  check(built.cells === 22, `the code's 5 x 4 board is built (${built.cells} cells, layout ${built.layout})`);
  const clear = await game.waitFor('SkyBecomeClear');
  await untilGameTime(game, clear.t + pause.sky);
  for (const [i, cell] of taps.entries()) {
    const before = game.mark();
    await game.click({cell});
    const turned = await game.waitFor('RotateStartEvent', {cell}, before);
    await game.waitFor('FinishRotateEvent', {cell}, before);
    if (i + 1 === offerAfter) {
      await untilGameTime(game, turned.t + pause.tap + pause.offer);
      await game.click({object: 'NoPlayVideoButton'});
      await panelOpen(game, 'NoPlayVideoButton', false);  // declined: the offer is gone
    }
  }
  const won = await game.waitFor('WinGameEvent');
  check(won.stars === 3, `the board is won with three stars (${won.stars})`);
  if (options.aqueduct) {
    const page = levelEvents(game.lines);
    const desktop = desktopEvents(options.aqueduct);
    check(JSON.stringify(page) === JSON.stringify(desktop),
      `the page and the desktop game tell the same ${page.length} events\n  page:    ${page.join(' ')}\n  desktop: ${desktop.join(' ')}`);
  }
  await context.close();
}
