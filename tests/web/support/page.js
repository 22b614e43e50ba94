"use strict";
// The page as built into build-web/site, opened from its file or from a small
// static server, in the browser KALMOREN_BROWSER names: chromium (the
// default), firefox or webkit. Each engine's driver is in a file of its own
// beside this one, and every page it gives has the same small API: goto,
// click, dblclick, hover, keyboard.press and .type, mouse.move and .click,
// evaluate, selectOption, setViewportSize and screenshot.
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

// Serves the site's files, as any static server would, and keeps the path of
// every request it is sent. For WebKit, a request for the page that carries
// the preload parameter gets index.html with the preload put in.
function serveSite() {
  const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css" };
  const requests = [];
  const server = http.createServer((request, response) => {
    const address = new URL(request.url, "http://localhost");
    requests.push(address.pathname);
    const name = path.basename(address.pathname) || "index.html";
    const type = `${types[path.extname(name)] || "text/plain"}; charset=utf-8`;
    const preload = address.searchParams.get(preloadParameter);
    if (preload !== null && name === preloadScriptName) {
      response.writeHead(200, { "content-type": type });
      response.end(preloadSource(JSON.parse(preload)));
      return;
    }
    fs.readFile(path.join(site, name), (error, data) => {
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
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () =>
      resolve({ url: `http://127.0.0.1:${server.address().port}/`, requests, close: () => server.close() }));
  });
}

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
async function openPage(browser, { url = fileUrl(), today, viewport = { width: 900, height: 620 } } = {}) {
  const page = await browser.newPage({ viewport, preload: { today: today === undefined ? null : today.getTime() } });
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
};
