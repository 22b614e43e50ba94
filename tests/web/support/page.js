"use strict";
// Debian's chromium, headless, driven by playwright-core; the page as built
// into build-web/site, opened from its file or from a small static server.
const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const http = require("node:http");
const path = require("node:path");
const { after, before } = require("node:test");
const { chromium } = require("playwright-core");

const root = path.resolve(__dirname, "../../..");
const site = process.env.KALMOREN_WEB_SITE || path.join(root, "build-web/site");
const nativeRunner = process.env.KALMOREN_CALC || path.join(root, "build/tools/kalmoren-calc");
const chromiumPath = process.env.KALMOREN_CHROMIUM || "/usr/bin/chromium";
// The release facts the web build wrote beside the site, as plain JSON: what
// the About box shows, whatever version or home page the build was given.
const release = JSON.parse(fs.readFileSync(
  process.env.KALMOREN_RELEASE || path.join(site, "../release.json"), "utf8"));

// The system's browser, asking nothing of any server of its own accord, in a
// fresh profile (playwright gives every launch a new --user-data-dir).
function launchBrowser() {
  return chromium.launch({
    executablePath: chromiumPath,
    args: [
      "--headless",
      "--no-sandbox",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
    ],
  });
}

// Serves the site's files, as any static server would.
function serveSite() {
  const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css" };
  const server = http.createServer((request, response) => {
    const name = path.basename(new URL(request.url, "http://localhost").pathname) || "index.html";
    fs.readFile(path.join(site, name), (error, data) => {
      if (error) {
        response.writeHead(404);
        response.end();
        return;
      }
      response.writeHead(200, { "content-type": `${types[path.extname(name)] || "text/plain"}; charset=utf-8` });
      response.end(data);
    });
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () =>
      resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() }));
  });
}

const fileUrl = () => `file://${path.join(site, "index.html")}`;

// Every sound the page starts through Web Audio is counted: one per beep.
function countBeeps() {
  window.kalmorenTestBeeps = 0;
  const start = AudioScheduledSourceNode.prototype.start;
  AudioScheduledSourceNode.prototype.start = function (...args) {
    window.kalmorenTestBeeps += 1;
    return start.apply(this, args);
  };
}

// A fresh page in a context of its own, ready for input. `today` fixes the
// browser's clock (a Date), `url` defaults to the site's file.
// What the page's Content-Security-Policy refused, from the first script on:
// an eval while the module starts would show here.
function recordPolicyViolations() {
  window.kalmorenTestViolations = [];
  document.addEventListener("securitypolicyviolation", (event) =>
    window.kalmorenTestViolations.push(`${event.violatedDirective} ${event.blockedURI}`));
}

async function openPage(browser, { url = fileUrl(), today, viewport = { width: 900, height: 620 } } = {}) {
  const context = await browser.newContext({ viewport });
  await context.addInitScript(countBeeps);
  await context.addInitScript(recordPolicyViolations);
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  if (today) await page.clock.setFixedTime(today);
  await page.goto(url);
  await page.waitForSelector("html[data-ready]");
  return {
    page,
    context,
    errors,
    beeps: () => page.evaluate(() => window.kalmorenTestBeeps),
    violations: () => page.evaluate(() => window.kalmorenTestViolations),
    close: () => context.close(),
  };
}

// Brings a page to the front by its tab, as a user clicks it.
async function showPage(page, caption) {
  await page.getByRole("tab", { name: caption, exact: true }).click();
}

// Types into a field key by key, after a click into it (which puts the caret
// at the end of what it holds).
async function typeInto(page, id, text) {
  await page.click(`#${id}`);
  await page.press(`#${id}`, "End");
  await page.keyboard.type(text);
}

// Empties a field by Backspace, then types the text into it.
async function retype(page, id, text) {
  await page.click(`#${id}`);
  await page.keyboard.press("Backspace");
  await page.keyboard.type(text);
}

// Retypes each field of a map of ids to texts, in the map's order.
async function retypeAll(page, texts) {
  for (const [id, text] of Object.entries(texts)) await retype(page, id, text);
}

// What a field, result or list shows.
function shown(page, id) {
  return page.$eval(`#${id}`, (element) => element.value);
}

async function shownAll(page, ids) {
  return Object.fromEntries(await Promise.all(ids.map(async (id) => [id, await shown(page, id)])));
}

// Chooses a date in a strip's four lists, as picked from their popups.
async function chooseDate(page, lists, parts) {
  for (let i = 0; i < lists.length; i += 1) await page.selectOption(`#${lists[i]}`, parts[i]);
}

// The remaining-period page's lists, era, year, month and day, of the start
// date and of the end date; and its results, as the page shows them from top
// to bottom.
const startLists = ["Combo1", "Combo2", "Combo3", "Combo4"];
const endLists = ["Combo5", "Combo6", "Combo7", "Combo8"];
const periodResults = {
  days: "nisuu",
  wholeYears: "nensuu",
  daysLeft: "nokorinisuu",
  fractionOfYear: "zanzon",
  remainingYears: "zanzonkikanText",
};

// For a suite: the browser, and if asked a static server and one page for
// all its tests, set up before its first test and gone after its last.
function suiteBrowser({ server = false, page = false } = {}) {
  const suite = {};
  before(async () => {
    suite.browser = await launchBrowser();
    if (server) suite.server = await serveSite();
    if (page) suite.opened = await openPage(suite.browser);
  });
  after(async () => {
    if (suite.opened) await suite.opened.close();
    if (suite.server) suite.server.close();
    await suite.browser.close();
  });
  return suite;
}

// The desktop's report of its windows (tests/ui/geometry_dump.cpp), laid out
// on Qt's offscreen platform at scale 1 whatever the caller's environment
// says: each page in front in turn, then the About box, with every control it
// shows, its place, text and tooltip, what a screen reader calls it, and the
// places where its colour test reads a colour.
function desktopViews() {
  const dumpPath = process.env.KALMOREN_GEOMETRY_DUMP || path.join(root, "build/tests/kalmoren_geometry_dump");
  if (!fs.existsSync(dumpPath)) {
    throw new Error(
      `${dumpPath} is missing: build it with\n` +
        "  cmake -S . -B build -G Ninja -DKALMOREN_BUILD_TESTS=ON\n" +
        "  cmake --build build --target kalmoren_geometry_dump\n" +
        "or name another with KALMOREN_GEOMETRY_DUMP");
  }
  const env = { ...process.env, QT_QPA_PLATFORM: "offscreen" };
  for (const name of ["QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING"]) delete env[name];
  // Its standard error (Qt's notes on the platform) only in the message if it fails.
  const report = JSON.parse(execFileSync(dumpPath, { env, maxBuffer: 64 << 20, stdio: "pipe" }));
  assert.equal(report.devicePixelRatio, 1, "the desktop laid out at scale 1");
  return report.views;
}

// Serves a folder as a static server would, each file with its type, until
// stop(), which also drops the connections the browser keeps open, as a
// network gone would.
function serveFolder(folder) {
  const types = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
  };
  const server = http.createServer((request, response) => {
    const name = path.basename(new URL(request.url, "http://localhost").pathname) || "index.html";
    fs.readFile(path.join(folder, name), (error, data) => {
      if (error) response.writeHead(404).end();
      else response.writeHead(200, { "content-type": types[path.extname(name)] }).end(data);
    });
  });
  const stop = () =>
    new Promise((stopped) => {
      server.close(stopped);
      server.closeAllConnections();
    });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => resolve({ url: `http://127.0.0.1:${server.address().port}/`, stop }));
  });
}

// Goes to the address again in the same page, as a later visit, and waits
// until the page is ready for input: a page that never is fails in 30 s.
async function revisit(page, url) {
  await page.goto(url);
  await page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const since = Date.now();
        const ready = () => {
          if (document.documentElement.hasAttribute("data-ready")) resolve();
          else if (Date.now() - since > 30000) reject(new Error(`${document.URL} not ready in 30 s`));
          else setTimeout(ready, 20);
        };
        ready();
      }),
  );
}

// Waits until a service worker has kept the page's files and answers the
// page's requests; fails if none does in 30 s.
function keptByWorker(page) {
  return page.evaluate(() => {
    const { serviceWorker } = navigator;
    const controlled = serviceWorker.ready.then(
      () =>
        serviceWorker.controller ||
        new Promise((resolve) => serviceWorker.addEventListener("controllerchange", resolve, { once: true })),
    );
    const late = new Promise((resolve, reject) =>
      setTimeout(() => reject(new Error("no service worker answers the page after 30 s")), 30000),
    );
    return Promise.race([controlled, late]).then(() => undefined);
  });
}

module.exports = {
  root,
  site,
  nativeRunner,
  release,
  launchBrowser,
  serveSite,
  suiteBrowser,
  fileUrl,
  openPage,
  showPage,
  typeInto,
  retype,
  retypeAll,
  shown,
  shownAll,
  chooseDate,
  startLists,
  endLists,
  periodResults,
  desktopViews,
  serveFolder,
  revisit,
  keptByWorker,
};

// Another page of the site, opened from its file: siteFile("batch.html").
const siteFile = (name) => `file://${path.join(site, name)}`;

// Bytes through page.evaluate, which carries JSON only.
const toBase64 = (bytes) => Buffer.from(bytes).toString("base64");
const fromBase64 = (text) => Buffer.from(text, "base64");

// Drops a file on an element, as a drag from the file manager ends: the page
// gets a File of these bytes under this name.
async function dropFile(page, selector, name, bytes) {
  await page.evaluate(
    ({ selector, name, base64 }) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const transfer = new DataTransfer();
      transfer.items.add(new File([bytes], name));
      const target = document.querySelector(selector);
      for (const type of ["dragenter", "dragover", "drop"])
        target.dispatchEvent(new DragEvent(type, { bubbles: true, cancelable: true, dataTransfer: transfer }));
    },
    { selector, name, base64: toBase64(bytes) },
  );
}

// Keeps every Blob the page makes an address for, from now on, so that
// savedBy() can read what a download link would save.
async function keepBlobs(page) {
  await page.evaluate(() => {
    window.kalmorenTestBlobs = new Map();
    const make = URL.createObjectURL;
    URL.createObjectURL = (blob) => {
      const url = make.call(URL, blob);
      window.kalmorenTestBlobs.set(url, blob);
      return url;
    };
  });
}

// The file name and bytes a download link offers; null for a link that is
// not shown or has no address.
async function savedBy(page, selector) {
  const saved = await page.evaluate(async (selector) => {
    const link = document.querySelector(selector);
    if (link.getClientRects().length === 0 || !link.href) return null;
    const bytes = new Uint8Array(await window.kalmorenTestBlobs.get(link.href).arrayBuffer());
    let text = "";
    for (const byte of bytes) text += String.fromCharCode(byte);
    return { name: link.download, base64: btoa(text) };
  }, selector);
  return saved && { name: saved.name, bytes: fromBase64(saved.base64) };
}

// The text of an element once its aria-busy is no longer "true".
async function settledText(page, selector) {
  return page.evaluate(async (selector) => {
    const element = document.querySelector(selector);
    while (element.getAttribute("aria-busy") !== "false") await new Promise((done) => setTimeout(done, 20));
    return element.textContent;
  }, selector);
}

Object.assign(module.exports, { siteFile, dropFile, keepBlobs, savedBy, settledText });

// A fresh page as a phone or tablet of this size shows it (chromium's mobile
// emulation: touch, and the page's viewport meta honoured), otherwise as
// openPage opens it.
function openOnTouchScreen(browser, viewport, options = {}) {
  const touchScreen = { newContext: (settings) => browser.newContext({ ...settings, isMobile: true, hasTouch: true }) };
  return openPage(touchScreen, { ...options, viewport });
}

Object.assign(module.exports, { openOnTouchScreen });
