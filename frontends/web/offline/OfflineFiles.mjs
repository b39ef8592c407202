// What makes the built page installable and playable offline: the icons (drawn here), the web
// app manifest, and the service worker with the list of the site's files and a version taken
// from their contents, so that every build that changes a file is a new version. The worker
// is told which files are named by their contents: those it may take from what the page
// already downloaded, or from the browser's cache, since under that name they never change.
import {createHash} from 'node:crypto';
import {readFileSync, readdirSync, statSync, writeFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

import {paintIcon} from './IconPainter.mjs';
import {encodePng} from './PngEncoder.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const WORKER = 'sw.js';
const ICONS = [
  {file: 'icon-192.png', size: 192, fullBleed: false, purpose: 'any'},
  {file: 'icon-512.png', size: 512, fullBleed: false, purpose: 'any'},
  {file: 'icon-maskable-512.png', size: 512, fullBleed: true, purpose: 'maskable'},
  {file: 'icon-180.png', size: 180, fullBleed: true, purpose: null},  // the home screen of iOS
];
// Compressed copies are the server's business: the worker caches what the browser decoded.
const COMPRESSED = /\.(br|gz)$/;

export function writeIfChanged(file, bytes) {
  let old = null;
  try {
    old = readFileSync(file);
  } catch {
    // not there yet
  }
  if (!old || !old.equals(Buffer.from(bytes))) writeFileSync(file, bytes);
}

function manifest() {
  return JSON.stringify({
    name: 'Aqueduct',
    short_name: 'Aqueduct',
    description: 'Turn the channel pieces and lead the water to the exit.',
    start_url: './',
    scope: './',
    display: 'fullscreen',
    orientation: 'any',
    background_color: '#87badf',
    theme_color: '#87badf',
    icons: ICONS.filter((icon) => icon.purpose).map((icon) => ({
      src: icon.file, sizes: `${icon.size}x${icon.size}`, type: 'image/png', purpose: icon.purpose})),
  }, null, 2) + '\n';
}

function siteFiles(site) {
  return readdirSync(site).filter((name) => name !== WORKER && !COMPRESSED.test(name) &&
    statSync(join(site, name)).isFile()).sort();
}

function version(site, files) {
  const hash = createHash('sha256');
  for (const name of files) hash.update(name + '\0').update(readFileSync(join(site, name)));
  return hash.digest('hex').slice(0, 16);
}

// `isContentNamed(name)`: whether a file's name changes with its contents.
export function writeOfflineFiles(site, isContentNamed) {
  for (const icon of ICONS)
    writeIfChanged(join(site, icon.file), encodePng(icon.size, icon.size, paintIcon(icon.size, icon)));
  writeIfChanged(join(site, 'manifest.webmanifest'), manifest());
  const files = siteFiles(site);
  const worker = readFileSync(join(here, WORKER), 'utf8')
    .replace('@VERSION@', version(site, files))
    .replace('@FILES@', JSON.stringify(['./', ...files]))
    .replace('@CONTENT_NAMED@', JSON.stringify(files.filter(isContentNamed)));
  writeIfChanged(join(site, WORKER), worker);
}
