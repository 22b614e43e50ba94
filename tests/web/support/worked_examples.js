"use strict";
// Every page's worked examples, from the table the core's tests run through
// the page rules too (tests/worked_examples.json): each page's fields, dates
// and results there are named by their part in the page's rules. The page's
// own copy of the window's description names the controls that hold them, so
// an example here is the choices made in its lists (the bond turned round and
// the tick), the texts typed into its fields by id (a field typed as "" is
// emptied), the dates chosen in its lists, the button that runs it and what
// its results then show.
const table = require("../../worked_examples.json");

// A page's named controls by kind and role: named.field.couponRate is "txtRate".
function namedByRole(controls, named = {}) {
  for (const control of controls) {
    if (control.role && control.name) named[control.kind] = { ...named[control.kind], [control.role]: control.name };
    if (control.children) namedByRole(control.children, named);
  }
  return named;
}

const byId = (names, texts = {}) =>
  Object.fromEntries(Object.entries(texts).map(([role, text]) => [names[role], text]));

// The examples as controls of the page opened in `page`.
async function workedExamples(page) {
  const pages = await page.evaluate(() => window.Kalmoren.windowDescription.mainForm.pages);
  return table.map((example) => {
    const description = pages.find((each) => each.role === example.page);
    const named = namedByRole(description.controls);
    return {
      name: example.name,
      tab: description.tab,
      chosen: byId(named.choiceList, example.choices),
      typed: byId(named.field, example.fields),
      dates: Object.entries(example.dates || {}).map(([date, parts]) => [
        Object.keys(parts).map((part) => named.dateList[`${date}.${part}`]),
        Object.values(parts),
      ]),
      run: named.button.run,
      shows: byId(named.result, example.results),
    };
  });
}

module.exports = { workedExamples };
