"use strict";
// The window's commands: each button, key and list passes its texts to the
// module's rules and writes back what they answer. Nothing here decides a
// number, a check or a text.
window.Kalmoren = window.Kalmoren || {};

Kalmoren.services = (() => {
  let audio = null;

  // The beep of a rejected run or of an import with nothing to import: a
  // short tone through Web Audio.
  function beep() {
    audio = audio || new AudioContext();
    const tone = audio.createOscillator();
    const volume = audio.createGain();
    tone.type = "triangle";
    tone.frequency.value = 880;
    volume.gain.setValueAtTime(0.2, audio.currentTime);
    volume.gain.exponentialRampToValueAtTime(0.001, audio.currentTime + 0.15);
    tone.connect(volume).connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + 0.15);
  }

  // Today's local date, as the browser's clock gives it.
  function today() {
    const now = new Date();
    return { year: now.getFullYear(), month: now.getMonth() + 1, day: now.getDate() };
  }

  // A tab that the page itself did not open cannot be closed by it; leaving
  // the page ends it all the same, and its state with it.
  function quit() {
    window.close();
    window.location.href = "about:blank";
  }

  return { beep, today, quit };
})();

Kalmoren.start = async (release) => {
  const { pages: layout, fields, services } = Kalmoren;
  // The module compiles while the window is laid out.
  const loading = createKalmorenModule();
  const stage = document.getElementById("stage");
  const main = layout.mainWindow(stage);
  const [coupon, shortDiscount, longDiscount, remaining] = main.pages;

  // The window keeps its layout and is scaled to fit the browser's window.
  const fit = () => {
    const { offsetWidth: width, offsetHeight: height } = main.form;
    const scale = Math.min(window.innerWidth / width, window.innerHeight / height);
    stage.style.transform = `translate(${(window.innerWidth - width * scale) / 2}px, ${
      (window.innerHeight - height * scale) / 2
    }px) scale(${scale})`;
  };
  window.addEventListener("resize", fit);
  fit();

  const rules = await loading;
  performance.mark("kalmoren-module");

  // The date lists' entries; each shows "----".
  const entries = rules.dateListEntries();
  for (const strip of [remaining.start, remaining.end]) {
    for (const [part, list] of Object.entries(strip.lists))
      for (const entry of entries[part]) list.add(new Option(entry, entry));
  }

  for (const page of [coupon, shortDiscount, longDiscount])
    for (const field of Object.values(page.fields)) fields.attach(field, rules);

  const textsOf = (controls) =>
    Object.fromEntries(Object.entries(controls).map(([name, control]) => [name, control.value]));
  const show = (results, texts) => {
    for (const [name, label] of Object.entries(results)) label.value = texts[name];
  };

  // "実行" of a bond page: the fields' texts to the page's run; its results, or
  // a beep and no change.
  const bondRun = (page, run) => () => {
    const answer = run(textsOf(page.fields));
    if (answer === null) services.beep();
    else show(page.results, answer);
  };
  coupon.runCommand = bondRun(coupon, rules.runCouponPage);
  shortDiscount.runCommand = bondRun(shortDiscount, rules.runShortDiscountPage);
  longDiscount.runCommand = bondRun(longDiscount, rules.runLongDiscountPage);

  // "消去" of the column: every field and result of the page, in the page's order.
  const clearAll = (order) => () => {
    for (const control of order) fields.putText(control, "");
  };
  coupon.clear.addEventListener("click", clearAll([
    coupon.fields.couponRate, coupon.fields.purchasePrice, coupon.fields.salePrice, coupon.fields.years,
    coupon.results.currentYield, coupon.results.yield, coupon.fields.taxRate,
  ]));
  for (const page of [shortDiscount, longDiscount]) {
    page.clear.addEventListener("click", clearAll([
      page.fields.purchasePrice, page.fields.salePrice, page.fields.period, page.results.yield,
      page.fields.taxRate, page.results.afterTaxPrice,
    ]));
  }
  for (const page of [coupon, shortDiscount, longDiscount])
    page.clearPeriod.addEventListener("click", () => fields.putText(page.period, ""));

  // The remaining-period page. Its run and its clear empty its results, and
  // the bond pages' period fields that go with them, before anything else.
  const bondPages = [
    [coupon, rules.BondPage.coupon],
    [shortDiscount, rules.BondPage.shortDiscount],
    [longDiscount, rules.BondPage.longDiscount],
  ];
  const emptyResults = () => {
    const { wholeYears, days, daysLeft, fractionOfYear, remainingYears } = remaining.results;
    for (const label of [wholeYears, days, daysLeft, fractionOfYear]) label.value = "";
    for (const [page, which] of bondPages)
      if (rules.emptiedWithPeriodResults(which)) fields.putText(page.period, "");
    remainingYears.value = "";
  };
  const showDate = (strip, date) => {
    for (const [part, list] of Object.entries(strip.lists)) list.value = date[part];
  };
  const clearDate = (strip) => {
    for (const list of Object.values(strip.lists)) list.selectedIndex = 0;
  };
  remaining.runCommand = () => {
    emptyResults();
    const answer = rules.runRemainingPeriodPage({
      start: textsOf(remaining.start.lists),
      end: textsOf(remaining.end.lists),
    });
    if (answer === null) services.beep();
    else show(remaining.results, answer);
  };
  remaining.clear.addEventListener("click", () => {
    clearDate(remaining.start);
    clearDate(remaining.end);
    emptyResults();
  });
  for (const strip of [remaining.start, remaining.end]) {
    strip.clear.addEventListener("click", () => clearDate(strip));
    strip.today.addEventListener("click", () => {
      const { year, month, day } = services.today();
      const date = rules.todayInEraForm(year, month, day);
      // Past year 64 of an era the lists cannot show today.
      if (date === null) services.beep();
      else showDate(strip, date);
    });
  }

  // "取込": the remaining-period page's result as it is shown now.
  for (const [page, which] of bondPages) {
    page.importPeriod.addEventListener("click", () => {
      const period = rules.importedPeriod(which, textsOf(remaining.results));
      if (period === null) services.beep();
      else fields.putText(page.period, period);
    });
  }

  for (const page of main.pages) {
    page.run.addEventListener("click", page.runCommand);
    page.exit.addEventListener("click", services.quit);
  }

  // A double-click takes the whole result, "2.030", not "030".
  for (const page of main.pages) {
    for (const label of Object.values(page.results)) {
      label.addEventListener("dblclick", () => {
        window.getSelection().selectAllChildren(label);
      });
    }
  }

  Kalmoren.pageKeys(main);
  Kalmoren.about.attach(main, release);
  // From here on a run answers at once; the timings in bench/ read the mark.
  performance.mark("kalmoren-ready");
  document.documentElement.dataset.ready = "true";
};

document.addEventListener("DOMContentLoaded", () => {
  Kalmoren.start(JSON.parse(document.getElementById("release").textContent));
});
