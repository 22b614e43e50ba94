"use strict";
// A generated book of a million coupon rows (some 55 MB) answered by the
// spreadsheet page (batch.html, from its file) in Debian's chromium, headless,
// chosen through its file input as a trader chooses it: how long the page's
// main thread was ever blocked at a time, how far the page's renderer
// processes grew, how long the answer took, and whether the saved file is
// byte for byte what `kalmoren-calc --csv` writes for the same book. Each run
// in a fresh browser context; medians of the runs.
//   node bench/batch_page_book.js [runs] [rows] [utf-8|cp932]
// Blocked: the longest of the main thread's long tasks (PerformanceObserver
// 'longtask', tasks of 50 ms and more) and the longest gap between two runs
// of a timer the page sets again each time it runs (every 4 ms when the
// thread is free), both in wall-clock time; and from chromium's trace, the
// longest task of the page's main thread in the processor time it took,
// which a loaded machine does not stretch as it stretches the wall clock (a
// task that waits for a processor). The worker's processor time for the
// whole answer comes from the same trace. Grown: the peak of the renderers'
// resident memory (VmRSS, sampled every 50 ms) over
// what they held before the file was chosen. Needs the site (scripts/web builds it), the
// native command (build/tools/kalmoren-calc, or KALMOREN_CALC) and tests/web's
// node_modules (npm ci in tests/web). With KALMOREN_EARLIER_SITE naming
// another build's site, its batch.html takes its turns too ("earlier").
const { spawnSync } = require("node:child_process");
const crypto = require("node:crypto");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { chromium } = require(path.join(__dirname, "../tests/web/node_modules/playwright-core"));
const { site, nativeRunner } = require(path.join(__dirname, "../tests/web/support/page"));

const runs = Number(process.argv[2] || 3);
const rows = Number(process.argv[3] || 1000000);
const outputEncoding = process.argv[4] || "utf-8";
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// A book as a desk keeps it, as bench/csv_book_bench.cpp makes its coupon
// book: a quoted name and a code beside each row's cells, every value one the
// fields take. Written a block of rows at a time.
function writeBook(file) {
  let seed = 42;
  const random = () => (seed = (seed * 48271) % 2147483647);
  const price = (low, spread) => `${low + (random() % spread)}.${random() % 10}`;
  const out = fs.openSync(file, "w");
  let block = "銘柄,コード,クーポン,購入価格,売却価格,残存期間,税率\r\n";
  for (let row = 0; row < rows; row += 1) {
    block += `"第${row}回 国債",${1000 + row},${price(1, 3)},${price(95, 10)},100,${price(1, 19)},20.315\r\n`;
    if (block.length > 1 << 20) {
      fs.writeSync(out, block);
      block = "";
    }
  }
  fs.writeSync(out, block);
  fs.closeSync(out);
}

const sha256 = (file) => crypto.createHash("sha256").update(fs.readFileSync(file)).digest("hex");

// The resident memory of every renderer process, in bytes.
function renderersResident(pids) {
  let total = 0;
  for (const pid of pids) {
    try {
      const status = fs.readFileSync(`/proc/${pid}/status`, "utf8");
      total += Number(status.match(/^VmRSS:\s+(\d+) kB/m)[1]) * 1024;
    } catch {
      // gone
    }
  }
  return total;
}

// In the page, before the file is chosen: the long tasks and the timer's
// gaps from now on, and the moment the answer is told.
function watchMainThread() {
  window.benchLongTasks = [];
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) window.benchLongTasks.push(entry.duration);
  }).observe({ type: "longtask" });
  window.benchTimerGap = 0;
  let last = performance.now();
  const probe = () => {
    const now = performance.now();
    window.benchTimerGap = Math.max(window.benchTimerGap, now - last);
    last = now;
    if (!window.benchStopped) setTimeout(probe, 0);
  };
  setTimeout(probe, 0);
  const outcome = document.getElementById("outcome");
  window.benchAnswered = new Promise((resolve) => {
    new MutationObserver(() => {
      if (outcome.getAttribute("aria-busy") !== "false") return;
      window.benchDone = performance.now();
      resolve();
    }).observe(outcome, { attributes: true, childList: true, subtree: true });
  });
  window.benchStart = performance.now();
}

// From a trace of the "toplevel" category: the longest task of the page's
// main thread, in wall-clock and processor time, and the processor time of
// the worker's longest task, the answer. A task's promise reactions may come
// as a checkpoint of microtasks of its own.
function tasksTraced(trace) {
  const events = JSON.parse(trace).traceEvents;
  const threads = new Map();
  for (const event of events)
    if (event.ph === "M" && event.name === "thread_name") threads.set(`${event.pid}:${event.tid}`, event.args.name);
  const taskNames = ["ThreadControllerImpl::RunTask", "BlinkScheduler_PerformMicrotaskCheckpoint"];
  const tasks = (thread) =>
    events.filter((event) => event.ph === "X" && taskNames.includes(event.name) &&
      threads.get(`${event.pid}:${event.tid}`) === thread);
  const longest = (list, key) => Math.max(0, ...list.map((event) => (event[key] || 0) / 1000));
  const main = tasks("CrRendererMain");
  return {
    mainWall: longest(main, "dur"),
    mainProcessor: longest(main, "tdur"),
    workerProcessor: longest(tasks("DedicatedWorker thread"), "tdur") / 1000,
  };
}

async function run(browser, folder, book, native) {
  const context = await browser.newContext({ acceptDownloads: true });
  const page = await context.newPage();
  await page.goto(`file://${path.join(folder, "batch.html")}`);
  await page.waitForSelector("html[data-ready]");
  await page.click(`input[name="outputEncoding"][value="${outputEncoding}"]`);
  const devtools = await browser.newBrowserCDPSession();
  const { processInfo } = await devtools.send("SystemInfo.getProcessInfo");
  const renderers = processInfo.filter(({ type }) => type === "renderer").map(({ id }) => id);
  // Settled before the file is chosen.
  await new Promise((resolve) => setTimeout(resolve, 500));
  const before = renderersResident(renderers);
  let peak = before;
  const sampling = setInterval(() => (peak = Math.max(peak, renderersResident(renderers))), 50);

  await page.evaluate(watchMainThread);
  await browser.startTracing(page, { categories: ["toplevel"] });
  await page.setInputFiles("#bookFile", book);
  await page.evaluate(() => window.benchAnswered);
  // Time for the timer to run once more after a task that held it back.
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 200)));
  const traced = tasksTraced(String(await browser.stopTracing()));
  clearInterval(sampling);
  peak = Math.max(peak, renderersResident(renderers));
  const measured = await page.evaluate(() => {
    window.benchStopped = true;
    return {
      seconds: (window.benchDone - window.benchStart) / 1000,
      longestTask: Math.max(0, ...window.benchLongTasks),
      timerGap: window.benchTimerGap,
      told: document.getElementById("outcome").textContent,
    };
  });

  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#save")]);
  const saved = await download.path();
  const same = fs.statSync(saved).size === fs.statSync(native).size && sha256(saved) === sha256(native);
  await context.close();
  return { ...measured, ...traced, grownMB: (peak - before) / (1 << 20), same };
}

const described = (result) =>
  `${result.seconds.toFixed(2)} s (worker's processor ${result.workerProcessor.toFixed(2)} s), ` +
  `main thread: longest task ${result.longestTask.toFixed(0)} ms, timer gap ${result.timerGap.toFixed(0)} ms, ` +
  `traced task ${result.mainWall.toFixed(0)} ms (processor ${result.mainProcessor.toFixed(0)} ms), ` +
  `renderers grown ${result.grownMB.toFixed(0)} MB`;

(async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "kalmoren-book-"));
  try {
    const book = path.join(folder, `coupon_${rows}.csv`);
    const native = path.join(folder, `coupon_${rows}.answered.csv`);
    writeBook(book);
    const command = spawnSync(nativeRunner, ["--csv", book, "-o", native, "--output-encoding", outputEncoding]);
    if (command.status !== 0) throw new Error(`${nativeRunner}: ${command.stderr}`);
    console.log(`${rows} rows, ${(fs.statSync(book).size / 1e6).toFixed(1)} MB, answer in ${outputEncoding}`);

    const browser = await chromium.launch({
      executablePath: process.env.KALMOREN_CHROMIUM || "/usr/bin/chromium",
      args: ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking"],
    });
    const sites = { page: site };
    if (process.env.KALMOREN_EARLIER_SITE) sites.earlier = path.resolve(process.env.KALMOREN_EARLIER_SITE);
    const results = Object.fromEntries(Object.keys(sites).map((name) => [name, []]));
    for (let i = 0; i < runs; i += 1) {
      for (const [name, folder] of Object.entries(sites)) {
        const result = await run(browser, folder, book, native);
        results[name].push(result);
        console.log(`${name}, run ${i + 1}: ${described(result)}, ` +
          `${result.same ? "the command's bytes" : "DIFFERENT BYTES"}; ${result.told}`);
      }
    }
    await browser.close();
    for (const [name, list] of Object.entries(results)) {
      const middle = Object.fromEntries(Object.keys(list[0]).map((key) => [key, median(list.map((result) => result[key]))]));
      console.log(`${name}, median of ${runs}: ${described(middle)}; ` +
        `${list.every(({ same }) => same) ? "every saved file the command's bytes" : "SOME SAVED FILES DIFFER"}`);
    }
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
})();
