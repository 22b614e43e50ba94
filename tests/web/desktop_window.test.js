"use strict";
// The page against the desktop window: the desktop lays out its window on Qt's
// offscreen platform (tests/ui/geometry_dump.cpp) and reports, with each page
// in front in turn and for the About box, every control it shows with its
// place in the window's client area, its text and its tooltip, and the places
// where its colour test reads a colour. The page, one CSS pixel to one desktop
// pixel, must show each of them the same: every named control by its name,
// no named control the desktop lacks, every caption, unit and panel with a
// text or tooltip at its place, and each colour at its place.
//
// Texts are compared as shown, not as written: the desktop reads a label's or
// a button's caption (a Qt mnemonic "&" is markup, not shown), a field's
// contents and a list's chosen entry; the page an input's or output's value, a
// list's chosen entry and an element's own text, without its children's (a
// panel shows none of the captions on it) and without text nodes that are only
// white space (the layout of markup, which the page does not show).
const assert = require("node:assert/strict");
const { before, describe, it } = require("node:test");
const { suiteBrowser, openPage, desktopViews } = require("./support/page");

// In the page: what one window shows, as the desktop reports it. A window's
// client area is its element of class "client"; its controls' names are their
// ids, less the window's name in front where a name is also used on a page
// ("Form2-Command1": an id names one element of the whole page).
function browserView(windowName) {
  const form = document.getElementById(windowName);
  const client = form && form.querySelector(".client");
  if (!client) return null;
  const origin = client.getBoundingClientRect();
  const place = (element) => {
    const box = element.getBoundingClientRect();
    const x = box.left - origin.left - client.clientLeft;
    const y = box.top - origin.top - client.clientTop;
    return [x, y, box.width, box.height];
  };
  const shownText = (element) => {
    if (element instanceof HTMLInputElement || element instanceof HTMLOutputElement) return element.value;
    if (element instanceof HTMLSelectElement) return element.selectedOptions[0]?.text ?? "";
    return [...element.childNodes]
      .filter((node) => node.nodeType === Node.TEXT_NODE && node.data.trim() !== "")
      .map((node) => node.data)
      .join("");
  };
  const named = {};
  const unnamed = [];
  for (const element of client.querySelectorAll("*")) {
    // Pictures are drawn, not controls; a list's entries and the tabs'
    // captions belong to their list and tab row.
    if (!element.checkVisibility() || element.closest("svg, option, [role=tab]")) continue;
    const shown = { place: place(element), text: shownText(element), tip: element.title };
    if (element.id) named[element.id.replace(new RegExp(`^${windowName}-`), "")] = shown;
    else if (shown.text !== "" || shown.tip !== "") unnamed.push(shown);
  }
  return { named, unnamed };
}

const tabCaptions = () =>
  [...document.querySelectorAll("[role=tab]")].map((tab) => tab.textContent);

// Within 1 px on each of x, y, width and height.
const samePlace = (a, b) => a.every((value, i) => Math.abs(value - b[i]) <= 1);
const shownPlace = (place) => `[${place.map((value) => Math.round(value * 100) / 100).join(", ")}]`;
const quoted = (text) => JSON.stringify(text);

// How a control shown on both sides differs, a line for each way.
function compared(label, desktop, browser) {
  const found = [];
  if (!samePlace(desktop.place, browser.place)) {
    found.push(`${label}: place ${shownPlace(desktop.place)} on the desktop, ` +
      `${shownPlace(browser.place)} in the browser`);
  }
  for (const [key, what] of [["text", "text"], ["tip", "tooltip"]]) {
    if (desktop[key] !== browser[key])
      found.push(`${label}: ${what} ${quoted(desktop[key])} on the desktop, ${quoted(browser[key])} in the browser`);
  }
  return found;
}

// Every difference between the desktop's controls and the page's, each in a
// line that names the control and what differs.
function differences(desktop, browser) {
  const found = [];
  for (const [name, control] of Object.entries(desktop.named)) {
    if (browser.named[name]) found.push(...compared(name, control, browser.named[name]));
    else found.push(`${name}: the browser shows no control of this name`);
  }
  for (const [name, control] of Object.entries(browser.named)) {
    if (!desktop.named[name])
      found.push(`${name}: the desktop shows no control of this name (the browser at ${shownPlace(control.place)})`);
  }

  // Captions, units and panels have no names: each is known by its place.
  const unnamed = (control) =>
    `unnamed control at ${shownPlace(control.place)}${control.text ? ` (${quoted(control.text)})` : ""}`;
  const unmatched = [...browser.unnamed];
  for (const control of desktop.unnamed) {
    const candidates = unmatched.filter((other) => samePlace(control.place, other.place));
    const other = candidates.find((c) => c.text === control.text && c.tip === control.tip) ??
      candidates.find((c) => c.text === control.text) ?? candidates[0];
    if (other) {
      unmatched.splice(unmatched.indexOf(other), 1);
      found.push(...compared(unnamed(control), control, other));
    } else {
      found.push(`${unnamed(control)}: not in the browser (tooltip ${quoted(control.tip)})`);
    }
  }
  for (const other of unmatched) found.push(`${unnamed(other)}: only in the browser (tooltip ${quoted(other.tip)})`);
  return found;
}

// In a blank page: for each sample, whether some pixel of its area in the
// picture (a PNG of the client area) has its colour, and the colours that
// area shows most.
async function readSamples({ png, samples }) {
  const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
  const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }), {
    colorSpaceConversion: "none",
    premultiplyAlpha: "none",
  });
  const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
  const context = canvas.getContext("2d");
  context.drawImage(bitmap, 0, 0);
  const hex = (value) => value.toString(16).padStart(2, "0");
  return samples.map(({ area: [x, y, width, height], colour }) => {
    const { data } = context.getImageData(x, y, width, height);
    const counts = new Map();
    for (let i = 0; i < data.length; i += 4) {
      const seen = `#${hex(data[i])}${hex(data[i + 1])}${hex(data[i + 2])}`;
      counts.set(seen, (counts.get(seen) || 0) + 1);
    }
    const most = [...counts].sort((a, b) => b[1] - a[1]).slice(0, 3).map(([seen]) => seen);
    return { shown: counts.has(colour), most };
  });
}

// The desktop's report, or why there is none: read as the file loads, since
// the tests are the desktop's views.
const desktop = (() => {
  try {
    return { views: desktopViews() };
  } catch (error) {
    return { error };
  }
})();

describe("the page against the desktop window", () => {
  if (desktop.error) {
    it("has the desktop's report", () => {
      throw desktop.error;
    });
    return;
  }
  const { views } = desktop;
  const pageViews = views.filter((view) => view.window === "Form1");
  const viewName = (view) => view.tab ?? "the About box";
  const suite = suiteBrowser();
  let opened;
  let page;
  let decoder;

  before(async () => {
    opened = await openPage(suite.browser);
    page = opened.page;
    // The browser's window as large as the main window: the page then shows
    // it unscaled.
    const size = await page.$eval("#Form1", (form) => ({ width: form.offsetWidth, height: form.offsetHeight }));
    await page.setViewportSize(size);
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    const scale = await page.$eval("#Form1", (form) => form.getBoundingClientRect().width / form.offsetWidth);
    assert.equal(scale, 1, "the page shows the window unscaled");
    decoder = await suite.browser.newPage();
  });

  it("has the desktop's tabs, in its order", async () => {
    assert.deepEqual(await page.evaluate(tabCaptions), pageViews.map((view) => view.tab));
  });

  // Brings the view's page to the front by its tab, or opens the About box by
  // the menu command the desktop opens it by.
  async function show(view) {
    const about = page.locator("#Form2");
    if (view.window === "Form1") {
      if (await about.isVisible()) await page.keyboard.press("Enter");
      await page.locator("[role=tab]").nth(pageViews.indexOf(view)).click();
    } else if (!(await about.isVisible())) {
      await page.getByRole("menuitem", { name: view.openedBy, exact: true }).click();
      await about.waitFor();
    }
    // Nothing under the pointer is lit as hovered.
    await page.mouse.move(0, 0);
  }

  for (const view of views) {
    it(`shows every control of ${viewName(view)} at its place, with its text and tooltip`, async (t) => {
      await show(view);
      const browser = await page.evaluate(browserView, view.window);
      assert.ok(browser, `the browser has no window ${view.window} with a client area`);
      const found = differences(view, browser);
      assert.ok(found.length === 0, `${viewName(view)}:\n  ${found.join("\n  ")}`);
      t.diagnostic(`${Object.keys(view.named).length} named and ${view.unnamed.length} unnamed controls`);
    });

    it(`shows the desktop's colours on ${viewName(view)}`, async (t) => {
      await show(view);
      const client = await page.$eval(`#${view.window} .client`, (element) => {
        const box = element.getBoundingClientRect();
        return {
          x: box.left + element.clientLeft,
          y: box.top + element.clientTop,
          width: element.clientWidth,
          height: element.clientHeight,
        };
      });
      const png = (await page.screenshot({ clip: client, animations: "disabled", caret: "hide" })).toString("base64");
      const read = await decoder.evaluate(readSamples, { png, samples: view.colours });
      const found = view.colours.flatMap(({ what, area, colour }, i) => {
        const seen = read[i].most.join(" ");
        return read[i].shown ? [] : [`${what} at ${shownPlace(area)}: ${colour} on the desktop, ${seen} in the browser`];
      });
      assert.ok(found.length === 0, `${viewName(view)}:\n  ${found.join("\n  ")}`);
      t.diagnostic(`${view.colours.length} places`);
    });
  }

  it("has been shown without a script error", () => {
    assert.deepEqual(opened.errors, []);
  });
});
