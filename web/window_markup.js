"use strict";
// Writes the window into the page at build time: the page's index.html with
// the window drawn from its description (drawing.js) in place of its empty
// stage, and its style sheet with the drawing's places, colours and type sizes
// after the page's own rules. The page then shows the window as soon as it is
// parsed, and its script only finds the controls and wires them.
//
// The page's policy allows no style attribute, so the drawing's styles come as
// rules of the style sheet. The page's own rules go into a cascade layer,
// which rules outside any layer outweigh whatever their selectors: the
// drawing's then stand to them as style attributes would (the page's
// !important rules still win, as over a style attribute).
//   node window_markup.js DESCRIPTION.js INDEX.html STYLE.css OUT.html OUT.css SCRIPT.js...
// INDEX.html holds the program's pictures as templates, by name; SCRIPT.js
// are the page's scripts the drawing uses (layout.js, pages.js, drawing.js).
const fs = require("node:fs");
const path = require("node:path");
const vm = require("node:vm");
const { markupDocument, styleRules } = require(path.join(__dirname, "markup_document.js"));

const [descriptionScript, indexPath, stylePath, indexOutput, styleOutput, ...scripts] = process.argv.slice(2);
const read = (file) => fs.readFileSync(file, "utf8");

const document = markupDocument();
const context = { document, Node: { DOCUMENT_POSITION_FOLLOWING: 4 } };
context.window = context;
vm.createContext(context);
for (const script of [descriptionScript, ...scripts]) vm.runInContext(read(script), context, { filename: script });

// The pictures, which the page then needs no more as templates.
const templates = /<template id="([^"]+)">([\s\S]*?)<\/template>\n?/g;
let index = read(indexPath);
const pictures = Object.fromEntries([...index.matchAll(templates)].map(([, name, svg]) => [name, svg]));
index = index.replace(templates, "");

const description = context.Kalmoren.windowDescription;
const drawing = context.Kalmoren.drawing(pictures);
const stage = document.createElement("div");
stage.id = "stage";
const layer = document.createElement("div");
layer.id = "aboutLayer";
layer.hidden = true;
stage.append(layer);
drawing.drawn(stage, description);

const emptyStage = '<div id="stage"><div id="aboutLayer" hidden></div></div>';
if (!index.includes(emptyStage)) throw new Error(`${indexPath} has no ${emptyStage}`);
const rules = styleRules(stage);
fs.writeFileSync(indexOutput, index.replace(emptyStage, stage.outerHTML));
fs.writeFileSync(
  styleOutput,
  `@layer page {\n${read(stylePath)}}\n\n/* The window's drawing, from its description. */\n${drawing.styleRules(description)}\n${rules}\n`,
);
