"use strict";
// A seeded sample of generated cases typed into the page, each compared with
// the native batch runner's answer to the same texts: the results it shows,
// to the character, or one beep and no results.
const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const { describe, it } = require("node:test");
const {
  nativeRunner, suiteBrowser, showPage, retype, shownAll, chooseDate, startLists, endLists, periodResults,
} = require("./support/page");

const seed = Number(process.env.KALMOREN_WEB_SEED || 20240521);
const casesPerPage = Number(process.env.KALMOREN_WEB_CASES || 20);

// mulberry32: small, seeded, the same sample on every run.
function random(state) {
  return () => {
    state = (state + 0x6d2b79f5) | 0;
    let t = Math.imul(state ^ (state >>> 15), 1 | state);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const pick = (next, items) => items[Math.floor(next() * items.length)];

// A field text as a trader types it: mostly a number in the field's usual
// range, sometimes one that only passes some checks.
function fieldText(next, wholeDigits, decimals) {
  if (next() < 0.12) return pick(next, ["", "0", ".", "1.2.3", "0.0", "00012", "9999999999"]);
  const whole = String(Math.floor(next() * 10 ** (1 + Math.floor(next() * wholeDigits))));
  const places = Math.floor(next() * (decimals + 1));
  if (places === 0) return whole;
  return `${whole}.${String(Math.floor(next() * 10 ** places)).padStart(places, "0")}`;
}

const bondPages = [
  {
    tab: "利付債",
    clear: "Command9",
    run: "Command10",
    fn: "couponYields",
    fields: { txtRate: [1, 3], txtMoneykai: [3, 3], txtMoneyuri: [3, 2], zanzonkikan: [2, 7], zeikinRate: [2, 2] },
    args: ["txtRate", "txtMoneykai", "txtMoneyuri", "zanzonkikan", "zeikinRate"],
    results: ["tiyokuri", "rimawari"],
  },
  {
    tab: "一年以内割引債",
    clear: "Command13",
    run: "Command12",
    fn: "simpleDiscountYield",
    fields: { txtMoneykai1: [4, 2], zeikinRate1: [2, 2], txtMoneyuri1: [5, 2], zanzonkikan1: [3, 1] },
    args: ["txtMoneykai1", "txtMoneyuri1", "zanzonkikan1", "zeikinRate1"],
    results: ["zeibikigo1", "rimawari1"],
  },
  {
    tab: "一年超割引債",
    clear: "Command16",
    run: "Command15",
    fn: "compoundDiscountYield",
    fields: { zeikinRate2: [2, 2], txtMoneykai2: [4, 2], txtMoneyuri2: [4, 2], zanzonkikan2: [1, 4] },
    args: ["txtMoneykai2", "txtMoneyuri2", "zanzonkikan2", "zeikinRate2"],
    results: ["zeibikigo2", "rimawari2"],
  },
];

// The runner gives the whole years first; the page shows the days on top.
const { days, wholeYears, daysLeft, fractionOfYear, remainingYears } = periodResults;
const runnerOrder = [wholeYears, days, daysLeft, fractionOfYear, remainingYears];

function eraDate(next) {
  const era = next() < 0.05 ? "----" : pick(next, ["令和", "平成", "昭和", "大正", "明治"]);
  const number = (top) => String(1 + Math.floor(next() * top));
  return [era, number(next() < 0.8 ? 30 : 64), number(12), number(31)];
}

function nativeAnswers(requests) {
  const lines = requests.map((request) => JSON.stringify(request)).join("\n");
  const output = execFileSync(nativeRunner, { input: `${lines}\n`, encoding: "utf8" });
  return output.trim().split("\n").map((line) => JSON.parse(line));
}

// What the page must show for the runner's answer: its outputs, or nothing
// and a beep.
function expected(answer, results) {
  const ok = answer.outcome === "ok";
  return {
    beeps: ok ? 0 : 1,
    shows: Object.fromEntries(results.map((id, i) => [id, ok ? answer.outputs[i] : ""])),
  };
}

describe("generated cases against the native runner", () => {
  const suite = suiteBrowser({ page: true });

  for (const [index, bondPage] of bondPages.entries()) {
    it(`${bondPage.tab}: ${casesPerPage} typed cases`, async () => {
      const { opened } = suite;
      const { page } = opened;
      const next = random(seed + index);
      await showPage(page, bondPage.tab);
      const seen = [];
      for (let n = 0; n < casesPerPage; n += 1) {
        await page.click(`#${bondPage.clear}`);
        for (const [id, [wholeDigits, decimals]] of Object.entries(bondPage.fields))
          await retype(page, id, fieldText(next, wholeDigits, decimals));
        // The texts as the fields took them, length limits and all.
        const texts = await shownAll(page, bondPage.args);
        const beepsBefore = await opened.beeps();
        await page.click(`#${bondPage.run}`);
        seen.push({
          texts,
          beeps: (await opened.beeps()) - beepsBefore,
          shows: await shownAll(page, bondPage.results),
        });
      }
      const answers = nativeAnswers(seen.map(({ texts }) => ({ fn: bondPage.fn, args: bondPage.args.map((id) => texts[id]) })));
      seen.forEach((got, n) => {
        const { texts, ...shown } = got;
        assert.deepEqual(shown, expected(answers[n], bondPage.results), JSON.stringify(texts));
      });
      // The sample must reach the results, not only the checks.
      assert.ok(answers.filter((answer) => answer.outcome === "ok").length >= casesPerPage / 4);
    });
  }

  it(`残存期間: ${casesPerPage} chosen pairs of dates`, async () => {
    const { opened } = suite;
    const { page } = opened;
    const next = random(seed + bondPages.length);
    await showPage(page, "残存期間");
    const seen = [];
    for (let n = 0; n < casesPerPage; n += 1) {
      const dates = [...eraDate(next), ...eraDate(next)];
      await chooseDate(page, [...startLists, ...endLists], dates);
      const beepsBefore = await opened.beeps();
      await page.click("#Command1");
      seen.push({ dates, beeps: (await opened.beeps()) - beepsBefore, shows: await shownAll(page, runnerOrder) });
    }
    const answers = nativeAnswers(seen.map(({ dates }) => ({ fn: "remainingPeriod", args: dates })));
    seen.forEach(({ dates, ...shown }, n) => {
      assert.deepEqual(shown, expected(answers[n], runnerOrder), dates.join(" "));
    });
  });
});
