"use strict";
// The menu command 表計算ファイルを計算…: a link to the spreadsheet page of
// the same site, which the service worker keeps with this one, and its key as
// the desktop window has it. The browser's own Ctrl+O opens a file in its tab;
// on the page, as in the window, the key is the command's.
window.Kalmoren = window.Kalmoren || {};

(() => {
  const command = Kalmoren.windowDescription.mainForm.books;
  const link = document.getElementById(command.name);
  const form = document.getElementById(Kalmoren.windowDescription.mainForm.name);
  const letter = command.key.split("+").pop().toLowerCase();
  // The menu bar takes no focus, as the About box's command takes none.
  link.addEventListener("mousedown", (event) => event.preventDefault());
  document.addEventListener("keydown", (event) => {
    const only = event.ctrlKey && !event.shiftKey && !event.altKey && !event.metaKey;
    // While the About box is open the window takes no keys.
    if (!only || event.key.toLowerCase() !== letter || form.inert) return;
    event.preventDefault();
    link.click();
  });
})();
