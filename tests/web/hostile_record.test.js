// Hostile profile records in IndexedDB, planted between two visits: the page's stores go through the
// game's own loader, so a record the game can never have written starts the game afresh with the
// record kept, as on the desktop. A negative balance is an odd value (the default balance applies,
// the record is copied to "replaced-1" first); a record past the profile's limit is damaged (set
// aside as "unreadable-1").
'use strict';
const assert = require('node:assert/strict');
const {after, before, test} = require('node:test');
const {phone, servedPageAndBrowser} = require('./browser');
const {status, touch, waitFor, waitForScreen, waitUntilStored} = require('./phone_driver');

const shared = servedPageAndBrowser({before, after});
const profilePath = '/data/brindlecove1111.json';
const profileLimit = 64 * 1024;

// In a page of the origin where the game does not run: the profile's record given `text`.
const plantProfile = (page, text) =>
  page.evaluate(
    ([path, text]) =>
      new Promise((resolve, reject) => {
        const opening = indexedDB.open('/data');
        opening.onerror = () => reject(opening.error);
        opening.onsuccess = () => {
          const db = opening.result;
          const store = db.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
          const reading = store.get(path);
          reading.onerror = () => reject(reading.error);
          reading.onsuccess = () => {
            const record = {...reading.result, timestamp: new Date(), contents: new TextEncoder().encode(text)};
            const writing = store.put(record, path);
            writing.onerror = () => reject(writing.error);
            writing.onsuccess = () => {
              db.close();
              resolve();
            };
          };
        };
      }),
    [profilePath, text],
  );

const cases = [
  {what: 'a negative balance', text: '{"score": -5, "sound": 1, "sound_check": 1}', kept: 'replaced-1'},
  {what: 'a profile past its limit', text: '{"score": 900}' + ' '.repeat(profileLimit), kept: 'unreadable-1'},
];

for (const c of cases) {
  test(`${c.what} in IndexedDB starts the game at 500 with the record kept as ${c.kept}`, async (t) => {
    const context = await shared.browser.newContext(phone);
    t.after(() => context.close());
    const page = await context.newPage();
    await page.goto(shared.server.url);
    await waitFor(page, (shown) => shown.screen === 'TitleScreen');
    await waitUntilStored(page, ['brindlecove1111.json']);

    await page.goto(`${shared.server.url}game.js`);
    await plantProfile(page, c.text);
    await page.goto(shared.server.url);
    await touch(page, 'login');
    await waitForScreen(page, 'LobbyScreen');
    assert.equal((await status(page)).balance, 500);

    const files = await waitUntilStored(page, ['brindlecove1111.json', `brindlecove1111.json.${c.kept}`]);
    assert.equal(files[`${profilePath}.${c.kept}`], c.text, 'the planted record is kept whole');
    assert.equal(JSON.parse(files[profilePath]).score, 500);
  });
}
