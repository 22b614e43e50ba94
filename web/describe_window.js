"use strict";
// Run by the web build each time it links the module: asks the module for the
// window's description (forms/ in the sources) and writes it into a script of
// the page, so that the page lays the window out while the module compiles
// rather than after. The module is the page's own, run here by Node.js.
//   node describe_window.js kalmoren-page.js window_description.js
const fs = require("node:fs");
const vm = require("node:vm");

const [modulePath, scriptPath] = process.argv.slice(2);
vm.runInThisContext(fs.readFileSync(modulePath, "utf8"), { filename: modulePath });
createKalmorenModule().then((rules) => {
  const description = JSON.parse(rules.windowDescription());
  fs.writeFileSync(
    scriptPath,
    `"use strict";
// Written by the build from the module's windowDescription(): the window as
// forms/ describes it.
window.Kalmoren = window.Kalmoren || {};
Kalmoren.windowDescription = ${JSON.stringify(description)};
`,
  );
});
