"use strict";
// Debian's firefox-esr, headless, driven by puppeteer-core over WebDriver
// BiDi (no geckodriver). Puppeteer's page is wrapped only where its calls
// differ from the small API the tests use.
const puppeteer = require("puppeteer-core");
const { preloadSource } = require("./preload");

const executablePath = process.env.KALMOREN_FIREFOX || "/usr/bin/firefox-esr";

// "Control+Shift+Tab": the modifiers held down round the last key, as
// playwright reads a key name.
async function pressChord(keyboard, chord) {
  const keys = chord.split(/\+(?!$)/);
  const key = keys.pop();
  for (const modifier of keys) await keyboard.down(modifier);
  await keyboard.press(key);
  for (const modifier of keys.reverse()) await keyboard.up(modifier);
}

function wrapPage(page, context, selectOption) {
  return {
    goto: (url) => page.goto(url),
    click: (selector) => page.click(selector),
    dblclick: (selector) => page.click(selector, { count: 2 }),
    hover: (selector) => page.hover(selector),
    keyboard: {
      press: (key) => pressChord(page.keyboard, key),
      type: (text) => page.keyboard.type(text),
    },
    mouse: {
      move: (x, y) => page.mouse.move(x, y),
      click: (x, y) => page.mouse.click(x, y),
    },
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    selectOption: (selector, value) => page.evaluate(selectOption, { selector, value }),
    setViewportSize: ({ width, height }) => page.setViewport({ width, height }),
    async screenshot({ path, clip } = {}) {
      return Buffer.from(await page.screenshot({ path, clip }));
    },
    on: (event, listener) => page.on(event, listener),
    close: () => context.close(),
  };
}

async function launch({ selectOption }) {
  const browser = await puppeteer.launch({
    browser: "firefox",
    protocol: "webDriverBiDi",
    executablePath,
    headless: true,
    // Nothing fetched of Firefox's own accord: no updates, reports or
    // suggestions.
    extraPrefsFirefox: {
      "app.update.enabled": false,
      "browser.safebrowsing.malware.enabled": false,
      "browser.safebrowsing.phishing.enabled": false,
      "datareporting.policy.dataSubmissionEnabled": false,
      "network.captive-portal-service.enabled": false,
      "network.connectivity-service.enabled": false,
    },
  });
  return {
    name: "firefox",
    async newPage({ viewport, preload }) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport(viewport);
      await page.evaluateOnNewDocument(preloadSource(preload));
      return wrapPage(page, context, selectOption);
    },
    closePage: (page) => page.close(),
    close: () => browser.close(),
  };
}

module.exports = { launch };
