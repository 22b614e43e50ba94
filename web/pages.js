"use strict";
// The main window, its four pages and the About box, laid out as on the
// desktop. Each maker returns the controls its page's commands use; every
// named control's id is its name (txtRate, Command10, Combo1 ...).
window.Kalmoren = window.Kalmoren || {};

Kalmoren.pages = (() => {
  const L = Kalmoren.layout;

  const red = "#ff0000"; // the button column's outline
  const yellow = "#ffff00"; // around the tax rows
  const windowText = "#000000";

  // Tooltips that the bond pages share word for word.
  const tips = {
    purchase: "購入価格、発行価格、取得価格の何れかを入力して下さい。",
    sale: "償還価格、売却価格の何れかを入力して下さい。",
    taxRate: "税率を入力してください。必要ない場合は、空白で結構です。",
    // A period the user may type or import from the remaining-period page.
    periodField:
      "直接入力出来ます。計算入力する場合は、残存期間のタブをクリックすれば、" +
      "求める事が出来る。取込ボタンを押せば、ここへ表示されます。",
    importPeriod: "残存期間のタブを押して求めた、残存期間を取込むことが出来る。",
    afterTax: "税金を上乗せした税引後の価格となる。",
  };

  // What every page has: the navy background naming its purpose, the button
  // column in its red outline and, on the bond pages, the title picture.
  function pageFrame(tabControl, look) {
    const container = L.make("div", tabControl, {
      classes: ["sunken"],
      at: [120, 390, 8745, 5220],
      name: look.containerName,
    });
    container.setAttribute("role", "tabpanel");
    const canvas = L.make("div", container, { classes: ["canvas"], tip: look.purpose });
    L.outline(canvas, [6645, 2760, 1695, 2055], red);
    const columnButton = (name, y, text, tip, face) =>
      L.button(canvas, name, [6910, y, 1215, 375], text, tip, { face });
    const frame = {
      container,
      canvas,
      exit: columnButton(look.exitName, 3000, "終了", "ソフトを終了します。"),
      clear: columnButton(look.clearName, 3600, "消去", "全てのデータを消去します。", look.clearFace),
      run: columnButton(look.runName, 4200, "実行", "計算を実行します。", "run-face"),
    };
    if (look.hasTitleImage !== false) L.picture(canvas, [6600, 240, 1815, 855], "page-title", "Kalmoren");
    return frame;
  }

  // "利付債": every field and result at x = 1800, captions at 480, units at 3960.
  function couponPage(tabControl) {
    const frame = pageFrame(tabControl, {
      containerName: "Picture4",
      purpose: "利付き債の利回り、直利を求める事が出来ます。",
      exitName: "Command3",
      clearName: "Command9",
      runName: "Command10",
    });
    const page = frame.canvas;
    const periodLabelTip =
      "直接入力出来ます。計算入力する場合は、残存期間のタブをクリックすれば、" +
      "求める事が出来る。同時に、ここへ表示されます。";
    L.panel(page, [120, 120, 6135, 3375], "input-panel");
    L.panel(page, [360, 2040, 5655, 615], "period-strip", periodLabelTip);
    L.outline(page, [360, 2760, 5655, 615], yellow);

    // A row's caption and unit share a tooltip; returns the words they show.
    const row = (y, captionText, captionWidth, unit, unitWidth, tip, onPink = false) => {
      L.rowLabel(page, 480, y, captionWidth, captionText, onPink, tip);
      L.rowLabel(page, 3960, y, unitWidth, unit, onPink, tip);
      return { caption: captionText, unit };
    };
    const field = (name, y, maxLength, words, tip) => L.field(page, name, 1800, y, maxLength, words, tip);

    const coupon = row(240, "クーポン", 855, "％", 375, "クーポン・レートを入力して下さい。");
    const couponRate = field("txtRate", 240, 7, coupon, "クーポンを入力して下さい。");
    const purchase = row(840, "購入価格", 975, "円", 375, tips.purchase);
    const purchasePrice = field("txtMoneykai", 840, 7, purchase, tips.purchase);
    const sale = row(1440, "売却価格", 975, "円", 375, tips.sale);
    const salePrice = field("txtMoneyuri", 1440, 6, sale, tips.sale);
    const period = row(2160, "残存期間", 975, "年", 255, periodLabelTip, true);
    const years = field("zanzonkikan", 2160, 10, period, tips.periodField);
    const taxRateWords = row(2880, "税率", 615, "％", 375, tips.taxRate);
    const taxRate = field("zeikinRate", 2880, 7, taxRateWords, tips.taxRate);
    const importPeriod = L.button(page, "Command17", [4320, 2160, 735, 375], "取込", tips.importPeriod, {
      small: true,
    });
    const clearPeriod = L.button(page, "Command18", [5160, 2160, 735, 375], "消去", "残存期間を消去出来る", {
      small: true,
    });

    L.panel(page, [120, 3600, 6135, 1455], "input-panel");
    L.panel(page, [360, 3720, 5655, 1215], "result-panel");
    const currentYieldTip = "直接利回りが表示されます。";
    const yieldTip = "応募者、最終、所有期間利回りの何れかが表示されます。";
    const currentYieldWords = row(3840, "直利", 975, "％", 375, currentYieldTip);
    const currentYield = L.result(page, "tiyokuri", 1800, 3840, currentYieldWords, currentYieldTip);
    const yieldWords = row(4440, "利回り", 975, "％", 375, yieldTip);
    const yieldResult = L.result(page, "rimawari", 1800, 4440, yieldWords, yieldTip);

    return {
      ...frame,
      fields: { couponRate, purchasePrice, salePrice, years, taxRate },
      results: { currentYield, yield: yieldResult },
      period: years,
      importPeriod,
      clearPeriod,
    };
  }

  // The two discount pages share a layout: the purchase, tax-rate and
  // after-tax rows in an inset box, the sale and period rows below it, the
  // yield in the result panel.
  function discountPage(tabControl, look) {
    const frame = pageFrame(tabControl, look.frame);
    const page = frame.canvas;
    // Made first, so that the input panel hides all but its top and left edges.
    L.outline(page, look.cornerOutline, windowText);
    L.panel(page, [120, 120, 6135, 3975], "input-panel");

    // Controls in the box are placed from the inside corner of its border:
    // page twips less the box's own place.
    const boxPlace = [1800, 240, 4215, 2175];
    const box = L.insetBox(page, boxPlace);
    const inBox = (x, y) => [x - boxPlace[0], y - boxPlace[1]];
    const boxLabel = (x, y, width, text, tip) => {
      const [bx, by] = inBox(x, y);
      L.rowLabel(box, bx, by, width, text, false, tip);
    };
    const [outlineX, outlineY] = inBox(1920, 960);
    L.outline(box, [outlineX, outlineY, 3930, 1215], yellow);

    // The purchase row's caption stands on the panel, left of the box.
    L.rowLabel(page, 480, 480, 975, "購入価格", false, tips.purchase);
    boxLabel(5040, 480, 375, "円", tips.purchase);
    const purchasePrice = L.field(box, look.purchasePriceName, ...inBox(2880, 480), 7,
      { caption: "購入価格", unit: "円" }, tips.purchase);
    boxLabel(2040, 1080, 615, "税率", tips.taxRate);
    boxLabel(5040, 1080, 375, "％", tips.taxRate);
    const taxRate = L.field(box, look.taxRateName, ...inBox(2880, 1080), 7,
      { caption: "税率", unit: "％" }, tips.taxRate);
    boxLabel(2040, 1680, 735, "税引後", tips.afterTax);
    boxLabel(5040, 1680, 375, "円", tips.afterTax);
    const afterTaxPrice = L.result(box, look.afterTaxPriceName, ...inBox(2880, 1680),
      { caption: "税引後", unit: "円" }, tips.afterTax);
    // Tab, and the focus a page gets when it comes to the front, follow the
    // order of the fields on the page.
    if (look.taxRateFirst) box.insertBefore(taxRate, purchasePrice);

    L.rowLabel(page, 480, 2640, 975, "売却価格", false, tips.sale);
    L.rowLabel(page, 3960, 2640, 375, "円", false, tips.sale);
    const salePrice = L.field(page, look.salePriceName, 1800, 2640, look.salePriceLength,
      { caption: "売却価格", unit: "円" }, tips.sale);

    L.panel(page, [360, 3240, 5655, 615], "period-strip", tips.periodField);
    L.rowLabel(page, 480, 3360, 975, look.periodCaption, true, tips.periodField);
    L.rowLabel(page, 3960, 3360, 255, look.periodUnit, true, tips.periodField);
    const period = L.field(page, look.periodName, 1800, 3360, 10,
      { caption: look.periodCaption, unit: look.periodUnit }, look.periodTip);
    const importPeriod = L.button(page, look.importName, [4320, 3360, 735, 375], "取込", look.importTip, {
      small: true,
    });
    const clearPeriod = L.button(page, look.clearPeriodName, [5160, 3360, 735, 375], "消去",
      look.clearPeriodTip, { small: true });

    L.panel(page, [120, 4200, 6135, 855], "input-panel");
    L.panel(page, [360, 4320, 5655, 615], "result-panel", look.yieldTip);
    L.rowLabel(page, 480, 4440, 975, "利回り", false, look.yieldTip);
    L.rowLabel(page, 3960, 4440, 375, "％", false, look.yieldTip);
    const yieldResult = L.result(page, look.yieldName, 1800, 4440, { caption: "利回り", unit: "％" },
      look.yieldTip);

    const fields = { purchasePrice, taxRate, salePrice, period };
    return {
      ...frame,
      fields,
      results: { afterTaxPrice, yield: yieldResult },
      period,
      importPeriod,
      clearPeriod,
    };
  }

  const shortDiscountPage = (tabControl) =>
    discountPage(tabControl, {
      frame: {
        containerName: "Picture5",
        purpose: "一年以内割引債の利回りを求める事が出来ます。",
        exitName: "Command11",
        clearName: "Command13",
        runName: "Command12",
      },
      purchasePriceName: "txtMoneykai1",
      taxRateName: "zeikinRate1",
      afterTaxPriceName: "zeibikigo1",
      salePriceName: "txtMoneyuri1",
      salePriceLength: 7,
      periodName: "zanzonkikan1",
      yieldName: "rimawari1",
      importName: "Command19",
      clearPeriodName: "Command20",
      periodCaption: "日数",
      periodUnit: "日",
      periodTip: tips.periodField + "一年は、閏年の場合でも365日とする。",
      importTip: "残存期間のタブを押して求めた、日数を取込むことが出来る。",
      clearPeriodTip: "日数を消去出来る。",
      yieldTip: "利回り(単利)が表示されます。",
      cornerOutline: [0, 0, 3615, 615],
      taxRateFirst: false,
    });

  const longDiscountPage = (tabControl) =>
    discountPage(tabControl, {
      frame: {
        containerName: "Picture7",
        purpose: "一年超割引債の利回りを求める事が出来ます。",
        exitName: "Command14",
        clearName: "Command16",
        runName: "Command15",
      },
      purchasePriceName: "txtMoneykai2",
      taxRateName: "zeikinRate2",
      afterTaxPriceName: "zeibikigo2",
      salePriceName: "txtMoneyuri2",
      salePriceLength: 6,
      periodName: "zanzonkikan2",
      yieldName: "rimawari2",
      importName: "Command21",
      clearPeriodName: "Command22",
      periodCaption: "残存期間",
      periodUnit: "年",
      periodTip: tips.periodField,
      importTip: tips.importPeriod,
      clearPeriodTip: "残存期間を消去出来る。",
      yieldTip: "利回り(複利)が表示されます。",
      cornerOutline: [0, 0, 1335, 375],
      // Unlike the short-term page, Tab starts at the tax rate although the
      // purchase price stands above it.
      taxRateFirst: true,
    });

  // One date strip of the remaining-period page: caption, the era, era-year,
  // month and day lists with their units, "本日" and "消去".
  function dateStrip(page, look) {
    const top = look.top;
    L.panel(page, [120, top + 120, 8415, 615], "input-panel", look.tip);
    L.rowLabel(page, 480, top + 240, 1215, look.caption, false, look.tip);
    const words = (unit) => ({ caption: look.caption, unit });
    const [eraId, eraYearId, monthId, dayId] = look.listNames;
    // Keyed by the parts of a date as the module names them, so that a date
    // goes into the lists and comes out of them part by part.
    const lists = {
      era: L.dateList(page, eraId, [1800, top + 240, 975, 405], words("元号"), look.tip),
      eraYear: L.dateList(page, eraYearId, [2880, top + 240, 855, 405], words("年"), look.tip),
      month: L.dateList(page, monthId, [4200, top + 240, 855, 405], words("月"), look.tip),
      day: L.dateList(page, dayId, [5520, top + 240, 855, 405], words("日"), look.dayTip),
    };
    L.caption(page, [3840, top + 360, 255, 375], "年", false, look.tip);
    L.caption(page, [5160, top + 360, 255, 375], "月", false, look.tip);
    L.caption(page, [6480, top + 360, 375, look.dayUnitHeight], "日", false, look.tip);
    const today = L.button(page, look.todayName, [6840, top + 240, 735, 375], "本日",
      "本日の日付を入力する場合に使えます。", { small: true });
    const clear = L.button(page, look.clearName, [7680, top + 240, 735, 375], "消去", look.clearTip, {
      small: true,
    });
    return { lists, today, clear };
  }

  // "残存期間": two date strips and the five results; no title picture.
  function remainingPeriodPage(tabControl) {
    const frame = pageFrame(tabControl, {
      containerName: "Picture1",
      purpose: "利回り計算の為の残存期間を、求める事が出来ます。",
      exitName: "Command8",
      clearName: "Command2",
      runName: "Command1",
      hasTitleImage: false,
      clearFace: "grey-face",
    });
    const page = frame.canvas;
    const startTip = "計算開始日を入力して下さい。";
    const endTip = "満期償還日または、売却日を入力して下さい。";
    const start = dateStrip(page, {
      top: 0,
      caption: "計算開始日",
      listNames: ["Combo1", "Combo2", "Combo3", "Combo4"],
      todayName: "Command4",
      clearName: "Command5",
      tip: startTip,
      dayTip: startTip,
      clearTip: "計算開始日を消去出来ます。",
      dayUnitHeight: 375,
    });
    const end = dateStrip(page, {
      top: 720,
      caption: "満期償還日",
      listNames: ["Combo5", "Combo6", "Combo7", "Combo8"],
      todayName: "Command6",
      clearName: "Command7",
      tip: endTip,
      dayTip:
        "最終の日を入力して下さい。初期値は、本日の日付が入力されています。これは、修正て゜きます。",
      clearTip: "満期償還日を消去出来ます。",
      dayUnitHeight: 255,
    });

    const periodTip = "利回り計算の為の残存期間を、表示します。";
    L.panel(page, [120, 1560, 6135, 3495], "input-panel");
    L.panel(page, [360, 1680, 5655, 615], "period-strip");
    L.insetBox(page, [1800, 2880, 4215, 1335]);
    L.outline(page, [1920, 3480, 3855, 615], yellow);
    L.panel(page, [360, 4320, 5655, 615], "period-strip", periodTip);

    // A result row: its caption at its place, the result at (x, y) and its unit
    // at unitX, all with the row's tooltip; black on the pink strips.
    const resultRow = (name, words, captionAt, x, y, unitX, onPink, tip) => {
      L.caption(page, captionAt, words.caption, onPink, tip);
      L.rowLabel(page, unitX, y, 255, words.unit, onPink, tip);
      return L.result(page, name, x, y, words, tip);
    };
    const days = resultRow("nisuu", { caption: "日数", unit: "日" }, [480, 1920, 735, 255], 1800, 1800, 3960,
      true, "計算開始日から満期償還日までの日数を計算表示します。");
    const wholeYears = resultRow("nensuu", { caption: "年数", unit: "年" }, [480, 2520, 855, 255], 1800, 2400,
      3960, false, "計算開始日から満期償還日に最も近い応答日までの年数(整数)を表示します。");
    // Left of the inset box, 120 above the top of its result.
    const daysLeft = resultRow("nokorinisuu", { caption: "残り日数", unit: "日" }, [480, 2880, 975, 255], 3120,
      3000, 5280, false, "年数の残りの日数を表示します。");
    const fractionOfYear = resultRow("zanzon", { caption: "年に変換", unit: "年" }, [2040, 3720, 975, 255],
      3120, 3600, 5280, false, "365日で割って、年数に変換します。");
    const remainingYears = resultRow("zanzonkikanText", { caption: "残存期間", unit: "年" },
      [480, 4560, 975, 255], 1800, 4440, 3960, true, periodTip);

    return {
      ...frame,
      start,
      end,
      results: { days, wholeYears, daysLeft, fractionOfYear, remainingYears },
    };
  }

  // The tab control: four tabs of equal width in one row over the page
  // containers.
  function tabControl(client) {
    const control = L.make("div", client, { at: [0, 30, 8970, 5715], name: "SSTab1" });
    const rowHeight = 295; // 520 HIMETRIC
    const row = L.make("div", control, { classes: ["tab-row"], at: [0, 0, 8970, rowHeight] });
    row.setAttribute("role", "tablist");
    L.make("div", control, { classes: ["tab-body"], at: [0, rowHeight - L.twipsPerPixel, 8970, 5715 - rowHeight] });
    return { control, row };
  }

  function addTab(tabs, caption, page) {
    const tab = L.make("button", tabs.row, { classes: ["tab"], text: caption });
    tab.type = "button";
    tab.setAttribute("role", "tab");
    tab.setAttribute("aria-controls", page.container.id);
    page.container.setAttribute("aria-label", caption);
    return tab;
  }

  // The main window Form1: the menu bar with its one command, the etched line
  // under it, and the tab control with the four pages.
  function mainWindow(stage) {
    const form = L.make("div", stage, { name: "Form1" });
    form.setAttribute("role", "application");
    form.setAttribute("aria-label", document.title);
    const menu = L.make("div", form, {});
    menu.id = "menubar";
    menu.setAttribute("role", "menubar");
    const info = L.make("button", menu, { text: "バージョン情報", name: "info" });
    info.type = "button";
    info.setAttribute("role", "menuitem");
    info.tabIndex = -1;

    const client = L.make("div", form, { classes: ["client"] });
    client.style.width = `${L.pixels(8955)}px`;
    client.style.height = `${L.pixels(5730)}px`;
    // The line and the tab control reach 15 twips past the client area.
    L.etchedLine(client, 0, 0, 8970);
    const tabs = tabControl(client);
    const pages = [
      couponPage(tabs.control),
      shortDiscountPage(tabs.control),
      longDiscountPage(tabs.control),
      remainingPeriodPage(tabs.control),
    ];
    ["利付債", "一年以内割引債", "一年超割引債", "残存期間"].forEach((caption, index) => {
      pages[index].tab = addTab(tabs, caption, pages[index]);
    });
    return { form, info, pages };
  }

  // The About box Form2: the icon, the title picture, the version, the credit
  // line, the link to the home page and "OK", on a sunken grey panel.
  function aboutBox(layer, release) {
    const box = L.make("div", layer, { name: "Form2" });
    box.setAttribute("role", "dialog");
    box.setAttribute("aria-modal", "true");
    box.setAttribute("aria-labelledby", "Form2-caption");
    const bar = L.make("div", box, { classes: ["title-bar"] });
    L.make("span", bar, { text: "バージョン情報" }).id = "Form2-caption";
    const closeBox = L.make("button", bar, { classes: ["close-box"], text: "×", tip: "閉じる" });
    closeBox.type = "button";
    closeBox.setAttribute("aria-label", "閉じる");

    const client = L.make("div", box, { classes: ["client"] });
    client.style.width = `${L.pixels(6015)}px`;
    client.style.height = `${L.pixels(1800)}px`;
    client.style.background = "#ffffff";
    // The grey panel reaches 15 twips below the client area.
    const panel = L.make("div", client, { classes: ["sunken", "about-panel"], at: [0, 0, 6015, 1815] });
    L.picture(panel, [240, 120, 495, 495], "program-icon");
    L.picture(panel, [1080, 120, 3495, 495], "about-title", release.name).style.background = "#ffffff";
    L.make("div", panel, { at: [4800, 360, 735, 255], text: `Ver ${release.version}` });
    L.make("div", panel, { at: [1320, 720, 3255, 255], text: release.credit });
    L.etchedLine(panel, 120, 1080, 5760);
    const frame = L.make("div", panel, { at: [840, 1200, 3615, 495], name: "Frame1" });
    const link = L.make("a", frame, { at: [480, 120, 2895, 255], text: release.homePage, name: "Label1" });
    link.href = release.homePage;
    // A new tab: the calculator stays open beside the home page.
    link.target = "_blank";
    link.rel = "noopener noreferrer";
    link.tabIndex = -1;
    link.setAttribute("aria-description", "ホームページをブラウザで開きます。");
    const hand = document.getElementById("hand-cursor").innerHTML.trim();
    link.style.setProperty("--hand-cursor", `url("data:image/svg+xml,${encodeURIComponent(hand)}") 13 9`);
    const ok = L.make("button", panel, { classes: ["button", "ok-button"], at: [4680, 1280, 1095, 375], text: "OK" });
    // Command1 is also the remaining-period page's "実行"; an id names one element.
    ok.id = "Form2-Command1";
    ok.name = "Command1";
    ok.type = "button";
    return { box, ok, closeBox, link };
  }

  return { mainWindow, aboutBox };
})();
