// A fresh player's first visit on a phone, by touch only: the title, the day's bonus wheel, a hand
// with a win and a double-up on each machine, a rewarded video's chips and an invite through the
// sandbox dialogs; then a reload finds the same balance and the same invited friends.
// With BRIGHTDRAW_SCREENSHOT_DIR set, the title, the wheel, the lobby and a table with a hand are
// saved there as web_<name>_<portrait|landscape>.png along the way.
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const {after, before, test} = require('node:test');
const {phone, servedPageAndBrowser} = require('./browser');
const driver = require('./phone_driver');
const {machines, playUntilWin} = require('./hands');

const {status, settle, touch, choose, waitFor, waitForScreen, waitForDialog, readDataFile} = driver;

const screenshotFolder = process.env.BRIGHTDRAW_SCREENSHOT_DIR;
const landscape = {width: 844, height: 390};
const portrait = {width: 390, height: 844};
const profileFile = 'brindlecove1111.json';
const shared = servedPageAndBrowser({before, after});

// The screen as it stands, once upright and once sideways, back in landscape afterwards.
async function screenshot(page, name) {
  if (!screenshotFolder) return;
  for (const [orientation, viewport] of [['portrait', portrait], ['landscape', landscape]]) {
    await page.setViewportSize(viewport);
    await settle(page);
    await page.screenshot({path: path.join(screenshotFolder, `web_${name}_${orientation}.png`), scale: 'css'});
  }
}

// One call of "big": a wrong call takes the win off at once; after a right one, Collect adds as much again.
async function doubleUp(page, win) {
  const opened = (await status(page)).balance;
  await touch(page, 'double_up');
  await touch(page, 'big');
  await waitFor(page, (s) => !s.buttons.big);
  const outcome = await waitFor(page, (s, opened) => s.balance !== opened || Boolean(s.buttons.big), opened);
  if (outcome.balance !== opened) {
    assert.equal(outcome.balance, opened - win, 'a wrong call loses the hand win');
    return;
  }
  await touch(page, 'collect');
  const collected = await waitFor(page, (s, opened) => s.balance !== opened, opened);
  assert.equal(collected.balance, opened + win, 'Collect after a right call doubles the hand win');
}

test('a first visit by touch: the wheel, every machine, a video reward and an invite, kept over a reload', async (t) => {
  const context = await shared.browser.newContext({...phone, viewport: landscape});
  t.after(() => context.close());
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  // The connectivity probe reaches for an address outside this machine and fails; that is the game's
  // business (it is told apart from the page's own errors by the address the message names).
  page.on('console', (message) => {
    const outside = message.location().url && !message.location().url.startsWith(shared.server.url);
    if (message.type() === 'error' && !outside) errors.push(message.text());
  });
  await page.goto(shared.server.url);

  await waitForScreen(page, 'TitleScreen');
  await settle(page);
  await screenshot(page, 'title');
  await touch(page, 'login');
  await waitForScreen(page, 'LobbyScreen');
  await settle(page);

  // The first lobby entry of the day offers the wheel; its prize goes straight to the balance.
  assert.equal((await status(page)).balance, 500, 'a new player starts with 500 chips');
  await screenshot(page, 'wheel');
  await touch(page, 'play_button');
  const spun = await waitFor(page, (s) => s.balance !== 500);
  assert.ok([10, 50, 100, 250].includes(spun.balance - 500), `wheel prize ${spun.balance - 500}`);
  await waitFor(page, (s) => !s.buttons.play_button);
  await settle(page);
  await screenshot(page, 'lobby');

  let tableShot = true;
  for (const machine of machines) {
    await touch(page, machine.button);
    await waitForScreen(page, machine.screen);
    await settle(page);
    const win = await playUntilWin(page, machine, {
      dealt: async () => {
        if (tableShot) await screenshot(page, 'table');
        tableShot = false;
      },
    });
    await doubleUp(page, win);
    // The double-up panel takes the touches until its closing animation is over.
    await driver.touchUntil(page, 'back_button', (s) => s.screen === 'LobbyScreen');
    await settle(page);
  }

  // The sandbox video finished by hand earns the claim panel's 75 chips.
  const beforeVideo = (await status(page)).balance;
  await touch(page, 'free_chips');
  await settle(page);
  await touch(page, 'v4vc_button');
  await waitForDialog(page, 'Rewarded video');
  await choose(page, 'Finish now');
  await touch(page, 'claim_6');
  const rewarded = await waitFor(page, (s, before) => s.balance !== before, beforeVideo);
  assert.equal(rewarded.balance, beforeVideo + 75);
  await settle(page);

  // Two friends who do not play yet, invited through the sandbox dialogs, are stored in numeric order.
  await touch(page, 'invaiting');
  await waitForDialog(page, 'Log in');
  await choose(page, 'Continue');
  await waitForDialog(page, 'Invite Friends');
  // The sandbox's friends file, written with its examples when first read.
  const friends = JSON.parse(await readDataFile(page, 'sandbox_facebook_friends.json')).friends;
  const invited = friends.filter((f) => !f.uses_game).slice(-2);
  for (const friend of invited) {
    await waitForDialog(page, 'Invite Friends');
    await choose(page, `[ ] ${friend.name}`);
  }
  await waitFor(page, (s) => s.dialog?.buttons.filter((b) => b.label.startsWith('[x]')).length === 2);
  await choose(page, 'Send');
  // The sandbox says who was invited until OK.
  await waitFor(page, (s) => s.dialog?.title.startsWith('Invite Friends') && s.dialog.buttons.length === 1);
  await choose(page, 'OK');
  const expectedInvites = invited.map((f) => f.id).sort((a, b) => (BigInt(a) < BigInt(b) ? -1 : 1));
  const storedInvites = async () => JSON.parse((await readDataFile(page, 'Invite_Friends.json')) ?? '{}').array;
  await page.waitForFunction(() => !window.Module.status.dialog);
  assert.deepEqual(await storedInvites(), expectedInvites);

  const balance = (await status(page)).balance;
  await driver.waitUntilStored(page, [profileFile, 'Invite_Friends.json']);
  await page.reload();
  await waitFor(page, (s) => s.balance !== undefined);
  assert.equal((await status(page)).balance, balance, 'the balance survives a reload');
  assert.deepEqual(await storedInvites(), expectedInvites, 'the invited friends survive a reload');
  assert.deepEqual(errors, []);
});
