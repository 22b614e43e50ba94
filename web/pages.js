"use strict";
// The main window, its four pages and the About box, built from the window's
// description (window_description.js, which the build writes from forms/):
// every control drawn as its kind is (layout.js), its element id its name
// (txtRate, Command10, Combo1 ...). Each page returns its controls by their
// part in the page's rules (fields.couponRate, results.yield, buttons.run,
// lists["start.era"]) for the commands to find.
window.Kalmoren = window.Kalmoren || {};

Kalmoren.pages = (() => {
  const L = Kalmoren.layout;

  // Draws the controls into parent, each control's children into it, and
  // tells `found` of every control drawn.
  function build(parent, controls, found) {
    for (const control of controls) {
      const element = L.draw[control.kind](parent, control);
      found(control, element);
      if (control.children) build(element, control.children, found);
    }
  }

  // Tab follows the document's order: an entry that stands after the one Tab
  // takes next in the same box goes just before it. Tab visits nothing else
  // on a page, its buttons included.
  function orderForTab(container, tabOrder) {
    for (const control of container.querySelectorAll("input, select, button"))
      if (!tabOrder.includes(control)) control.tabIndex = -1;
    const follows = (entry, before) => before.compareDocumentPosition(entry) & Node.DOCUMENT_POSITION_FOLLOWING;
    for (let i = tabOrder.length - 2; i >= 0; i -= 1) {
      const [entry, next] = [tabOrder[i], tabOrder[i + 1]];
      if (!follows(next, entry) && entry.parentElement === next.parentElement) next.before(entry);
    }
    for (let i = 1; i < tabOrder.length; i += 1) {
      if (!follows(tabOrder[i], tabOrder[i - 1]))
        throw new Error(`Tab cannot reach ${tabOrder[i].id} after ${tabOrder[i - 1].id}: they stand in different boxes`);
    }
  }

  // One page on the tab control: its navy background naming its purpose, and
  // on it the page's controls.
  function page(tabControl, description, at) {
    const container = L.make("div", tabControl, { classes: ["sunken"], at, name: description.container });
    container.setAttribute("role", "tabpanel");
    const canvas = L.make("div", container, { classes: ["canvas"], tip: description.purpose });
    const built = { container, canvas, fields: {}, results: {}, buttons: {}, lists: {}, empties: new Map() };
    const byRole = { field: built.fields, result: built.results, button: built.buttons, dateList: built.lists };
    const named = {};
    const emptying = [];
    build(canvas, description.controls, (control, element) => {
      if (control.name) named[control.name] = element;
      if (control.role && byRole[control.kind]) byRole[control.kind][control.role] = element;
      if (control.empties) emptying.push([element, control.empties]);
    });
    const elements = (names) => names.map((name) => named[name]);
    // What each row's "消去" empties, and the column's "消去", in order.
    for (const [button, names] of emptying) built.empties.set(button, elements(names));
    built.emptiedByClear = elements(description.emptiedByClear);
    built.tabOrder = elements(description.tabOrder);
    orderForTab(container, built.tabOrder);
    return built;
  }

  // The tab control: one row of tabs of equal width over the page containers.
  function tabControl(client, form) {
    const [, , width, height] = form.tabPlace;
    const rowHeight = form.tabRowHeight;
    const control = L.make("div", client, { at: form.tabPlace, name: form.tabControl });
    const row = L.make("div", control, { classes: ["tab-row"], at: [0, 0, width, rowHeight] });
    row.setAttribute("role", "tablist");
    L.make("div", control, {
      classes: ["tab-body"],
      at: [0, rowHeight - L.twipsPerPixel, width, height - rowHeight],
    });
    return { control, row };
  }

  // A tab and its page name each other: the page is read by its tab's caption.
  function addTab(row, caption, page) {
    const tab = L.make("button", row, { classes: ["tab"], text: caption });
    tab.type = "button";
    tab.id = `${page.container.id}-tab`;
    tab.setAttribute("role", "tab");
    tab.setAttribute("aria-controls", page.container.id);
    page.container.setAttribute("aria-labelledby", tab.id);
    return tab;
  }

  // A client area of the description's size.
  function client(parent, [width, height]) {
    const element = L.make("div", parent, { classes: ["client"] });
    element.style.width = `${L.pixels(width)}px`;
    element.style.height = `${L.pixels(height)}px`;
    return element;
  }

  // The main window Form1: the menu bar with its one command, the etched line
  // under it, and the tab control with the pages.
  function mainWindow(stage, form) {
    const main = L.make("div", stage, { name: form.name });
    main.setAttribute("role", "application");
    main.setAttribute("aria-label", form.caption);
    const menu = L.make("div", main, {});
    menu.id = "menubar";
    menu.setAttribute("role", "menubar");
    const info = L.make("button", menu, { text: form.info.text, name: form.info.name });
    info.type = "button";
    info.setAttribute("role", "menuitem");
    info.tabIndex = -1;

    const area = client(main, form.client);
    L.draw[form.line.kind](area, form.line);
    const tabs = tabControl(area, form);
    const pages = form.pages.map((description) => page(tabs.control, description, form.pagePlace));
    // The window opens on its first page. The others are hidden from the
    // start, so that the browser lays out only the page in view before the
    // window first shows (page_keys.js brings a page to the front later).
    form.pages.forEach((description, index) => {
      pages[index].tab = addTab(tabs.row, description.tab, pages[index]);
      pages[index].container.hidden = index > 0;
    });
    return { form: main, info, pages };
  }

  // The About box Form2 in its title bar: the icon, the title picture, the
  // version, the credit line, the link to the home page and "OK".
  function aboutBox(layer, form, mainForm) {
    const box = L.make("div", layer, { name: form.name });
    box.setAttribute("role", "dialog");
    box.setAttribute("aria-modal", "true");
    box.setAttribute("aria-labelledby", `${form.name}-caption`);
    box.style.backgroundColor = L.colour(form.background);
    const bar = L.make("div", box, { classes: ["title-bar"] });
    L.make("span", bar, { text: form.caption }).id = `${form.name}-caption`;
    const closeBox = L.make("button", bar, { classes: ["close-box"], text: "×", tip: "閉じる" });
    closeBox.type = "button";
    closeBox.setAttribute("aria-label", "閉じる");

    const area = client(box, form.client);
    area.style.backgroundColor = box.style.backgroundColor;
    const about = { box, closeBox };
    build(area, form.controls, (control, element) => {
      // An id names one element: a name the main window has too (Command1,
      // the remaining-period page's "実行") is the box's own by its prefix.
      if (control.name && mainForm.querySelector(`#${control.name}`)) {
        element.id = `${form.name}-${control.name}`;
        element.name = control.name;
      }
      if (control.role) about[control.role] = element;
    });
    return about;
  }

  return { mainWindow, aboutBox };
})();
