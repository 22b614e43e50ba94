"use strict";
// Writes a page's module script: emscripten's loader with the WebAssembly
// inside it as base64, since a page opened from a file cannot fetch a second
// file. The loader alone would read an inlined module through fetch() of a
// data: address, which the browser decodes out of the page's process and which
// took longer than compiling the module; here the text is decoded in the page
// and compiled as soon as the script runs, while the other scripts run and the
// window is laid out.
// FACTORY is the loader's name for the module's factory (-sEXPORT_NAME).
//   node inline_module.js FACTORY LOADER.js MODULE.wasm OUTPUT.js
const fs = require("node:fs");

const [name, loader, wasm, output] = process.argv.slice(2);
const base64 = fs.readFileSync(wasm).toString("base64");
const factory = `
${name} = ((load, base64) => {
  // The browser's own decoder where it has one: the loop below took chromium
  // some 20 ms, all of it before compiling could start.
  let bytes;
  if (Uint8Array.fromBase64) bytes = Uint8Array.fromBase64(base64);
  else {
    const text = atob(base64);
    bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i += 1) bytes[i] = text.charCodeAt(i);
  }
  const compiled = WebAssembly.compile(bytes);
  // A module that fails to compile fails the page's request for it, not before.
  compiled.catch(() => {});
  return (settings = {}) => {
    let fail;
    const failed = new Promise((resolve, reject) => (fail = reject));
    const instantiateWasm = (imports, receive) => {
      compiled
        .then((wasm) => WebAssembly.instantiate(wasm, imports).then((instance) => receive(instance, wasm)))
        .catch(fail);
      return {};
    };
    return Promise.race([load({ ...settings, instantiateWasm }), failed]);
  };
})(${name}, "${base64}");
`;
fs.writeFileSync(output, fs.readFileSync(loader, "utf8") + factory);
