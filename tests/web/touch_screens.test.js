"use strict";
// The page on phones and tablets, in chromium's mobile emulation with touch: a
// phone, upright (390×844) or held sideways (844×390), shows each page as one
// column of rows, scrolled where the view is short; a tablet (1024×768) the
// window drawn to scale.
// At each size the worked examples go in by taps and typed text, and every
// control of every page and of the About box lies inside the view, clear of
// the others; in the column, text is at least 16 px and every control at
// least 44 px square. The tests save a picture of each size for the README.
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { describe, it } = require("node:test");
const { root, suiteBrowser, openOnTouchScreen, onlyInChromium, shownAll } = require("./support/page");
const { workedExamples } = require("./support/worked_examples");

const sizes = [
  { name: "a phone held upright", width: 390, height: 844, column: true },
  { name: "a phone held sideways", width: 844, height: 390, column: true, scrolls: true },
  { name: "a tablet", width: 1024, height: 768, column: false },
];
const sizeName = ({ width, height }) => `${width}×${height}`;

async function tapTab(page, caption) {
  const index = await page.$$eval("[role=tab]", (tabs, text) =>
    tabs.findIndex((tab) => tab.textContent === text), caption);
  await page.tap(`[role=tab]:nth-child(${index + 1})`);
}

// As a thumb does it: a tap into the field, the keyboard's Backspace (which
// empties it) and the text typed.
async function enterByTaps(page, example) {
  await tapTab(page, example.tab);
  for (const [id, choice] of Object.entries(example.chosen)) {
    await page.tap(`#${id}`);
    await page.selectOption(`#${id}`, choice);
  }
  for (const [id, text] of Object.entries(example.typed || {})) {
    await page.tap(`#${id}`);
    await page.keyboard.press("Backspace");
    await page.keyboard.type(text);
  }
  for (const [lists, parts] of example.dates || []) {
    for (let i = 0; i < lists.length; i += 1) {
      await page.tap(`#${lists[i]}`);
      await page.selectOption(`#${lists[i]}`, parts[i]);
    }
  }
  await page.tap(`#${example.run}`);
}

// In the page: what it shows of the page in front or of the About box, each
// with its box in the view. Controls take input or show a result; texts are
// the captions, units and lines beside them.
function shownThings() {
  const layer = document.getElementById("aboutLayer");
  const scope = layer.hidden ? document.getElementById("Form1") : layer;
  const controls = "input, select, button, output, a";
  // What a window's client area clips of a control is not shown.
  const box = (element) => {
    const { left, top, right, bottom } = element.getBoundingClientRect();
    const clip = element.closest(".client");
    if (!clip) return { left, top, right, bottom };
    const client = clip.getBoundingClientRect();
    return {
      left: Math.max(left, client.left),
      top: Math.max(top, client.top),
      right: Math.min(right, client.right),
      bottom: Math.min(bottom, client.bottom),
    };
  };
  const named = (element) => element.id || `${element.tagName.toLowerCase()} "${element.textContent.trim()}"`;
  const things = [];
  for (const element of scope.querySelectorAll("*")) {
    if (!element.checkVisibility() || element.closest("svg, option")) continue;
    const ownText = [...element.childNodes].some((node) => node.nodeType === Node.TEXT_NODE && node.data.trim());
    const control = element.matches(controls);
    if (!control && !ownText) continue;
    things.push({
      name: named(element),
      control,
      box: box(element),
      fontSize: ownText || control ? parseFloat(getComputedStyle(element).fontSize) : null,
    });
  }
  return { view: { width: innerWidth, height: innerHeight }, things };
}

// Each fault in what a page or the About box shows, a line each. Where the
// column is longer than the view, inside means within its width, reached by
// scrolling down.
function faults({ view, things }, { column, scrolls }) {
  const found = [];
  // Half a pixel for the rounding of scaled edges.
  const inside = ({ left, top, right, bottom }) =>
    left >= -0.5 && top >= -0.5 && right <= view.width + 0.5 && (scrolls || bottom <= view.height + 0.5);
  const overlap = (a, b) =>
    Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 &&
    Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
  const shown = (box) => `[${[box.left, box.top, box.right, box.bottom].map((v) => Math.round(v)).join(", ")}]`;
  const controls = things.filter((thing) => thing.control);
  for (const thing of things) {
    if (!inside(thing.box)) found.push(`${thing.name} at ${shown(thing.box)} lies outside the view`);
  }
  for (let i = 0; i < controls.length; i += 1) {
    for (const other of controls.slice(i + 1)) {
      if (overlap(controls[i].box, other.box)) found.push(`${controls[i].name} and ${other.name} overlap`);
    }
  }
  if (column) {
    for (const thing of things) {
      if (thing.fontSize < 16) found.push(`${thing.name}: text of ${thing.fontSize} px`);
      const width = thing.box.right - thing.box.left;
      const height = thing.box.bottom - thing.box.top;
      if (thing.control && (width < 44 || height < 44))
        found.push(`${thing.name}: ${width.toFixed(1)}×${height.toFixed(1)} px, too small to tap`);
    }
  }
  return found;
}

// The view resized as a phone turns, and the page's answer to it (a resize
// event comes with the next frame) laid out.
async function turn(page, viewport) {
  await page.setViewportSize(viewport);
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

// The place of every element with an id, in the view.
const placesById = () =>
  Object.fromEntries([...document.querySelectorAll("[id]")].map((element) => {
    const { left, top, width, height } = element.getBoundingClientRect();
    return [element.id, [left, top, width, height]];
  }));

describe("on phones and tablets (chromium, touch emulation)", { skip: onlyInChromium("emulate a phone's touch screen") }, () => {
  const suite = suiteBrowser();
  const folder = process.env.KALMOREN_SCREENSHOT_DIR || path.join(root, "build-web/screenshots");

  for (const size of sizes) {
    it(`gives every worked example by taps and typing on ${size.name}, ${sizeName(size)} (chromium)`, async () => {
      const opened = await openOnTouchScreen(suite.browser, size);
      const { page } = opened;
      assert.equal(await page.evaluate(() => document.documentElement.classList.contains("one-column")), size.column);
      // The phone's keyboard for numbers, whose text the fields take by their rules.
      assert.deepEqual(
        await page.$$eval("#Form1 input", (fields) => [...new Set(fields.map((field) => field.inputMode))]),
        ["decimal"]);
      const examples = await workedExamples(page);
      for (const example of examples) {
        await enterByTaps(page, example);
        assert.deepEqual(await shownAll(page, Object.keys(example.shows)), example.shows, example.name);
      }
      // The remaining period, brought into the coupon page by its row's "取込".
      await tapTab(page, "利付債");
      await page.tap("#Command17");
      assert.deepEqual(await shownAll(page, ["zanzonkikan"]), { zanzonkikan: "4.9972602" });

      await enterByTaps(page, examples[0]);
      await page.evaluate(() => document.activeElement.blur());
      fs.mkdirSync(folder, { recursive: true });
      await page.screenshot({ path: path.join(folder, `browser-${size.width}x${size.height}.png`) });
      assert.equal(await opened.beeps(), 0);
      assert.deepEqual(opened.errors, []);
      await opened.close();
    });

    const readable = size.column ? ", readable and large enough to tap" : "";
    it(`shows every control inside the view, clear of the others${readable} on ${size.name}, ${
      sizeName(size)} (chromium)`, async (t) => {
      const opened = await openOnTouchScreen(suite.browser, size);
      const { page } = opened;
      const found = [];
      const check = async (what) => {
        const shown = await page.evaluate(shownThings);
        found.push(...faults(shown, size).map((fault) => `${what}: ${fault}`));
        const controls = shown.things.filter((thing) => thing.control).length;
        t.diagnostic(`${what}: ${controls} controls, ${shown.things.length - controls} texts`);
      };
      const tabs = await page.$$eval("[role=tab]", (all) => all.map((tab) => tab.textContent));
      for (const tab of tabs) {
        await tapTab(page, tab);
        await check(tab);
      }
      await page.tap("#info");
      await check("About box");
      await page.tap("#Form2-Command1");
      assert.equal(await page.$eval("#aboutLayer", (layer) => layer.hidden), true, "OK closes the About box");
      assert.ok(found.length === 0, found.join("\n"));
      await opened.close();
    });
  }

  it("keeps the tab row on top as a short view scrolls the column (chromium)", async () => {
    const opened = await openOnTouchScreen(suite.browser, { width: 390, height: 500 });
    const { page } = opened;
    await tapTab(page, "残存期間");
    await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
    const top = await page.$eval(".tab-row", (row) => row.getBoundingClientRect().top);
    assert.ok(await page.evaluate(() => window.scrollY > 0), "the column is longer than the view");
    assert.equal(top, 0);
    await tapTab(page, "利付債");
    assert.equal(await page.$eval("#Picture4", (container) => container.hidden), false);
    await opened.close();
  });

  it("narrowed to the column and widened again, shows the window at the places it had (chromium)", async () => {
    const wide = { width: 1024, height: 768 };
    const opened = await openOnTouchScreen(suite.browser, wide);
    const { page } = opened;
    await page.tap("#txtRate");
    await page.keyboard.type("2.0");
    const before = await page.evaluate(placesById);
    await turn(page, { width: 390, height: 844 });
    assert.equal(await page.evaluate(() => document.documentElement.classList.contains("one-column")), true);
    assert.equal(await page.evaluate(() => document.activeElement.id), "txtRate", "the field keeps the focus");
    await turn(page, wide);
    assert.deepEqual(await page.evaluate(placesById), before);
    assert.deepEqual(await shownAll(page, ["txtRate"]), { txtRate: "2.0" });

    // The About box, opened in the column and widened, stands where it is
    // opened in the window: over the middle of it.
    await page.tap("#info");
    const open = await page.evaluate(placesById);
    await page.tap("#Form2-Command1");
    await turn(page, { width: 390, height: 844 });
    await page.tap("#info");
    await turn(page, wide);
    assert.deepEqual(await page.evaluate(placesById), open);
    await opened.close();
  });
});
