// Writes the desktop's icons of the game, the same picture as the page's icon, as PNG files in
// the layout of an icon theme: OUT_DIR/<size>x<size>/apps/aqueduct.png for each size asked for.
//   node desktop-icons.mjs OUT_DIR SIZE...
import {mkdirSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

import {paintIcon} from '../frontends/web/offline/IconPainter.mjs';
import {encodePng} from '../frontends/web/offline/PngEncoder.mjs';

const [out, ...sizes] = process.argv.slice(2);
if (!out || sizes.length === 0 || sizes.some((size) => !/^[1-9][0-9]*$/.test(size))) {
  console.error('usage: node desktop-icons.mjs OUT_DIR SIZE...');
  process.exit(2);
}
for (const size of sizes.map(Number)) {
  const folder = join(out, `${size}x${size}`, 'apps');
  mkdirSync(folder, {recursive: true});
  writeFileSync(join(folder, 'aqueduct.png'), encodePng(size, size, paintIcon(size, {fullBleed: false})));
}
