// What a file of browser tests shares: the built page served on 127.0.0.1 and one headless
// Chromium, started before its tests and closed after them, and opening the page until it runs.
'use strict';
const {after, before} = require('node:test');
const {launchChromium} = require('./browser');
const {builtPage, serveFolder} = require('./static_server');

// The page's folder, and (once the tests run) `server` and `browser`.
function pageSession() {
  const session = {folder: builtPage};
  before(async () => {
    session.server = await serveFolder(session.folder);
    session.browser = await launchChromium();
  });
  after(async () => {
    await session.browser?.close();
    await session.server?.close();
  });
  return session;
}

const waitUntilReady = (page) => page.waitForFunction(() => window.Module?.status?.ready === true);

// Opens `url` in `context` and waits for the program to say it runs; the errors it logs are collected.
async function openPage(context, url) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
  await page.goto(url);
  await waitUntilReady(page);
  return {page, errors};
}

module.exports = {pageSession, openPage, waitUntilReady};
