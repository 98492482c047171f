// Hands as a plain player plays them by touch, on any machine and in any arrangement: the cards
// dealt, the pairs and wild cards held, drawn until a hand wins.
'use strict';
const assert = require('node:assert/strict');
const {status, settle, touch, waitFor} = require('./phone_driver');

const machines = [
  {button: 'jacks_or_better', screen: 'JacksOrBetterTable', wild: () => false, highRanks: [11, 12, 0, 1]},
  {button: 'jokers_wild', screen: 'JokersWildTable', wild: (code) => code === 53, highRanks: [0, 1]},
  {button: 'deuces_wild', screen: 'DeucesWildTable', wild: (code) => code % 13 === 2, highRanks: []},
];

// A plain player's hold: the wild cards and every rank dealt twice or more; with neither, the
// cards high enough to make the lowest paying pair.
function holdSlots(machine, cards) {
  const ranks = cards.map((code) => (machine.wild(code) ? 'wild' : code % 13));
  const paired = (rank) => rank === 'wild' || ranks.filter((r) => r === rank).length >= 2;
  const held = ranks.flatMap((rank, slot) => (paired(rank) ? [slot] : []));
  if (held.length > 0) return held;
  return ranks.flatMap((rank, slot) => (machine.highRanks.includes(rank) ? [slot] : []));
}

// The five card buttons of the table, slot 1 (leftmost) first.
const cardButtons = (shown) =>
  Object.keys(shown.buttons)
    .filter((name) => /^card_\d+$/.test(name))
    .sort((a, b) => shown.buttons[a].x - shown.buttons[b].x);

// Deals, holds and draws until a hand wins (bounded); returns the win W already in the balance.
// `hooks.dealt` and `hooks.held` run once the cards stand dealt, and held.
async function playUntilWin(page, machine, hooks = {}) {
  for (let hand = 0; hand < 40; ++hand) {
    const ready = (await status(page)).balance;
    await touch(page, 'deal');
    const dealt = await waitFor(page, (s) => Object.keys(s.buttons).some((name) => /^card_\d+$/.test(name)));
    await settle(page);
    assert.equal(dealt.balance, ready - 1, 'the deal takes the bet of one coin');
    const shown = await status(page);
    await hooks.dealt?.();
    const slots = cardButtons(shown);
    assert.equal(slots.length, 5);
    const held = holdSlots(machine, shown.cards);
    for (const slot of held) await touch(page, slots[slot]);
    await settle(page);
    await hooks.held?.();
    await touch(page, 'deal');
    // The settlement arms the bet buttons and, after a win, shows the double-up button in one step.
    const settled = await waitFor(page, (s) => Boolean(s.buttons.bet_plus));
    const win = settled.balance - dealt.balance;
    const offered = Boolean(settled.buttons.double_up);
    assert.equal(offered, win > 0, `double-up offered after a win only (win ${win})`);
    const heldButChanged = held.filter((slot) => settled.cards[slot] !== shown.cards[slot]);
    assert.deepEqual(heldButChanged, [], 'held cards stay at the draw');
    if (win > 0) return win;
  }
  assert.fail(`no win in 40 hands at ${machine.screen}`);
}

module.exports = {machines, holdSlots, cardButtons, playUntilWin};
