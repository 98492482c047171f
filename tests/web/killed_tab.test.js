// The browser killed (SIGKILL, every process of it) while the page copies a store to IndexedDB: the
// next start finds the profile as it was before the write or after it, whole, never torn or gone,
// and the game starts with that balance. The write is a deal at Jacks or Better, which takes the bet
// of one coin and saves the balance. Kills land at set moments: inside the copy's IndexedDB
// transaction (opened, after its put; the page blocked there by a synchronous request that the test
// answers by killing the browser), when the transaction reports complete, and at delays after the tap. Each launch shares one user-data folder, as a phone's browser would.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const {after, before, test} = require('node:test');
const {chromium} = require('playwright-core');
const {chromiumPath, phone} = require('./browser');
const {builtPage, serveFolder} = require('./static_server');
const {settle, status, storedFiles, touch, waitFor, waitForScreen, waitUntilStored} = require('./phone_driver');

const pageFolder = builtPage;
const profileFile = 'brindlecove1111.json';
// In the copy's IndexedDB transaction: just opened, after its first put, once it reports complete;
// or a time after the tap.
const killPoints = [{at: 'open'}, {at: 'put'}, {at: 'complete'}, ...[0, 15, 25, 35, 45, 60, 100].map((ms) => ({ms}))];

let server;
let killer;
let userData;

// The browser's processes: the one launched for the test leads a process group of its own.
function browserGroup() {
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const [, afterName] = fs.readFileSync(`/proc/${entry}/stat`, 'utf8').split(') ');
      const [, parent, group] = afterName.split(' ');
      if (Number(parent) === process.pid && Number(group) === Number(entry)) return Number(entry);
    } catch {
      // gone while looking
    }
  }
  throw new Error('the browser process was not found');
}

const alive = (group) => {
  try {
    process.kill(-group, 0);
    return true;
  } catch {
    return false;
  }
};

// Answers no request: the page asks to be killed at a chosen moment and blocks until it is.
function startKiller() {
  const state = {group: 0, at: null};
  const http_server = http.createServer((request) => {
    state.at = new URL(request.url, 'http://127.0.0.1').searchParams.get('at');
    process.kill(-state.group, 'SIGKILL');
  });
  return new Promise((resolve) =>
    http_server.listen(0, '127.0.0.1', () => {
      state.url = `http://127.0.0.1:${http_server.address().port}/kill`;
      state.close = () => {
        http_server.closeAllConnections();
        return new Promise((done) => http_server.close(done));
      };
      resolve(state);
    }),
  );
}

// In the page: with `window.killPlan` set, the next copy to IndexedDB asks to be killed at the moment
// the plan names, synchronously, so nothing more of the page runs.
function killHooks(killUrl) {
  const killAt = (moment) => {
    if (window.killPlan?.at !== moment) return;
    window.killPlan = undefined;
    const request = new XMLHttpRequest();
    request.open('GET', `${killUrl}?at=${encodeURIComponent(`${moment} of the copy's transaction`)}`, false);
    try {
      request.send();
    } catch {
      // the answer never comes
    }
  };
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (...args) {
    const request = put.apply(this, args);
    killAt('put');
    return request;
  };
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (names, mode, ...rest) {
    const opened = transaction.call(this, names, mode, ...rest);
    if (mode === 'readwrite') {
      opened.addEventListener('complete', () => killAt('complete'));
      killAt('open');
    }
    return opened;
  };
}

async function launch() {
  const context = await chromium.launchPersistentContext(userData, {executablePath: chromiumPath(), ...phone});
  killer.group = browserGroup();
  await context.addInitScript(killHooks, killer.url);
  return {context, page: context.pages()[0] ?? (await context.newPage())};
}

// What IndexedDB holds, read from a page of the same origin where the game does not run.
async function storedProfile(page) {
  await page.goto(`${server.url}game.js`);
  const files = await storedFiles(page);
  const kept = Object.keys(files).filter((name) => /unreadable|replaced/.test(name));
  const text = files[`/data/${profileFile}`];
  if (text === undefined) return {outcome: 'missing', kept};
  try {
    return {score: JSON.parse(text).score, kept};
  } catch {
    return {outcome: 'torn', kept};
  }
}

// From the title to a Jacks or Better table, the day's wheel put aside.
async function toTable(page) {
  await page.goto(server.url);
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

before(async () => {
  server = await serveFolder(pageFolder);
  killer = await startKiller();
  userData = fs.mkdtempSync(path.join(os.tmpdir(), 'brightdraw-killed-tab-'));
});

after(async () => {
  await killer?.close();
  await server?.close();
  if (userData) fs.rmSync(userData, {recursive: true, force: true});
});

test('a browser killed while a store is copied keeps the old or the new profile, whole', async () => {
  let {context, page} = await launch();
  await toTable(page);
  const tally = {};
  for (const point of killPoints) {
    await waitUntilStored(page, [profileFile]);
    const before = (await status(page)).balance;
    killer.at = null;
    if (point.at) await page.evaluate((at) => (window.killPlan = {at}), point.at);
    const gone = new Promise((resolve) => context.once('close', resolve));
    // The tap itself may be cut short by a kill.
    await touch(page, 'deal').catch((error) => {
      if (!killer.at) throw error;
    });
    if (point.ms !== undefined) {
      await new Promise((resolve) => setTimeout(resolve, point.ms));
      if (alive(killer.group)) {
        killer.at = `${point.ms} ms after the tap`;
        process.kill(-killer.group, 'SIGKILL');
      }
    }
    const late = setTimeout(() => killer.at ?? process.kill(-killer.group, 'SIGKILL'), 10000);
    await gone;
    clearTimeout(late);
    assert.ok(killer.at, `${JSON.stringify(point)}: the copy never came to that moment`);
    while (alive(killer.group)) await new Promise((resolve) => setTimeout(resolve, 20));

    ({context, page} = await launch());
    const found = await storedProfile(page);
    const outcome = found.outcome ?? {[before]: 'old', [before - 1]: 'new'}[found.score] ?? `score ${found.score}`;
    tally[outcome] = (tally[outcome] ?? 0) + 1;
    console.log(`killed ${killer.at}: ${outcome} (balance ${before} before the deal)`);
    assert.ok(['old', 'new'].includes(outcome), `killed ${killer.at}: ${outcome}`);
    assert.deepEqual(found.kept, [], 'no store was found damaged');
    if (point.at === 'open' || point.at === 'put') {
      assert.equal(outcome, 'old', 'a copy cut inside its transaction stores nothing');
    }

    await toTable(page);
    assert.equal((await status(page)).balance, found.score, 'the game starts with the stored balance');
  }
  await context.close();
  console.log(`${killPoints.length} kills: ${JSON.stringify(tally)}`);
});
