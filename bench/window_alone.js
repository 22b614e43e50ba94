"use strict";
// What showing the window costs by itself, against the floor (bench/floor) and
// the page: the page's window as it stands once ready, saved as still markup
// with its style sheet and no script of its own, only one like the floor's
// that marks it ready when parsed. That markup is the least any page drawing
// this window pays, whatever builds it and however soon its module is ready.
// In Debian's chromium, headless, from files, each load in a fresh context,
// the three taking turns; medians in milliseconds from the start of the
// navigation. "ready" is each page's mark (the window's, at the end of
// parsing, before the browser has laid anything out); "shown" the browser's
// first paint with content; the ratios are to the floor's.
//   (cd tests/web && npm ci) && node bench/window_alone.js [loads]
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { site, launchBrowser, openPage } = require(path.join(__dirname, "../tests/web/support/page"));

const loads = Number(process.argv[2] || 15);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The page's window once ready, its scripts and templates taken out, in a
// folder of its own beside a copy of the style sheet. Its elements carry their
// places as style attributes, which its policy therefore allows.
async function stillWindow(browser) {
  const opened = await openPage(browser, { url: `file://${path.join(site, "index.html")}` });
  const markup = await opened.page.evaluate(() => {
    document.querySelectorAll("script, template").forEach((element) => element.remove());
    document.documentElement.removeAttribute("data-ready");
    return `<!DOCTYPE html>\n${document.documentElement.outerHTML}`;
  });
  await opened.close();
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "kalmoren-window-"));
  const ready = `document.addEventListener("DOMContentLoaded", () => {
  performance.mark("kalmoren-ready");
  document.documentElement.dataset.ready = "true";
});\n`;
  fs.writeFileSync(path.join(folder, "ready.js"), ready);
  fs.copyFileSync(path.join(site, "kalmoren.css"), path.join(folder, "kalmoren.css"));
  fs.writeFileSync(
    path.join(folder, "index.html"),
    markup
      .replace(/<meta http-equiv="Content-Security-Policy"[^>]*>/, "")
      .replace("</head>", '<script src="ready.js" defer></script>\n</head>'),
  );
  return folder;
}

async function timesOf(browser, url) {
  const opened = await openPage(browser, { url });
  const times = await opened.page.evaluate(async () => {
    const ready = performance.getEntriesByName("kalmoren-ready")[0].startTime;
    const shown = await new Promise((resolve) => {
      new PerformanceObserver((entries) => {
        const paint = entries.getEntriesByName("first-contentful-paint")[0];
        if (paint) resolve(paint.startTime);
      }).observe({ type: "paint", buffered: true });
      setTimeout(() => resolve(NaN), 3000);
    });
    return { ready, shown };
  });
  await opened.close();
  return times;
}

(async () => {
  const browser = await launchBrowser();
  const folder = await stillWindow(browser);
  const urls = {
    floor: `file://${path.join(__dirname, "floor/index.html")}`,
    window: `file://${path.join(folder, "index.html")}`,
    page: `file://${path.join(site, "index.html")}`,
  };
  const samples = Object.fromEntries(Object.keys(urls).map((which) => [which, []]));
  for (let i = 0; i < loads; i += 1) {
    for (const [which, url] of Object.entries(urls)) samples[which].push(await timesOf(browser, url));
  }
  await browser.close();
  fs.rmSync(folder, { recursive: true });
  const medians = Object.fromEntries(
    Object.entries(samples).map(([which, times]) => [
      which,
      { ready: median(times.map((t) => t.ready)), shown: median(times.map((t) => t.shown)) },
    ]),
  );
  console.log(`${loads} loads of each, chromium, from files; medians in milliseconds`);
  console.log(
    `${"page".padEnd(8)}${"ready".padStart(8)}${"shown".padStart(8)}${"÷ floor".padStart(16)}` +
      `${"÷ window shown".padStart(18)}`,
  );
  // The page's goals are against the still window's first paint: its own
  // first paint, and its readiness for a first answer.
  const ratios = (ready, shown, to) => `${(ready / to.ready).toFixed(2)} ${(shown / to.shown).toFixed(2)}`;
  const windowShown = { ready: medians.window.shown, shown: medians.window.shown };
  for (const [which, { ready, shown }] of Object.entries(medians)) {
    console.log(
      `${which.padEnd(8)}${ready.toFixed(1).padStart(8)}${shown.toFixed(1).padStart(8)}` +
        `${ratios(ready, shown, medians.floor).padStart(16)}${ratios(ready, shown, windowShown).padStart(18)}`,
    );
  }
})();
