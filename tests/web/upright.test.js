// The page on a phone held upright (390 x 844) and sideways (844 x 390), by touch: the lobby and the
// tables arranged for the upright screen, every button a finger wide (44 CSS pixels each way) and
// every text readable (11 CSS pixels), measured on the geometry the page itself draws and hit-tests
// with (`Module.status.buttons` and the texts of the last frame); a hand played upright; turning the
// phone in the middle of a hand keeps it; a page laid out for a wide screen asks for the phone to be
// turned, or to be closed. With BRIGHTDRAW_SCREENSHOT_DIR set, the upright table's states are saved there as
// web_<state>_portrait.png.
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const {after, before, test} = require('node:test');
const {phone, servedPageAndBrowser} = require('./browser');
const driver = require('./phone_driver');
const {machines, cardButtons, playUntilWin} = require('./hands');

const {status, settle, touch, waitFor, waitForScreen} = driver;

const shared = servedPageAndBrowser({before, after});
const upright = {width: 390, height: 844};
const sideways = {width: 844, height: 390};
const finger = 44;
const readable = 11;

async function phoneHeldUpright(t) {
  const context = await shared.browser.newContext({...phone, viewport: upright});
  t.after(() => context.close());
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(shared.server.url);
  await waitForScreen(page, 'TitleScreen');
  return {page, errors};
}

// From the title (or the wheel) to the lobby, the day's wheel closed.
async function toLobby(page) {
  await settle(page);
  if ((await status(page)).screen === 'TitleScreen') await touch(page, 'login');
  await waitForScreen(page, 'LobbyScreen');
  await settle(page);
  if ((await status(page)).buttons.remove_butn) {
    await touch(page, 'remove_butn');
    await waitFor(page, (s) => !s.buttons.remove_butn);
    await settle(page);
  }
}

async function screenshot(page, name) {
  const folder = process.env.BRIGHTDRAW_SCREENSHOT_DIR;
  if (folder) await page.screenshot({path: path.join(folder, `web_${name}_portrait.png`), scale: 'css'});
}

// What is too small on the screen as it stands: the buttons (the game's, and a sandbox dialog's)
// under a finger's size and the texts under a readable size, in CSS pixels. (A won hand's stars
// never stand still: the pop-ups are given time to open instead.)
async function tooSmall(page, arrangement) {
  await page.waitForTimeout(800);
  await page.evaluate(() => window.Module._brightdraw_report_texts());
  const shown = await status(page);
  assert.equal(shown.design.arrangement, arrangement);
  const canvas = await page.locator('canvas').boundingBox();
  const perUnit = canvas.width / shown.design.width;
  assert.ok(shown.texts.length > 0, 'the frame shows texts');
  const buttons = [
    ...Object.entries(shown.buttons).map(([name, b]) => ({name, ...b})),
    ...(shown.dialog?.buttons ?? []).map((b) => ({name: b.label, ...b})),
  ];
  const css = (units) => Math.round(units * perUnit * 10) / 10;
  return {
    buttons: buttons.filter((b) => b.w * perUnit < finger || b.h * perUnit < finger).map((b) => `${b.name} ${css(b.w)}x${css(b.h)}`),
    texts: shown.texts.filter((text) => text.size * perUnit < readable).map((text) => `"${text.text}" ${css(text.size)}`),
  };
}

async function expectFingerSized(page, what, arrangement = 'upright') {
  assert.deepEqual(await tooSmall(page, arrangement), {buttons: [], texts: []}, what);
}

test('upright, the lobby and each machine are arranged for the upright screen, every button a finger wide and every text readable', async (t) => {
  const {page, errors} = await phoneHeldUpright(t);
  const box = await page.locator('canvas').boundingBox();
  assert.ok(box.height > box.width * 1.7, `the canvas stands upright: ${box.width} x ${box.height}`);
  await expectFingerSized(page, 'the title');
  await touch(page, 'login');
  await waitForScreen(page, 'LobbyScreen');
  await waitFor(page, (s) => Boolean(s.buttons.play_button));
  await expectFingerSized(page, 'the day\'s wheel');
  await toLobby(page);
  await expectFingerSized(page, 'the lobby');
  // The machines stand one under another, across the width.
  const lobby = await status(page);
  const cabinets = machines.map((m) => lobby.buttons[m.button]);
  assert.ok(cabinets[0].y < cabinets[1].y && cabinets[1].y < cabinets[2].y, 'machines one under another');
  assert.ok(cabinets.every((c) => c.w > lobby.design.width * 0.8), 'each machine across the width');
  await page.goBack();
  await waitFor(page, (s) => Boolean(s.buttons.yes));
  await expectFingerSized(page, 'the exit question');
  await touch(page, 'no');
  await waitFor(page, (s) => !s.buttons.yes);

  for (const machine of machines) {
    await touch(page, machine.button);
    await waitForScreen(page, machine.screen);
    await expectFingerSized(page, machine.screen);
    const table = await status(page);
    // The bet and deal buttons under the thumb: in the lowest third of the screen.
    for (const name of ['bet_minus', 'bet_plus', 'deal']) {
      assert.ok(table.buttons[name].y > (table.design.height * 2) / 3, `${name} at the foot`);
    }
    await driver.touchUntil(page, 'back_button', (s) => s.screen === 'LobbyScreen');
    await toLobby(page);
  }

  await touch(page, 'jacks_or_better');
  await waitForScreen(page, 'JacksOrBetterTable');
  await settle(page);
  await touch(page, 'pay_table');
  await waitFor(page, (s) => Boolean(s.buttons.closing_pay));
  await expectFingerSized(page, 'the pay table');
  await screenshot(page, 'pay_table');
  await touch(page, 'closing_pay');
  await waitFor(page, (s) => !s.buttons.closing_pay);
  await touch(page, 'buy_free_chips');
  await waitFor(page, (s) => s.buttons.free_chips_bttn?.y > 0);
  await expectFingerSized(page, 'the chips pull-down');
  await screenshot(page, 'chips_pull_down');
  await touch(page, 'buy_free_chips');
  await settle(page);
  await touch(page, 'timer_box');
  await waitFor(page, (s) => Boolean(s.buttons.timer_msgbox));
  await expectFingerSized(page, 'the countdown\'s note');
  await touch(page, 'timer_msgbox');
  assert.deepEqual(errors, []);
});

test('upright, a hand played by touch: dealt, held, drawn to a win and doubled up, everything a finger wide and readable', async (t) => {
  const {page, errors} = await phoneHeldUpright(t);
  await toLobby(page);
  await touch(page, 'jacks_or_better');
  await waitForScreen(page, 'JacksOrBetterTable');
  await settle(page);
  // The hint's marks on the cards too.
  await touch(page, 'hint_switch');
  let shots = true;
  await playUntilWin(page, machines[0], {
    dealt: async () => {
      await expectFingerSized(page, 'the dealt hand');
      const shown = await status(page);
      const cards = cardButtons(shown).map((name) => shown.buttons[name]);
      assert.ok(cards.every((c, i) => i === 0 || c.x > cards[i - 1].x + c.w * 0.9), 'the cards side by side');
      assert.ok(cards.every((c) => Math.abs(c.y - cards[0].y) < 1), 'the cards in one row across the width');
    },
    held: async () => {
      await expectFingerSized(page, 'the held hand');
      if (shots) await screenshot(page, 'table_held');
      shots = false;
    },
  });
  await waitFor(page, (s) => Boolean(s.buttons.double_up));
  await expectFingerSized(page, 'a win with the double-up button');
  await screenshot(page, 'table_won');
  await touch(page, 'double_up');
  await waitFor(page, (s) => Boolean(s.buttons.big));
  await expectFingerSized(page, 'the double-up panel');
  await screenshot(page, 'double_up');
  await touch(page, 'small');
  const called = await waitFor(page, (s) => !s.buttons.small && !s.buttons.big);
  assert.ok(called, 'the call is taken');
  assert.deepEqual(errors, []);
});

test('turning the phone in the middle of a hand keeps the hand, and sideways every button is a finger wide', async (t) => {
  const {page, errors} = await phoneHeldUpright(t);
  await toLobby(page);
  await touch(page, 'jacks_or_better');
  await waitForScreen(page, 'JacksOrBetterTable');
  await settle(page);
  await touch(page, 'deal');
  const dealt = await waitFor(page, (s) => Object.keys(s.buttons).filter((name) => /^card_\d+$/.test(name)).length === 5);
  await settle(page);
  await touch(page, cardButtons(dealt)[0]);
  await settle(page);

  await page.setViewportSize(sideways);
  const turned = await waitFor(page, (s) => s.design.arrangement === 'sideways');
  await settle(page);
  assert.deepEqual((await status(page)).cards, dealt.cards, 'the same cards sideways');
  assert.equal(turned.balance, dealt.balance);
  await expectFingerSized(page, 'the hand sideways', 'sideways');
  await touch(page, cardButtons(turned)[4]);
  await settle(page);

  await page.setViewportSize(upright);
  await waitFor(page, (s) => s.design.arrangement === 'upright');
  await settle(page);
  assert.deepEqual((await status(page)).cards, dealt.cards, 'the same cards upright again');
  await touch(page, 'deal');
  const drawn = await waitFor(page, (s) => Boolean(s.buttons.bet_plus));
  // The cards held upright and sideways stay; the three others were drawn anew.
  assert.equal(drawn.cards[0], dealt.cards[0]);
  assert.equal(drawn.cards[4], dealt.cards[4]);
  assert.notDeepEqual(drawn.cards.slice(1, 4), dealt.cards.slice(1, 4));

  // Sideways, the lobby's buttons too.
  await page.setViewportSize(sideways);
  await driver.touchUntil(page, 'back_button', (s) => s.screen === 'LobbyScreen');
  await expectFingerSized(page, 'the lobby sideways', 'sideways');
  assert.deepEqual(errors, []);
});

test('upright, a page laid out for a wide screen asks for the phone to be turned, and shows once it is', async (t) => {
  const {page, errors} = await phoneHeldUpright(t);
  await toLobby(page);
  await touch(page, 'help_line');
  const covered = await waitFor(page, (s) => s.turnNotice);
  await settle(page);
  await screenshot(page, 'turn_notice');
  // The notice takes the touches (the help page under it stays open).
  await driver.tapAt(page, {x: covered.design.width / 2, y: covered.design.height / 2});
  await settle(page);
  assert.equal((await status(page)).turnNotice, true, 'the notice stays over the help page');
  await page.evaluate(() => window.Module._brightdraw_report_texts());
  const said = (await status(page)).texts.map((text) => text.text);
  assert.ok(said.includes('TURN YOUR PHONE'), `the notice asks: ${said.join(' / ')}`);

  // Turned, the help page shows as it is and answers its close button.
  await page.setViewportSize(sideways);
  const turned = await waitFor(page, (s) => s.design.arrangement === 'sideways' && !s.turnNotice);
  assert.ok(turned.buttons.close_help, 'the help page shows');
  await page.setViewportSize(upright);
  await waitFor(page, (s) => s.design.arrangement === 'upright' && s.turnNotice);
  // The notice's button closes the page under it, and the lobby is there again; so does Back.
  await expectFingerSized(page, 'the notice');
  await touch(page, 'turn_notice_close');
  await waitFor(page, (s) => !s.turnNotice && !s.buttons.close_help);
  assert.equal((await status(page)).screen, 'LobbyScreen');
  await touch(page, 'stats_button');
  await waitFor(page, (s) => s.turnNotice);
  await page.goBack();
  await waitFor(page, (s) => !s.turnNotice && !s.buttons.close_stats);
  assert.equal((await status(page)).screen, 'LobbyScreen');
  assert.deepEqual(errors, []);
});
