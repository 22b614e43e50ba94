"use strict";
// Served from a server, the page is kept by its service worker: after one
// visit it opens and calculates with the server gone, a new build replaces the
// kept copy on the next visit, and Chromium offers to install it as an app.
// Opened from its file it has neither worker nor manifest.
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { after, describe, it } = require("node:test");
const { chromium } = require("playwright-core");
const {
  site, release, suiteBrowser, fileUrl, openPage, showPage, retypeAll, shownAll, serveFolder, revisit, keptByWorker,
} = require("./support/page");

const scratch = [];
const servers = [];
const scratchFolder = (prefix) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), prefix));
  scratch.push(folder);
  return folder;
};
// A copy of the site in a folder of its own, which a test may change as a new
// build would, served until the test stops it (or the file's tests end).
async function serveSiteCopy() {
  const folder = scratchFolder("kalmoren-site-");
  fs.cpSync(site, folder, { recursive: true });
  const server = await serveFolder(folder);
  servers.push(server);
  return { folder, ...server };
}
after(async () => {
  await Promise.all(servers.map((server) => server.stop()));
  scratch.forEach((folder) => fs.rmSync(folder, { recursive: true, force: true, maxRetries: 5 }));
});

const keptCaches = (page) => page.evaluate(() => caches.keys());

describe("kept for use offline", () => {
  const suite = suiteBrowser();

  it("opens and gives the coupon worked example with the server gone, after one visit", async () => {
    const server = await serveSiteCopy();
    const opened = await openPage(suite.browser, { url: server.url });
    await keptByWorker(opened.page);
    await server.stop();

    await revisit(opened.page, server.url);
    await showPage(opened.page, "利付債");
    await retypeAll(opened.page, { txtRate: "2.0", txtMoneykai: "98.5", txtMoneyuri: "100", zanzonkikan: "5" });
    await opened.page.click("#Command10");
    assert.deepEqual(await shownAll(opened.page, ["tiyokuri", "rimawari"]), { tiyokuri: "2.030", rimawari: "2.335" });
    assert.deepEqual(opened.errors, []);
    assert.deepEqual(await opened.violations(), []);
    await opened.close();
  });

  it("keeps a new build in place of the old one on the next visit", async () => {
    const server = await serveSiteCopy();
    const opened = await openPage(suite.browser, { url: server.url });
    await keptByWorker(opened.page);
    const [built] = await keptCaches(opened.page);
    assert.match(built, new RegExp(`^kalmoren-${release.version.replace(/\./g, "\\.")}-[0-9a-f]{16}$`));

    // The next build: another page, and so another cache name in its worker.
    const next = `${built}-next`;
    const worker = path.join(server.folder, "service_worker.js");
    fs.writeFileSync(worker, fs.readFileSync(worker, "utf8").replace(built, next));
    const index = path.join(server.folder, "index.html");
    fs.writeFileSync(index, fs.readFileSync(index, "utf8").replace("</head>", '<meta name="build" content="next">\n</head>'));

    // The visit that finds the new worker is still the kept page; the new one
    // is kept before the old copy goes.
    await revisit(opened.page, server.url);
    const kept = await opened.page.evaluate(async (name) => {
      for (let tries = 0; tries < 200; tries += 1) {
        const names = await caches.keys();
        if (names.length === 1 && names[0] === name) return names;
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      return caches.keys();
    }, next);
    assert.deepEqual(kept, [next]);

    await server.stop();
    await revisit(opened.page, server.url);
    assert.equal(await opened.page.evaluate(() => document.querySelector('meta[name="build"]')?.content), "next");
    assert.deepEqual(opened.errors, []);
    await opened.close();
  });

  it("has no worker and no manifest opened from its file, and its policy refuses nothing", async () => {
    const opened = await openPage(suite.browser, { url: fileUrl() });
    // Past the load event, where a served page registers its worker: a
    // registration tried from a file would fail, and show as an error.
    await opened.page.evaluate(
      () =>
        new Promise((resolve) => {
          const settle = () => setTimeout(resolve, 300);
          if (document.readyState === "complete") settle();
          else window.addEventListener("load", settle);
        }),
    );
    assert.deepEqual(
      await opened.page.evaluate(() => ({
        manifest: document.querySelector('link[rel="manifest"]'),
        worker: navigator.serviceWorker?.controller ?? null,
      })),
      { manifest: null, worker: null },
    );
    assert.deepEqual(opened.errors, []);
    assert.deepEqual(await opened.violations(), []);
    await opened.close();
  });

  // Chromium calls no page installable in an incognito context, which every
  // other test's context is: this one has a profile of its own.
  it("is offered for installing as an app, with no installability error (chromium)", async () => {
    const server = await serveSiteCopy();
    const context = await chromium.launchPersistentContext(scratchFolder("kalmoren-profile-"), {
      executablePath: process.env.KALMOREN_CHROMIUM || "/usr/bin/chromium",
      args: ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking"],
    });
    try {
      const page = await context.newPage();
      await revisit(page, server.url);
      await keptByWorker(page);

      const devtools = await context.newCDPSession(page);
      const manifest = await devtools.send("Page.getAppManifest");
      assert.deepEqual(manifest.errors, []);
      const { installabilityErrors } = await devtools.send("Page.getInstallabilityErrors");
      assert.deepEqual(installabilityErrors, []);
    } finally {
      await context.close();
    }
  });
});
