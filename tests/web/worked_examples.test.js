"use strict";
// Every page's worked examples (tests/worked_examples.json), typed key by key
// and run by "実行", in the page opened from its file and from a static server.
// Each field is emptied by Backspace before it is typed into, as a user
// retypes a value.
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { describe, it } = require("node:test");
const { engine, root, suiteBrowser, fileUrl, openPage, showPage, retypeAll, shownAll, chooseDate } = require("./support/page");
const { workedExamples } = require("./support/worked_examples");

async function enter(page, example) {
  await showPage(page, example.tab);
  for (const [id, choice] of Object.entries(example.chosen)) await page.selectOption(`#${id}`, choice);
  await retypeAll(page, example.typed || {});
  for (const [lists, parts] of example.dates || []) await chooseDate(page, lists, parts);
  await page.click(`#${example.run}`);
}

describe("worked examples", () => {
  const suite = suiteBrowser({ server: true });

  for (const [origin, url] of [["from its file", fileUrl], ["from a static server", () => suite.server.url]]) {
    it(`gives every worked example, opened ${origin}`, async () => {
      const opened = await openPage(suite.browser, { url: url() });
      for (const example of await workedExamples(opened.page)) {
        await enter(opened.page, example);
        assert.deepEqual(await shownAll(opened.page, Object.keys(example.shows)), example.shows, example.name);
      }
      assert.equal(await opened.beeps(), 0);
      assert.deepEqual(opened.errors, []);
      await opened.close();
    });
  }

  // The README shows chromium's; the other engines' are kept beside it to
  // look at.
  it("makes the README's picture of the coupon page", async () => {
    const opened = await openPage(suite.browser, { viewport: { width: 640, height: 430 } });
    const [couponExample] = await workedExamples(opened.page);
    await enter(opened.page, couponExample);
    const folder = process.env.KALMOREN_SCREENSHOT_DIR || path.join(root, "build-web/screenshots");
    fs.mkdirSync(folder, { recursive: true });
    await opened.page.screenshot({ path: path.join(folder, engine === "chromium" ? "browser.png" : `browser-${engine}.png`) });
    await opened.close();
  });
});
