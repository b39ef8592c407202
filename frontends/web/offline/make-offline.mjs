// Makes the built page installable and playable offline: draws the icons, writes the web app
// manifest, and writes the service worker with the list of the site's files and a version taken
// from their contents, so that every build that changes a file is a new version.
//   node make-offline.mjs SITE_DIR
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

function writeIfChanged(file, bytes) {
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
  return readdirSync(site).filter((name) => name !== WORKER && statSync(join(site, name)).isFile()).sort();
}

function version(site, files) {
  const hash = createHash('sha256');
  for (const name of files) hash.update(name + '\0').update(readFileSync(join(site, name)));
  return hash.digest('hex').slice(0, 16);
}

const site = process.argv[2];
if (!site) {
  console.error('usage: node make-offline.mjs SITE_DIR');
  process.exit(2);
}
for (const icon of ICONS)
  writeIfChanged(join(site, icon.file), encodePng(icon.size, icon.size, paintIcon(icon.size, icon)));
writeIfChanged(join(site, 'manifest.webmanifest'), manifest());
const files = siteFiles(site);
const worker = readFileSync(join(here, WORKER), 'utf8')
  .replace('@VERSION@', version(site, files))
  .replace('@FILES@', JSON.stringify(['./', ...files]));
writeIfChanged(join(site, WORKER), worker);
