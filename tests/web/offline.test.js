// What lets the page live on a phone: its manifest and icons, the offline cache that runs it again
// without a network (published at a host's root or under a sub-path), a new build's cache replacing
// the old, and full screen asked at the first touch without a refusal getting in the game's way.
'use strict';
const assert = require('node:assert/strict');
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {test} = require('node:test');
const {phone} = require('./browser');
const {openPage, pageSession, waitUntilReady} = require('./page_session');
const {serveFolder} = require('./static_server');

const session = pageSession();
const landscape = {...phone, viewport: {width: 844, height: 390}};

async function newContext(t, options) {
  const context = await session.browser.newContext(options);
  t.after(() => context.close());
  return context;
}

const screenIs = (page, screen) =>
  page.waitForFunction((screen) => window.Module.status.screen === screen, screen, {timeout: 15000});

// Waits until the offline cache has taken over the page (installed, filled, in control).
const waitForOfflineCache = (page) =>
  page.waitForFunction(() => navigator.serviceWorker.controller?.state === 'activated', null, {timeout: 15000});
const cacheNames = (page) => page.evaluate(() => caches.keys());
const cachedAddresses = (page, name) =>
  page.evaluate(async (name) => (await (await caches.open(name)).keys()).map((request) => request.url), name);

// Where a static host may publish the page: at its root, and under a sub-path beside other sites.
const publishedAt = ['/', '/games/brightdraw/'];

// An address of the page's own files as a file of its folder; anything else is kept whole.
const fileOf = (pageUrl, address) => (address.startsWith(pageUrl) ? address.slice(pageUrl.length) : address);

// The files the built service worker says the page loads.
function offlineFiles(folder) {
  const worker = fs.readFileSync(path.join(folder, 'service_worker.js'), 'utf8');
  return JSON.parse(worker.match(/const pageFiles = (\[.*\]);/)[1].replaceAll("'", '"'));
}

// The width and height a PNG's header gives.
function pngSize(bytes) {
  assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG');
  return {width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20)};
}

test('the site folder holds exactly the files the page loads and its worker', () => {
  assert.deepEqual(fs.readdirSync(session.folder).sort(), [...offlineFiles(session.folder), 'service_worker.js'].sort());
});

test('a second visit runs without a network, from the cache of everything the first one loaded, at any path', async (t) => {
  for (const at of publishedAt) {
    const server = await serveFolder(session.folder, {at});
    t.after(() => server.close());
    const context = await newContext(t, landscape);
    const {page, errors} = await openPage(context, server.url);
    await waitForOfflineCache(page);
    assert.equal(await page.evaluate(async () => (await navigator.serviceWorker.ready).scope), server.url);

    const names = await cacheNames(page);
    assert.equal(names.length, 1, at);
    assert.match(names[0], /^brightdraw-[0-9a-f]{16}$/);
    const files = offlineFiles(session.folder);
    const cached = (await cachedAddresses(page, names[0])).map((address) => fileOf(server.url, address));
    assert.deepEqual(cached.sort(), [...files].sort(), at);
    // Every file the page asked for is one of them, under the path it was published at.
    const loaded = await page.evaluate(() => performance.getEntriesByType('resource').map((entry) => entry.name));
    for (const url of loaded) assert.ok(files.includes(fileOf(server.url, url)), `${url} is not cached`);

    await context.setOffline(true);
    await page.reload();
    await waitUntilReady(page);
    await screenIs(page, 'TitleScreen');
    assert.ok((await page.evaluate(() => window.Module.status.framesDrawn)) > 0);
    assert.deepEqual(errors, [], at);
  }
});

test('a new build replaces the cache of the last one', async (t) => {
  // A copy of the page that can be built again: index.html changed, its worker written anew.
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'brightdraw-page-'));
  t.after(() => fs.rmSync(folder, {recursive: true, force: true}));
  const files = offlineFiles(session.folder);
  for (const file of [...files, 'service_worker.js']) fs.copyFileSync(path.join(session.folder, file), path.join(folder, file));
  const copy = await serveFolder(folder);
  t.after(() => copy.close());

  const context = await newContext(t, landscape);
  const {page} = await openPage(context, copy.url);
  await waitForOfflineCache(page);
  const [first] = await cacheNames(page);

  const index = path.join(folder, 'index.html');
  const rebuilt = '<meta name="brightdraw-build" content="again">';
  fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('</head>', `${rebuilt}\n</head>`));
  execFileSync('cmake', [
    `-DPAGE_DIR=${folder}`,
    `-DTEMPLATE=${path.join(__dirname, '../../src/web/service_worker.js')}`,
    `-DFILES=${files.join(';')}`,
    '-P',
    path.join(__dirname, '../../src/web/write_service_worker.cmake'),
  ]);
  await page.reload();
  // The browser finds the new worker on the visit after the build; it takes over and clears the old cache.
  const deadline = Date.now() + 15000;
  let names = await cacheNames(page);
  while ((names.length !== 1 || names[0] === first) && Date.now() < deadline) {
    await page.waitForTimeout(100);
    names = await cacheNames(page);
  }
  assert.equal(names.length, 1, `caches: ${names}`);
  assert.notEqual(names[0], first);
  await page.reload();
  await waitUntilReady(page);
  assert.equal(await page.evaluate(() => document.querySelector('meta[name=brightdraw-build]')?.content), 'again');
});

test('the manifest is served and names the game, its start, its shape and icons that are there, at any path', async (t) => {
  for (const at of publishedAt) {
    const server = await serveFolder(session.folder, {at});
    t.after(() => server.close());
    const context = await newContext(t, phone);
    const {page} = await openPage(context, server.url);
    const href = await page.evaluate(() => document.querySelector('link[rel=manifest]').href);
    const response = await context.request.get(href);
    assert.equal(response.status(), 200);
    const manifest = await response.json();
    assert.equal(manifest.name, 'Brightdraw');
    assert.equal(new URL(manifest.start_url, href).href, server.url);
    assert.equal(new URL(manifest.scope, href).href, server.url);
    assert.ok(['fullscreen', 'standalone'].includes(manifest.display));
    assert.equal(manifest.orientation, 'any');
    for (const colour of [manifest.theme_color, manifest.background_color]) assert.match(colour, /^#[0-9a-f]{6}$/);
    const sizes = manifest.icons.map((icon) => icon.sizes);
    for (const size of ['192x192', '512x512']) assert.ok(sizes.includes(size), `an icon of ${size}`);
    for (const icon of manifest.icons) {
      const image = await context.request.get(new URL(icon.src, href).href);
      assert.equal(image.status(), 200, icon.src);
      assert.equal(image.headers()['content-type'], icon.type);
      const {width, height} = pngSize(await image.body());
      assert.equal(`${width}x${height}`, icon.sizes, icon.src);
      assert.ok(icon.purpose.split(' ').includes('maskable'), `${icon.src} keeps to the mask's safe zone`);
    }
  }
});

// Counts the page's requests for full screen; `refuse` makes each one fail, as a browser may.
function countFullScreenRequests(refuse) {
  window.fullScreenRequests = 0;
  const ask = Element.prototype.requestFullscreen;
  Element.prototype.requestFullscreen = function(...options) {
    window.fullScreenRequests += 1;
    return refuse ? Promise.reject(new TypeError('refused')) : ask.apply(this, options);
  };
}

async function tapButton(page, name) {
  await page.waitForFunction((name) => window.Module.status.buttons?.[name], name);
  const at = await page.evaluate((name) => window.Module.status.buttons[name], name);
  const box = await page.locator('canvas').boundingBox();
  await page.touchscreen.tap(box.x + (at.x * box.width) / 1280, box.y + (at.y * box.height) / 720);
}

test('full screen is asked at the first touch only, and a refusal leaves the game playing', async (t) => {
  for (const refuse of [false, true]) {
    const context = await newContext(t, landscape);
    await context.addInitScript(countFullScreenRequests, refuse);
    const {page, errors} = await openPage(context, session.server.url);
    await screenIs(page, 'TitleScreen');
    assert.equal(await page.evaluate(() => window.fullScreenRequests), 0, 'asked before a touch');
    await tapButton(page, 'login');
    await screenIs(page, 'LobbyScreen');
    await page.touchscreen.tap(5, 5);
    assert.equal(await page.evaluate(() => window.fullScreenRequests), 1, `refused: ${refuse}`);
    const fullScreen = await page.evaluate(() => document.fullscreenElement === document.documentElement);
    assert.equal(fullScreen, !refuse, `refused: ${refuse}`);
    assert.deepEqual(errors, []);
  }
});

test('a mouse never asks for full screen', async (t) => {
  const context = await newContext(t, {viewport: {width: 1280, height: 720}});
  await context.addInitScript(countFullScreenRequests, false);
  const {page} = await openPage(context, session.server.url);
  await screenIs(page, 'TitleScreen');
  const box = await page.locator('canvas').boundingBox();
  const at = await page.evaluate(() => window.Module.status.buttons.login);
  await page.mouse.click(box.x + (at.x * box.width) / 1280, box.y + (at.y * box.height) / 720);
  await screenIs(page, 'LobbyScreen');
  assert.equal(await page.evaluate(() => window.fullScreenRequests), 0);
});
