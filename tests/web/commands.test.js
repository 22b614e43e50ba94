"use strict";
// The pages' commands: runs that beep, clears, imports, "本日", the page keys
// and the About box.
const assert = require("node:assert/strict");
const { describe, it } = require("node:test");
const {
  engine, release, suiteBrowser, isVisible, openPage, showPage, retype, retypeAll, shown, shownAll, chooseDate, startLists, endLists, periodResults,
} = require("./support/page");

async function runPeriod(page, from, to) {
  await showPage(page, "残存期間");
  await chooseDate(page, startLists, from);
  await chooseDate(page, endLists, to);
  await page.click("#Command1");
}

const focusedId = (page) => page.evaluate(() => document.activeElement.id);

describe("page commands", () => {
  const suite = suiteBrowser();
  let opened;

  const withPage = (options, body) => async () => {
    opened = await openPage(suite.browser, options);
    try {
      await body(opened.page);
      assert.deepEqual(opened.errors, []);
    } finally {
      await opened.close();
    }
  };

  it("beeps once for a rejected run and leaves the results as they were", withPage({}, async (page) => {
    const rows = [
      { tab: "利付債", run: "Command10", results: ["tiyokuri", "rimawari"] },
      { tab: "一年以内割引債", run: "Command12", results: ["zeibikigo1", "rimawari1"] },
      { tab: "一年超割引債", run: "Command15", results: ["zeibikigo2", "rimawari2"] },
      { tab: "残存期間", run: "Command1", results: Object.values(periodResults) },
    ];
    for (const [index, row] of rows.entries()) {
      await showPage(page, row.tab);
      await page.click(`#${row.run}`);
      assert.equal(await opened.beeps(), index + 1, row.tab);
      for (const id of row.results) assert.equal(await shown(page, id), "", id);
    }

    // After a run, an emptied coupon rate beeps and keeps the old results.
    await showPage(page, "利付債");
    await retypeAll(page, { txtRate: "2.0", txtMoneykai: "98.5", txtMoneyuri: "100", zanzonkikan: "5" });
    await page.click("#Command10");
    await retype(page, "txtRate", "");
    await page.click("#Command10");
    assert.equal(await opened.beeps(), rows.length + 1);
    assert.deepEqual(await shownAll(page, ["tiyokuri", "rimawari"]), { tiyokuri: "2.030", rimawari: "2.335" });

    // The after-tax price shows only after a run that passes every check.
    await showPage(page, "一年以内割引債");
    await retypeAll(page, { txtMoneykai1: "9850", zeikinRate1: "18", txtMoneyuri1: "10000" });
    await page.click("#Command12");
    assert.equal(await shown(page, "zeibikigo1"), "");
    assert.equal(await opened.beeps(), rows.length + 2);
  }));

  it("imports the remaining period's results, whole, or beeps with nothing to import",
    withPage({}, async (page) => {
      const imports = [
        { tab: "利付債", button: "Command17", field: "zanzonkikan" },
        { tab: "一年以内割引債", button: "Command19", field: "zanzonkikan1" },
        { tab: "一年超割引債", button: "Command21", field: "zanzonkikan2" },
      ];
      const importAll = async () => {
        for (const { tab, button } of imports) {
          await showPage(page, tab);
          await page.click(`#${button}`);
        }
      };
      const periods = () => shownAll(page, imports.map(({ field }) => field));

      await importAll(); // nothing run yet
      assert.equal(await opened.beeps(), 3);
      assert.deepEqual(await periods(), { zanzonkikan: "", zanzonkikan1: "", zanzonkikan2: "" });

      await runPeriod(page, ["平成", "14", "3", "21"], ["平成", "19", "3", "20"]);
      await importAll();
      assert.deepEqual(await periods(), { zanzonkikan: "4.9972602", zanzonkikan1: "1,825", zanzonkikan2: "4.9972602" });

      // 100 years and 364 days: eleven characters go into ten-character fields.
      await runPeriod(page, ["大正", "1", "8", "1"], ["平成", "25", "7", "31"]);
      await importAll();
      assert.deepEqual(await periods(), {
        zanzonkikan: "100.9972602",
        zanzonkikan1: "36,889",
        zanzonkikan2: "100.9972602",
      });

      // Equal dates: 0.0 years, nothing to import; the fields keep their texts.
      await runPeriod(page, ["平成", "14", "3", "21"], ["平成", "14", "3", "21"]);
      assert.equal(await shown(page, "zanzonkikanText"), "0.0");
      const beepsBefore = await opened.beeps();
      await showPage(page, "一年超割引債");
      await page.click("#Command21");
      assert.equal(await opened.beeps(), beepsBefore + 1);
      assert.equal(await shown(page, "zanzonkikan2"), "100.9972602");
    }));

  it("turns the chosen bond page round: 取込, the answer with its ladder, the rows that follow the bond",
    withPage({}, async (page) => {
      const results = ["kaikakaku", "tiyokuri3", "zeibikigo3", "rimawari3"];
      const ladder = () => page.evaluate(() => [...document.querySelectorAll("#kakakuhyou [role=row]")]
        .map((row) => [...row.children].map((cell) => cell.getAttribute("aria-label") ?? cell.textContent).join(" ").trim())
        .filter((text) => text !== ""));
      const followers = () => page.evaluate(() => {
        const period = document.getElementById("zanzonkikan3");
        const row = [...document.querySelectorAll("#Picture10 .label")].map((label) => label.textContent);
        return { period: period.getAttribute("aria-label"), coupon: !document.getElementById("txtRate3").disabled, row };
      });

      // Nothing typed on the coupon page yet: nothing to take.
      await showPage(page, "価格逆算");
      await page.click("#Command26");
      assert.equal(await opened.beeps(), 1);
      await showPage(page, "利付債");
      await retypeAll(page, { txtRate: "2.0", txtMoneykai: "98.5", txtMoneyuri: "100", zanzonkikan: "5" });
      await showPage(page, "価格逆算");
      await page.click("#Command26");
      assert.deepEqual(await shownAll(page, ["txtRate3", "txtMoneyuri3", "zanzonkikan3", "zeikinRate3"]),
        { txtRate3: "2.0", txtMoneyuri3: "100", zanzonkikan3: "5", zeikinRate3: "" });
      await retype(page, "txtMokuhyo", "2.335");
      await page.keyboard.press("F9");
      assert.deepEqual(await shownAll(page, results),
        { kaikakaku: "98.50", tiyokuri3: "2.030", zeibikigo3: "", rimawari3: "2.335" });
      const rungs = await ladder();
      assert.equal(rungs.length, 11);
      assert.deepEqual(rungs.slice(4, 7), ["98.51 2.332", "答え 98.50 2.335", "98.49 2.337"]);

      // Another bond: its period's words, the coupon out of use, the
      // results and the ladder emptied.
      await page.selectOption("#Combo9", "一年以内割引債");
      const short = await followers();
      assert.equal(short.period, "日数 日");
      assert.equal(short.coupon, false);
      assert.ok(short.row.includes("日数") && !short.row.includes("残存期間"), short.row.join(" "));
      assert.deepEqual(await shownAll(page, results), { kaikakaku: "", tiyokuri3: "", zeibikigo3: "", rimawari3: "" });
      assert.deepEqual(await ladder(), []);
      await retypeAll(page, { txtMoneyuri3: "10000", zanzonkikan3: "180", zeikinRate3: "18", txtMokuhyo: "2.525" });
      await page.selectOption("#Combo10", "1");
      await page.click("#Command25");
      assert.deepEqual(await shownAll(page, results),
        { kaikakaku: "9850", tiyokuri3: "", zeibikigo3: "9877.0", rimawari3: "2.525" });

      // A target no price reaches beeps and keeps the answer; 消去 empties
      // the fields, results and ladder and leaves the lists as they are.
      await retype(page, "txtMokuhyo", "300000");
      await page.click("#Command25");
      assert.equal(await opened.beeps(), 2);
      assert.equal(await shown(page, "kaikakaku"), "9850");
      await page.click("#Command24");
      assert.deepEqual(await shownAll(page, [...results, "txtMoneyuri3", "Combo9", "Combo10"]), {
        kaikakaku: "", tiyokuri3: "", zeibikigo3: "", rimawari3: "", txtMoneyuri3: "", Combo9: "一年以内割引債", Combo10: "1",
      });
      assert.deepEqual(await ladder(), []);
      assert.deepEqual((await followers()).period, "日数 日");
    }));

  it("empties the coupon page's period with the remaining-period results, and only that",
    withPage({}, async (page) => {
      const periods = { zanzonkikan: "5", zanzonkikan1: "180", zanzonkikan2: "3" };
      const tabs = { zanzonkikan: "利付債", zanzonkikan1: "一年以内割引債", zanzonkikan2: "一年超割引債" };
      const enterPeriods = async () => {
        for (const [id, text] of Object.entries(periods)) {
          await showPage(page, tabs[id]);
          await retype(page, id, text);
        }
      };
      const kept = { zanzonkikan: "", zanzonkikan1: "180", zanzonkikan2: "3" };

      await enterPeriods();
      await runPeriod(page, ["平成", "14", "3", "21"], ["----", "19", "3", "20"]); // rejected
      assert.equal(await opened.beeps(), 1);
      assert.deepEqual(await shownAll(page, Object.keys(periods)), kept);

      await enterPeriods();
      await runPeriod(page, ["平成", "14", "3", "21"], ["平成", "19", "3", "20"]);
      await page.click("#Command2"); // "消去" of the column
      assert.deepEqual(await shownAll(page, Object.keys(periods)), kept);
      for (const id of [...startLists, ...endLists]) assert.equal(await shown(page, id), "----", id);
      for (const id of Object.values(periodResults)) assert.equal(await shown(page, id), "", id);
    }));

  it("clears what each clear command names", withPage({}, async (page) => {
    const rows = [
      {
        tab: "利付債",
        typed: { txtRate: "2.0", txtMoneykai: "98.5", txtMoneyuri: "100", zanzonkikan: "5", zeikinRate: "20" },
        run: "Command10",
        clearPeriod: "Command18",
        period: "zanzonkikan",
        clearAll: "Command9",
        results: ["tiyokuri", "rimawari"],
      },
      {
        tab: "一年以内割引債",
        typed: { txtMoneykai1: "9850", zeikinRate1: "18", txtMoneyuri1: "10000", zanzonkikan1: "180" },
        run: "Command12",
        clearPeriod: "Command20",
        period: "zanzonkikan1",
        clearAll: "Command13",
        results: ["zeibikigo1", "rimawari1"],
      },
      {
        tab: "一年超割引債",
        typed: { zeikinRate2: "18", txtMoneykai2: "85", txtMoneyuri2: "100", zanzonkikan2: "4" },
        run: "Command15",
        clearPeriod: "Command22",
        period: "zanzonkikan2",
        clearAll: "Command16",
        results: ["zeibikigo2", "rimawari2"],
      },
    ];
    for (const row of rows) {
      await showPage(page, row.tab);
      await retypeAll(page, row.typed);
      await page.click(`#${row.run}`);
      await page.click(`#${row.clearPeriod}`);
      const afterPeriodClear = { ...row.typed, [row.period]: "" };
      assert.deepEqual(await shownAll(page, Object.keys(row.typed)), afterPeriodClear, row.clearPeriod);
      for (const id of row.results) assert.notEqual(await shown(page, id), "", id);
      await page.click(`#${row.clearAll}`);
      for (const id of [...Object.keys(row.typed), ...row.results]) assert.equal(await shown(page, id), "", id);
    }

    await runPeriod(page, ["平成", "14", "3", "21"], ["平成", "19", "3", "20"]);
    await page.click("#Command5");
    assert.deepEqual(await shownAll(page, [...startLists, ...endLists]), {
      Combo1: "----", Combo2: "----", Combo3: "----", Combo4: "----",
      Combo5: "平成", Combo6: "19", Combo7: "3", Combo8: "20",
    });
    await page.click("#Command7");
    for (const id of endLists) assert.equal(await shown(page, id), "----", id);
    assert.equal(await shown(page, "nisuu"), "1,825"); // the lists' clears leave the results
    assert.equal(await opened.beeps(), 0);
  }));

  for (const row of [
    { today: "2007-03-20T09:00:00", shows: ["平成", "19", "3", "20"] },
    { today: "2019-04-30T23:59:00", shows: ["平成", "31", "4", "30"] },
    { today: "2019-05-01T00:00:00", shows: ["令和", "1", "5", "1"] },
  ]) {
    it(`puts in today's date in both strips: ${row.today}`, withPage({ today: new Date(row.today) }, async (page) => {
      await showPage(page, "残存期間");
      await page.click("#Command4");
      await page.click("#Command6");
      for (const lists of [startLists, endLists])
        assert.deepEqual(await Promise.all(lists.map((id) => shown(page, id))), row.shows);
      assert.equal(await opened.beeps(), 0);
    }));
  }

  it("beeps for a today the lists cannot show, and changes nothing",
    withPage({ today: new Date("2083-01-01T12:00:00") }, async (page) => {
      await showPage(page, "残存期間");
      await chooseDate(page, startLists, ["平成", "14", "3", "21"]);
      await page.click("#Command4");
      assert.equal(await opened.beeps(), 1);
      assert.deepEqual(await Promise.all(startLists.map((id) => shown(page, id))), ["平成", "14", "3", "21"]);
    }));

  // What the page's clock gives is checked where it enters the rules: a part
  // that is no whole number of its range is no day, not one wrapped round.
  it("answers null for a today that is no day", withPage({}, async (page) => {
    const cases = [
      [[2026, 1, 1], { era: "令和", eraYear: "8", month: "1", day: "1" }],
      [[2026, 2, 30], null],
      [[2026, 13, 1], null],
      [[2026, 0, 1], null],
      [[2026, 1, 0], null],
      [[2026, 1, 32], null],
      [[2026.5, 1, 1], null],
      [[2026, 1, 1.5], null],
      [[NaN, 1, 1], null],
      [[2026, 1, Infinity], null],
      [[2 ** 32 + 2026, 1, 1], null],
      [[2026, 2 ** 32 + 1, 1], null],
      [[2026, 1, -(2 ** 32) + 1], null],
      [[2026, "x", 1], null],
    ];
    const answers = await page.evaluate(async (parts) => {
      const rules = await createKalmorenModule();
      return parts.map((args) => rules.todayInEraForm(...args));
    }, cases.map(([args]) => args));
    for (const [index, [args, expected]] of cases.entries())
      assert.deepEqual(answers[index], expected, String(args));
  }));

  it("runs the page in front by F9, beep included", withPage({}, async (page) => {
    await retypeAll(page, { txtRate: "2.0", txtMoneykai: "98.5", txtMoneyuri: "100", zanzonkikan: "5" });
    await page.keyboard.press("F9");
    assert.deepEqual(await shownAll(page, ["tiyokuri", "rimawari"]), { tiyokuri: "2.030", rimawari: "2.335" });
    await showPage(page, "一年超割引債");
    await page.keyboard.press("F9");
    assert.equal(await opened.beeps(), 1);
  }));

  it("selects a whole result by a double-click", withPage({}, async (page) => {
    await runPeriod(page, ["平成", "14", "3", "21"], ["平成", "19", "3", "20"]);
    for (const [id, text] of [["nisuu", "1,825"], ["zanzon", "0.9972602"]]) {
      await page.dblclick(`#${id}`);
      assert.equal(await page.evaluate(() => window.getSelection().toString()), text);
    }
  }));

  it("walks the pages by Ctrl+Tab and Ctrl+PageDown, the focus to each page's field",
    withPage({}, async (page) => {
      const front = () => page.evaluate(() => document.querySelector('[role="tab"][aria-selected="true"]').textContent);
      const walk = [
        ["Control+Tab", "一年以内割引債", "txtMoneykai1"],
        ["Control+PageDown", "一年超割引債", "zeikinRate2"],
        ["Control+Tab", "残存期間", "Combo1"],
        ["Control+Tab", "価格逆算", "Combo9"],
        ["Control+Tab", "利付債", "txtRate"], // around again
        ["Control+Shift+Tab", "価格逆算", "Combo9"],
        ["Control+PageUp", "残存期間", "Combo1"],
        ["Control+PageUp", "一年超割引債", "zeikinRate2"],
      ];
      assert.equal(await focusedId(page), "txtRate");
      for (const [key, caption, field] of walk) {
        await page.keyboard.press(key);
        assert.deepEqual([await front(), await focusedId(page)], [caption, field], key);
      }

      // Back to the field that last had the focus, also after a tab click;
      // typing then goes into it.
      await page.click("#zanzonkikan2");
      await showPage(page, "利付債");
      assert.equal(await focusedId(page), "txtRate");
      for (let step = 0; step < 3; step += 1) await page.keyboard.press("Control+PageUp");
      assert.equal(await focusedId(page), "zanzonkikan2");
      await page.keyboard.type("3");
      assert.equal(await shown(page, "zanzonkikan2"), "3");

      // On the tab row, where browsers leave the arrows to the page.
      await page.keyboard.press("Shift+Tab");
      await page.keyboard.press("Shift+Tab");
      await page.keyboard.press("Shift+Tab");
      await page.keyboard.press("Shift+Tab");
      assert.equal(await front(), "一年超割引債");
      for (const [key, caption] of [["ArrowRight", "残存期間"], ["ArrowRight", "価格逆算"], ["ArrowRight", "利付債"],
        ["ArrowLeft", "価格逆算"], ["Home", "利付債"], ["End", "価格逆算"]]) {
        await page.keyboard.press(key);
        assert.deepEqual([await front(), await page.evaluate(() => document.activeElement.getAttribute("role"))],
          [caption, "tab"], key);
      }
    }));

  it("moves Tab through each page's fields in its order", withPage({}, async (page) => {
    const orders = [
      ["利付債", ["txtRate", "txtMoneykai", "txtMoneyuri", "zanzonkikan", "zeikinRate"]],
      ["一年以内割引債", ["txtMoneykai1", "zeikinRate1", "txtMoneyuri1", "zanzonkikan1"]],
      ["一年超割引債", ["zeikinRate2", "txtMoneykai2", "txtMoneyuri2", "zanzonkikan2"]],
      ["残存期間", [...startLists, ...endLists]],
      ["価格逆算", ["Combo9", "txtRate3", "txtMoneyuri3", "zanzonkikan3", "zeikinRate3", "txtMokuhyo", "Combo10"]],
    ];
    for (const [tab, order] of orders) {
      await showPage(page, tab);
      const visited = [await focusedId(page)];
      for (let i = 1; i < order.length; i += 1) {
        await page.keyboard.press("Tab");
        visited.push(await focusedId(page));
      }
      assert.deepEqual(visited, order, tab);
    }
  }));

  it("opens the About box over a window that takes no input, and gives the focus back",
    withPage({}, async (page) => {
      const shownBox = () => isVisible(page, "#Form2");
      const closes = [
        ["OK", () => page.click("#Form2-Command1")],
        ["Enter", () => page.keyboard.press("Enter")],
        ["the close box", () => page.click("#Form2 .close-box")],
      ];
      // Where a click into the coupon rate lands, on whatever covers it.
      const rateField = await page.evaluate(() => {
        const box = document.getElementById("txtRate").getBoundingClientRect();
        return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
      });
      await retype(page, "txtMoneykai", "98");
      for (const [how, close] of closes) {
        await page.click("#info");
        assert.ok(await shownBox(), how);
        // The program's name is a picture, its lettering drawn as outlines.
        assert.deepEqual(await page.evaluate(() => {
          const box = document.getElementById("Form2");
          return {
            // Each element's own text, as it is shown: engines break an
            // innerText of placed elements into lines each its own way.
            lines: [...box.querySelectorAll("*")].filter((element) => element.checkVisibility()).map((element) =>
              [...element.childNodes].filter((node) => node.nodeType === Node.TEXT_NODE).map((node) => node.data)
                .join("").trim()).filter((line) => line !== ""),
            link: box.querySelector("#Label1").getAttribute("href"),
            name: box.querySelector("svg[aria-label]").getAttribute("aria-label"),
          };
        }), {
          lines: ["バージョン情報", "×", `Ver ${release.version}`, release.credit, release.homePage, "OK"],
          link: release.homePage,
          name: release.name,
        });
        await page.keyboard.press("Escape"); // no cancel button: Esc does nothing
        await page.keyboard.press("F9");
        await page.mouse.click(rateField.x, rateField.y);
        await page.keyboard.type("5");
        assert.ok(await shownBox(), how);
        assert.equal(await opened.beeps(), 0);
        await close();
        assert.ok(!(await shownBox()), how);
        assert.equal(await focusedId(page), "txtMoneykai", how);
      }
      assert.deepEqual(await shownAll(page, ["txtRate", "txtMoneykai"]), { txtRate: "", txtMoneykai: "98" });
    }));

  it("lights the About box's home-page link under the pointer", withPage({}, async (page) => {
    await page.click("#info");
    const colour = () => page.evaluate(() => getComputedStyle(document.getElementById("Label1")).color);
    await page.hover("#Label1");
    assert.equal(await colour(), "rgb(255, 0, 0)");
    await page.mouse.move(0, 0);
    assert.equal(await colour(), "rgb(0, 0, 255)");
  }));

  it("opens the home page from the About box's link in a new tab (chromium)", {
    skip: engine !== "chromium" && `${engine}'s driver here neither routes requests nor follows new tabs`,
  }, withPage({}, async (page) => {
    const context = page.context();
    // The address as the browser reads the link: characters a URL may not
    // hold as they are, such as quotes, come percent-encoded.
    const home = new URL(release.homePage);
    await context.route((url) => url.origin === home.origin, (route) =>
      route.fulfill({ contentType: "text/html", body: "<title>home</title>" }));
    await page.click("#info");
    const [tab] = await Promise.all([context.waitForEvent("page"), page.click("#Label1")]);
    await tab.waitForLoadState();
    assert.equal(tab.url(), home.href);
    assert.ok(!page.isClosed());
    assert.ok(await page.locator("#Form2").isVisible());
  }));

  // The page closes its tab where the browser lets it, else leaves for a
  // blank one.
  it("ends on any 終了", withPage({}, async (page) => {
    await page.click("#Command3");
    const left = () => page.evaluate(() => location.href).then((href) => href === "about:blank", () => true);
    const end = Date.now() + 10000;
    while (!(await left())) {
      assert.ok(Date.now() < end, "still on the page 10 s after 終了");
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }));
});
