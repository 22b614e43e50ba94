"use strict";
// The page as built into build-web/site, opened from its file or from a small
// static server, in the browser KALMOREN_BROWSER names: chromium (the
// default), firefox or webkit. Each engine's driver is in a file of its own
// beside this one, and every page it gives has the same small API: goto,
// click, dblclick, hover, keyboard.press and .type, mouse.move and .click,
// evaluate, selectOption, setViewportSize and screenshot.
const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const http = require("node:http");
const path = require("node:path");
const { after, before } = require("node:test");
const { preloadSource, withPreload, preloadScriptName, preloadParameter } = require("./preload");

const root = path.resolve(__dirname, "../../..");
const site = process.env.KALMOREN_WEB_SITE || path.join(root, "build-web/site");
const nativeRunner = process.env.KALMOREN_CALC || path.join(root, "build/tools/kalmoren-calc");
// The release facts the web build wrote beside the site, as plain JSON: what
// the About box shows, whatever version or home page the build was given.
const release = JSON.parse(fs.readFileSync(
  process.env.KALMOREN_RELEASE || path.join(site, "../release.json"), "utf8"));

const engines = ["chromium", "firefox", "webkit"];
const engine = process.env.KALMOREN_BROWSER || "chromium";
if (!engines.includes(engine)) throw new Error(`KALMOREN_BROWSER is ${engine}, not one of ${engines.join(", ")}`);

// In the page: chooses a list's entry by its value or its text, as a pick
// from its popup does, with the events that pick sends.
function selectOption({ selector, value }) {
  const list = document.querySelector(selector);
  const option = [...list.options].find((entry) => entry.value === value) ||
    [...list.options].find((entry) => entry.label === value);
  if (!option) throw new Error(`${selector} has no entry ${value}`);
  list.value = option.value;
  list.dispatchEvent(new Event("input", { bubbles: true }));
  list.dispatchEvent(new Event("change", { bubbles: true }));
}

// The engine's browser, in a fresh profile.
function launchBrowser() {
  return require(`./${engine}`).launch({ selectOption });
}

// Serves a folder's files (the site's by default) as any static server would,
// each with its type, and keeps the path of every request it is sent. For
// WebKit, a request for the page that carries the preload parameter gets
// index.html with the preload put in. stop() also drops the connections the
// browser keeps open, as a network gone would.
function serveFolder(folder) {
  const types = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
  };
  const requests = [];
  const server = http.createServer((request, response) => {
    const address = new URL(request.url, "http://localhost");
    requests.push(address.pathname);
    const name = path.basename(address.pathname) || "index.html";
    const type = types[path.extname(name)] || "text/plain; charset=utf-8";
    const preload = address.searchParams.get(preloadParameter);
    if (preload !== null && name === preloadScriptName) {
      response.writeHead(200, { "content-type": type });
      response.end(preloadSource(JSON.parse(preload)));
      return;
    }
    fs.readFile(path.join(folder, name), (error, data) => {
      if (error) {
        response.writeHead(404);
        response.end();
        return;
      }
      if (preload !== null && name === "index.html") {
        data = withPreload(String(data), `${preloadScriptName}?${address.searchParams}`);
      }
      response.writeHead(200, { "content-type": type });
      response.end(data);
    });
  });
  const stop = () =>
    new Promise((stopped) => {
      server.close(stopped);
      server.closeAllConnections();
    });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () =>
      resolve({ url: `http://127.0.0.1:${server.address().port}/`, requests, stop, close: stop }));
  });
}

const serveSite = () => serveFolder(site);

const fileUrl = () => `file://${path.join(site, "index.html")}`;

// Polls the page until `fn(arg)` is true, in any engine.
async function waitFor(page, fn, arg, { timeout = 30000, what = String(fn) } = {}) {
  const end = Date.now() + timeout;
  for (;;) {
    if (await page.evaluate(fn, arg)) return;
    if (Date.now() > end) throw new Error(`waited ${timeout} ms in vain for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// A fresh page in a context of its own, ready for input. `today` fixes the
// browser's clock (a Date), `url` defaults to the site's file. The preload
// (support/preload.js) counts beeps and records what the page's
// Content-Security-Policy refused.
async function openPage(browser, { url = fileUrl(), today, viewport = { width: 900, height: 620 }, touch } = {}) {
  const page = await browser.newPage({ viewport, touch, preload: { today: today === undefined ? null : today.getTime() } });
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(url);
  await waitFor(page, () => document.documentElement.hasAttribute("data-ready"), undefined, { what: "html[data-ready]" });
  return {
    page,
    // Playwright's context, for tests that only chromium can run.
    context: engine === "chromium" ? page.context() : undefined,
    errors,
    beeps: () => page.evaluate(() => window.kalmorenTestBeeps),
    violations: () => page.evaluate(() => window.kalmorenTestViolations),
    close: () => browser.closePage(page),
  };
}

// Brings a page to the front by its tab, as a user clicks it.
async function showPage(page, caption) {
  await clickByRole(page, "tab", caption);
}

// Types into a field key by key, after a click into it (which puts the caret
// at the end of what it holds).
async function typeInto(page, id, text) {
  await page.click(`#${id}`);
  await page.keyboard.press("End");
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
  return page.evaluate((selector) => document.querySelector(selector).value, `#${id}`);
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

// Clicks, where a user would, the element of this role whose accessible
// name (its aria-label, else its text) is `name`.
async function clickByRole(page, role, name) {
  const { x, y } = await page.evaluate(({ role, name }) => {
    const found = [...document.querySelectorAll(`[role="${role}"]`)]
      .find((element) => (element.getAttribute("aria-label") ?? element.textContent.trim()) === name);
    if (!found) throw new Error(`no ${role} named ${name}`);
    const box = found.getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
  }, { role, name });
  await page.mouse.click(x, y);
}

// Whether an element is shown at all.
function isVisible(page, selector) {
  return page.evaluate((selector) => {
    const element = document.querySelector(selector);
    return element !== null && element.checkVisibility();
  }, selector);
}

// Puts a text on the system's clipboard as a user does, by Ctrl+C in a
// scratch text area outside the window, then gives the focus back. Scripts may
// not write the clipboard in every engine; a copy by the keys always may.
async function copyToClipboard(page, text) {
  await page.evaluate((text) => {
    const scratch = document.createElement("textarea");
    scratch.id = "kalmoren-test-clipboard";
    scratch.style.cssText = "position: fixed; left: 0; top: 0; opacity: 0";
    scratch.value = text;
    // A text area keeps line breaks as "\n" alone: the copy gives the text as
    // it is, "\r\n" and all.
    scratch.addEventListener("copy", (event) => {
      event.clipboardData.setData("text/plain", text);
      event.preventDefault();
    });
    window.kalmorenTestFocus = document.activeElement;
    document.body.append(scratch);
    scratch.focus();
    scratch.select();
  }, text);
  await page.keyboard.press("Control+c");
  await page.evaluate(() => {
    document.getElementById("kalmoren-test-clipboard").remove();
    if (window.kalmorenTestFocus) window.kalmorenTestFocus.focus();
  });
}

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
  engine,
  root,
  site,
  nativeRunner,
  release,
  launchBrowser,
  serveSite,
  suiteBrowser,
  fileUrl,
  waitFor,
  openPage,
  clickByRole,
  isVisible,
  copyToClipboard,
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
// gets a File of these bytes under this name. `bytes` may also be a list of
// {bytes, times}, each put into the file that many times over, so that a
// long book is made in the page rather than carried to it.
async function dropFile(page, selector, name, bytes) {
  const parts = (Array.isArray(bytes) ? bytes : [{ bytes }]).map(({ bytes, times = 1 }) => [toBase64(bytes), times]);
  await page.evaluate(
    ({ selector, name, parts }) => {
      const pieces = parts.map(([base64, times]) => [Uint8Array.from(atob(base64), (c) => c.charCodeAt(0)), times]);
      const bytes = new Uint8Array(pieces.reduce((length, [piece, times]) => length + piece.length * times, 0));
      let at = 0;
      for (const [piece, times] of pieces) {
        for (let time = 0; time < times; time += 1, at += piece.length) bytes.set(piece, at);
      }
      const transfer = new DataTransfer();
      transfer.items.add(new File([bytes], name));
      const target = document.querySelector(selector);
      for (const type of ["dragenter", "dragover", "drop"])
        target.dispatchEvent(new DragEvent(type, { bubbles: true, cancelable: true, dataTransfer: transfer }));
    },
    { selector, name, parts },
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
  return openPage(browser, { ...options, viewport, touch: true });
}

// Why a test that needs chromium's own means is skipped in another engine;
// false in chromium: `it(name, { skip: onlyInChromium("...") }, ...)`.
const onlyInChromium = (what) => engine !== "chromium" && `${engine}'s driver here cannot ${what}`;

Object.assign(module.exports, { openOnTouchScreen, onlyInChromium });
