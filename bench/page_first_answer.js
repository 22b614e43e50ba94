"use strict";
// How soon the browser page answers its first calculation: from the start of
// the navigation to the page being ready (its files read and run, the window
// laid out, the module compiled and instantiated, the commands wired), then
// the first run of the coupon page's worked example. Each load in a fresh
// browser context, from the file and from Python's http.server on localhost,
// as scripts/web serves it; medians of the loads.
//   node bench/page_first_answer.js [loads]
// Columns: the page's scripts read and run (the module's file among them),
// the module compiled and instantiated, the page ready, the first run alone,
// and ready plus that run. Needs the site (scripts/web builds it) and
// tests/web's node_modules (npm ci in tests/web).
const { spawn } = require("node:child_process");
const path = require("node:path");
const { site, launchBrowser, fileUrl, openPage } = require(path.join(__dirname, "../tests/web/support/page"));

const loads = Number(process.argv[2] || 15);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function timeLoad(browser, url) {
  const opened = await openPage(browser, { url });
  const times = await opened.page.evaluate(() => {
    const fields = { txtRate: "2.0", txtMoneykai: "98.5", txtMoneyuri: "100", zanzonkikan: "5" };
    for (const [id, text] of Object.entries(fields)) document.getElementById(id).value = text;
    const mark = (name) => performance.getEntriesByName(name)[0].startTime;
    const scripts = performance.getEntriesByType("navigation")[0].domContentLoadedEventStart;
    const before = performance.now();
    document.getElementById("Command10").click();
    const run = performance.now() - before;
    if (document.getElementById("rimawari").value !== "2.335") throw new Error("wrong answer");
    return { scripts, module: mark("kalmoren-module"), ready: mark("kalmoren-ready"), run };
  });
  await opened.close();
  return times;
}

async function pythonServer(port) {
  const server = spawn("python3", ["-m", "http.server", "--bind", "127.0.0.1", "--directory", site, String(port)], {
    stdio: ["ignore", "pipe", "ignore"],
  });
  await new Promise((resolve) => server.stdout.once("data", resolve));
  return server;
}

(async () => {
  const port = 8765;
  const server = await pythonServer(port);
  const browser = await launchBrowser();
  const columns = ["scripts", "module", "ready", "run", "answered"];
  console.log(`${loads} loads each; medians in milliseconds from the start of the navigation`);
  console.log(`origin     ${columns.map((c) => c.padStart(9)).join("")}`);
  for (const [origin, url] of [["file", fileUrl()], ["localhost", `http://127.0.0.1:${port}/`]]) {
    const samples = [];
    for (let i = 0; i < loads; i += 1) samples.push(await timeLoad(browser, url));
    for (const sample of samples) sample.answered = sample.ready + sample.run;
    const medians = columns.map((c) => median(samples.map((s) => s[c])).toFixed(1).padStart(9));
    console.log(`${origin.padEnd(11)}${medians.join("")}`);
  }
  await browser.close();
  server.kill();
})();
