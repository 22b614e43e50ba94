"use strict";
// Once loaded, the page asks no server for anything: not for its module, a
// font, an icon or a picture, whatever the user does short of the home-page
// link; and its policy, which allows no eval, refuses nothing it does.
const assert = require("node:assert/strict");
const { describe, it } = require("node:test");
const { suiteBrowser, openPage, showPage, retypeAll, chooseDate, endLists, keptByWorker } = require("./support/page");

describe("network", () => {
  const suite = suiteBrowser({ server: true });

  // What the server is sent, and what the page's own record of resources
  // fetched holds, whatever the origin: both alike in every engine.
  it("makes no request after load, served from localhost", async () => {
    const opened = await openPage(suite.browser, { url: suite.server.url });
    const { page } = opened;
    // The worker's one fetch of the site's files, to keep them, belongs to
    // the load; it may still be under way when the page is ready.
    await keptByWorker(page);
    const served = suite.server.requests.length;
    const fetched = () => page.evaluate(() => performance.getEntriesByType("resource").map((entry) => entry.name));
    const fetchedAtLoad = await fetched();

    await retypeAll(page, { txtRate: "2.0", txtMoneykai: "98.5", txtMoneyuri: "100", zanzonkikan: "5" });
    await page.keyboard.press("F9");
    await page.click("#Command9");
    for (const tab of ["一年以内割引債", "一年超割引債", "残存期間"]) {
      await showPage(page, tab);
      await page.keyboard.press("F9"); // a rejected run: the beep
    }
    await page.click("#Command4");
    await chooseDate(page, endLists, ["令和", "9", "3", "20"]);
    await page.click("#Command1");
    await page.click("#info");
    await page.hover("#Label1");
    await page.click("#Form2-Command1");
    // Smaller than the window, so that the page scales it.
    await page.setViewportSize({ width: 480, height: 320 });
    // Time for a late request to come: there is no event to wait for when
    // none does.
    await new Promise((resolve) => setTimeout(resolve, 300));

    assert.deepEqual(suite.server.requests.slice(served), []);
    assert.deepEqual(await fetched(), fetchedAtLoad);
    assert.deepEqual(await opened.violations(), [], "the policy refused nothing, no eval among it");
    assert.ok((await opened.beeps()) >= 3);
    await opened.close();
  });
});
