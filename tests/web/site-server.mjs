// A static server for the built page (build/web/), on the loopback interface. Beside the files
// it answers the publisher's switch request (POST /s/SwitchingState.aspx) with a set reply and
// keeps the forms it received, so a test can watch the page's fetch.
//   node tests/web/site-server.mjs SITE_DIR [PORT]     serves until stopped
import {createServer} from 'node:http';
import {readFile} from 'node:fs/promises';
import {extname, join, normalize, resolve} from 'node:path';
import {pathToFileURL} from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.png': 'image/png',
};

export const switchPath = '/s/SwitchingState.aspx';

export function startSiteServer(site, port = 0, switchReply = '""') {
  const root = resolve(site);
  const forms = [];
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
    const file = normalize(join(root, decodeURIComponent(url.pathname === '/' ? '/index.html' : url.pathname)));
    if (!file.startsWith(root + '/')) {
      response.writeHead(403).end();
      return;
    }
    try {
      const bytes = await readFile(file);
      response.writeHead(200, {'Content-Type': types[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store'});
      response.end(bytes);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => {
      // Closing also ends the connections kept alive, so a closed server answers nothing more.
      const close = () => new Promise((closed) => {
        server.close(closed);
        server.closeAllConnections();
      });
      done({url: `http://127.0.0.1:${server.address().port}/`, forms, close});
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
