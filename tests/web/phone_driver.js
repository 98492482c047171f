// Drives the page as a player would, by touch, and reads what the program reports in
// `Module.status` (see src/web/page_status.cpp): the screen, the saved balance, the buttons armed on
// the screen, the cards on a table and the sandbox dialog in front.
'use strict';

const patience = {timeout: 20000};

const status = (page) => page.evaluate(() => ({...window.Module.status}));
const readDataFile = (page, name) => page.evaluate((name) => window.Module.readDataFile(name), name);

// The files of /data as IndexedDB holds them ({"/data/<name>": text}), read by the page itself; {} when
// the origin has no such database. Works on any page of the origin, the game running or not.
const storedFiles = (page) =>
  page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        let absent = false;
        const opening = indexedDB.open('/data');
        opening.onupgradeneeded = () => {
          absent = true;
          opening.transaction.abort();
        };
        opening.onerror = () => (absent ? resolve({}) : reject(opening.error));
        opening.onsuccess = () => {
          const db = opening.result;
          const files = {};
          const cursor = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
          cursor.onerror = () => reject(cursor.error);
          cursor.onsuccess = () => {
            const at = cursor.result;
            if (!at) {
              db.close();
              resolve(files);
              return;
            }
            if (at.value.contents) files[at.key] = new TextDecoder().decode(at.value.contents);
            at.continue();
          };
        };
      }),
  );

// Waits until IndexedDB holds the files `names` of /data as the game last wrote them.
async function waitUntilStored(page, names) {
  for (let attempt = 0; attempt < 200; ++attempt) {
    const stored = await storedFiles(page);
    let same = true;
    for (const name of names) same = same && stored[`/data/${name}`] === (await readDataFile(page, name));
    if (same) return stored;
    await page.waitForTimeout(50);
  }
  throw new Error(`${names.join(', ')} never reached IndexedDB`);
}

// Waits until `predicate(status)` holds; returns that status. The predicate runs in the page.
async function waitFor(page, predicate, arg) {
  const handle = await page.waitForFunction(
    ([source, arg]) => {
      const shown = window.Module?.status;
      return shown?.ready && new Function('status', 'arg', `return (${source})(status, arg);`)(shown, arg) && shown;
    },
    [predicate.toString(), arg],
    patience,
  );
  return handle.jsonValue();
}

const waitForScreen = (page, screen) => waitFor(page, (status, screen) => status.screen === screen, screen);
const waitForButton = (page, name) => waitFor(page, (status, name) => Boolean(status.buttons?.[name]), name);
const waitForDialog = (page, title) =>
  waitFor(page, (status, title) => status.dialog?.title.startsWith(title), title);

// Waits until the picture stands still (no frame drawn in the last `frames` steps): pop-ups, tweens and
// greetings over, so that a tap lands on what the status says.
async function settle(page, frames = 20) {
  await page.evaluate(() => {
    const shown = window.Module.status;
    window.settling = {drawn: shown.framesDrawn, since: shown.framesStepped};
  });
  await page.waitForFunction(
    (frames) => {
      const shown = window.Module.status;
      const last = window.settling;
      if (shown.framesDrawn !== last.drawn) Object.assign(last, {drawn: shown.framesDrawn, since: shown.framesStepped});
      return shown.framesStepped - last.since >= frames;
    },
    frames,
    {...patience, polling: 'raf'},
  );
}

// Where design point `at` shows on the page, in CSS pixels, in the design area the page draws now
// (wide 1280 x 720, or upright 720 x 1280).
async function pageAt(page, at) {
  const box = await page.locator('canvas').boundingBox();
  const {design} = await status(page);
  return {x: box.x + (at.x * box.width) / design.width, y: box.y + (at.y * box.height) / design.height};
}

// Taps the canvas where design point `at` shows.
async function tapAt(page, at) {
  const {x, y} = await pageAt(page, at);
  await page.touchscreen.tap(x, y);
}

// Taps the screen's button `name` once it is armed.
async function touch(page, name) {
  await tapAt(page, (await waitForButton(page, name)).buttons[name]);
}

// Taps `name` until `predicate(status)` holds (a button under a closing panel answers once it is gone).
async function touchUntil(page, name, predicate, attempts = 10) {
  for (let attempt = 0; attempt < attempts; ++attempt) {
    await touch(page, name);
    try {
      return await page
        .waitForFunction(
          ([source]) => new Function('status', `return (${source})(status);`)(window.Module.status),
          [predicate.toString()],
          {timeout: 1000},
        )
        .then((handle) => handle.jsonValue());
    } catch (error) {
      if (error.name !== 'TimeoutError') throw error;
    }
  }
  throw new Error(`touching ${name} ${attempts} times did not do it`);
}

// Taps the button of the sandbox dialog whose label starts with `label`.
async function choose(page, label) {
  const shown = await waitFor(
    page,
    (status, label) => status.dialog?.buttons.some((b) => b.label.startsWith(label)),
    label,
  );
  await tapAt(page, shown.dialog.buttons.find((b) => b.label.startsWith(label)));
}

module.exports = {settle, status, pageAt, tapAt, readDataFile, storedFiles, waitUntilStored, waitFor, waitForScreen, waitForButton, waitForDialog, touch, touchUntil, choose};
