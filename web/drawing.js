"use strict";
// The window drawn from its description (window_description.js, which the
// build writes from forms/) by the build, under Node.js, into the page's
// markup (window_markup.js): the main window Form1 with its pages and the
// About box Form2, every control drawn as its kind is, its element id its name
// (txtRate, Command10, Combo1 ...). Each control's element carries its number
// among the description's controls (data-c), by which the page finds it
// (pages.js). Places are [x, y, width, height] in twips (1/1440 inch),
// relative to the parent; 15 twips make one CSS pixel, as on the desktop at 96
// dots per inch.
//   Kalmoren.drawing(pictures) → { mainWindow, aboutBox, styleRules }
window.Kalmoren = window.Kalmoren || {};

// `pictures`: the program's SVG drawings by their names (page-title, icon ...).
Kalmoren.drawing = (pictures) => {
  const L = Kalmoren.layout;
  const { cssName, colour, paint } = L;
  let numbers = new Map();

  // Marks the control's element with the control's number.
  function found(c, element) {
    element.dataset.c = numbers.get(c);
  }

  // A drawing's markup with these attributes on its outer element, in place
  // of its own where it has them.
  function svgWith(svg, attributes) {
    return svg.replace(/<svg\b[^>]*>/, (tag) => {
      let changed = tag.slice(0, -1);
      for (const [name, value] of Object.entries(attributes)) {
        const attribute = ` ${name}="${value.replace(/&/g, "&amp;").replace(/"/g, "&quot;")}"`;
        const own = new RegExp(`\\s${name}="[^"]*"`);
        changed = own.test(changed) ? changed.replace(own, () => attribute) : `${changed}${attribute}`;
      }
      return `${changed}>`;
    });
  }

  const twipsPerPixel = 15;

  // Nearest pixel; every measurement is non-negative.
  const pixels = (twips) => Math.floor((twips + Math.floor(twipsPerPixel / 2)) / twipsPerPixel);

  // Each edge is rounded on its own, so controls that touch in twips touch on
  // the screen too.
  function place(element, [x, y, width, height]) {
    const left = pixels(x);
    const top = pixels(y);
    element.classList.add("placed");
    element.style.left = `${left}px`;
    element.style.top = `${top}px`;
    element.style.width = `${pixels(x + width) - left}px`;
    element.style.height = `${pixels(y + height) - top}px`;
    return element;
  }

  // The description's palette and type sizes as style sheet rules, for the
  // style sheet and the drawings below to use by name. Where the user asks
  // for more contrast (in the system's or the browser's settings, or by
  // Windows' forced colours), the description's more-contrast palette stands
  // in for the drawing's, from the moment the setting changes.
  function styleRules({ palette, moreContrastPalette, fonts }) {
    const properties = (values, unit = "") =>
      Object.entries(values).map(([role, value]) => `--${cssName(role)}: ${value}${unit};`);
    const fontSizes = Object.entries(fonts).map(([role, points]) => `--font-${cssName(role)}: ${points}pt;`);
    return [
      `:root { ${[...properties(palette), ...fontSizes].join(" ")} }`,
      "@media (prefers-contrast: more), (forced-colors: active) {",
      `  :root { ${properties(moreContrastPalette).join(" ")} }`,
      "}",
    ].join("\n");
  }

  // --least-text is 0 in the window as drawn; the narrow layout raises it so
  // that no text there is smaller than a phone can show legibly.
  function typeSize(element, font = "standard") {
    element.style.fontSize = `max(var(--least-text, 0px), var(--font-${cssName(font)}))`;
    return element;
  }

  // An element of the page's layout (layout.js), placed where `at` says.
  function make(tag, parent, { at, ...rest } = {}) {
    const element = L.make(tag, parent, rest);
    return at ? place(element, at) : element;
  }

  // The common part: its place, its name as the element's id, its tooltip,
  // and the control's number, by which the page finds it (found).
  function control(tag, parent, c, classes = [], text = undefined) {
    const element = make(tag, parent, { classes, at: c.place, text, tip: c.tooltip, name: c.name });
    found(c, element);
    return element;
  }

  // A borderless coloured panel; the controls on it are placed from its corner.
  const panel = (parent, c) => paint(control("div", parent, c), "background-color", c.colour);

  // A box with a sunken border; its controls are placed from the inside corner
  // of the border.
  const insetBox = (parent, c) => paint(control("div", parent, c, ["sunken"]), "background-color", c.colour);

  // A one-pixel rectangle outline that takes no input. Made before the
  // controls it frames, it lies beneath them.
  const outline = (parent, c) => paint(control("div", parent, c, ["outline"]), "border-color", c.colour);

  // One pixel in the button-shadow colour over one in the button-highlight
  // colour, across the place's width.
  function etchedLine(parent, { place: [x, y, width] }) {
    const dark = make("div", parent, { classes: ["etched-dark"], at: [x, y, width, twipsPerPixel] });
    make("div", parent, { classes: ["etched-light"], at: [x, y + twipsPerPixel, width, twipsPerPixel] });
    return dark;
  }

  // A caption or unit label beside a field, result or list ("クーポン", "％").
  const caption = (parent, c) =>
    typeSize(paint(control("div", parent, c, ["label"], c.text), "color", c.colour), c.font);

  // A line of text in the window's own font.
  const text = (parent, c) => typeSize(paint(control("div", parent, c, [], c.text), "color", c.colour), c.font);

  // A screen reader calls a field, result or list by the words beside it
  // and reads its tooltip as its description.
  function nameForScreenReaders(element, words) {
    element.setAttribute("aria-label", L.spokenName(words));
    return element;
  }

  // An entry field, empty at start. Its rules (which characters and pastes go
  // in, the length limit) are the module's; the page attaches them
  // (fields.js).
  function field(parent, c) {
    const element = typeSize(control("input", parent, c, ["field"]), c.font);
    Object.assign(element, { type: "text", autocomplete: "off", spellcheck: false });
    element.setAttribute("inputmode", "decimal");
    element.dataset.maxLength = String(c.maxLength);
    return nameForScreenReaders(element, c.words);
  }

  // A result label: sunken, right-aligned, empty at start. Its text can be
  // selected and copied; it is no Tab stop.
  function result(parent, c) {
    const element = control("output", parent, c, ["result", "sunken"]);
    return nameForScreenReaders(typeSize(paint(element, "background-color", c.colour), c.font), c.words);
  }

  // A push button, its colour its face.
  function button(parent, c) {
    const element = control("button", parent, c, ["button"], c.text);
    element.type = "button";
    return typeSize(paint(element, "background-color", c.colour), c.font);
  }

  // A drop-down list of the entries of one part of a date, filled from the
  // module.
  function dateList(parent, c) {
    const element = control("select", parent, c, ["date-list"]);
    return nameForScreenReaders(typeSize(paint(element, "background-color", c.colour), c.font), c.words);
  }

  // A drop-down list of the choices its description gives, drawn as a date
  // list is, the one at `chosen` chosen from the start.
  function choiceList(parent, c) {
    const element = dateList(parent, c);
    c.choices.forEach((choice, index) => {
      const option = make("option", element, { text: choice });
      option.removeAttribute("title");
      if (index === c.chosen) option.setAttribute("selected", "");
    });
    return element;
  }

  // A price ladder: light yellow and sunken as a result, its rows dividing
  // it evenly, each the answer's sign, a price and the yield shown at it, the
  // two right-aligned so that the decimals line up. Empty until a run fills
  // it (app.js). Its rows show the ladder's own tooltip, as they are part of
  // it.
  function ladder(parent, c) {
    const element = control("div", parent, c, ["ladder", "sunken"]);
    element.setAttribute("role", "table");
    element.style.gridTemplateRows = `repeat(${c.rows}, 1fr)`;
    for (let index = 0; index < c.rows; index += 1) {
      const row = make("div", element, { classes: ["rung"] });
      row.setAttribute("role", "row");
      row.removeAttribute("title");
      for (const part of ["sign", "price", "yield"]) {
        const cell = make("span", row, { classes: [`rung-${part}`] });
        cell.setAttribute("role", "cell");
        cell.removeAttribute("title");
      }
    }
    return nameForScreenReaders(typeSize(paint(element, "background-color", c.colour), c.font), c.words);
  }

  // One of the program's pictures (its SVG assets), by its name ("pageTitle"
  // is page-title, as the build names it). A picture with lettering is read
  // by what it spells; the others only decorate.
  function picture(parent, c) {
    const element = paint(control("div", parent, c, ["picture"]), "background-color", c.colour);
    const read = c.description ? { role: "img", "aria-label": c.description } : { "aria-hidden": "true" };
    element.innerHTML = svgWith(pictures[cssName(c.text)], { width: "100%", height: "100%", ...read });
    return element;
  }

  // The address of the home page, shown and opened in a new tab, so that the
  // calculator stays open beside it. Its colour changes to the link kind's
  // hover colour while the pointer is over it (the style sheet's part).
  function link(parent, c) {
    const element = typeSize(control("a", parent, c, ["link"], c.text), c.font);
    element.href = c.text;
    element.target = "_blank";
    element.rel = "noopener noreferrer";
    element.tabIndex = -1;
    if (c.description) element.setAttribute("aria-description", c.description);
    element.style.setProperty("--link-colour", colour(c.colour));
    const hand = pictures["hand-cursor"].trim();
    element.style.setProperty("--hand-cursor", `url("data:image/svg+xml,${encodeURIComponent(hand)}") 13 9`);
    return element;
  }

  // Each kind by its name in the description.
  const draw = {
    panel, insetBox, outline, etchedLine, caption, text, field, result, button, dateList, choiceList, ladder, picture, link,
  };

  // Draws the controls into parent, each control's children into it, and
  // tells `drew` of every control drawn.
  function build(parent, controls, drew) {
    for (const control of controls) {
      const element = draw[control.kind](parent, control);
      drew(control, element);
      if (control.children) build(element, control.children, drew);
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
  // on it the page's controls, in the order Tab takes them.
  function page(tabControl, description, at) {
    const container = make("div", tabControl, { classes: ["sunken"], at, name: description.container });
    container.setAttribute("role", "tabpanel");
    const canvas = make("div", container, { classes: ["canvas"], tip: description.purpose });
    const named = {};
    build(canvas, description.controls, (control, element) => {
      if (control.name) named[control.name] = element;
    });
    orderForTab(container, description.tabOrder.map((name) => named[name]));
    return { container };
  }

  // The tab control: one row of tabs of equal width over the page containers.
  function tabControl(client, form) {
    const [, , width, height] = form.tabPlace;
    const rowHeight = form.tabRowHeight;
    const control = make("div", client, { at: form.tabPlace, name: form.tabControl });
    const row = make("div", control, { classes: ["tab-row"], at: [0, 0, width, rowHeight] });
    row.setAttribute("role", "tablist");
    make("div", control, {
      classes: ["tab-body"],
      at: [0, rowHeight - twipsPerPixel, width, height - rowHeight],
    });
    return { control, row };
  }

  // A tab and its page name each other: the page is read by its tab's caption.
  function addTab(row, caption, page) {
    const tab = make("button", row, { classes: ["tab"], text: caption });
    tab.type = "button";
    tab.id = `${page.container.id}-tab`;
    tab.setAttribute("role", "tab");
    tab.setAttribute("aria-controls", page.container.id);
    page.container.setAttribute("aria-labelledby", tab.id);
    return tab;
  }

  // A client area of the description's size.
  function client(parent, [width, height]) {
    const element = make("div", parent, { classes: ["client"] });
    element.style.width = `${pixels(width)}px`;
    element.style.height = `${pixels(height)}px`;
    return element;
  }

  // The main window Form1: the menu bar with its two commands, the etched line
  // under it, and the tab control with the pages.
  function mainWindow(stage, form) {
    const main = make("div", stage, { name: form.name });
    main.setAttribute("role", "application");
    main.setAttribute("aria-label", form.caption);
    const menu = make("div", main, {});
    menu.id = "menubar";
    menu.setAttribute("role", "menubar");
    const info = make("button", menu, { text: form.info.text, name: form.info.name });
    info.type = "button";
    info.setAttribute("role", "menuitem");
    info.tabIndex = -1;
    // The books' command is the spreadsheet page, its key shown as the
    // desktop's menu bar shows it (books_command.js takes the key).
    const { books } = form;
    const booksLink = make("a", menu, { text: books.text, name: books.name });
    make("span", booksLink, { classes: ["menu-key"], text: ` (${books.key})` });
    booksLink.href = "batch.html";
    booksLink.setAttribute("role", "menuitem");
    booksLink.setAttribute("aria-keyshortcuts", books.key.replace("Ctrl", "Control"));
    booksLink.tabIndex = -1;

    const area = client(main, form.client);
    draw[form.line.kind](area, form.line);
    const tabs = tabControl(area, form);
    const pages = form.pages.map((description) => page(tabs.control, description, form.pagePlace));
    // The window opens on its first page. The others are hidden from the
    // start, so that the browser lays out only the page in view before the
    // window first shows (page_keys.js brings a page to the front later).
    form.pages.forEach((description, index) => {
      addTab(tabs.row, description.tab, pages[index]);
      pages[index].container.hidden = index > 0;
    });
    return main;
  }

  // The About box Form2 in its title bar: the icon, the title picture, the
  // version, the credit line, the link to the home page and "OK".
  function aboutBox(layer, form, mainForm) {
    const box = make("div", layer, { name: form.name });
    box.setAttribute("role", "dialog");
    box.setAttribute("aria-modal", "true");
    box.setAttribute("aria-labelledby", `${form.name}-caption`);
    box.style.backgroundColor = L.colour(form.background);
    const bar = make("div", box, { classes: ["title-bar"] });
    make("span", bar, { text: form.caption }).id = `${form.name}-caption`;
    const closeBox = make("button", bar, { classes: ["close-box"], text: "×", tip: "閉じる" });
    closeBox.type = "button";
    closeBox.setAttribute("aria-label", "閉じる");

    const area = client(box, form.client);
    area.style.backgroundColor = box.style.backgroundColor;
    build(area, form.controls, (control, element) => {
      // An id names one element: a name the main window has too (Command1,
      // the remaining-period page's "実行") is the box's own by its prefix.
      if (control.name && mainForm.querySelector(`#${control.name}`)) {
        element.id = `${form.name}-${control.name}`;
        element.name = control.name;
      }
    });
  }

  // Draws the window and the box, numbering the description's controls as the
  // page counts them.
  function drawn(stage, description) {
    numbers = new Map(Kalmoren.pages.controlsInOrder(description).map((c, i) => [c, i]));
    const main = mainWindow(stage, description.mainForm);
    aboutBox(stage.querySelector("#aboutLayer"), description.aboutForm, main);
  }

  return { drawn, styleRules };
};
