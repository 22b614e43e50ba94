"use strict";
// What every test page runs before its own scripts, in any engine: beeps and
// policy refusals counted, script errors kept, and if asked a fixed "today".
// Chromium and Firefox run it as an init script; WebKit's driver has none, so
// there the page's index.html gets it as the first script of its own origin,
// which the page's policy allows as it stands.

// Runs in the page. `today` is a time in milliseconds, or null for the real
// clock.
function preload({ today }) {
  // Every sound the page starts through Web Audio: one per beep.
  window.kalmorenTestBeeps = 0;
  const start = AudioScheduledSourceNode.prototype.start;
  AudioScheduledSourceNode.prototype.start = function (...args) {
    window.kalmorenTestBeeps += 1;
    return start.apply(this, args);
  };

  // What the page's Content-Security-Policy refused, from the first script
  // on: an eval while the module starts would show here.
  window.kalmorenTestViolations = [];
  document.addEventListener("securitypolicyviolation", (event) =>
    window.kalmorenTestViolations.push(`${event.violatedDirective} ${event.blockedURI}`));

  // Uncaught errors and rejections, for drivers that report none themselves.
  window.kalmorenTestErrors = [];
  window.addEventListener("error", (event) => window.kalmorenTestErrors.push(event.message));
  window.addEventListener("unhandledrejection", (event) =>
    window.kalmorenTestErrors.push(String(event.reason && event.reason.message || event.reason)));

  // A clock stopped at `today`, as a trader's machine shows it; a Date made
  // from given parts is left as it is.
  if (today !== null) {
    const RealDate = Date;
    class FixedDate extends RealDate {
      constructor(...args) {
        if (args.length === 0) super(today);
        else super(...args);
      }

      static now() {
        return today;
      }
    }
    window.Date = FixedDate;
  }
}

// The script's text for a page, its settings written in.
function preloadSource({ today = null } = {}) {
  const time = today === null ? null : new Date(today).getTime();
  return `(${preload})(${JSON.stringify({ today: time })});`;
}

// index.html with the script in front of the page's own scripts.
function withPreload(html, scriptName) {
  const at = html.indexOf("<script");
  if (at < 0) throw new Error("index.html has no script to put the preload before");
  return `${html.slice(0, at)}<script src="${scriptName}"></script>\n${html.slice(at)}`;
}

// For WebKit: the script's name beside index.html, and the query parameter by
// which the tests' server is asked to put it in (its settings as JSON).
const preloadScriptName = "kalmoren-test-preload.js";
const preloadParameter = "kalmoren-test-preload";

module.exports = { preloadSource, withPreload, preloadScriptName, preloadParameter };
