"use strict";
// Debian's chromium, headless, driven by playwright-core over its DevTools
// protocol. Playwright's page already has the small API the tests use, so the
// page given out is playwright's own; tests that need more of it (an input
// method, routing, new tabs) say "(chromium)" in their names.
const { chromium } = require("playwright-core");
const { preloadSource } = require("./preload");

const executablePath = process.env.KALMOREN_CHROMIUM || "/usr/bin/chromium";

async function launch() {
  // The system's browser, asking nothing of any server of its own accord, in
  // a fresh profile (playwright gives every launch a new --user-data-dir).
  const browser = await chromium.launch({
    executablePath,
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
  return {
    name: "chromium",
    // `touch`: as a phone or tablet shows the page (mobile emulation: touch,
    // and the page's viewport meta honoured).
    async newPage({ viewport, preload, touch = false }) {
      const context = await browser.newContext({ viewport, isMobile: touch, hasTouch: touch });
      await context.addInitScript({ content: preloadSource(preload) });
      return context.newPage();
    },
    closePage: (page) => page.context().close(),
    close: () => browser.close(),
  };
}

module.exports = { launch };
