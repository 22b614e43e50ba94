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

  function typeSize(element, font = "standard") {
    element.style.fontSize = `var(--font-${cssName(font)})`;
    return element;
  }

  // The common part: its place, its name as the element's id, its tooltip.
  const control = (tag, parent, c, classes = [], text = undefined) =>
    make(tag, parent, { classes, at: c.place, text, tip: c.tooltip, name: c.name });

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
    const element = paint(control("div", parent, c), "background-color", c.colour);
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

  return { twipsPerPixel, pixels, place, make, colour, useStyle, draw };
})();
