"use strict";
// Which page is in front, and the keys that work the pages: F9 runs the page
// in front as its "実行" does; Ctrl+Tab and Ctrl+PageDown bring the next page
// to the front, Ctrl+Shift+Tab and Ctrl+PageUp the previous one, wrapping
// around. When a page comes to the front by a click on its tab or by a key,
// the focus goes to the field that last had it there, else to where the
// page's Tab order starts. On the focused tab row the arrow keys, Home and End
// choose a tab, as in any tab row.
window.Kalmoren = window.Kalmoren || {};

Kalmoren.pageKeys = (main) => {
  const pages = main.pages;
  // A page's entry controls, its fields or date lists.
  const entries = "input, select";
  let front = 0;
  const lastFocused = pages.map(() => null);

  function bringToFront(index, { focusField }) {
    front = (index + pages.length) % pages.length;
    pages.forEach((page, i) => {
      const selected = i === front;
      page.container.hidden = !selected;
      page.tab.setAttribute("aria-selected", String(selected));
      page.tab.tabIndex = selected ? 0 : -1;
    });
    const page = pages[front];
    // A page with more to set up once it shows does it now (app.js).
    if (page.shown) page.shown();
    if (focusField) (lastFocused[front] || page.tabOrder[0]).focus();
    else page.tab.focus();
  }

  pages.forEach((page, index) => {
    page.tab.addEventListener("click", () => bringToFront(index, { focusField: true }));
    page.container.addEventListener("focusin", (event) => {
      if (event.target.matches(entries)) lastFocused[index] = event.target;
    });
  });

  main.pages[0].tab.parentElement.addEventListener("keydown", (event) => {
    const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
    if (step !== undefined) bringToFront(front + step, { focusField: false });
    else if (event.key === "Home") bringToFront(0, { focusField: false });
    else if (event.key === "End") bringToFront(pages.length - 1, { focusField: false });
    else return;
    event.preventDefault();
  });

  main.form.addEventListener("keydown", (event) => {
    const ctrlOnly = event.ctrlKey && !event.altKey && !event.metaKey;
    let step;
    if (event.key === "F9" && !event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey) {
      event.preventDefault();
      pages[front].runCommand();
      return;
    }
    // WebKitGTK names Shift+Tab's key "Unidentified" (GTK's left tab); its
    // code is still Tab.
    if (ctrlOnly && (event.key === "Tab" || event.code === "Tab")) step = event.shiftKey ? -1 : 1;
    else if (ctrlOnly && !event.shiftKey && event.key === "PageDown") step = 1;
    else if (ctrlOnly && !event.shiftKey && event.key === "PageUp") step = -1;
    else return;
    event.preventDefault();
    bringToFront(front + step, { focusField: true });
  });

  bringToFront(0, { focusField: true });
};
