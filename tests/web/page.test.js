// The page in a real browser on a phone-sized screen: the game starts, idles without drawing, keeps
// the design area's shape, plays through by touch, and the balance is there again after a reload.
'use strict';
const assert = require('node:assert/strict');
const {after, before, test} = require('node:test');
const {launchChromium, phone} = require('./browser');
const {builtPage, serveFolder} = require('./static_server');

const pageFolder = builtPage;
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

const screenIs = (page, screen) =>
  page.waitForFunction((screen) => window.Module.status.screen === screen, screen, {timeout: 15000});

// Touches the button `name` of the screen showing, where the canvas shows its centre.
async function touch(page, name) {
  await page.waitForFunction((name) => window.Module.status.buttons?.[name], name);
  const {buttons, design} = await status(page);
  const at = buttons[name];
  const box = await page.locator('canvas').boundingBox();
  await page.touchscreen.tap(box.x + (at.x * box.width) / design.width, box.y + (at.y * box.height) / design.height);
}

test('starts, and stops drawing while nothing changes', async (t) => {
  const {page, errors} = await openPage(await newPhone(t));
  await screenIs(page, 'TitleScreen');
  await page.waitForTimeout(500);
  const settled = await status(page);
  await page.waitForFunction((stepped) => window.Module.status.framesStepped >= stepped + 30, settled.framesStepped);
  assert.equal((await status(page)).framesDrawn, settled.framesDrawn);
  assert.deepEqual(errors, []);
});

test('keeps the design area in shape (upright on a screen held upright), centred on the screen', async (t) => {
  const cases = [
    {name: 'portrait', viewport: {width: 390, height: 844}, box: {x: 0, y: 75.3, width: 390, height: 693.3}},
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

test('plays through the title, the lobby (Back asks to leave, or closes a page) and a hand by touch, and keeps the balance', async (t) => {
  const {page, errors} = await openPage(await newPhone(t, {viewport: {width: 844, height: 390}}));
  await screenIs(page, 'TitleScreen');
  await touch(page, 'login');
  await screenIs(page, 'LobbyScreen');
  // The sign-in greeting goes by itself; the day's bonus wheel opens on the first entry.
  await page.waitForTimeout(2500);
  if ((await status(page)).buttons.remove_butn) {
    await touch(page, 'remove_butn');
    await page.waitForTimeout(800);
  }
  // The browser's Back is the game's back key: on the lobby it asks whether to leave.
  await page.goBack();
  await page.waitForFunction(() => window.Module.status.buttons.yes);
  await touch(page, 'no');
  await page.waitForFunction(() => !window.Module.status.buttons.yes);
  assert.equal((await status(page)).screen, 'LobbyScreen');
  // With the statistics page open, Back closes the page and asks nothing.
  await touch(page, 'stats_button');
  await page.waitForFunction(() => window.Module.status.buttons.close_stats);
  await page.goBack();
  await page.waitForFunction(() => !window.Module.status.buttons.close_stats);
  assert.equal((await status(page)).buttons.yes, undefined);
  const before = (await status(page)).balance;
  await touch(page, 'jacks_or_better');
  await screenIs(page, 'JacksOrBetterTable');
  await page.waitForTimeout(800);
  // Hands dealt and drawn until one changes the balance (a pair of jacks only gives the bet back).
  for (let hand = 0; hand < 8 && (await status(page)).balance === before; ++hand) {
    await touch(page, 'deal');
    await page.waitForTimeout(1500);
    await touch(page, 'deal');
    await page.waitForTimeout(2500);
  }
  await touch(page, 'back_button');
  await screenIs(page, 'LobbyScreen');
  const after = (await status(page)).balance;
  assert.notEqual(after, before, 'hands were played for chips');
  await page.waitForFunction(() => window.Module.status.saves >= 2);
  await page.reload();
  await waitUntilReady(page);
  await page.waitForFunction(() => window.Module.status.balance !== undefined);
  assert.equal((await status(page)).balance, after);
  assert.deepEqual(errors, []);
});
