"use strict";
// The building blocks of the window, each made the one way every page shows
// it. Places are [x, y, width, height] in twips (1/1440 inch), relative to the
// parent; 15 twips make one CSS pixel, as on the desktop at 96 dots per inch.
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

  // A borderless coloured panel: "input-panel", "period-strip", "result-panel".
  const panel = (parent, at, colour, tip = "") => make("div", parent, { classes: [colour], at, tip });

  // A box with a sunken border, light blue inside; its controls are placed from
  // the inside corner of the border.
  const insetBox = (parent, at) => make("div", parent, { classes: ["sunken", "input-panel"], at });

  // A one-pixel rectangle outline that takes no input. Made before the
  // controls it frames, it lies beneath them.
  function outline(parent, at, colour) {
    const element = make("div", parent, { classes: ["outline"], at });
    element.style.borderColor = colour;
    return element;
  }

  // One pixel in the button-shadow colour over one in the button-highlight
  // colour, from (x, y) to the right.
  function etchedLine(parent, x, y, length) {
    make("div", parent, { classes: ["etched-dark"], at: [x, y, length, twipsPerPixel] });
    make("div", parent, { classes: ["etched-light"], at: [x, y + twipsPerPixel, length, twipsPerPixel] });
  }

  // A caption or unit label ("クーポン", "％"), 12 pt: black on the pink strips,
  // red elsewhere.
  const caption = (parent, at, text, onPink, tip) =>
    make("div", parent, { classes: ["label", ...(onPink ? ["on-pink"] : [])], at, text, tip });

  // A caption or unit in a row whose field or result has its top at fieldY:
  // 120 twips lower, 255 high.
  const rowLabel = (parent, x, fieldY, width, text, onPink, tip) =>
    caption(parent, [x, fieldY + 120, width, 255], text, onPink, tip);

  // Fields and result labels share one size.
  const boxWidth = 2055;
  const boxHeight = 375;

  // A screen reader calls a field, result or list by the words beside it
  // ("クーポン ％") and reads its tooltip as its description.
  function nameForScreenReaders(element, words) {
    element.setAttribute("aria-label", `${words.caption} ${words.unit}`);
  }

  // An entry field of the bond pages, empty at start. Its rules (which
  // characters and pastes go in, the length limit) are the module's; the page
  // attaches them (fields.js).
  function field(parent, name, x, y, maxLength, words, tip) {
    const element = make("input", parent, {
      classes: ["field"],
      at: [x, y, boxWidth, boxHeight],
      tip,
      name,
    });
    Object.assign(element, { type: "text", autocomplete: "off", spellcheck: false });
    element.setAttribute("inputmode", "decimal");
    element.dataset.maxLength = String(maxLength);
    nameForScreenReaders(element, words);
    return element;
  }

  // A result label: light yellow, sunken, right-aligned, empty at start. Its
  // text can be selected and copied; it is no Tab stop.
  function result(parent, name, x, y, words, tip) {
    const element = make("output", parent, {
      classes: ["result", "sunken"],
      at: [x, y, boxWidth, boxHeight],
      tip,
      name,
    });
    nameForScreenReaders(element, words);
    return element;
  }

  // A push button; no Tab stop: Tab moves between the entry fields only.
  function button(parent, name, at, text, tip, { small = false, face } = {}) {
    const classes = ["button", ...(small ? ["small"] : []), ...(face ? [face] : [])];
    const element = make("button", parent, { classes, at, text, tip, name });
    element.type = "button";
    element.tabIndex = -1;
    return element;
  }

  // A drop-down list of the remaining-period page, filled from the module.
  function dateList(parent, name, at, words, tip) {
    const element = make("select", parent, { classes: ["date-list"], at, tip, name });
    nameForScreenReaders(element, words);
    return element;
  }

  // A picture from the page's templates (the program's SVG assets).
  function picture(parent, at, templateId, name) {
    const element = make("div", parent, { at });
    element.append(document.getElementById(templateId).content.cloneNode(true));
    const svg = element.querySelector("svg");
    svg.setAttribute("width", "100%");
    svg.setAttribute("height", "100%");
    if (name) {
      svg.setAttribute("role", "img");
      svg.setAttribute("aria-label", name);
    } else {
      svg.setAttribute("aria-hidden", "true");
    }
    return element;
  }

  return {
    twipsPerPixel,
    pixels,
    place,
    make,
    panel,
    insetBox,
    outline,
    etchedLine,
    caption,
    rowLabel,
    field,
    result,
    button,
    dateList,
    picture,
  };
})();
