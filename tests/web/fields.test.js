"use strict";
// The entry fields as a trader types and pastes into them: keys, input-method
// commits and pastes, each by the fields' rules.
const assert = require("node:assert/strict");
const { describe, it } = require("node:test");
const { engine, suiteBrowser, showPage, typeInto, shown, copyToClipboard } = require("./support/page");

// An input method's commits, and what each field then holds.
const commits = [
  { id: "txtRate", commit: "９８。５", shows: "98.5" },
  { id: "txtRate", commit: "１２．５", shows: "12.5" },
  { id: "txtMoneykai", commit: "1a2", shows: "12" },
  { id: "txtMoneykai", commit: "９８｡５", shows: "98.5" },
  { id: "txtMoneyuri", commit: "１２３４５６７８", shows: "123456" },
  { id: "zeikinRate", commit: "あ", shows: "" },
];

// WebKitGTK binds no key to a paste that the fields take (Shift+Insert does
// nothing there, and the fields refuse Ctrl+V): there the text comes by a
// paste event sent by script.
const pasteBy = engine === "webkit" ? "a paste event sent by script" : "Shift+Insert";
async function paste(page, text) {
  if (engine !== "webkit") {
    await copyToClipboard(page, text);
    await page.keyboard.press("Shift+Insert");
    return;
  }
  await page.evaluate((text) => {
    const clipboardData = new DataTransfer();
    clipboardData.setData("text/plain", text);
    document.activeElement.dispatchEvent(new ClipboardEvent("paste", { clipboardData, bubbles: true, cancelable: true }));
  }, text);
}

describe("entry fields", () => {
  const suite = suiteBrowser({ page: true });

  // Each row starts from an empty field, then holds what the row gives.
  async function fresh(id, holding = "") {
    await suite.opened.page.evaluate(([id, text]) => {
      document.getElementById(id).value = text;
    }, [id, holding]);
  }

  it("takes digits and points from the keys, and nothing else", async () => {
    const { page } = suite.opened;
    const rows = [
      { id: "txtRate", keys: "12.5", shows: "12.5" },
      { id: "txtRate", keys: "12.5.", shows: "12.5." },
      { id: "txtMoneykai", keys: "9a8-,5 +e", shows: "985" },
      { id: "txtMoneyuri", keys: "1234567", shows: "123456" }, // six characters at most
      { id: "zanzonkikan", keys: "12345678901", shows: "1234567890" },
      { id: "zeikinRate", keys: "２０．５", shows: "20.5" }, // full-width keys stand for their digits
    ];
    for (const row of rows) {
      await fresh(row.id);
      await typeInto(page, row.id, row.keys);
      assert.equal(await shown(page, row.id), row.shows, `${row.id} typed ${row.keys}`);
    }
  });

  it("empties the whole field by Backspace or Delete, wherever the caret is", async () => {
    const { page } = suite.opened;
    for (const key of ["Backspace", "Delete"]) {
      await fresh("txtRate", "12.5");
      await page.click("#txtRate");
      await page.evaluate(() => document.getElementById("txtRate").setSelectionRange(2, 2));
      await page.keyboard.press(key);
      assert.equal(await shown(page, "txtRate"), "", key);
    }
  });

  it("takes an input method's commit character by character (chromium)", {
    skip: engine !== "chromium" && `${engine}'s driver cannot compose with an input method: ` +
      "the next test sends the composition's events by script",
  }, async () => {
    const { page, context } = suite.opened;
    const ime = await context.newCDPSession(page);
    for (const row of commits) {
      await fresh(row.id);
      await page.click(`#${row.id}`);
      // The input method shows its text in the field until it commits.
      await ime.send("Input.imeSetComposition", { text: row.commit, selectionStart: 0, selectionEnd: 0 });
      await ime.send("Input.insertText", { text: row.commit });
      assert.equal(await shown(page, row.id), row.shows, `commit ${row.commit}`);
    }
  });

  it("takes a commit character by character, its composition's events sent by script", {
    skip: engine === "chromium" && "chromium composes with its input method in the test before",
  }, async () => {
    const { page } = suite.opened;
    for (const row of commits) {
      await fresh(row.id);
      await page.click(`#${row.id}`);
      await page.evaluate((text) => {
        const field = document.activeElement;
        field.dispatchEvent(new CompositionEvent("compositionstart", { bubbles: true, data: "" }));
        field.value += text; // shown until the commit, as an input method shows it
        field.dispatchEvent(new CompositionEvent("compositionend", { bubbles: true, data: text }));
      }, row.commit);
      assert.equal(await shown(page, row.id), row.shows, `commit ${row.commit}`);
    }
  });

  it(`takes a paste whole or not at all, by ${pasteBy}`, async () => {
    const { page } = suite.opened;
    const rows = [
      { id: "txtMoneykai", paste: " 98.5\n", shows: "98.5" },
      { id: "txtMoneykai", paste: "9,850", shows: "9850" },
      { id: "zanzonkikan", paste: "1,234,567.5", shows: "1234567.5" },
      { id: "txtRate", paste: "１２．５", shows: "12.5" },
      { id: "txtRate", paste: "\t98。5\r\n", shows: "98.5" },
      { id: "txtRate", paste: "1,2", shows: "" },
      { id: "txtRate", paste: "12a", shows: "" },
      { id: "txtRate", paste: "-5", shows: "" },
      { id: "txtRate", paste: "1 000", shows: "" },
      { id: "txtMoneyuri", paste: "1234567", shows: "" }, // does not fit: nothing of it
      { id: "txtMoneyuri", holding: "12", paste: "3456", shows: "123456" },
      { id: "txtMoneyuri", holding: "12", paste: "34567", shows: "12" },
    ];
    for (const row of rows) {
      await fresh(row.id, row.holding);
      await typeInto(page, row.id, "");
      await paste(page, row.paste);
      assert.equal(await shown(page, row.id), row.shows, `paste ${JSON.stringify(row.paste)}`);
    }
  });

  it(`replaces the selection by what is typed or pasted by ${pasteBy}`, async () => {
    const { page } = suite.opened;
    await fresh("txtMoneyuri", "123456");
    await page.click("#txtMoneyuri");
    await page.evaluate(() => document.getElementById("txtMoneyuri").setSelectionRange(1, 3));
    await page.keyboard.type("9");
    assert.equal(await shown(page, "txtMoneyuri"), "19456");
    await page.evaluate(() => document.getElementById("txtMoneyuri").setSelectionRange(0, 1));
    await paste(page, "78");
    assert.equal(await shown(page, "txtMoneyuri"), "789456");
  });

  it("does nothing for Ctrl+V, Ctrl+X or Ctrl+C, which deliver control characters", async () => {
    const { page } = suite.opened;
    await copyToClipboard(page, "5");
    await fresh("txtRate", "12");
    await page.click("#txtRate");
    for (const key of ["Control+a", "Control+x", "Control+v", "Control+c", "Enter"]) await page.keyboard.press(key);
    assert.equal(await shown(page, "txtRate"), "12");
  });

  it("keeps the fields' rules on every bond page", async () => {
    const { page } = suite.opened;
    for (const [tab, id, limit] of [
      ["一年以内割引債", "txtMoneyuri1", 7],
      ["一年超割引債", "txtMoneyuri2", 6],
      ["一年超割引債", "zanzonkikan2", 10],
    ]) {
      await showPage(page, tab);
      await fresh(id);
      await typeInto(page, id, "1x2345678901");
      assert.equal(await shown(page, id), "12345678901".slice(0, limit), id);
    }
  });
});
