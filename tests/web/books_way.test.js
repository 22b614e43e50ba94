"use strict";
// The way between the calculator and the spreadsheet page: the window's menu
// command 表計算ファイルを計算…, by a click and by its key Ctrl+O, opens the
// spreadsheet page, whose first link comes back to the calculator; from the
// page's file, and served with the server gone once the service worker has
// kept the site. The installed app offers the spreadsheet page as a shortcut.
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { describe, it } = require("node:test");
const { site, suiteBrowser, openPage, serveFolder, revisit, keptByWorker, clickByRole } = require("./support/page");

const command = "表計算ファイルを計算… (Ctrl+O)";

// Waits through the navigation until the page at `file` is ready for input:
// the calculator once its module runs, the spreadsheet page once its worker does.
async function arrivedAt(page, file) {
  const end = Date.now() + 30000;
  for (;;) {
    const ready = await page
      .evaluate((file) => new URL(document.URL).pathname.endsWith(`/${file}`) && document.documentElement.hasAttribute("data-ready"), file)
      .catch(() => false); // the page went while it was asked
    if (ready) return;
    if (Date.now() > end) throw new Error(`${file} was not ready in 30 s`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

async function toTheBooksAndBack(page, by) {
  if (by === "click") await clickByRole(page, "menuitem", command);
  else await page.keyboard.press("Control+o");
  await arrivedAt(page, "batch.html");
  assert.equal(await page.evaluate(() => document.querySelector("h1").textContent), "表計算のファイルをまとめて計算");
  await page.click("#toCalculator");
  await arrivedAt(page, "index.html");
  assert.ok(await page.evaluate(() => document.getElementById("Form1").checkVisibility()), "the window is back");
}

describe("the way to the spreadsheet page and back", () => {
  const suite = suiteBrowser();

  for (const by of ["click", "key"]) {
    it(`goes from the window's menu by a ${by} and comes back, from the page's file`, async () => {
      const opened = await openPage(suite.browser);
      await toTheBooksAndBack(opened.page, by);
      assert.deepEqual(opened.errors, []);
      await opened.close();
    });
  }

  it("goes there and back with the server gone, once the site is kept", async () => {
    const server = await serveFolder(site);
    const opened = await openPage(suite.browser, { url: server.url });
    await keptByWorker(opened.page);
    await server.stop();
    await revisit(opened.page, server.url);
    await toTheBooksAndBack(opened.page, "click");
    assert.deepEqual(opened.errors, []);
    await opened.close();
  });

  it("is a shortcut of the installed app, to a page the service worker keeps", () => {
    const manifest = JSON.parse(fs.readFileSync(path.join(site, "manifest.webmanifest"), "utf8"));
    assert.deepEqual(
      manifest.shortcuts.map(({ name, url }) => ({ name, url })),
      [{ name: "表計算ファイルを計算", url: "batch.html" }],
    );
    // Both relative to the manifest, wherever the site is copied to.
    const at = "https://example.com/app/manifest.webmanifest";
    const scope = new URL(manifest.scope, at).href;
    assert.ok(new URL(manifest.shortcuts[0].url, at).href.startsWith(scope), "within the app's scope");
    assert.match(fs.readFileSync(path.join(site, "service_worker.js"), "utf8"), /"batch\.html"/);
  });
});
