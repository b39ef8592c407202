// A static server for the built page (build/web/), on the loopback interface, serving it as a
// host should: each file with its media type; the compressed copy beside it (NAME.br, NAME.gz)
// to a browser that takes that encoding; content-named files (aqueduct.<hash>.wasm) to be kept
// for a year, everything else to be asked for again each time, answered with 304 when it has
// not changed. Beside the files it answers the publisher's switch request (POST
// /s/SwitchingState.aspx) with a set reply and keeps the forms it received, and it notes every
// answer it sends (path, status, encoding, bytes), so a test can see what was downloaded.
//   node tests/web/site-server.mjs SITE_DIR [PORT]     serves until stopped
import {createHash} from 'node:crypto';
import {createServer} from 'node:http';
import {readFile, stat} from 'node:fs/promises';
import {extname, join, normalize, resolve} from 'node:path';
import {pathToFileURL} from 'node:url';

export const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
};
const ENCODINGS = [{name: 'br', suffix: '.br'}, {name: 'gzip', suffix: '.gz'}];
const CONTENT_NAMED = /\.[0-9a-f]{16}\.\w+$/;
export const switchPath = '/s/SwitchingState.aspx';

function accepts(request, encoding) {
  return (request.headers['accept-encoding'] || '').split(',').some((part) => {
    const [name, ...params] = part.trim().split(';');
    return name.trim() === encoding && !params.some((p) => /^\s*q=0(\.0*)?\s*$/.test(p));
  });
}

// The file to send for `file`: its compressed copy when the browser takes one and it exists.
async function variant(request, file) {
  for (const encoding of ENCODINGS) {
    if (!accepts(request, encoding.name)) continue;
    try {
      if ((await stat(file + encoding.suffix)).isFile()) return {path: file + encoding.suffix, encoding: encoding.name};
    } catch {
      // no such copy
    }
  }
  return {path: file, encoding: null};
}

function headersFor(file, encoding, bytes) {
  const headers = {
    'Content-Type': types[extname(file)] || 'application/octet-stream',
    'Cache-Control': CONTENT_NAMED.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
    'ETag': '"' + createHash('sha1').update(bytes).digest('hex').slice(0, 20) + (encoding ? '-' + encoding : '') + '"',
    'Vary': 'Accept-Encoding',
    'Content-Length': bytes.length,
  };
  if (encoding) headers['Content-Encoding'] = encoding;
  return headers;
}

async function serveFile(request, response, root, url, log) {
  const file = normalize(join(root, decodeURIComponent(url.pathname === '/' ? '/index.html' : url.pathname)));
  const note = (status, encoding, bytes) => log.push({path: url.pathname, status, encoding, bytes});
  if (!file.startsWith(root + '/')) {
    response.writeHead(403).end();
    return note(403, null, 0);
  }
  try {
    const {path, encoding} = await variant(request, file);
    const bytes = await readFile(path);
    const headers = headersFor(file, encoding, bytes);
    if (request.headers['if-none-match'] === headers.ETag) {
      delete headers['Content-Length'];
      response.writeHead(304, headers).end();
      return note(304, encoding, 0);
    }
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : bytes);
    note(200, encoding, request.method === 'HEAD' ? 0 : bytes.length);
  } catch {
    response.writeHead(404).end();
    note(404, null, 0);
  }
}

export function startSiteServer(site, port = 0, switchReply = '""') {
  const root = resolve(site);
  const forms = [];
  const log = [];
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    if (url.pathname === switchPath && request.method === 'POST') {
      let body = '';
      for await (const chunk of request) body += chunk;
      forms.push({type: request.headers['content-type'], fields: Object.fromEntries(new URLSearchParams(body))});
      response.writeHead(200, {'Content-Type': 'text/plain'});
      response.end(switchReply);
      return;
    }
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, {Allow: 'GET, HEAD'}).end();
      return;
    }
    await serveFile(request, response, root, url, log);
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => {
      // Closing also ends the connections kept alive, so a closed server answers nothing more.
      const close = () => new Promise((closed) => {
        server.close(closed);
        server.closeAllConnections();
      });
      done({url: `http://127.0.0.1:${server.address().port}/`, forms, log, close});
    });
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [site, port = '8080'] = process.argv.slice(2);
  if (!site) {
    console.error('usage: node site-server.mjs SITE_DIR [PORT]');
    process.exit(2);
  }
  const {url} = await startSiteServer(site, Number(port));
  console.log(`Serving ${resolve(site)} on ${url}`);
}
