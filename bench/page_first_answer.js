"use strict";
// How soon the browser page answers its first calculation, against the floor
// any page pays: a minimal page with one field and one button that answers its
// click (bench/floor). For each engine (Debian's chromium and firefox-esr,
// headless) and each origin (the file, and Python's http.server on localhost
// as scripts/web serves it), the two pages load in turn, each load in a fresh
// browser context, and each keeps its medians; the ratio is the page's first
// answer over the floor's, both from the same run.
//   node bench/page_first_answer.js [loads] [engine...]
// With KALMOREN_EARLIER_SITE naming another build's site, that page takes its
// turns too ("earlier"), so that a change is measured against what it
// changed in the same run.
// Columns, in milliseconds from the start of the navigation: the page's
// scripts read and run, the module compiled and instantiated, the page ready
// for input, the first run alone (the coupon page's worked example; the
// floor's click), ready plus that run, and the first paint with content (the
// browser's first-contentful-paint: when the window, or the floor's field,
// first shows). Needs the site (scripts/web builds
// it) and tests/web's node_modules (npm ci in tests/web): playwright-core
// drives chromium, puppeteer-core firefox over WebDriver BiDi.
const { spawn } = require("node:child_process");
const path = require("node:path");
const { site, launchBrowser, openPage } = require(path.join(__dirname, "../tests/web/support/page"));

const loads = Number(process.argv[2] || 15);
const engines = process.argv.length > 3 ? process.argv.slice(3) : ["chromium", "firefox"];
const floorSite = path.join(__dirname, "floor");
const earlierSite = process.env.KALMOREN_EARLIER_SITE;
const pages = earlierSite ? ["page", "earlier", "floor"] : ["page", "floor"];
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// What each page is asked: the fields' texts, the button, the result and the
// answer it must show.
const questions = {
  page: {
    fields: { txtRate: "2.0", txtMoneykai: "98.5", txtMoneyuri: "100", zanzonkikan: "5" },
    button: "Command10",
    result: "rimawari",
    answer: "2.335",
  },
  get earlier() {
    return this.page;
  },
  floor: { fields: { field: "2.0" }, button: "run", result: "answer", answer: "4.000" },
};

// Runs in the page once it is ready: the marks, the first run timed, and the
// first paint with content, which may come after the page is ready.
async function firstRun({ fields, button, result, answer }) {
  for (const [id, text] of Object.entries(fields)) document.getElementById(id).value = text;
  const mark = (name) => performance.getEntriesByName(name)[0]?.startTime ?? NaN;
  const scripts = performance.getEntriesByType("navigation")[0].domContentLoadedEventStart;
  const before = performance.now();
  document.getElementById(button).click();
  const run = performance.now() - before;
  if (document.getElementById(result).value !== answer) throw new Error("wrong answer");
  const shown = await new Promise((resolve) => {
    const observer = new PerformanceObserver((entries) => {
      const paint = entries.getEntriesByName("first-contentful-paint")[0];
      if (paint) resolve(paint.startTime);
    });
    observer.observe({ type: "paint", buffered: true });
    setTimeout(() => resolve(NaN), 3000);
  });
  return { scripts, module: mark("kalmoren-module"), ready: mark("kalmoren-ready"), run, shown };
}

// Each engine's way to a fresh context: the load timed, the context closed.
const drivers = {
  async chromium() {
    const browser = await launchBrowser();
    return {
      async time(url, question) {
        const opened = await openPage(browser, { url });
        const times = await opened.page.evaluate(firstRun, question);
        await opened.close();
        return times;
      },
      close: () => browser.close(),
    };
  },
  async firefox() {
    const puppeteer = require(require.resolve("puppeteer-core", { paths: [path.join(__dirname, "../tests/web")] }));
    const browser = await puppeteer.launch({
      browser: "firefox",
      executablePath: process.env.KALMOREN_FIREFOX || "/usr/bin/firefox-esr",
      headless: true,
    });
    return {
      async time(url, question) {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.goto(url);
        await page.waitForSelector("html[data-ready]");
        const times = await page.evaluate(firstRun, question);
        await context.close();
        return times;
      },
      close: () => browser.close(),
    };
  },
};

async function pythonServer(directory, port) {
  const server = spawn("python3", ["-m", "http.server", "--bind", "127.0.0.1", "--directory", directory, String(port)], {
    stdio: ["ignore", "pipe", "ignore"],
  });
  // Python says it is serving once it is; a port already taken ends it first.
  await new Promise((resolve, reject) => {
    server.stdout.once("data", resolve);
    server.once("exit", (code) => reject(new Error(`http.server on port ${port} ended (${code}): is the port taken?`)));
  });
  return server;
}

const columns = ["scripts", "module", "ready", "run", "answered", "shown"];
const format = (value) => (Number.isNaN(value) ? "" : value.toFixed(1)).padStart(9);

(async () => {
  const sites = { page: site, floor: floorSite, earlier: earlierSite };
  const servers = {};
  const origins = { file: {}, localhost: {} };
  for (const [index, which] of pages.entries()) {
    servers[which] = await pythonServer(sites[which], 8765 + index);
    origins.file[which] = `file://${path.join(sites[which], "index.html")}`;
    origins.localhost[which] = `http://127.0.0.1:${8765 + index}/`;
  }
  console.log(`${loads} loads of each page; medians in milliseconds from the start of the navigation`);
  console.log(`${"engine".padEnd(9)}${"origin".padEnd(11)}${"page".padEnd(8)}${columns.map((c) => c.padStart(9)).join("")}    ÷ floor`);
  for (const engine of engines) {
    const driver = await drivers[engine]();
    for (const [origin, urls] of Object.entries(origins)) {
      const samples = Object.fromEntries(pages.map((which) => [which, []]));
      // The pages take turns, so that a busy moment of the machine falls on
      // all alike.
      for (let i = 0; i < loads; i += 1) {
        for (const which of pages) samples[which].push(await driver.time(urls[which], questions[which]));
      }
      const medians = {};
      for (const which of pages) {
        for (const sample of samples[which]) sample.answered = sample.ready + sample.run;
        medians[which] = Object.fromEntries(columns.map((c) => [c, median(samples[which].map((s) => s[c]))]));
      }
      for (const which of pages) {
        const ratio = (medians[which].answered / medians.floor.answered).toFixed(2);
        console.log(`${engine.padEnd(9)}${origin.padEnd(11)}${which.padEnd(8)}${columns.map((c) => format(medians[which][c])).join("")}${ratio.padStart(11)}`);
      }
    }
    await driver.close();
  }
  for (const server of Object.values(servers)) server.kill();
})();
