// The browsers a page meets besides the newest, simulated in the page (wasm-features.mjs): one
// whose WebAssembly has no tail calls (Safari before 18.2, Chrome before 112, Firefox before
// 121) plays the game as any other, here through the first level to its win; one without
// WebAssembly, one whose WebAssembly has no exceptions and one without WebGL2 are told in the
// player's language what they lack, before any of the game's large files comes down.
import {readFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

import {GamePage, check, pageQuery, waitSeconds} from './game-page.mjs';
import {withoutWasmFeatures} from './wasm-features.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const localization = join(here, '..', '..', 'content', 'Localization');
const viewport = {width: 640, height: 360};
// A module of one function that ends in a tail call (return_call 0), as such a browser refuses.
const TAIL_CALL = [0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 10, 6, 1, 4, 0, 18, 0, 11];

function textOf(language, key) {
  return JSON.parse(readFileSync(join(localization, `${language}.json`), 'utf8'))[key];
}

const large = (entry) => /\/aqueduct\.[0-9a-f]+\.(js|wasm|data)$/.test(entry.path);

async function withoutTailCalls(browser, server) {
  console.log('A browser whose WebAssembly has no tail calls');
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(withoutWasmFeatures, ['tail-call']);
  const game = new GamePage(page, null);
  await page.goto(server.url + pageQuery, {waitUntil: 'load'});
  const control = await page.evaluate(async (bytes) => {
    const module = new Uint8Array(bytes);
    const compiled = await WebAssembly.compile(module).then(() => 'compiled', (error) => error.name);
    return {validates: WebAssembly.validate(module), compiled, refused: window.wasmRefused};
  }, TAIL_CALL);
  check(!control.validates && control.compiled === 'CompileError',
    `this browser refuses a module with a tail call (${JSON.stringify(control)})`);
  await game.waitFor('SkyBecomeClear');
  await game.waitForGame();
  const beforeClick = game.mark();
  await game.click({cell: 2});
  await game.waitFor('WinGameEvent', {}, beforeClick);
  const refused = await page.evaluate(() => window.wasmRefused);
  check(refused === control.refused && game.errorLines().length === 0,
    `there the game's module compiles (no module refused besides that one: ${refused} refusals, both of it), and the first level is played and won`);
  await context.close();
}

// What each browser lacks, how it is simulated, the language the player reads, and what is said.
const LACKING = [
  {what: 'no WebAssembly', language: 'en', query: '',
    setup: () => { delete window.WebAssembly; },
    key: 'This browser cannot run the game: it has no WebAssembly.'},
  {what: 'WebAssembly without exceptions', language: 'zh-Hans', query: '&lang=zh-Hans',
    setup: withoutWasmFeatures, arg: ['exceptions'],
    key: 'This browser is too old for the game. Please update it.'},
  {what: 'no WebGL2', language: 'zh-Hans', locale: 'zh-CN', query: '',
    setup: () => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
      };
    },
    key: 'This browser cannot show the game: it has no WebGL2.'},
];

async function toldWhatIsLacking(browser, server, row) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  if (row.locale) {
    // The browser's language, as navigator.language tells it.
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setUserAgentOverride', {userAgent: await browser.userAgent(), acceptLanguage: row.locale});
  }
  await page.evaluateOnNewDocument(row.setup, row.arg);
  const from = server.log.length;
  await page.goto(server.url + pageQuery + row.query, {waitUntil: 'load'});
  await page.waitForFunction(() => document.body.classList.contains('stopped'), {timeout: waitSeconds * 1000});
  const shown = await page.evaluate(() => ({
    message: document.getElementById('message').textContent,
    bar: getComputedStyle(document.getElementById('loading')).display,
    language: navigator.language}));
  const expected = textOf(row.language, row.key);
  const fetched = server.log.slice(from).filter(large).map((entry) => entry.path);
  check(shown.message === expected && shown.bar === 'none' && fetched.length === 0,
    `${row.what} (${shown.language}${row.query}): "${shown.message}", and none of the game's large files was fetched (${JSON.stringify(fetched)})`);
  await context.close();
}

export async function oldBrowserScenarios(browser, server) {
  await withoutTailCalls(browser, server);
  console.log('Browsers that lack what the game needs are told so in the player\'s language');
  for (const row of LACKING) await toldWhatIsLacking(browser, server, row);
}
