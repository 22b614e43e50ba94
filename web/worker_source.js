"use strict";
// Writes a worker's script into a script of the page, as text
// (Kalmoren[NAME]), from which the page makes its worker through a Blob's
// address. Opened from a file, a page may start no worker from a file in
// chromium, nor read a file's text; a worker made from text the page already
// holds starts alike from a file and from a server, and offline.
//   node worker_source.js NAME WORKER.js OUTPUT.js
const fs = require("node:fs");

const [name, worker, output] = process.argv.slice(2);
fs.writeFileSync(
  output,
  `"use strict";\nwindow.Kalmoren = window.Kalmoren || {};\nKalmoren.${name} = ${JSON.stringify(fs.readFileSync(worker, "utf8"))};\n`,
);
