"use strict";
// The main window, its pages and the About box as the page's markup holds
// them: the build drew them from the window's description (drawing.js) and
// marked each control's element with the control's number (data-c); here the
// page finds them again. Each page returns its controls by their part in the
// page's rules (fields.couponRate, results.yield, buttons.run,
// lists["start.era"], lists.bond, ladders.ladder) for the commands to find,
// and those that follow a list's choice with what they follow.
window.Kalmoren = window.Kalmoren || {};

Kalmoren.pages = (() => {
  const L = Kalmoren.layout;

  // Every control of the pages and of the About box, each before its
  // children: the order the build numbers them in and the page counts them.
  function controlsInOrder(description) {
    const all = [];
    const add = (controls) => {
      for (const control of controls) {
        all.push(control);
        if (control.children) add(control.children);
      }
    };
    for (const page of description.mainForm.pages) add(page.controls);
    add(description.aboutForm.controls);
    return all;
  }

  // Each control's element, by the number the build marked it with; the
  // narrow layout finds them there too (layout.js).
  function findControls(description) {
    const all = controlsInOrder(description);
    for (const element of document.querySelectorAll("[data-c]")) L.drawnFor.set(all[Number(element.dataset.c)], element);
  }

  // Every control of these and their children, as `visit` is told of them.
  function eachControl(controls, visit) {
    for (const control of controls) {
      visit(control, L.drawnFor.get(control));
      if (control.children) eachControl(control.children, visit);
    }
  }

  // One page on the tab control, its controls by their part in its rules.
  function page(description) {
    const container = document.getElementById(description.container);
    const found = {
      role: description.role,
      container,
      canvas: container.querySelector(".canvas"),
      tab: document.getElementById(`${description.container}-tab`),
      fields: {},
      results: {},
      buttons: {},
      lists: {},
      ladders: {},
      followers: [],
      empties: new Map(),
    };
    const byRole = {
      field: found.fields,
      result: found.results,
      button: found.buttons,
      dateList: found.lists,
      choiceList: found.lists,
      ladder: found.ladders,
    };
    const named = {};
    const emptying = [];
    eachControl(description.controls, (control, element) => {
      if (control.name) named[control.name] = element;
      if (control.role && byRole[control.kind]) byRole[control.kind][control.role] = element;
      if (control.empties) emptying.push([element, control.empties]);
      if (control.perChoice) found.followers.push({ element, ...control.perChoice });
    });
    const elements = (names) => names.map((name) => named[name]);
    // What each row's "消去" empties, and the column's "消去", in order.
    for (const [button, names] of emptying) found.empties.set(button, elements(names));
    found.emptiedByClear = elements(description.emptiedByClear);
    found.tabOrder = elements(description.tabOrder);
    return found;
  }

  // The main window Form1: its menu command and its pages.
  function mainWindow(description) {
    findControls(description);
    const form = description.mainForm;
    return {
      form: document.getElementById(form.name),
      info: document.getElementById(form.info.name),
      pages: form.pages.map(page),
    };
  }

  // The About box Form2: its close box and its controls by role (ok ...).
  function aboutBox(form) {
    const box = document.getElementById(form.name);
    const about = { box, closeBox: box.querySelector(".close-box") };
    eachControl(form.controls, (control, element) => {
      if (control.role) about[control.role] = element;
    });
    return about;
  }

  return { controlsInOrder, mainWindow, aboutBox };
})();
