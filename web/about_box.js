"use strict";
// The About box: opened by the menu command "バージョン情報", above the main
// window, which takes no input while it is open. "OK", Enter and the close box
// close it; Esc does nothing, as the box has no cancel button. The focus then
// goes back where it was.
window.Kalmoren = window.Kalmoren || {};

Kalmoren.about = (() => {
  function attach(main, form) {
    const layer = document.getElementById("aboutLayer");
    const about = Kalmoren.pages.aboutBox(form);
    let focusBefore = null;

    // Centred over the main window: a page has no screen place of its own.
    const centre = () => {
      about.box.style.left = `${(main.form.offsetWidth - about.box.offsetWidth) / 2}px`;
      about.box.style.top = `${(main.form.offsetHeight - about.box.offsetHeight) / 2}px`;
    };

    function open() {
      focusBefore = document.activeElement;
      main.form.inert = true;
      layer.hidden = false;
      centre();
      about.ok.focus();
    }

    function close() {
      main.form.inert = false;
      layer.hidden = true;
      if (focusBefore && focusBefore !== document.body) focusBefore.focus();
      focusBefore = null;
    }

    // The menu bar takes no focus: it stays where the box gives it back to.
    main.info.addEventListener("mousedown", (event) => event.preventDefault());
    main.info.addEventListener("click", open);
    // A phone turned while the box is open lays the window out anew under it.
    window.addEventListener("resize", () => layer.hidden || centre());
    about.ok.addEventListener("click", close);
    about.closeBox.addEventListener("click", close);
    // Enter presses the default button wherever the focus is.
    document.addEventListener("keydown", (event) => {
      if (!layer.hidden && event.key === "Enter") {
        event.preventDefault();
        about.ok.click();
      }
    });
    // A click beside the box's controls leaves the focus where it is.
    layer.addEventListener("mousedown", (event) => {
      if (!event.target.closest("button, a")) event.preventDefault();
    });
    layer.hidden = true;
  }

  return { attach };
})();
