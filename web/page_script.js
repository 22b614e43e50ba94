"use strict";
// Writes the page's one script: the module's script first, so that its
// compiling starts as soon as the page runs anything, then the page's own
// scripts in the order they depend on each other. One file rather than one
// request and one script to read and run per file, which cost the page more
// than the floor's whole load. Each of the page's scripts keeps a scope of its
// own and its strict mode, as it had in a file of its own; they share only
// what they put into window.Kalmoren.
//   node page_script.js OUTPUT.js MODULE.js SCRIPT.js...
const fs = require("node:fs");
const path = require("node:path");

const [output, moduleScript, ...scripts] = process.argv.slice(2);
const parts = [fs.readFileSync(moduleScript, "utf8")];
for (const script of scripts)
  parts.push(`// ${path.basename(script)}\n(() => {\n${fs.readFileSync(script, "utf8")}\n})();\n`);
fs.writeFileSync(output, parts.join("\n"));
