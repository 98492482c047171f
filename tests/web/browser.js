// Debian's Chromium driven by playwright-core, which brings no browser of its own. BRIGHTDRAW_CHROMIUM
// names the browser; otherwise the first `chromium` on the PATH is used.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const {chromium} = require('playwright-core');
const {builtPage, serveFolder} = require('./static_server');

function chromiumPath() {
  if (process.env.BRIGHTDRAW_CHROMIUM) return process.env.BRIGHTDRAW_CHROMIUM;
  for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
    const candidate = path.join(dir, 'chromium');
    if (dir && fs.existsSync(candidate)) return candidate;
  }
  throw new Error('no chromium on the PATH (apt-get install chromium, or set BRIGHTDRAW_CHROMIUM)');
}

function launchChromium() {
  return chromium.launch({executablePath: chromiumPath()});
}

// A phone held upright: a small, dense, touch-only screen.
const phone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

// The built page (BRIGHTDRAW_WEB_PAGE, or build-web) served on 127.0.0.1, and one browser, for the
// tests of a file: `shared.server` and `shared.browser` are there from their `before` to their `after`.
function servedPageAndBrowser({before, after}) {
  const shared = {};
  before(async () => {
    shared.server = await serveFolder(builtPage);
    shared.browser = await launchChromium();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.close();
  });
  return shared;
}

module.exports = {chromiumPath, launchChromium, phone, servedPageAndBrowser};
