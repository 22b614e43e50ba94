"use strict";
// The little of a browser's document that drawing the window needs, for the
// build to draw it under Node.js and write it into index.html as markup. The
// page's policy allows no style attribute in its markup, so what the drawing
// sets through `style` is kept apart and written as style sheet rules instead,
// each under a selector of its element (styledElements, selectorOf).

// The properties the drawing sets that the markup carries as attributes.
const reflected = {
  id: "id",
  title: "title",
  type: "type",
  href: "href",
  target: "target",
  rel: "rel",
  autocomplete: "autocomplete",
  tabIndex: "tabindex",
};
// Those that only some elements reflect as an attribute, as browsers do.
const reflectedBy = { name: new Set(["button", "input", "select", "output", "a"]) };
const voidElements = new Set(["input"]);

const escapeText = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
const escapeAttribute = (text) => text.replace(/&/g, "&amp;").replace(/"/g, "&quot;");
const kebab = (name) => (name.startsWith("--") ? name : name.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`));

class Element {
  constructor(tag) {
    this.tagName = tag;
    this.attributes = new Map();
    this.childNodes = [];
    this.parentElement = null;
    this.declarations = new Map();
    const declarations = this.declarations;
    this.style = new Proxy(
      {
        setProperty: (name, value) => declarations.set(kebab(name), value),
      },
      {
        get: (target, name) => target[name] ?? declarations.get(kebab(name)) ?? "",
        set: (target, name, value) => declarations.set(kebab(name), value) || true,
      },
    );
    const attributes = this.attributes;
    this.dataset = new Proxy(
      {},
      {
        get: (target, name) => attributes.get(`data-${kebab(name)}`),
        set: (target, name, value) => attributes.set(`data-${kebab(name)}`, String(value)) || true,
      },
    );
    this.classList = {
      add: (...names) => {
        const classes = (attributes.get("class") || "").split(" ").filter(Boolean);
        for (const name of names) if (!classes.includes(name)) classes.push(name);
        if (classes.length) attributes.set("class", classes.join(" "));
      },
      contains: (name) => (attributes.get("class") || "").split(" ").includes(name),
    };
    for (const [property, attribute] of Object.entries(reflected)) {
      Object.defineProperty(this, property, {
        get: () => attributes.get(attribute) ?? "",
        set: (value) => attributes.set(attribute, String(value)),
      });
    }
    for (const [property, tags] of Object.entries(reflectedBy)) {
      let own = "";
      Object.defineProperty(this, property, {
        get: () => (tags.has(tag) ? attributes.get(property) ?? "" : own),
        set: (value) => (tags.has(tag) ? attributes.set(property, String(value)) : (own = value)),
      });
    }
  }

  set hidden(value) {
    if (value) this.attributes.set("hidden", "");
    else this.attributes.delete("hidden");
  }

  set spellcheck(value) {
    this.attributes.set("spellcheck", String(value));
  }

  set textContent(text) {
    this.childNodes = [{ markup: escapeText(String(text)) }];
  }

  // Markup taken as it is: the program's pictures.
  set innerHTML(markup) {
    this.childNodes = [{ markup }];
  }

  setAttribute(name, value) {
    this.attributes.set(name, String(value));
  }

  removeAttribute(name) {
    this.attributes.delete(name);
  }

  append(...nodes) {
    for (const node of nodes) {
      if (node.parentElement) node.remove();
      node.parentElement = this;
      this.childNodes.push(node);
    }
  }

  remove() {
    const siblings = this.parentElement.childNodes;
    siblings.splice(siblings.indexOf(this), 1);
    this.parentElement = null;
  }

  before(node) {
    node.remove();
    const siblings = this.parentElement.childNodes;
    siblings.splice(siblings.indexOf(this), 0, node);
    node.parentElement = this.parentElement;
  }

  // The elements under this one, in document order.
  *descendants() {
    for (const node of this.childNodes) {
      if (!(node instanceof Element)) continue;
      yield node;
      yield* node.descendants();
    }
  }

  // Only "#id" and lists of tag names ("input, select, button").
  querySelectorAll(selectors) {
    const wanted = selectors.split(",").map((selector) => selector.trim());
    return [...this.descendants()].filter((element) =>
      wanted.some((selector) => (selector.startsWith("#") ? element.id === selector.slice(1) : element.tagName === selector)));
  }

  querySelector(selector) {
    return this.querySelectorAll(selector)[0] ?? null;
  }

  // Only whether `other` follows this element.
  compareDocumentPosition(other) {
    let root = this;
    while (root.parentElement) root = root.parentElement;
    const order = [root, ...root.descendants()];
    return order.indexOf(other) > order.indexOf(this) ? Element.DOCUMENT_POSITION_FOLLOWING : 0;
  }

  get outerHTML() {
    const attributes = [...this.attributes]
      .map(([name, value]) => (value === "" && name === "hidden" ? ` ${name}` : ` ${name}="${escapeAttribute(value)}"`))
      .join("");
    const open = `<${this.tagName}${attributes}>`;
    if (voidElements.has(this.tagName)) return open;
    const inside = this.childNodes.map((node) => (node instanceof Element ? node.outerHTML : node.markup)).join("");
    return `${open}${inside}</${this.tagName}>`;
  }
}
Element.DOCUMENT_POSITION_FOLLOWING = 4;

// A document whose elements are made by createElement and written by
// outerHTML.
function markupDocument() {
  return {
    createElement: (tag) => new Element(tag),
  };
}

// Every element under root that the drawing gave a style, in document order.
const styledElements = (root) => [root, ...root.descendants()].filter((element) => element.declarations.size);

// The style sheet rules that stand for the elements' styles: each element
// named by its id or, without one, by an attribute of its own (data-s).
function styleRules(root) {
  let unnamed = 0;
  return styledElements(root)
    .map((element) => {
      let selector;
      if (element.id) selector = `#${element.id}`;
      else if (element.dataset.c !== undefined) selector = `[data-c="${element.dataset.c}"]`;
      else {
        element.dataset.s = unnamed;
        selector = `[data-s="${unnamed}"]`;
        unnamed += 1;
      }
      const declarations = [...element.declarations].map(([name, value]) => `${name}: ${value};`).join(" ");
      return `${selector} { ${declarations} }`;
    })
    .join("\n");
}

module.exports = { markupDocument, styleRules };
