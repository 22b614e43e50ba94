"use strict";
// How soon the browser page answers its first calculation: from the start of
// the navigation to the page being ready (its files read, the module compiled
// and instantiated, the window laid out and wired), then the first run of the
// coupon page's worked example. Each load in a fresh browser context, from
// the file and from a static server on localhost; medians of the loads.
//   node bench/page_first_answer.js [loads]
// Needs the site (scripts/web builds it) and tests/web's node_modules
// (npm ci in tests/web).
const path = require("node:path");
const { launchBrowser, serveSite, fileUrl, openPage } = require(path.join(__dirname, "../tests/web/support/page"));

const loads = Number(process.argv[2] || 15);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function timeLoad(browser, url) {
  const opened = await openPage(browser, { url });
  const times = await opened.page.evaluate(() => {
    const fields = { txtRate: "2.0", txtMoneykai: "98.5", txtMoneyuri: "100", zanzonkikan: "5" };
    for (const [id, text] of Object.entries(fields)) document.getElementById(id).value = text;
    const ready = performance.getEntriesByName("kalmoren-ready")[0].startTime;
    const before = performance.now();
    document.getElementById("Command10").click();
    const run = performance.now() - before;
    if (document.getElementById("rimawari").value !== "2.335") throw new Error("wrong answer");
    return { ready, run };
  });
  await opened.close();
  return times;
}

(async () => {
  const browser = await launchBrowser();
  const server = await serveSite();
  console.log(`${loads} loads each, medians in milliseconds`);
  console.log("origin        ready   first run   answered");
  for (const [origin, url] of [["file", fileUrl()], ["localhost", server.url]]) {
    const samples = [];
    for (let i = 0; i < loads; i += 1) samples.push(await timeLoad(browser, url));
    const ready = median(samples.map((s) => s.ready));
    const run = median(samples.map((s) => s.run));
    const answered = median(samples.map((s) => s.ready + s.run));
    console.log(`${origin.padEnd(12)} ${ready.toFixed(1).padStart(6)} ${run.toFixed(2).padStart(11)} ${answered.toFixed(1).padStart(10)}`);
  }
  server.close();
  await browser.close();
})();
