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

// A price ladder's rows from the top, each a price and the yield shown at it;
// the answer's row carries a sign, read out as what it marks, and bold type,
// so that it stands out without colour. Rows beyond the rungs stay empty.
function showLadder(ladder, rungs) {
  [...ladder.children].forEach((row, index) => {
    const rung = rungs[index] || { price: "", yield: "", isAnswer: false };
    const [sign, price, shownYield] = row.children;
    sign.textContent = rung.isAnswer ? "▶" : "";
    if (rung.isAnswer) sign.setAttribute("aria-label", "答え");
    else sign.removeAttribute("aria-label");
    price.textContent = rung.price;
    shownYield.textContent = rung.yield;
    row.classList.toggle("answer", rung.isAnswer);
  });
}

// An emptied field or result holds no text; an emptied date list shows
// "----"; an emptied ladder no rows.
function empty(control) {
  if (control instanceof HTMLSelectElement) control.selectedIndex = 0;
  else if (control.classList.contains("ladder")) showLadder(control, []);
  else Kalmoren.fields.putText(control, "");
}

// The maker of each page's commands, by the page's role in the window's
// description: one for the bond pages, with the rule that runs each, one for
// the remaining-period page and one for the page that turns a bond page round.
const makers = (() => {
  const { fields, services } = Kalmoren;
  const textsOf = (controls) =>
    Object.fromEntries(Object.entries(controls).map(([name, control]) => [name, control.value]));
  const show = (results, texts) => {
    for (const [name, label] of Object.entries(results)) label.value = texts[name];
  };
  // The page's results, or a beep and no change.
  const showOrBeep = (page, answer) => {
    if (answer === null) services.beep();
    else show(page.results, answer);
  };

  // A bond page: "実行" gives the fields' texts to the module's rule of that
  // name; "取込" takes the remaining-period page's result as it is shown now.
  const bondPage = (rule) => (page, { rules, byRole }) => {
    const which = rules.BondPage[page.role];
    page.periodEmptiedWithResults = rules.emptiedWithPeriodResults(which);
    page.runCommand = () => showOrBeep(page, rules[rule](textsOf(page.fields)));
    page.buttons.importPeriod.addEventListener("click", () => {
      const period = rules.importedPeriod(which, textsOf(byRole.remainingPeriod.results));
      if (period === null) services.beep();
      else fields.putText(page.fields.period, period);
    });
  };

  // The remaining-period page. Its run and its clear empty its results, and
  // the bond pages' period fields that go with them, before anything else.
  function remainingPeriod(page, { rules, byRole }) {
    // Its lists by date and part ("start.era" is dates.start.era), as the
    // module names the parts of a date, so that a date goes into the lists and
    // comes out of them part by part.
    const dates = {};
    for (const [role, list] of Object.entries(page.lists)) {
      const [date, part] = role.split(".");
      dates[date] = { ...dates[date], [part]: list };
    }
    // The lists' entries, each list showing "----", put in when the page
    // first comes to the front: until then nothing can show or choose them,
    // and the page is ready that much sooner.
    let listsFilled = false;
    page.shown = () => {
      if (listsFilled) return;
      listsFilled = true;
      const entries = rules.dateListEntries();
      for (const lists of Object.values(dates)) {
        for (const [part, list] of Object.entries(lists))
          for (const entry of entries[part]) list.add(new Option(entry, entry));
      }
    };

    const emptyBondPeriods = () => {
      for (const bondPage of Object.values(byRole)) if (bondPage.periodEmptiedWithResults) empty(bondPage.fields.period);
    };
    page.cleared = emptyBondPeriods;
    page.runCommand = () => {
      Object.values(page.results).forEach(empty);
      emptyBondPeriods();
      showOrBeep(page, rules.runRemainingPeriodPage({ start: textsOf(dates.start), end: textsOf(dates.end) }));
    };
    for (const [date, lists] of Object.entries(dates)) {
      page.buttons[`${date}.today`].addEventListener("click", () => {
        const { year, month, day } = services.today();
        const today = rules.todayInEraForm(year, month, day);
        // Past year 64 of an era the lists cannot show today.
        if (today === null) services.beep();
        else for (const [part, list] of Object.entries(lists)) list.value = today[part];
      });
    }
  }

  // "価格逆算": a bond page turned round. Its list offers the bond pages by
  // their tabs' captions; the captions, units and names that follow the bond
  // chosen change with it, and what does not apply to it is greyed (the
  // coupon only for a coupon bond). "実行" answers the highest price on the
  // tick whose shown yield reaches the target, and the ladder of prices
  // around it; "取込" copies the chosen bond page's fields but its price.
  function priceForYield(page, { rules, byRole }) {
    const { bond, tick } = page.lists;
    const bondPage = () => Object.values(byRole).find((other) => other.tab.textContent === bond.value);
    const follow = () => {
      for (const { element, list, texts, words, applies } of page.followers) {
        const chosen = page.lists[list].selectedIndex;
        if (texts) element.textContent = texts[chosen];
        if (words) element.setAttribute("aria-label", Kalmoren.layout.spokenName(words[chosen]));
        if (applies) {
          element.classList.toggle("not-applying", !applies[chosen]);
          if (element instanceof HTMLInputElement) element.disabled = !applies[chosen];
        }
      }
    };
    follow();
    // The results of another bond would no longer match.
    bond.addEventListener("change", () => {
      follow();
      Object.values(page.results).forEach(empty);
      Object.values(page.ladders).forEach(empty);
    });

    page.runCommand = () => {
      const entries = { ...textsOf(page.fields), bond: rules.BondPage[bondPage().role], tick: tick.value };
      const answer = rules.runPriceForYieldPage(entries);
      if (answer === null) {
        services.beep();
        return;
      }
      show(page.results, answer);
      showLadder(page.ladders.ladder, rules.priceLadder(entries, answer.purchasePrice));
    };
    page.buttons.importBond.addEventListener("click", () => {
      const from = bondPage().fields;
      const taken = Object.keys(from).filter((role) => page.fields[role]);
      if (taken.every((role) => from[role].value === "")) services.beep();
      else for (const role of taken) fields.putText(page.fields[role], from[role].value);
    });
  }

  return {
    // The bond pages differ only in their rule; the two discount pages' are
    // days and the simple yield, or years and the compound yield.
    coupon: bondPage("runCouponPage"),
    shortDiscount: bondPage("runShortDiscountPage"),
    longDiscount: bondPage("runLongDiscountPage"),
    remainingPeriod,
    priceForYield,
  };
})();

Kalmoren.start = async () => {
  const { layout, pages, fields, services } = Kalmoren;
  // The module compiles while the page finds the window the build drew into
  // its markup from the description (window_description.js, from forms/) and
  // fits it to the view.
  const loading = createKalmorenModule();
  const description = Kalmoren.windowDescription;
  const stage = document.getElementById("stage");
  const main = pages.mainWindow(description);

  // The window to scale, or its pages as columns of rows where the view is
  // narrower than the window (layout.js).
  const view = layout.fitToView(stage, main.form);
  description.mainForm.pages.forEach((page, i) => view.addColumn(main.pages[i].canvas, page.controls));

  const rules = await loading;
  performance.mark("kalmoren-module");

  for (const page of main.pages)
    for (const field of Object.values(page.fields)) fields.attach(field, rules);

  // Each page's commands, made by the maker of its role in the description,
  // in the description's order; the pages find one another by role.
  const byRole = {};
  description.mainForm.pages.forEach((page, i) => (byRole[page.role] = main.pages[i]));
  description.mainForm.pages.forEach((page, i) => makers[page.role](main.pages[i], { rules, byRole }));

  for (const page of main.pages) {
    // "消去" of a row empties what it names; "消去" of the column the page's
    // fields, lists and results, in the page's order.
    for (const [button, controls] of page.empties) button.addEventListener("click", () => controls.forEach(empty));
    page.buttons.clear.addEventListener("click", () => {
      page.emptiedByClear.forEach(empty);
      if (page.cleared) page.cleared();
    });
    page.buttons.run.addEventListener("click", page.runCommand);
    page.buttons.exit.addEventListener("click", services.quit);
    // A double-click takes the whole result, "2.030", not "030".
    for (const label of Object.values(page.results)) {
      label.addEventListener("dblclick", () => {
        window.getSelection().selectAllChildren(label);
      });
    }
  }

  Kalmoren.pageKeys(main);
  Kalmoren.about.attach(main, description.aboutForm);
  view.addColumn(document.querySelector(`#${description.aboutForm.name} .client`), description.aboutForm.controls);
  // From here on a run answers at once; the timings in bench/ read the mark.
  performance.mark("kalmoren-ready");
  document.documentElement.dataset.ready = "true";
};

// Settles once the page is ready for input (offline.js waits for it).
Kalmoren.started = new Promise((resolve) => {
  document.addEventListener("DOMContentLoaded", () => resolve(Kalmoren.start()));
});
