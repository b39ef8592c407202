// Makes the published site from the page's build: the game's three large files under names
// that carry a hash of their contents (aqueduct.<hash>.js, .wasm, .data), so that a host may
// let browsers keep them for a year; index.html (the page, with its loader and texts, and the
// names of this build's files) and the service worker, which keep their names and must be asked
// for afresh; the icons and the manifest; and a compressed copy (.br, .gz) beside each file that
// compression shrinks. Files of earlier builds are removed.
//   node make-site.mjs STAGE SITE LOCALIZATION   the site in SITE from the build in STAGE
//   node make-site.mjs --refresh SITE            after editing SITE's files by hand: the worker
//                                                and the compressed copies made anew
import {createHash} from 'node:crypto';
import {copyFileSync, existsSync, mkdirSync, readFileSync, readdirSync, rmSync, statSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

import {writeIfChanged, writeOfflineFiles} from '../offline/OfflineFiles.mjs';
import {pageTexts} from './PageTexts.mjs';
import {precompress} from './Precompress.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const page = join(here, '..', 'page');
const LARGE = [{key: 'script', file: 'aqueduct.js'}, {key: 'wasm', file: 'aqueduct.wasm'},
  {key: 'data', file: 'aqueduct.data'}];
const CONTENT_NAMED = /^aqueduct\.[0-9a-f]{16}\.(js|wasm|data)$/;

const isContentNamed = (name) => CONTENT_NAMED.test(name);

// Copies a large file under its content's name; returns that name and its size.
function placeLarge(stage, site, file) {
  const bytes = readFileSync(join(stage, file));
  const hash = createHash('sha256').update(bytes).digest('hex').slice(0, 16);
  const name = file.replace(/\.(\w+)$/, `.${hash}.$1`);
  if (!existsSync(join(site, name)) || statSync(join(site, name)).size !== bytes.length)
    copyFileSync(join(stage, file), join(site, name));
  return {name, size: bytes.length};
}

function pageHtml(files, texts) {
  const site = JSON.stringify({files, texts});
  // A function as the replacement: the texts may hold '$' patterns of String.replace.
  const loader = readFileSync(join(page, 'loader.js'), 'utf8').replace('@SITE@', () => site);
  return readFileSync(join(page, 'index.html'), 'utf8').replace('/*@LOADER@*/', () => loader);
}

// The large files of earlier builds (and the unhashed names of older ones).
function removeEarlier(site, current) {
  for (const name of readdirSync(site)) {
    const earlier = isContentNamed(name) || LARGE.some((large) => large.file === name);
    if (earlier && !current.includes(name)) rmSync(join(site, name));
  }
}

function finish(site) {
  writeOfflineFiles(site, isContentNamed);
  precompress(site);
}

function make(stage, site, localization) {
  mkdirSync(site, {recursive: true});
  const files = {};
  for (const {key, file} of LARGE) files[key] = placeLarge(stage, site, file);
  writeIfChanged(join(site, 'index.html'), pageHtml(files, pageTexts(localization)));
  removeEarlier(site, Object.values(files).map((file) => file.name));
  finish(site);
}

const args = process.argv.slice(2);
if (args[0] === '--refresh' && args.length === 2) {
  finish(args[1]);
} else if (args.length === 3 && !args[0].startsWith('--')) {
  make(...args);
} else {
  console.error('usage: node make-site.mjs STAGE SITE LOCALIZATION | --refresh SITE');
  process.exit(2);
}
