// Compressed copies beside a site's files (NAME.br, NAME.gz), so that a static host serves the
// smaller one to a browser that takes it without compressing anything itself. A copy is made
// again when its file is newer; a copy whose file is gone is removed; a file that compression
// does not shrink (a PNG) gets none.
import {existsSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {brotliCompressSync, constants, gzipSync} from 'node:zlib';

const COMPRESSIBLE = /\.(html|js|mjs|css|wasm|data|json|webmanifest|svg|txt)$/;
const ENCODINGS = [
  {suffix: '.br', compress: (bytes) => brotliCompressSync(bytes, {params: {
    [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
    [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length}})},
  {suffix: '.gz', compress: (bytes) => gzipSync(bytes, {level: 9})},
];

function stale(copy, file) {
  return !existsSync(copy) || statSync(copy).mtimeMs < statSync(file).mtimeMs;
}

export function precompress(site) {
  const names = readdirSync(site);
  for (const name of names) {
    const encoding = ENCODINGS.find((e) => name.endsWith(e.suffix));
    if (encoding && !names.includes(name.slice(0, -encoding.suffix.length))) rmSync(join(site, name));
  }
  for (const name of names.filter((n) => COMPRESSIBLE.test(n))) {
    const file = join(site, name);
    for (const {suffix, compress} of ENCODINGS) {
      const copy = file + suffix;
      if (!stale(copy, file)) continue;
      const bytes = readFileSync(file);
      const smaller = compress(bytes);
      if (smaller.length < bytes.length) writeFileSync(copy, smaller);
      else rmSync(copy, {force: true});
    }
  }
}
