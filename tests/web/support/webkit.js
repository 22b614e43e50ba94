"use strict";
// WebKitGTK's MiniBrowser, driven by selenium-webdriver through the
// WebKitWebDriver this file starts (so Selenium Manager never looks for a
// driver). MiniBrowser opens a real window: run under a display, such as
// xvfb-run's. WebDriver classic has no init scripts, network events or page
// errors: the preload goes into the page's own index.html (a copy beside the
// site for a file, the test server's for a URL), and errors are read from
// what the preload kept.
const { spawn } = require("node:child_process");
const fs = require("node:fs");
const net = require("node:net");
const os = require("node:os");
const path = require("node:path");
const { fileURLToPath, pathToFileURL } = require("node:url");
const { Builder, By, Key, Origin } = require("selenium-webdriver");
const { preloadSource, withPreload, preloadScriptName, preloadParameter } = require("./preload");

const driverPath = process.env.KALMOREN_WEBKIT_DRIVER || "/usr/bin/WebKitWebDriver";
const browserPath = process.env.KALMOREN_WEBKIT_BROWSER || "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";

// Playwright's key names as WebDriver's key codes; a character stands for
// itself.
const keyCodes = {
  Alt: Key.ALT, Control: Key.CONTROL, Meta: Key.META, Shift: Key.SHIFT,
  Backspace: Key.BACK_SPACE, Delete: Key.DELETE, Enter: Key.ENTER, Escape: Key.ESCAPE, Tab: Key.TAB,
  Insert: Key.INSERT, Home: Key.HOME, End: Key.END, PageUp: Key.PAGE_UP, PageDown: Key.PAGE_DOWN,
  ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN,
};
for (let n = 1; n <= 12; n += 1) keyCodes[`F${n}`] = Key[`F${n}`];

function keyCode(name) {
  if (keyCodes[name]) return keyCodes[name];
  if ([...name].length === 1) return name;
  throw new Error(`no WebDriver key for ${name}`);
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer().listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
    server.on("error", reject);
  });
}

async function startDriver() {
  if (!process.env.DISPLAY) throw new Error("WebKit's MiniBrowser needs a display: run the tests under xvfb-run -a");
  const port = await freePort();
  const driver = spawn(driverPath, [`--port=${port}`], { stdio: ["ignore", "ignore", "inherit"] });
  const url = `http://127.0.0.1:${port}`;
  for (let tries = 0; tries < 100; tries += 1) {
    if (driver.exitCode !== null) throw new Error(`${driverPath} ended with ${driver.exitCode}`);
    try {
      if ((await fetch(`${url}/status`)).ok) return { url, process: driver };
    } catch {
      // not listening yet
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  driver.kill();
  throw new Error(`${driverPath} did not answer on ${url}`);
}

function newSession(url) {
  return new Builder()
    .usingServer(url)
    .withCapabilities({
      browserName: "MiniBrowser",
      "webkitgtk:browserOptions": { binary: browserPath, args: ["--automation"] },
    })
    .build();
}

// In the page: a part of a PNG of the view, as a PNG.
async function cropPicture({ png, clip }) {
  const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
  const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
  const canvas = document.createElement("canvas");
  canvas.width = clip.width;
  canvas.height = clip.height;
  canvas.getContext("2d").drawImage(bitmap, -clip.x, -clip.y);
  return canvas.toDataURL("image/png").split(",")[1];
}

// The page as a copy of its folder whose index.html runs the preload first:
// one copy for each preload, kept until the process ends.
const copies = new Map();
function preloadedFileUrl(url, config) {
  const file = fileURLToPath(url);
  const key = `${path.dirname(file)}\n${JSON.stringify(config)}`;
  if (!copies.has(key)) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "kalmoren-webkit-"));
    fs.cpSync(path.dirname(file), folder, { recursive: true });
    const index = path.join(folder, path.basename(file));
    fs.writeFileSync(index, withPreload(fs.readFileSync(index, "utf8"), preloadScriptName));
    fs.writeFileSync(path.join(folder, preloadScriptName), preloadSource(config));
    copies.set(key, folder);
    process.on("exit", () => fs.rmSync(folder, { recursive: true, force: true }));
  }
  return pathToFileURL(path.join(copies.get(key), path.basename(file))).href;
}

// A URL of the tests' server, asking it to put the preload in (serveSite in
// page.js).
function preloadedServerUrl(url, config) {
  const address = new URL(url);
  address.searchParams.set(preloadParameter, JSON.stringify(config));
  return address.href;
}

function wrapPage(session, config, selectOption) {
  const driver = session.driver;
  const errorListeners = [];
  const element = (selector) => driver.findElement(By.css(selector));
  const perform = (build) => build(driver.actions({ async: true })).perform();

  // Every call into the page also brings back the errors the page met.
  async function evaluate(fn, arg) {
    const call = arg === undefined ? `(${fn})()` : `(${fn})(arguments[0])`;
    const { value, errors } = await driver.executeScript(
      `return Promise.resolve(${call}).then((value) => ({ value, errors: (window.kalmorenTestErrors || []).splice(0) }));`,
      arg);
    for (const message of errors || []) for (const listener of errorListeners) listener({ message });
    return value;
  }

  return {
    async goto(url) {
      if (url.startsWith("file:")) url = preloadedFileUrl(url, config);
      else if (/^https?:/.test(url)) url = preloadedServerUrl(url, config);
      await driver.get(url);
    },
    click: async (selector) => (await element(selector)).click(),
    dblclick: async (selector) => {
      const target = await element(selector);
      await perform((actions) => actions.doubleClick(target));
    },
    hover: async (selector) => {
      const target = await element(selector);
      await perform((actions) => actions.move({ origin: target }));
    },
    keyboard: {
      async press(chord) {
        const keys = chord.split(/\+(?!$)/).map(keyCode);
        const key = keys.pop();
        await perform((actions) => {
          for (const modifier of keys) actions.keyDown(modifier);
          actions.keyDown(key).keyUp(key);
          for (const modifier of keys.reverse()) actions.keyUp(modifier);
          return actions;
        });
      },
      type: (text) => perform((actions) => actions.sendKeys(...text)),
    },
    mouse: {
      move: (x, y) => perform((actions) => actions.move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT })),
      click: (x, y) =>
        perform((actions) => actions.move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT }).click()),
    },
    evaluate,
    selectOption: (selector, value) => evaluate(selectOption, { selector, value }),
    // The window as large as makes its view the size asked: the window's
    // frame is what it adds. GTK resizes it a moment after it is asked, and
    // keeps it at least as wide as its header bar.
    async setViewportSize({ width, height }) {
      const window = driver.manage().window();
      const viewSize = () => evaluate(() => ({ width: innerWidth, height: innerHeight }));
      let size = { width, height };
      let view;
      for (let tries = 0; tries < 3; tries += 1) {
        await window.setRect(size);
        for (let polls = 0; polls < 40; polls += 1) {
          view = await viewSize();
          if (view.width === width && view.height === height) return;
          await new Promise((resolve) => setTimeout(resolve, 25));
        }
        size = { width: size.width + width - view.width, height: size.height + height - view.height };
      }
      throw new Error(`WebKit's view is ${view.width}×${view.height}, not ${width}×${height}: MiniBrowser's window ` +
        "can be made no narrower than its header bar");
    },
    async screenshot({ path: file, clip } = {}) {
      let png = await driver.takeScreenshot();
      if (clip) png = await evaluate(cropPicture, { png, clip });
      const picture = Buffer.from(png, "base64");
      if (file) fs.writeFileSync(file, picture);
      return picture;
    },
    on(event, listener) {
      if (event !== "pageerror") throw new Error(`the WebKit page reports no ${event} events`);
      errorListeners.push(listener);
    },
  };
}

async function launch({ selectOption }) {
  const driver = await startDriver();
  const session = { driver: await newSession(driver.url) };
  let open = null;
  return {
    name: "webkit",
    // One page at a time, in the session's one window: a page that closed its
    // window (終了) leaves a new session for the next.
    async newPage({ viewport, preload }) {
      if (open) throw new Error("the WebKit driver here shows one page at a time");
      try {
        await session.driver.getWindowHandle();
      } catch {
        await session.driver.quit().catch(() => {});
        session.driver = await newSession(driver.url);
      }
      open = wrapPage(session, preload, selectOption);
      await open.setViewportSize(viewport);
      return open;
    },
    async closePage(page) {
      if (page !== open) return;
      open = null;
      await session.driver.get("about:blank").catch(() => {});
    },
    async close() {
      await session.driver.quit().catch(() => {});
      driver.process.kill();
    },
  };
}

module.exports = { launch };
