// The page's own texts (the loading bar's label, what a browser that cannot run the game is
// told) in every language of the game, from the game's text tables: {code: {key: text}}, with
// the default language first. The page picks one as the game would, before the game runs.
import {readFileSync} from 'node:fs';
import {join} from 'node:path';

// The keys the page shows; the game's front end asks for the last two too (PageServices::ShowMessage).
export const PAGE_KEYS = [
  'Loading',
  'This browser cannot run the game: it has no WebAssembly.',
  'This browser is too old for the game. Please update it.',
  'The game could not be loaded. Check the connection and reload the page.',
  'The game stopped in this browser. Reload the page to play again.',
  'This browser cannot show the game: it has no WebGL2.',
  'This browser cannot show the game.',
];

export function pageTexts(localization) {
  const {default: first, languages} = JSON.parse(readFileSync(join(localization, 'Languages.json'), 'utf8'));
  const codes = [first, ...languages.map((l) => l.code).filter((code) => code !== first)];
  const texts = {};
  for (const code of codes) {
    const table = JSON.parse(readFileSync(join(localization, `${code}.json`), 'utf8'));
    const missing = PAGE_KEYS.filter((key) => typeof table[key] !== 'string');
    if (missing.length) throw new Error(`${code}.json has no text for ${JSON.stringify(missing)}`);
    texts[code] = Object.fromEntries(PAGE_KEYS.map((key) => [key, table[key]]));
  }
  return texts;
}
