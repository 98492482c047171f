// The page in a real browser on a phone-sized screen: it starts, idles without drawing, keeps the
// design area's shape, and what it keeps in /data is there again after a reload.
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const {after, before, test} = require('node:test');
const {launchChromium, phone} = require('./browser');
const {serveFolder} = require('./static_server');

const pageFolder = process.env.BRIGHTDRAW_WEB_PAGE ?? path.join(__dirname, '../../build-web');
let server;
let browser;

before(async () => {
  server = await serveFolder(pageFolder);
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// Each context is a fresh browser profile: empty storage, nothing cached.
async function newPhone(t, options = {}) {
  const context = await browser.newContext({...phone, ...options});
  t.after(() => context.close());
  return context;
}

// Opens the page and waits for the program to say it runs; errors it logs are collected.
async function openPage(context) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
  await page.goto(server.url);
  await waitUntilReady(page);
  return {page, errors};
}

const waitUntilReady = (page) => page.waitForFunction(() => window.Module?.status?.ready === true);
const status = (page) => page.evaluate(() => ({...window.Module.status}));

test('starts, and draws once while nothing changes', async (t) => {
  const {page, errors} = await openPage(await newPhone(t));
  await page.waitForFunction(() => window.Module.status.framesStepped >= 30);
  assert.equal((await status(page)).framesDrawn, 1);
  assert.deepEqual(errors, []);
});

test('keeps the design area in shape, centred on the screen', async (t) => {
  const cases = [
    {name: 'portrait', viewport: {width: 390, height: 844}, box: {x: 0, y: 312.3, width: 390, height: 219.4}},
    {name: 'landscape', viewport: {width: 844, height: 390}, box: {x: 75.3, y: 0, width: 693.3, height: 390}},
  ];
  for (const {name, viewport, box} of cases) {
    const {page} = await openPage(await newPhone(t, {viewport}));
    const shown = await page.locator('canvas').boundingBox();
    for (const key of Object.keys(box)) {
      assert.ok(Math.abs(shown[key] - box[key]) < 0.5, `${name} ${key}: ${shown[key]}, expected ${box[key]}`);
    }
    const scrollable = await page.evaluate(() => {
      const page = document.scrollingElement;
      return page.scrollWidth > innerWidth || page.scrollHeight > innerHeight;
    });
    assert.equal(scrollable, false, `${name}: the page scrolls`);
  }
});

test('a file written to /data is there after a reload', async (t) => {
  const {page} = await openPage(await newPhone(t));
  assert.equal((await status(page)).starts, 1);
  await page.waitForFunction(() => window.Module.status.saves >= 1);
  await page.reload();
  await waitUntilReady(page);
  assert.equal((await status(page)).starts, 2);
});
