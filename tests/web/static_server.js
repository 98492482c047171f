// Serves a folder on 127.0.0.1 at a free port, as a static host would: the page's wasm does not load
// from file:// addresses, and it wants its own content type. `at` publishes the folder under a
// sub-path (say '/games/brightdraw/'), as a host that keeps several sites; anything outside it is
// not found, and the sub-path without its final slash is sent on to it.
'use strict';
const fs = require('node:fs/promises');
const http = require('node:http');
const path = require('node:path');

// The folder the web build leaves the page in, unless BRIGHTDRAW_WEB_PAGE names another.
const builtPage = process.env.BRIGHTDRAW_WEB_PAGE ?? path.join(__dirname, '../../build-web/site');

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

async function serveFolder(folder, {at = '/'} = {}) {
  const root = path.resolve(folder);
  const server = http.createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    if (`${name}/` === at) {
      response.writeHead(301, {Location: at}).end();
      return;
    }
    if (!name.startsWith(at)) {
      response.writeHead(404).end();
      return;
    }
    const inside = name.slice(at.length);
    const file = path.join(root, inside === '' || inside.endsWith('/') ? `${inside}index.html` : inside);
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await fs.readFile(file);
      const type = contentTypes[path.extname(file)] ?? 'application/octet-stream';
      response.writeHead(200, {'Content-Type': type, 'Cache-Control': 'no-store'}).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}${at}`,
    close() {
      server.closeAllConnections();
      return new Promise((resolve) => server.close(resolve));
    },
  };
}

module.exports = {builtPage, serveFolder};
