"use strict";
// The spreadsheet page: a book dropped or chosen goes to a worker, which reads
// it, answers it with the command line's own code and writes the answer in
// the chosen encoding, a piece at a time; the page only shows how far it has
// come, and stays free for the trader throughout, however long the book. For
// the same file the saved bytes are the ones `kalmoren-calc --csv` writes, and
// a file it refuses is refused here with the same line and reason.
(() => {
  const encodingCaptions = { "utf-8": "UTF-8", cp932: "Shift_JIS", "utf-16le": "UTF-16LE", "utf-16be": "UTF-16BE" };
  // The worker's script comes inside the page's (kalmoren-batch-worker.js):
  // a page opened from a file may start no worker from a file.
  const workerAddress = URL.createObjectURL(new Blob([Kalmoren.batchWorkerSource], { type: "text/javascript" }));
  const counted = new Intl.NumberFormat("ja-JP");

  const dropZone = document.getElementById("dropZone");
  const choose = document.getElementById("choose");
  const chooser = document.getElementById("bookFile");
  const outcome = document.getElementById("outcome");
  const running = document.getElementById("running");
  const progress = document.getElementById("progress");
  const progressBar = document.getElementById("progressBar");
  const stop = document.getElementById("stop");
  const save = document.getElementById("save");
  let worker = null;
  let book = null; // the file being answered, null when none is
  let asked = null; // what the worker was asked for it
  let lastFile = null;

  // A worker with its module compiling, ready for the next book. Messages of
  // one that has been ended are not heard.
  function hire() {
    const hired = new Worker(workerAddress);
    hired.addEventListener("message", ({ data }) => hired === worker && heard(data));
    hired.addEventListener("error", (event) => {
      event.preventDefault();
      if (hired === worker) heard({ failed: event.message });
    });
    worker = hired;
  }

  // A worker stops in the middle of a book only by being ended.
  function replaceWorker() {
    worker.terminate();
    hire();
  }

  // holdings.csv -> holdings.answered.csv, beside the book it answers.
  function answeredName(name) {
    const dot = name.lastIndexOf(".");
    return dot > 0 ? `${name.slice(0, dot)}.answered${name.slice(dot)}` : `${name}.answered.csv`;
  }

  function chosenEncoding() {
    return document.querySelector('input[name="outputEncoding"]:checked').value;
  }

  // What the page says, in the window's words (Kalmoren.bookWords, written by
  // the build from forms/): the trader reads these lines, and a screen reader
  // hears them.
  const words = Kalmoren.bookWords;
  const filled = (pattern, ...values) => pattern.replace(/%(\d)/g, (_, n) => String(values[n - 1]));
  const says = {
    working: (name) => filled(words.working, name),
    progress: (rows, about) => filled(words.progress, rows) + filled(words.progressAbout, about),
    answered: (name, encoding, rows, calculated) =>
      filled(words.answered, filled(words.readAs, name, encoding), rows, calculated, rows - calculated),
    refused: (name, line, reason) => filled(words.refused, name, line, reason),
    failed: (name, why) => filled(words.failed, name, why),
    stopped: (name) => filled(words.stopped, name),
    save: (name) => filled(words.save, name),
  };

  function offer(blob, name) {
    if (save.href) URL.revokeObjectURL(save.href);
    save.removeAttribute("href");
    save.hidden = !blob;
    if (!blob) return;
    save.href = URL.createObjectURL(blob);
    save.download = name;
    save.textContent = says.save(name);
  }

  // `busy` while the book is answered; a screen reader waits for it.
  function tell(text, { refused = false, busy = false } = {}) {
    outcome.textContent = text;
    outcome.classList.toggle("refused", refused);
    outcome.setAttribute("aria-busy", String(busy));
  }

  // The rows answered so far, and about how many the whole book holds, by the
  // share of the file read: two figures are as exact as that share allows.
  function showProgress({ rows, bytesRead }) {
    progressBar.value = book.size ? bytesRead / book.size : 1;
    if (rows === 0 || bytesRead === 0) return;
    const about = Number((rows * (book.size / bytesRead)).toPrecision(2));
    progress.textContent = says.progress(counted.format(rows), counted.format(about));
  }

  // A screen reader reads out every new report: one at most every half
  // second, the latest, however the worker's messages come.
  const reportEvery = 500;
  const reports = { shownAt: -Infinity, latest: null, timer: 0 };

  function report(latest) {
    reports.latest = latest;
    if (reports.timer) return;
    const wait = reports.shownAt + reportEvery - performance.now();
    reports.timer = setTimeout(() => {
      reports.timer = 0;
      reports.shownAt = performance.now();
      if (book) showProgress(reports.latest);
    }, Math.max(0, wait));
  }

  function forgetReports() {
    clearTimeout(reports.timer);
    Object.assign(reports, { shownAt: -Infinity, latest: null, timer: 0 });
  }

  // The book done with, one way or another: the focus, if it was on 中止,
  // goes where the trader goes next.
  function finish() {
    const stopFocused = document.activeElement === stop;
    book = null;
    forgetReports();
    running.hidden = true;
    if (stopFocused) (save.hidden ? choose : save).focus();
  }

  function heard(data) {
    if (data.ready) document.documentElement.dataset.ready = "true";
    if (data.ready || !book) return;
    if (data.progress) return report(data.progress);
    if (data.needsBytes) return handBytesOver(book);
    const { name } = book;
    if (data.answered) {
      const { encoding, rows, calculated, answer } = data.answered;
      offer(answer, answeredName(name));
      tell(says.answered(name, encodingCaptions[encoding], rows, calculated));
    } else if (data.refused) {
      tell(says.refused(name, data.refused.line, data.refused.reason), { refused: true });
    } else if (data.failed !== undefined) {
      tell(says.failed(name, data.failed), { refused: true });
      replaceWorker();
    }
    finish();
  }

  // For a worker that cannot read the file itself: its bytes, read whole but
  // not on the page's thread, and handed over rather than copied.
  async function handBytesOver(file) {
    const bytes = await file.arrayBuffer();
    if (book === file) worker.postMessage({ ...asked, file: null, bytes }, [bytes]);
  }

  function answer(file) {
    if (book) replaceWorker();
    lastFile = file;
    book = file;
    offer(null);
    tell(says.working(file.name), { busy: true });
    progress.textContent = "";
    progressBar.removeAttribute("value");
    running.hidden = false;
    // Smaller pieces than the command line's, for the tests alone.
    const pieceBytes = Number(document.documentElement.dataset.pieceBytes) || undefined;
    asked = { file, outputEncoding: chosenEncoding(), pieceBytes };
    worker.postMessage(asked);
  }

  // 中止: the book is dropped at once, with nothing to save.
  stop.addEventListener("click", () => {
    if (!book) return;
    const { name } = book;
    replaceWorker();
    tell(says.stopped(name));
    finish();
  });

  choose.addEventListener("click", () => chooser.click());
  chooser.addEventListener("change", () => {
    if (chooser.files.length) answer(chooser.files[0]);
    chooser.value = "";
  });
  document.querySelectorAll('input[name="outputEncoding"]').forEach((radio) =>
    radio.addEventListener("change", () => lastFile && answer(lastFile)),
  );

  // A file dropped anywhere on the page is taken, rather than opened by the
  // browser in place of the page.
  for (const type of ["dragenter", "dragover"]) {
    window.addEventListener(type, (event) => {
      event.preventDefault();
      dropZone.classList.add("over");
    });
  }
  window.addEventListener("dragleave", (event) => {
    if (!event.relatedTarget) dropZone.classList.remove("over");
  });
  window.addEventListener("drop", (event) => {
    event.preventDefault();
    dropZone.classList.remove("over");
    const file = event.dataTransfer.files[0];
    if (file) answer(file);
  });

  hire();
})();
