// Measures the built page in headless Chromium: what it downloads (raw and gzip -9), the time from
// navigation to the first frame drawn over several cold loads, the CPU a frame costs while the
// day's wheel turns and while hands are played at a table, and the page's memory. Not a test:
// `./scripts/web --measure` runs it and prints the figures (docs/performance.md has them).
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const {launchChromium, phone} = require('./browser');
const {builtPage, serveFolder} = require('./static_server');

const pageFolder = builtPage;
const coldLoads = Number(process.env.BRIGHTDRAW_MEASURE_LOADS ?? 9);

// The same screen as the desktop's benchmarks (1280 x 720, one pixel a design unit), and a phone
// held sideways at its own density.
const screens = {
  'desktop-sized, 1280 x 720 at 1x': {viewport: {width: 1280, height: 720}, deviceScaleFactor: 1, hasTouch: true},
  'phone, 844 x 390 at 3x': {...phone, viewport: {width: 844, height: 390}},
};

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const ms = (value) => `${value.toFixed(2)} ms`;
const mb = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;

// The files the page downloads are the ones its offline cache keeps, and the worker itself.
function downloadSizes() {
  const worker = fs.readFileSync(path.join(pageFolder, 'service_worker.js'), 'utf8');
  const files = [...JSON.parse(worker.match(/const pageFiles = (\[.*\]);/)[1].replaceAll("'", '"')), 'service_worker.js'];
  const groups = {wasm: [0, 0], js: [0, 0], data: [0, 0], rest: [0, 0]};
  for (const file of files) {
    const bytes = fs.readFileSync(path.join(pageFolder, file));
    const group = {'game.wasm': 'wasm', 'game.js': 'js', 'game.data': 'data'}[file] ?? 'rest';
    groups[group][0] += bytes.length;
    groups[group][1] += zlib.gzipSync(bytes, {level: 9}).length;
  }
  const total = Object.values(groups).reduce(([raw, gz], [r, g]) => [raw + r, gz + g], [0, 0]);
  return {...groups, total};
}

// Times every animation-frame callback of the page (the game's step), noting whether it drew.
function timeFrames() {
  window.frameTimes = [];
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) =>
    request((time) => {
      const drawn = window.Module?.status?.framesDrawn;
      const start = performance.now();
      callback(time);
      window.frameTimes.push({ms: performance.now() - start, drew: window.Module?.status?.framesDrawn !== drawn});
    });
}

async function openGame(browser, server, screen) {
  const context = await browser.newContext(screen);
  await context.addInitScript(timeFrames);
  const page = await context.newPage();
  await page.goto(server.url);
  await page.waitForFunction(() => window.Module?.status?.screen === 'TitleScreen', null, {timeout: 20000});
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  return {context, page, cdp};
}

async function touch(page, name) {
  await page.waitForFunction((name) => window.Module.status.buttons?.[name], name, {timeout: 20000});
  const at = await page.evaluate((name) => window.Module.status.buttons[name], name);
  const box = await page.locator('canvas').boundingBox();
  await page.touchscreen.tap(box.x + (at.x * box.width) / 1280, box.y + (at.y * box.height) / 720);
}

// CPU seconds so far of each kind of the browser's processes (the page's renderer, the GPU process
// that runs WebGL in software here, the browser itself).
async function processCpu(browserCdp) {
  const {processInfo} = await browserCdp.send('SystemInfo.getProcessInfo');
  const byType = {};
  for (const {type, cpuTime} of processInfo) byType[type] = (byType[type] ?? 0) + cpuTime;
  return byType;
}

async function metrics(cdp) {
  const {metrics: list} = await cdp.send('Performance.getMetrics');
  return Object.fromEntries(list.map(({name, value}) => [name, value]));
}

// Runs `play` and reports what the frames in it cost: the step itself (wasm, and the WebGL calls
// it makes), the page's main thread all told, and each process's CPU over the wall time.
async function measureFrames(page, cdp, browserCdp, play) {
  await page.evaluate(() => (window.frameTimes = []));
  const before = {metrics: await metrics(cdp), cpu: await processCpu(browserCdp), at: Date.now()};
  await play();
  const after = {metrics: await metrics(cdp), cpu: await processCpu(browserCdp), at: Date.now()};
  const frames = await page.evaluate(() => window.frameTimes);
  const drawn = frames.filter((frame) => frame.drew).map((frame) => frame.ms);
  const wall = (after.at - before.at) / 1000;
  const cpu = (type) => (after.cpu[type] ?? 0) - (before.cpu[type] ?? 0);
  const share = (type) => cpu(type) / wall;
  return {
    framesDrawn: drawn.length,
    framesStepped: frames.length,
    stepPerDrawnFrame: {
      median: median(drawn),
      mean: drawn.reduce((a, b) => a + b, 0) / drawn.length,
      over16ms: drawn.filter((step) => step > 16).length,
      max: Math.max(...drawn),
    },
    mainThreadPerFrame: ((after.metrics.TaskDuration - before.metrics.TaskDuration) * 1000) / frames.length,
    cpuShareOfOneCore: {renderer: share('renderer'), gpu: share('GPU'), browser: share('browser')},
    cpuPerDrawnFrame: {renderer: (1000 * cpu('renderer')) / drawn.length, gpu: (1000 * cpu('GPU')) / drawn.length},
  };
}

async function memory(page, cdp) {
  const m = await metrics(cdp);
  const wasm = await page.evaluate(() => window.Module.HEAP8.buffer.byteLength);
  return {jsHeapUsed: m.JSHeapUsedSize, jsHeapTotal: m.JSHeapTotalSize, wasmMemory: wasm};
}

// Resident memory of the renderer and GPU processes, from /proc: all of it, its peak, and the part
// of it that is shared memory (the buffers the two pass WebGL's commands and pictures through).
async function processMemory(browserCdp) {
  const {processInfo} = await browserCdp.send('SystemInfo.getProcessInfo');
  const out = {};
  for (const {type, id} of processInfo) {
    if (type !== 'renderer' && type !== 'GPU') continue;
    const status = fs.readFileSync(`/proc/${id}/status`, 'utf8');
    const kb = (key) => Number(status.match(new RegExp(`${key}:\\s+(\\d+) kB`))[1]) * 1024;
    // With more than one renderer (a spare one), the page's is the largest.
    if ((out[type]?.rss ?? 0) > kb('VmRSS')) continue;
    out[type] = {rss: kb('VmRSS'), peak: kb('VmHWM'), anonymous: kb('RssAnon'), shared: kb('RssShmem')};
  }
  return out;
}

async function loadTimes(browser, server, screen) {
  const times = [];
  for (let load = 0; load < coldLoads; ++load) {
    // A fresh profile each time: nothing cached, no offline cache yet.
    const context = await browser.newContext(screen);
    const page = await context.newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => performance.getEntriesByName('brightdraw-first-frame').length > 0, null, {
      timeout: 20000,
    });
    times.push(await page.evaluate(() => performance.getEntriesByName('brightdraw-first-frame')[0].startTime));
    await context.close();
  }
  return {median: median(times), min: Math.min(...times), max: Math.max(...times)};
}

async function measureScreen(browser, browserCdp, server, screen) {
  const load = await loadTimes(browser, server, screen);
  const {context, page, cdp} = await openGame(browser, server, screen);
  // The title standing still draws nothing: what is left is the browser's own cost of the page.
  await page.waitForTimeout(1000);
  const idle = await measureFrames(page, cdp, browserCdp, () => page.waitForTimeout(3000));
  await touch(page, 'login');
  await page.waitForFunction(() => window.Module.status.screen === 'LobbyScreen');
  // The day's wheel opens on the first entry to the lobby; SPIN turns it for some seconds.
  await touch(page, 'play_button');
  await page.waitForTimeout(300);
  const wheel = await measureFrames(page, cdp, browserCdp, () => page.waitForTimeout(3000));
  await page.waitForTimeout(9000);
  await touch(page, 'remove_butn');
  await page.waitForTimeout(1000);
  await touch(page, 'jacks_or_better');
  await page.waitForFunction(() => window.Module.status.screen === 'JacksOrBetterTable');
  await page.waitForTimeout(800);
  // Hands dealt and drawn one after another: cards flip, wins light up, coins fly. The first ones
  // paint the table's pictures; the measured ones find most of them painted.
  const playHands = async (hands) => {
    for (let hand = 0; hand < hands; ++hand) {
      await touch(page, 'deal');
      await page.waitForTimeout(900);
      await touch(page, 'deal');
      await page.waitForTimeout(1400);
    }
  };
  const firstHands = await measureFrames(page, cdp, browserCdp, () => playHands(3));
  const table = await measureFrames(page, cdp, browserCdp, () => playHands(5));
  const mem = {...(await memory(page, cdp)), processes: await processMemory(browserCdp)};
  await context.close();
  return {load, idle, wheel, firstHands, table, memory: mem};
}

// What the browser's processes hold for a page with nothing in it, to set the game's figures against.
async function blankPage(browser, browserCdp) {
  const context = await browser.newContext(screens['desktop-sized, 1280 x 720 at 1x']);
  const page = await context.newPage();
  await page.setContent('<!doctype html><title>blank</title>');
  await page.waitForTimeout(500);
  const processes = await processMemory(browserCdp);
  await context.close();
  return processes;
}

function report(sizes, {blank, ...results}) {
  const lines = ['Download (raw / gzip -9):'];
  const blankRss = Object.entries(blank).map(([type, p]) => `${type} RSS ${mb(p.rss)} (private ${mb(p.anonymous)})`);
  for (const [group, [raw, gz]] of Object.entries(sizes)) lines.push(`  ${group.padEnd(5)} ${mb(raw)} / ${mb(gz)}`);
  for (const [name, r] of Object.entries(results)) {
    lines.push(`${name}:`);
    lines.push(`  navigation to first frame, ${coldLoads} cold loads: median ${ms(r.load.median)} (${ms(r.load.min)} - ${ms(r.load.max)})`);
    const share = (f) =>
      `CPU share of one core: renderer ${(100 * f.cpuShareOfOneCore.renderer).toFixed(1)} %, ` +
      `GPU process ${(100 * f.cpuShareOfOneCore.gpu).toFixed(1)} %, browser ${(100 * f.cpuShareOfOneCore.browser).toFixed(1)} %`;
    lines.push(`  title standing still: ${r.idle.framesDrawn} of ${r.idle.framesStepped} frames drawn; ${share(r.idle)}`);
    for (const [what, f] of [['wheel turning', r.wheel], ['first hands at the table', r.firstHands], ['hands at the table', r.table]]) {
      const step = f.stepPerDrawnFrame;
      lines.push(
        `  ${what}: ${f.framesDrawn} of ${f.framesStepped} frames drawn; step ${ms(step.median)} median, ` +
          `${ms(step.mean)} mean a drawn frame, ${step.over16ms} over 16 ms, longest ${ms(step.max)}; ` +
          `main thread ${ms(f.mainThreadPerFrame)} a frame; ${share(f)}; ` +
          `CPU a drawn frame: renderer ${ms(f.cpuPerDrawnFrame.renderer)}, GPU process ${ms(f.cpuPerDrawnFrame.gpu)}`,
      );
    }
    const m = r.memory;
    const rss = Object.entries(m.processes).map(
      ([type, p]) => `${type} RSS ${mb(p.rss)} (peak ${mb(p.peak)}; private ${mb(p.anonymous)}, shared memory ${mb(p.shared)})`,
    );
    lines.push(`  memory: JS heap ${mb(m.jsHeapUsed)} used of ${mb(m.jsHeapTotal)}, wasm memory ${mb(m.wasmMemory)}; ${rss.join(', ')}`);
  }
  lines.push(`a blank page: ${blankRss.join(', ')}`);
  return lines.join('\n');
}

async function main() {
  const sizes = downloadSizes();
  const server = await serveFolder(pageFolder);
  const browser = await launchChromium();
  const browserCdp = await browser.newBrowserCDPSession();
  const results = {};
  try {
    results.blank = await blankPage(browser, browserCdp);
    for (const [name, screen] of Object.entries(screens)) results[name] = await measureScreen(browser, browserCdp, server, screen);
  } finally {
    await browser.close();
    await server.close();
  }
  console.log(report(sizes, results));
  if (process.env.BRIGHTDRAW_MEASURE_JSON) fs.writeFileSync(process.env.BRIGHTDRAW_MEASURE_JSON, JSON.stringify({sizes, results}, null, 2));
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
