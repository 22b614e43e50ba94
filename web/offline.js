"use strict";
// Served from a server (localhost or https), the page names its manifest, so
// that the browser offers to install it as an app, and a service worker keeps
// its files, so that it opens and calculates with the network gone after one
// visit. Opened from a file it stays as it is: a file needs no keeping, and
// browsers allow no worker there.
(() => {
  if (!/^https?:$/.test(window.location.protocol) || !("serviceWorker" in navigator)) return;
  const manifest = document.createElement("link");
  manifest.rel = "manifest";
  manifest.href = "manifest.webmanifest";
  document.head.append(manifest);
  // Once the page has loaded and is ready for input, so that keeping the
  // files slows neither: its one script lets it load before it is ready.
  const loaded = new Promise((resolve) => window.addEventListener("load", resolve));
  Promise.all([loaded, Kalmoren.started]).then(() => navigator.serviceWorker.register("service_worker.js"));
})();
