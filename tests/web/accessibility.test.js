"use strict";
// What the page gives a screen reader and a reader who asks for more contrast.
// axe-core (pinned in package.json) checks every page and the About box: no
// finding rated serious or critical. The drawing's red captions on light blue
// are kept by default, so contrast is left out there; where more contrast or
// forced colours are asked it is checked with the rest. The browser's own accessibility tree
// must name every field, result and list as the desktop names them for its
// screen readers: caption and unit, and the tooltip as the description.
const assert = require("node:assert/strict");
const { pathToFileURL } = require("node:url");
const { describe, it } = require("node:test");
const { suiteBrowser, openPage, showPage, desktopViews } = require("./support/page");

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

// The browser's accessibility tree as a screen reader gets it (through the
// DevTools protocol), its nodes that stand for an element with an id by that
// id: { role, name, description, and properties such as selected or modal }.
async function accessibilityTree(cdp) {
  const { nodes } = await cdp.send("Accessibility.getFullAXTree");
  const { root } = await cdp.send("DOM.getDocument", { depth: -1 });
  const ids = new Map();
  const collectIds = (node) => {
    const at = (node.attributes || []).indexOf("id");
    if (at >= 0 && at % 2 === 0) ids.set(node.backendNodeId, node.attributes[at + 1]);
    (node.children || []).forEach(collectIds);
  };
  collectIds(root);
  const byId = {};
  for (const node of nodes) {
    const id = ids.get(node.backendDOMNodeId);
    if (node.ignored || !id) continue;
    byId[id] = {
      role: node.role?.value,
      name: node.name?.value ?? "",
      description: node.description?.value ?? "",
      ...Object.fromEntries((node.properties || []).map(({ name, value }) => [name, value.value])),
    };
  }
  return byId;
}

// The roles of fields, lists and results in the tree: an input, a select, an
// output.
const answeringRoles = ["textbox", "combobox", "status"];

// How the tree names the page's controls against how the desktop names them
// for its screen readers, a line for each difference.
function heardDifferently(desktop, tree) {
  const found = [];
  for (const [id, { heard }] of Object.entries(desktop.named)) {
    if (!heard) continue;
    const node = tree[id];
    if (!node) found.push(`${id}: not in the browser's accessibility tree`);
    else {
      for (const key of ["name", "description"]) {
        if (node[key] !== heard[key])
          found.push(`${id}: ${key} ${JSON.stringify(heard[key])} on the desktop, ${JSON.stringify(node[key])} in the browser`);
      }
    }
  }
  for (const [id, node] of Object.entries(tree)) {
    if (answeringRoles.includes(node.role) && !desktop.named[id]?.heard)
      found.push(`${id}: a ${node.role} the desktop gives no name, called ${JSON.stringify(node.name)} in the browser`);
  }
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

  // With the drawing's colours the captions read at 1.2:1 (red on light blue)
  // and 1.05:1 (red on olive): WCAG's level AA asks 4.5:1.
  const askedFor = [
    ["more contrast", { contrast: "more" }],
    ["forced colours", { forcedColors: "active" }],
  ];
  for (const [asked, media] of askedFor) {
    it(`reaches WCAG AA contrast with ${asked}, with no other serious finding (chromium)`, async () => {
      const opened = await openPage(suite.browser);
      try {
        await opened.page.emulateMedia(media);
        const found = await findingsInEveryView(opened.page, true);
        assert.ok(found.length === 0, found.join("\n"));
        assert.deepEqual(opened.errors, []);
      } finally {
        await opened.close();
      }
    });
  }
});

describe("the browser's accessibility tree against the desktop's names (chromium)", () => {
  const suite = suiteBrowser();

  it("names every field, result and list with caption and unit and describes it by its tooltip, as the desktop does; the tabs and the About box say what they are (chromium)", async () => {
    const views = desktopViews();
    const opened = await openPage(suite.browser);
    const { page } = opened;
    try {
      const cdp = await opened.context.newCDPSession(page);
      const pageViews = views.filter((view) => view.window === "Form1");
      const found = [];
      let heard = 0;
      for (const view of pageViews) {
        await showPage(page, view.tab);
        const tree = await accessibilityTree(cdp);
        found.push(...heardDifferently(view, tree).map((line) => `${view.tab}: ${line}`));
        heard += Object.values(view.named).filter((control) => control.heard).length;

        const tabs = Object.values(tree).filter((node) => node.role === "tab");
        assert.deepEqual(tabs.map((tab) => tab.name), pageViews.map((other) => other.tab), "the tab list");
        assert.deepEqual(tabs.filter((tab) => tab.selected).map((tab) => tab.name), [view.tab], "the tab in front");
        const panels = Object.values(tree).filter((node) => node.role === "tabpanel");
        assert.deepEqual(panels.map((panel) => panel.name), [view.tab], "the page in front, named by its tab");
      }
      assert.ok(found.length === 0, found.join("\n"));
      assert.ok(heard >= 30, `only ${heard} fields, results and lists named by the desktop`);

      // While the About box is open it is all a screen reader finds.
      const about = views.find((view) => view.window === "Form2");
      await page.click("#info");
      const tree = await accessibilityTree(cdp);
      const dialogs = Object.values(tree).filter((node) => node.role === "dialog");
      assert.deepEqual(dialogs.map(({ name, modal }) => ({ name, modal })), [{ name: about.title, modal: true }]);
      assert.deepEqual(Object.values(tree).filter((node) => answeringRoles.includes(node.role)), []);
      assert.deepEqual(opened.errors, []);
    } finally {
      await opened.close();
    }
  });
});
