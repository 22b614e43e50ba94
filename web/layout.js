"use strict";
// The window as the page shows it: the elements the build drew from the
// window's description (drawing.js) to scale, or as columns of rows where the
// view is narrower than the window. Places in the description are [x, y,
// width, height] in twips (1/1440 inch), relative to the parent; colours and
// type sizes are named by role ("inputPanel", "caption"), which the style
// sheet holds as CSS custom properties (--input-panel, --font-caption).
window.Kalmoren = window.Kalmoren || {};

Kalmoren.layout = (() => {
  // An element with its classes and tooltip. A control without a tooltip of its
  // own shows none, rather than the one of the panel it stands on.
  function make(tag, parent, { classes = [], text, tip = "", name } = {}) {
    const element = document.createElement(tag);
    element.classList.add(...classes);
    if (name) element.id = name;
    if (text !== undefined) element.textContent = text;
    element.title = tip;
    parent.append(element);
    return element;
  }

  // "inputPanel" → "input-panel", as custom properties are named.
  const cssName = (role) => role.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);
  const colour = (role) => `var(--${cssName(role)})`;

  // A control's colour role paints the part its kind colours: a surface's
  // background, a caption's text, an outline's line. A control without one
  // keeps the toolkit's look.
  function paint(element, property, role) {
    if (role) element.style.setProperty(property, colour(role));
    return element;
  }

  // What a screen reader calls a field, result or list: the words beside it,
  // "クーポン ％", or "債券" where no unit stands.
  const spokenName = ({ caption, unit }) => (unit ? `${caption} ${unit}` : caption);

  // Each control of the description by the element drawn for it, so that the
  // narrow layout below can find its rows from the description's places
  // (pages.js fills it as it finds the controls).
  const drawnFor = new WeakMap();

  // The narrow layout. A view narrower than the window shows a page as one
  // column of rows, each what the window shows side by side: a caption, its
  // field, result or lists with their units, and the buttons that work on
  // them, on the colour of the panel they stand on. The rows are read from the
  // description's places, so the window's order is the column's.
  const surfaces = new Set(["panel", "insetBox"]);
  const entries = new Set(["field", "result", "dateList", "choiceList", "ladder"]);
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
  // beside it (a caption may sit lower than its field). Panels that stand side
  // by side (a page's inputs left of its results) give their rows in the
  // order they are drawn, each panel's rows whole, and what stands on no panel
  // in its own place in that order. What stands on no panel is the page's own:
  // its title picture heads the column and its command buttons (終了, 消去,
  // 実行) close it, in the window's order.
  function rowsOf(controls) {
    const all = onPage(controls);
    const panels = all.filter(({ c }) => surfaces.has(c.kind));
    // Of panels that overlap, the one drawn last is seen; the one drawn first
    // holds the others.
    const panelUnder = (at) => panels.findLast((panel) => covers(panel.at, centre(at)));
    const outermost = (item) => panels.find((panel) => covers(panel.at, centre(item.at))) || item;
    const shown = all
      .filter(({ c }) => shownInRows.has(c.kind))
      .map((item) => ({ ...item, on: panelUnder(item.at), group: all.indexOf(outermost(item)) }));
    const byTop = (a, b) => a.at[1] - b.at[1];
    const byLeft = (a, b) => a.at[0] - b.at[0];
    const byGroup = (a, b) => a.group - b.group || byTop(a, b);
    const heading = shown.filter((item) => !item.on && item.c.kind === "picture").sort(byLeft);
    const commands = shown.filter((item) => !item.on && item.c.kind === "button").sort(byTop);
    const rows = [];
    for (const item of shown.filter((other) => !heading.includes(other) && !commands.includes(other)).sort(byGroup)) {
      const [, top, , height] = item.at;
      const row = rows.at(-1);
      if (row && row.group === item.group && top < row.bottom) {
        row.items.push(item);
        row.bottom = Math.max(row.bottom, top + height);
      } else {
        rows.push({ items: [item], bottom: top + height, group: item.group });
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

  return { make, cssName, colour, paint, spokenName, drawnFor, fitToView };
})();
