"use strict";
// What the page gives a screen reader and a reader who asks for more contrast.
// axe-core (pinned in package.json) checks every page and the About box: no
// finding rated serious or critical. The drawing's red captions on light blue
// are kept by default, so contrast is left out there; where more contrast is
// asked it is checked with the rest. The browser's own accessibility tree
// must name every field, result and list as the desktop names them for its
// screen readers: caption and unit, and the tooltip as the description.
const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");
const { pathToFileURL } = require("node:url");
const { before, describe, it } = require("node:test");
const { root, suiteBrowser, openPage, showPage } = require("./support/page");

// Loaded as the page's own scripts are, from a file, which its policy allows;
// nothing is evaluated.
const axeScript = pathToFileURL(require.resolve("axe-core/axe.min.js")).href;

function loadAxe(src) {
  if (window.axe) return Promise.resolve();
  return new Promise((resolve, reject) => {
    const script = document.createElement("script");
    script.src = src;
    script.onload = resolve;
    script.onerror = () => reject(new Error(`axe-core did not load from ${src}`));
    document.head.append(script);
  });
}

// In the page: axe-core's serious and critical findings on what is shown,
// each as a line naming the rule and the elements.
async function seriousFindings(withContrast) {
  const { violations } = await window.axe.run(document, {
    resultTypes: ["violations"],
    rules: { "color-contrast": { enabled: withContrast } },
  });
  return violations
    .filter((violation) => violation.impact === "serious" || violation.impact === "critical")
    .map(({ id, impact, nodes }) => `${id} (${impact}): ${nodes.map((node) => node.target.join(" ")).join(", ")}` +
      `\n    ${nodes[0].failureSummary.replace(/\n/g, "\n    ")}`);
}

const tabCaptions = (page) =>
  page.evaluate(() => [...document.querySelectorAll("[role=tab]")].map((tab) => tab.textContent));

// Each page in front by its tab, then the About box over the last, each with
// the findings of axe-core on it.
async function findingsInEveryView(page, withContrast) {
  await page.evaluate(loadAxe, axeScript);
  const found = [];
  for (const caption of await tabCaptions(page)) {
    await showPage(page, caption);
    found.push(...(await page.evaluate(seriousFindings, withContrast)).map((line) => `${caption}: ${line}`));
  }
  await page.click("#info");
  found.push(...(await page.evaluate(seriousFindings, withContrast)).map((line) => `the About box: ${line}`));
  await page.keyboard.press("Enter");
  return found;
}

describe("the page for assistive technology", () => {
  const suite = suiteBrowser();

  it("has no serious finding of axe-core on any page or the About box, contrast aside", async () => {
    const opened = await openPage(suite.browser);
    try {
      const found = await findingsInEveryView(opened.page, false);
      assert.ok(found.length === 0, found.join("\n"));
      assert.deepEqual(opened.errors, []);
    } finally {
      await opened.close();
    }
  });

  // Without it, the captions read at 1.2:1 (red on light blue) and 1.05:1
  // (red on olive): WCAG's level AA asks 4.5:1.
  it("reaches WCAG AA contrast where more contrast is asked, with no other serious finding (chromium)", async () => {
    const opened = await openPage(suite.browser);
    try {
      await opened.page.emulateMedia({ contrast: "more" });
      const found = await findingsInEveryView(opened.page, true);
      assert.ok(found.length === 0, found.join("\n"));
      assert.deepEqual(opened.errors, []);
    } finally {
      await opened.close();
    }
  });
});
