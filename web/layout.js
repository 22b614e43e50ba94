"use strict";
// How each kind of control of the window's description is drawn. Places are
// [x, y, width, height] in twips (1/1440 inch), relative to the parent; 15
// twips make one CSS pixel, as on the desktop at 96 dots per inch. Colours and
// type sizes are named by role ("inputPanel", "caption"); the description's
// palette and sizes stand behind those names as CSS custom properties
// (--input-panel, --font-caption), which the page sets from it at start.
window.Kalmoren = window.Kalmoren || {};

Kalmoren.layout = (() => {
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

  // An element with its classes and tooltip. A control without a tooltip of its
  // own shows none, rather than the one of the panel it stands on.
  function make(tag, parent, { classes = [], at, text, tip = "", name } = {}) {
    const element = document.createElement(tag);
    element.classList.add(...classes);
    if (name) element.id = name;
    if (text !== undefined) element.textContent = text;
    element.title = tip;
    if (at) place(element, at);
    parent.append(element);
    return element;
  }

  // "inputPanel" → "input-panel", as custom properties are named.
  const cssName = (role) => role.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);
  const colour = (role) => `var(--${cssName(role)})`;

  // The description's palette and type sizes, for the style sheet and the
  // drawings below to use by name. Where the user asks for more contrast (in
  // the system's or the browser's settings, or by Windows' forced colours),
  // the description's more-contrast palette stands in for the drawing's, from
  // the moment the setting changes.
  function useStyle({ palette, moreContrastPalette, fonts }) {
    const root = document.documentElement.style;
    const moreContrast = window.matchMedia("(prefers-contrast: more), (forced-colors: active)");
    const paintWith = () => {
      const colours = moreContrast.matches ? moreContrastPalette : palette;
      for (const [role, value] of Object.entries(colours)) root.setProperty(`--${cssName(role)}`, value);
    };
    moreContrast.addEventListener("change", paintWith);
    paintWith();
    for (const [role, points] of Object.entries(fonts)) root.setProperty(`--font-${cssName(role)}`, `${points}pt`);
  }

  // A control's colour role paints the part its kind colours: a surface's
  // background, a caption's text, an outline's line. A control without one
  // keeps the toolkit's look.
  function paint(element, property, role) {
    if (role) element.style.setProperty(property, colour(role));
    return element;
  }

  // --least-text is 0 in the window as drawn; the narrow layout raises it so
  // that no text there is smaller than a phone can show legibly.
  function typeSize(element, font = "standard") {
    element.style.fontSize = `max(var(--least-text, 0px), var(--font-${cssName(font)}))`;
    return element;
  }

  // Each control of the description by the element drawn for it, so that the
  // narrow layout below can find its rows from the description's places.
  const drawnFor = new WeakMap();

  // The common part: its place, its name as the element's id, its tooltip.
  function control(tag, parent, c, classes = [], text = undefined) {
    const element = make(tag, parent, { classes, at: c.place, text, tip: c.tooltip, name: c.name });
    drawnFor.set(c, element);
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
  // ("クーポン ％") and reads its tooltip as its description.
  function nameForScreenReaders(element, words) {
    element.setAttribute("aria-label", `${words.caption} ${words.unit}`);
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

  // One of the program's pictures (its SVG assets), from the page's template
  // of that name ("pageTitle" → "page-title"). A picture with lettering is
  // read by what it spells; the others only decorate.
  function picture(parent, c) {
    const element = paint(control("div", parent, c, ["picture"]), "background-color", c.colour);
    element.append(document.getElementById(cssName(c.text)).content.cloneNode(true));
    const svg = element.querySelector("svg");
    svg.setAttribute("width", "100%");
    svg.setAttribute("height", "100%");
    if (c.description) {
      svg.setAttribute("role", "img");
      svg.setAttribute("aria-label", c.description);
    } else {
      svg.setAttribute("aria-hidden", "true");
    }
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
    const hand = document.getElementById("hand-cursor").innerHTML.trim();
    element.style.setProperty("--hand-cursor", `url("data:image/svg+xml,${encodeURIComponent(hand)}") 13 9`);
    return element;
  }

  // Each kind by its name in the description.
  const draw = { panel, insetBox, outline, etchedLine, caption, text, field, result, button, dateList, picture, link };

  // The narrow layout. A view narrower than the window shows a page as one
  // column of rows, each what the window shows side by side: a caption, its
  // field, result or lists with their units, and the buttons that work on
  // them, on the colour of the panel they stand on. The rows are read from the
  // description's places, so the window's order is the column's.
  const surfaces = new Set(["panel", "insetBox"]);
  const entries = new Set(["field", "result", "dateList"]);
  const shownInRows = new Set([...entries, "caption", "text", "link", "button", "picture"]);

  // Every control with its place on the page: a child's place counts from
  // its parent's corner.
  function onPage(controls, [left, top] = [0, 0], all = []) {
    for (const c of controls) {
      const [x, y, width, height] = c.place;
      const at = [left + x, top + y, width, height];
      all.push({ c, at });
      if (c.children) onPage(c.children, at, all);
    }
    return all;
  }

  const centre = ([x, y, width, height]) => [x + width / 2, y + height / 2];
  const covers = ([x, y, width, height], [cx, cy]) => cx >= x && cx < x + width && cy >= y && cy < y + height;

  // The controls of a page or box as rows, top to bottom, each left to right.
  // Controls whose tops lie above the bottom of a row begun above them stand
  // beside it (a caption may sit lower than its field). What stands on no
  // panel is the page's own: its title picture heads the column and its
  // command buttons (終了, 消去, 実行) close it, in the window's order.
  function rowsOf(controls) {
    const all = onPage(controls);
    const panels = all.filter(({ c }) => surfaces.has(c.kind));
    // Of panels that overlap, the one drawn last is seen.
    const panelUnder = (at) => panels.findLast((panel) => covers(panel.at, centre(at)));
    const shown = all.filter(({ c }) => shownInRows.has(c.kind)).map((item) => ({ ...item, on: panelUnder(item.at) }));
    const byTop = (a, b) => a.at[1] - b.at[1];
    const byLeft = (a, b) => a.at[0] - b.at[0];
    const heading = shown.filter((item) => !item.on && item.c.kind === "picture").sort(byLeft);
    const commands = shown.filter((item) => !item.on && item.c.kind === "button").sort(byTop);
    const rows = [];
    for (const item of shown.filter((other) => !heading.includes(other) && !commands.includes(other)).sort(byTop)) {
      const [, top, , height] = item.at;
      const row = rows.at(-1);
      if (row && top < row.bottom) {
        row.items.push(item);
        row.bottom = Math.max(row.bottom, top + height);
      } else {
        rows.push({ items: [item], bottom: top + height });
      }
    }
    for (const row of rows) row.items.sort(byLeft);
    return { heading, rows: rows.map((row) => row.items), commands };
  }

  // A row's parts, which wrap as wholes where the view is too narrow for the
  // row: its caption, its entries with their units, its buttons.
  function partOf(item, previous) {
    if (item.c.kind === "button") return "buttons";
    if (entries.has(item.c.kind) || previous === "value") return "value";
    return "lead";
  }

  // One page's or box's column: its rows, made when the view first narrows
  // (a desktop's view may never), are filled with the drawn controls as the
  // view narrows and the controls go back to their places as it widens, in
  // the order their panels held them (the order Tab takes in the window).
  function column(container, controls) {
    container.classList.add("column");
    let lines = null;
    let places = [];
    return {
      narrow() {
        lines = lines || rowLines(controls);
        const moved = lines.flatMap(({ parts }) => parts.flatMap(([, elements]) => elements));
        const parents = new Set([container, ...moved.map((element) => element.parentElement)]);
        places = [...parents].map((parent) => [parent, [...parent.childNodes]]);
        for (const { row, parts } of lines) {
          for (const [part, elements] of parts) part.replaceChildren(...elements);
          container.append(row);
        }
      },
      wide() {
        for (const [parent, children] of places) parent.replaceChildren(...children);
      },
    };
  }

  // A column's rows, each with its parts and the drawn controls that go into
  // them.
  function rowLines(controls) {
    const { heading, rows, commands } = rowsOf(controls);
    const lines = [];
    const line = (items, classes, surface) => {
      const row = make("div", document.createDocumentFragment(), { classes: ["row", ...classes] });
      paint(row, "background-color", surface && surface.c.colour);
      const parts = [];
      let previous = null;
      for (const item of items) {
        const part = classes.length ? "buttons" : partOf(item, previous);
        if (part !== previous) parts.push([make("div", row, { classes: [`row-${part}`] }), []]);
        parts.at(-1)[1].push(drawnFor.get(item.c));
        previous = part;
      }
      lines.push({ row, parts });
    };
    if (heading.length) line(heading, ["heading"]);
    for (const items of rows) line(items, [], items[0].on);
    if (commands.length) line(commands, ["commands"]);
    return lines;
  }

  // The window drawn to scale where the view is at least as wide as the
  // window, else its columns: html.one-column, which the style sheet draws.
  // The media query, not the window's inner width, decides: a phone's browser
  // widens its inner width to a page wider than its screen.
  function fitToView(stage, form) {
    // The window only where it fits the view at its own size at least: scaled
    // down, on a phone held either way, its text and fields grow too small to
    // read or to tap, so such a view gets the column, scrolled if need be.
    const wideEnough = window.matchMedia(
      `(min-width: ${form.offsetWidth}px) and (min-height: ${form.offsetHeight}px)`);
    const root = document.documentElement;
    const columns = [];
    const fit = () => {
      const narrow = !wideEnough.matches;
      if (narrow !== root.classList.contains("one-column")) {
        // Moving the focused field takes its focus; it keeps it here.
        const focused = document.activeElement;
        root.classList.toggle("one-column", narrow);
        for (const each of columns) (narrow ? each.narrow : each.wide)();
        if (focused && focused !== document.body && document.activeElement !== focused)
          focused.focus({ preventScroll: true });
      }
      if (narrow) {
        stage.style.transform = "";
        return;
      }
      const { offsetWidth: width, offsetHeight: height } = form;
      const scale = Math.min(window.innerWidth / width, window.innerHeight / height);
      stage.style.transform = `translate(${(window.innerWidth - width * scale) / 2}px, ${
        (window.innerHeight - height * scale) / 2
      }px) scale(${scale})`;
    };
    window.addEventListener("resize", fit);
    // WebKit may answer a resize with the query's earlier value; its change
    // comes as an event of its own.
    wideEnough.addEventListener("change", fit);
    fit();
    return {
      // A page's or box's controls, as one more column.
      addColumn(container, controls) {
        const added = column(container, controls);
        columns.push(added);
        if (root.classList.contains("one-column")) added.narrow();
      },
    };
  }

  return { twipsPerPixel, pixels, place, make, colour, useStyle, draw, fitToView };
})();
