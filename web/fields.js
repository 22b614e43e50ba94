"use strict";
// The entry fields' events. What goes in is the module's to say (typing,
// input-method commits and pastes each by their rule); this file only hands
// it the field as the event finds it and puts the answer in.
window.Kalmoren = window.Kalmoren || {};

Kalmoren.fields = (() => {
  // The field as the module sees it: the text around the selection, which an
  // edit replaces, and the field's typing limit.
  function fieldBeforeEdit(field) {
    return {
      before: field.value.slice(0, field.selectionStart),
      after: field.value.slice(field.selectionEnd),
      maxLength: Number(field.dataset.maxLength),
    };
  }

  // What the module took goes in place of the selection, the caret after it,
  // as typed text would; null leaves the field as it is.
  function putTaken(field, taken) {
    if (taken !== null) field.setRangeText(taken, field.selectionStart, field.selectionEnd, "end");
  }

  // The program's own texts (clears, imports) go in whole, character for
  // character, past the typing limit too.
  function putText(field, text) {
    field.value = text;
  }

  function attach(field, rules) {
    field.addEventListener("keydown", (event) => {
      // Backspace and Delete empty the whole field.
      if (event.key === "Backspace" || event.key === "Delete") {
        event.preventDefault();
        putText(field, "");
        return;
      }
      // Ctrl with a character key gives a control character, which the field
      // discards: Ctrl+V, Ctrl+C, Ctrl+X and the like do nothing here.
      if (event.ctrlKey && !event.altKey && event.key.length === 1) event.preventDefault();
    });

    field.addEventListener("beforeinput", (event) => {
      switch (event.inputType) {
        case "insertText":
          event.preventDefault();
          putTaken(field, rules.typeIntoField(fieldBeforeEdit(field), event.data ?? ""));
          return;
        case "insertCompositionText": // the input method's text before its commit
        case "deleteByCut": // "切り取り" from the context menu
        case "deleteContent": // "削除" from the context menu
        case "deleteContentBackward":
        case "deleteContentForward":
        case "historyUndo":
        case "historyRedo":
          return;
        default:
          // Pastes come by the paste event; line breaks, drops and the
          // rest take nothing.
          event.preventDefault();
      }
    });

    // Shift+Insert, the context menu, the middle button: all by one rule, the
    // whole paste or nothing.
    field.addEventListener("paste", (event) => {
      event.preventDefault();
      const pasted = event.clipboardData ? event.clipboardData.getData("text/plain") : "";
      putTaken(field, rules.pasteIntoField(fieldBeforeEdit(field), pasted));
    });
    field.addEventListener("drop", (event) => event.preventDefault());

    // An input method shows its text in the field until the commit, which
    // then goes in character by character as if typed.
    let beforeComposition = null;
    field.addEventListener("compositionstart", () => {
      beforeComposition = { text: field.value, start: field.selectionStart, end: field.selectionEnd };
    });
    field.addEventListener("compositionend", (event) => {
      if (beforeComposition === null) return;
      const { text, start, end } = beforeComposition;
      beforeComposition = null;
      field.value = text;
      field.setSelectionRange(start, end);
      putTaken(field, rules.typeIntoField(fieldBeforeEdit(field), event.data ?? ""));
    });
  }

  return { attach, putText };
})();
