// Two tabs of the page in one browser profile. Each would keep its own balance and save it over the
// other's; so one plays while the other says the game is open elsewhere and offers to play there.
// Taking over stops the playing tab, which finishes the copy to IndexedDB it was making before it
// lets go, and saves nothing after; the tab taking over loads the balance that tab saved last.
'use strict';
const assert = require('node:assert/strict');
const {after, before, test} = require('node:test');
const {phone, servedPageAndBrowser} = require('./browser');
const {settle, status, storedFiles, touch, waitFor, waitForScreen, waitUntilStored} = require('./phone_driver');

const shared = servedPageAndBrowser({before, after});
const profileFile = 'brindlecove1111.json';
const landscape = {width: 844, height: 390};
const patience = {timeout: 20000};

// A tab of `context` on the page; errors it logs are collected (the connectivity probe's failure to
// reach outside this machine aside).
async function openTab(context) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    const outside = message.location().url && !message.location().url.startsWith(shared.server.url);
    if (message.type() === 'error' && !outside) errors.push(message.text());
  });
  await page.goto(shared.server.url);
  return {page, errors};
}

// Polled by time: a tab in the background gets no animation frames.
const turnIs = (page, turn) =>
  page.waitForFunction((turn) => window.Module?.status?.turn === turn, turn, {...patience, polling: 100});
const notice = (page) => page.locator('#elsewhere-text').textContent();

// From the title to a Jacks or Better table, the day's wheel put aside, in the tab in front as a player
// would.
async function toTable(page) {
  await page.bringToFront();
  await waitForScreen(page, 'TitleScreen');
  await settle(page);
  await touch(page, 'login');
  await waitForScreen(page, 'LobbyScreen');
  await settle(page);
  if ((await status(page)).buttons.remove_butn) {
    await touch(page, 'remove_butn');
    await settle(page);
  }
  await touch(page, 'jacks_or_better');
  await waitForScreen(page, 'JacksOrBetterTable');
  await settle(page);
}

// One hand of one coin, nothing held; the balance after it, saved to IndexedDB.
async function playHand(page) {
  await page.bringToFront();
  await touch(page, 'deal');
  await waitFor(page, (s) => Object.keys(s.buttons).some((name) => /^card_\d+$/.test(name)));
  await settle(page);
  await touch(page, 'deal');
  // The settlement arms the bet buttons (a win's stars go on twinkling).
  await waitFor(page, (s) => Boolean(s.buttons.bet_plus));
  await waitUntilStored(page, [profileFile]);
  return (await status(page)).balance;
}

const storedBalance = async (page) => JSON.parse((await storedFiles(page))[`/data/${profileFile}`]).score;

// The tab that is not playing plays here: the refused one takes over at once; a stopped one reloads
// first, and takes over as it starts.
async function playHere(page) {
  await page.bringToFront();
  const click = page.locator('#play-here').click();
  if ((await status(page)).turn === 'stopped') await Promise.all([page.waitForEvent('load'), click]);
  else await click;
  await page.waitForFunction(() => window.Module?.status?.ready && window.Module.status.turn === 'playing', null,
                             patience);
}

test('a second tab is refused, takes over once the first has saved, and the first then writes nothing', async (t) => {
  const context = await shared.browser.newContext({...phone, viewport: landscape});
  t.after(() => context.close());
  const first = await openTab(context);
  await turnIs(first.page, 'playing');
  await toTable(first.page);
  const kept = await playHand(first.page);

  const second = await openTab(context);
  await turnIs(second.page, 'elsewhere');
  assert.match(await notice(second.page), /already open in another tab/);
  assert.ok(await second.page.locator('#play-here').isVisible());
  assert.equal((await status(second.page)).ready, false, 'the refused tab never starts the game');
  assert.equal((await status(first.page)).turn, 'playing');
  assert.equal(await storedBalance(first.page), kept, 'the refused tab wrote nothing');

  // The first tab's last write still on its way to IndexedDB when the second takes over: its copies
  // start late, so the take-over must wait for it.
  await first.page.evaluate(() => {
    const syncfs = FS.syncfs;
    FS.syncfs = (populate, done) => setTimeout(() => syncfs.call(FS, populate, done), populate ? 0 : 700);
  });
  await touch(first.page, 'deal');
  await waitFor(first.page, (s, kept) => s.balance === kept - 1, kept);
  await playHere(second.page);
  assert.equal((await status(second.page)).balance, kept - 1, 'the second tab starts from the first tab\'s last save');
  await turnIs(first.page, 'stopped');
  assert.match(await notice(first.page), /playing in another tab or window, so this one has stopped/);

  // The second tab plays on; the first, even with a file of /data changed and a copy asked for,
  // stays still.
  const stopped = await status(first.page);
  await toTable(second.page);
  const played = await playHand(second.page);
  await first.page.evaluate((name) => {
    FS.writeFile(`/data/${name}`, '{"score": 1000000}');
    Module.saveDataFiles();
  }, profileFile);
  await first.page.waitForTimeout(1500);
  const still = await status(first.page);
  assert.equal(still.saves, stopped.saves, 'the stopped tab copied nothing more');
  assert.equal(still.framesStepped, stopped.framesStepped, 'the stopped tab runs the game no more');
  assert.equal(await storedBalance(second.page), played);
  assert.deepEqual(first.errors, []);
  assert.deepEqual(second.errors, []);
});

test('tabs taking the game from each other twenty times make and lose no chip', async (t) => {
  const context = await shared.browser.newContext({...phone, viewport: landscape});
  t.after(() => context.close());
  const tabs = [await openTab(context)];
  await turnIs(tabs[0].page, 'playing');
  tabs.push(await openTab(context));
  await turnIs(tabs[1].page, 'elsewhere');
  await toTable(tabs[0].page);
  let ledger = await playHand(tabs[0].page);
  let made = 0;
  let lost = 0;
  const rounds = 20;
  for (let round = 1; round <= rounds; ++round) {
    const {page} = tabs[round % 2];
    await playHere(page);
    const found = (await status(page)).balance;
    made += Math.max(0, found - ledger);
    lost += Math.max(0, ledger - found);
    await turnIs(tabs[(round + 1) % 2].page, 'stopped');
    await toTable(page);
    ledger = await playHand(page);
  }
  console.log(`[ figures  ] two tabs taking the game from each other ${rounds} times, a hand each: ` +
              `${made} chips made, ${lost} lost`);
  assert.equal(made, 0);
  assert.equal(lost, 0);
  for (const {errors} of tabs) assert.deepEqual(errors, []);
});
