"use strict";
// The spreadsheet page (batch.html): a book dropped on it is saved with the
// bytes `kalmoren-calc --csv` writes for it, in either encoding; a file the
// command refuses is refused with its line and reason, and nothing to save.
const assert = require("node:assert/strict");
const { execFileSync, spawnSync } = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");
const { describe, it } = require("node:test");
const {
  root,
  nativeRunner,
  suiteBrowser,
  openPage,
  serveSite,
  revisit,
  keptByWorker,
  waitFor,
  siteFile,
  dropFile,
  keepBlobs,
  savedBy,
  settledText, onlyInChromium,
} = require("./support/page");

const fixtures = path.join(root, "tests/csv");
const fixture = (name) => fs.readFileSync(path.join(fixtures, name));

// The native command on these bytes: its output and its one line on stderr.
function commandLine(bytes, options = []) {
  const run = spawnSync(nativeRunner, ["--csv", ...options], { input: bytes });
  return { status: run.status, output: run.stdout, error: run.stderr.toString() };
}

async function openBatchPage(browser) {
  const opened = await openPage(browser, { url: siteFile("batch.html") });
  await keepBlobs(opened.page);
  return opened;
}

// The pieces the page's worker reads and writes the book in: the command
// line's (64 KiB) unless a test asks for a few bytes, so that characters,
// line breaks and faults fall across them.
function readInPieces(page, size) {
  return page.evaluate((size) => {
    if (size) document.documentElement.dataset.pieceBytes = String(size);
    else delete document.documentElement.dataset.pieceBytes;
  }, size);
}
const pieceSizes = [undefined, 5];

async function dropped(page, name, bytes, encoding = "utf-8") {
  await page.click(`input[name="outputEncoding"][value="${encoding}"]`);
  await dropFile(page, "#dropZone", name, bytes);
  return { told: await settledText(page, "#outcome"), saved: await savedBy(page, "#save") };
}

describe("spreadsheet page", () => {
  const suite = suiteBrowser();

  // Characters of Windows' own rows, as CP932 bytes: NEC's (①, ㈱), IBM's
  // (髙, ⅰ) and the full-width tilde that JIS has as a wave dash.
  const windowsRows = spawnSync("iconv", ["-f", "UTF-8", "-t", "CP932"], {
    input: "銘柄,クーポン,購入価格,売却価格,残存期間\r\n①㈱髙ⅰ,2.0,98.5,100,5\r\n5年～10年,2.0,98.5,100,25\r\n",
  }).stdout;
  const unicodeText = Buffer.concat([
    Buffer.from([0xff, 0xfe]),
    Buffer.from(fixture("periods_utf8.csv").toString("utf8").replace(/,/g, "\t").replace(/\n/g, "\r\n"), "utf16le"),
  ]);
  const books = [
    // What a Japanese spreadsheet program saves: CP932, CRLF.
    { name: "holdings_cp932.csv", rows: 4, calculated: 2, read: "Shift_JIS" },
    // A sheet as LibreOffice Calc exports it: CP932, LF, each cell as shown
    // ("9,850.0", "10,000"), quoted where it holds a comma or a quote.
    { name: "spreadsheet_cp932.csv", rows: 5, calculated: 2, read: "Shift_JIS" },
    // Tab-separated, quoted cells with quotes and a line break inside.
    { name: "discount_quoted.tsv", rows: 3, calculated: 1, read: "UTF-8" },
    { name: "periods_utf8.csv", rows: 3, calculated: 2, read: "UTF-8" },
    { name: "windows_rows.csv", bytes: windowsRows, rows: 2, calculated: 1, read: "Shift_JIS" },
    // Lines ended by CR alone, as an older Mac's programs end them.
    { name: "mac.csv", bytes: Buffer.from(fixture("periods_utf8.csv").toString("latin1").replace(/\n/g, "\r"), "latin1"), rows: 3, calculated: 2, read: "UTF-8" },
    // "Unicode テキスト": UTF-16LE with a BOM, tabs and CRLF.
    { name: "unicode.txt", bytes: unicodeText, rows: 3, calculated: 2, read: "UTF-16LE" },
  ];

  it("saves each book as the command line answers it, in UTF-8 and in Shift_JIS, in any pieces", async () => {
    const { page, errors, violations, close } = await openBatchPage(suite.browser);
    for (const pieces of pieceSizes) {
      await readInPieces(page, pieces);
      for (const { name, bytes = fixture(name), rows, calculated, read } of books) {
        const answered = name.replace(/\.(\w+)$/, ".answered.$1");
        for (const encoding of ["utf-8", "cp932"]) {
          const { told, saved } = await dropped(page, name, bytes, encoding);
          assert.equal(told, `${name}（${read} として読みました）: ${rows}行のうち 計算 ${calculated}行、計算せず ${rows - calculated}行`);
          assert.equal(saved.name, answered);
          const native = commandLine(bytes, ["--output-encoding", encoding]);
          assert.equal(native.status, 0, native.error);
          assert.ok(saved.bytes.equals(native.output), `${name} in ${encoding}, pieces of ${pieces}: differs from the command line's`);
          if (encoding === "utf-8" && fs.existsSync(path.join(fixtures, answered)))
            assert.ok(saved.bytes.equals(fixture(answered)), `${name}: differs from ${answered}`);
        }
      }
    }
    assert.deepEqual(errors, []);
    assert.deepEqual(await violations(), [], "the policy refused nothing");
    await close();
  });

  it("refuses a file that is no table with the command line's line and reason, and offers nothing", async () => {
    const periods = fixture("periods_utf8.csv");
    const holdings = fixture("holdings_cp932.csv");
    const secondLine = periods.indexOf(0x0a) + 1;
    const thirdLine = periods.indexOf(0x0a, secondLine) + 1;
    const bom = Buffer.from([0xef, 0xbb, 0xbf]);
    const refused = [
      { name: "truncated.csv", bytes: fixture("truncated.csv") },
      { name: "holdings_euc_jp.csv", bytes: fixture("holdings_euc_jp.csv") },
      // Cut after "平成19年3月20日," and the first byte of "平".
      { name: "cut.csv", bytes: periods.subarray(0, secondLine + 22) },
      // A BOM says UTF-8; the third line is not.
      { name: "bom.csv", bytes: Buffer.concat([bom, periods.subarray(0, thirdLine), Buffer.from([0x82, 0xa0, 0x0a])]) },
      // Good UTF-8 in, but a character Shift_JIS cannot hold on the answer's third line.
      { name: "accent.csv", bytes: Buffer.from("クーポン,購入価格,売却価格,残存期間,メモ\n2,98,100,5,\n2,98,100,5,café\n"), encoding: "cp932" },
      // Byte 80 on the second line: the Encoding Standard reads it, Windows' CP932 does not.
      { name: "byte80.csv", bytes: Buffer.concat([holdings.subarray(0, holdings.indexOf(0x0a) + 1), Buffer.from("x\x80,1\r\n", "latin1")]) },
      { name: "empty.csv", bytes: Buffer.alloc(0) },
      // A bad byte on line 3 of lines ended by CR alone.
      { name: "mac.csv", bytes: Buffer.concat([Buffer.from("満期償還日,計算開始日\r平成19年3月20日,平成14年3月21日\r"), Buffer.from([0x81, 0x0d])]) },
      // UTF-16 cut in the middle of a code unit, and with a low surrogate alone.
      { name: "unicode.txt", bytes: Buffer.concat([unicodeText, Buffer.from([0x41])]) },
      { name: "surrogate.txt", bytes: Buffer.concat([unicodeText, Buffer.from("x\udc00\r\n", "utf16le")]) },
      // Bytes no UTF-8 has, 3,000 lines and some 150 KB in: in the command
      // line's third read.
      { name: "late.csv", bytes: Buffer.concat([periods, ...new Array(1500).fill(periods.subarray(secondLine)), Buffer.from("\xff\n", "latin1")]) },
    ];
    const { page, errors, close } = await openBatchPage(suite.browser);
    for (const pieces of pieceSizes) {
      await readInPieces(page, pieces);
      for (const { name, bytes, encoding = "utf-8" } of refused) {
        const native = commandLine(bytes, ["--output-encoding", encoding]);
        assert.equal(native.status, 1, `${name}: the command line refuses it`);
        const [, line, reason] = native.error.trim().match(/^kalmoren-calc: -:(\d+): (.*)$/);

        // After a good book, so that its save link must go.
        await dropped(page, "periods_utf8.csv", periods, encoding);
        const { told, saved } = await dropped(page, name, bytes, encoding);
        assert.equal(told, `${name} の ${line}行目: ${reason}`, `pieces of ${pieces}`);
        assert.equal(saved, null, `${name}: nothing to save`);
      }
    }
    assert.deepEqual(errors, []);
    await close();
  });

  it("writes Shift_JIS as the system's iconv writes CP932, and refuses the six it writes as look-alikes", async () => {
    // Every character of the basic plane but the surrogates, a line each.
    const codes = [];
    for (let code = 1; code < 0x10000; code += 1) if (code !== 0x0a && (code < 0xd800 || code > 0xdfff)) codes.push(code);
    const text = codes.map((code) => String.fromCharCode(code)).join("\n");
    // -c leaves out what CP932 cannot hold: an empty line.
    const system = spawnSync("iconv", ["-c", "-f", "UTF-8", "-t", "CP932"], { input: text }).stdout;
    const systemLines = [];
    for (let start = 0; start <= system.length; ) {
      const feed = system.indexOf(0x0a, start);
      const end = feed < 0 ? system.length : feed;
      systemLines.push(system.subarray(start, end).toString("hex"));
      start = end + 1;
    }
    // The encoder where the page's worker has it: a worker made from the
    // same text, given a message handler of the test's own after its own.
    const { page, close } = await openBatchPage(suite.browser);
    const pageLines = await page.evaluate((codes) => {
      const encodeEach = (codes) =>
        codes.map((code) => {
          try {
            const bytes = Kalmoren.shiftJis.encoder()(String.fromCharCode(code));
            return Array.from(bytes, (byte) => byte.toString(16).padStart(2, "0")).join("");
          } catch {
            return "";
          }
        });
      const source = `${Kalmoren.batchWorkerSource}\nself.onmessage = ({ data }) => postMessage((${encodeEach})(data));`;
      const worker = new Worker(URL.createObjectURL(new Blob([source], { type: "text/javascript" })));
      return new Promise((resolve) => {
        worker.onmessage = ({ data }) => {
          if (data.ready) return;
          worker.terminate();
          resolve(data);
        };
        worker.postMessage(codes);
      });
    }, codes);
    await close();
    assert.equal(systemLines.length, codes.length);
    const differing = codes.filter((code, i) => pageLines[i] !== systemLines[i]).map((code) => String.fromCharCode(code));
    // Written by iconv as the bytes of look-alikes ("¢" as those of "￠"), so
    // that they would not read back as they were: the page refuses them, as
    // the command line does.
    assert.deepEqual(differing, ["¢", "£", "¬", "—", "‖", "〜"]);
  });

  it("is used by keyboard: the chooser, the encoding and the save link (chromium)", { skip: onlyInChromium("take the file chooser a key opens") }, async () => {
    const { page, close } = await openBatchPage(suite.browser);
    // Listened for before the first key, so that the browser hands the
    // chooser to the test rather than opening it.
    const choosing = page.waitForEvent("filechooser");
    // The way back to the calculator comes first, as the installed app's
    // window has no back button; then the chooser.
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "toCalculator");
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "choose");
    await page.keyboard.press("Enter");
    const chooser = await choosing;
    await chooser.setFiles(path.join(fixtures, "holdings_cp932.csv"));
    await settledText(page, "#outcome");

    await page.keyboard.press("Tab"); // the encoding, UTF-8 chosen
    await page.keyboard.press("ArrowDown"); // Shift_JIS: answered again
    await settledText(page, "#outcome");
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "save");
    const [download] = await Promise.all([page.waitForEvent("download"), page.keyboard.press("Enter")]);
    assert.equal(download.suggestedFilename(), "holdings_cp932.answered.csv");
    const saved = fs.readFileSync(await download.path());
    const native = execFileSync(nativeRunner, [
      "--csv",
      path.join(fixtures, "holdings_cp932.csv"),
      "--output-encoding",
      "cp932",
    ]);
    assert.ok(saved.equals(native), "the saved file is the command line's");
    await close();
  });

  it("shows the rows done to a screen reader politely, and 中止 stops at once with nothing to save", async () => {
    const { page, errors, close } = await openBatchPage(suite.browser);
    const holdings = fixture("holdings_cp932.csv");
    const header = holdings.subarray(0, holdings.indexOf(0x0a) + 1);
    const row = holdings.subarray(header.length, holdings.indexOf(0x0a, header.length) + 1);
    const rows = 1000000;
    // Read 8 bytes at a time, the book takes far longer than the test waits.
    await readInPieces(page, 8);
    await page.evaluate(() => {
      window.kalmorenTestReports = [];
      new MutationObserver(() =>
        window.kalmorenTestReports.push({ at: performance.now(), text: document.getElementById("progress").textContent }),
      ).observe(document.getElementById("progress"), { childList: true, characterData: true, subtree: true });
    });
    await dropFile(page, "#dropZone", "long.csv", [{ bytes: header }, { bytes: row, times: rows }]);
    await waitFor(page, () => window.kalmorenTestReports.filter(({ text }) => text).length >= 3, undefined, {
      what: "three reports of the rows done",
    });
    const heard = await page.evaluate(() => {
      const progress = document.getElementById("progress");
      return {
        live: progress.getAttribute("aria-live"),
        withinBusy: progress.closest('[aria-busy="true"]') !== null,
        reports: window.kalmorenTestReports.filter(({ text }) => text),
      };
    });
    assert.equal(heard.live, "polite");
    assert.equal(heard.withinBusy, false, "a busy region would hold the reports back");
    // The book code reads some 64 KB ahead of the rows it has answered: the
    // estimate from the share read falls short at first, never over.
    const count = (figure) => Number(figure.replace(/,/g, ""));
    heard.reports.forEach(({ at, text }, i) => {
      const [, done, about] = text.match(/^([\d,]+)行を計算しました（全部で約([\d,]+)行）$/);
      assert.ok(count(done) > 0 && count(done) <= count(about) && count(about) <= rows * 1.05, `${text}: of ${rows} rows`);
      if (i > 0) assert.ok(at - heard.reports[i - 1].at >= 450, `reports ${Math.round(at - heard.reports[i - 1].at)} ms apart`);
    });
    const [, lastAbout] = heard.reports.at(-1).text.match(/約([\d,]+)行/);
    assert.ok(count(lastAbout) >= rows / 2, heard.reports.at(-1).text);

    await page.click("#stop");
    const stopped = () =>
      page.evaluate(() => ({
        told: document.getElementById("outcome").textContent,
        running: !document.getElementById("running").hidden,
        focus: document.activeElement.id,
      }));
    const atStop = await stopped();
    assert.equal(atStop.told, "long.csv の計算を中止しました。保存するものはありません。");
    assert.equal(atStop.running, false);
    // Time for an answer still on its way to show, if the worker went on.
    await new Promise((resolve) => setTimeout(resolve, 500));
    assert.deepEqual(await stopped(), atStop);
    assert.equal(await savedBy(page, "#save"), null, "nothing to save");

    // Ready for the next book at once.
    await readInPieces(page, undefined);
    const { told, saved } = await dropped(page, "holdings_cp932.csv", holdings);
    assert.match(told, /^holdings_cp932\.csv（Shift_JIS として読みました）/);
    assert.ok(saved.bytes.equals(commandLine(holdings).output));
    assert.deepEqual(errors, []);
    await close();
  });

  it("says that the file stays on the computer, and its policy allows no connection, its worker's neither", async () => {
    const { page, close } = await openBatchPage(suite.browser);
    const { said, policy } = await page.evaluate(() => ({
      said: document.getElementById("private").textContent,
      policy: document.querySelector('meta[http-equiv="Content-Security-Policy"]').content,
    }));
    assert.match(said, /どこにも送りません/);
    // No connect-src: default-src 'none' holds for every connection, even to
    // a data: address.
    assert.match(policy, /(^|;)\s*default-src 'none'\s*(;|$)/);
    assert.doesNotMatch(policy, /connect-src/);
    const addresses = ["data:text/plain,x", "http://127.0.0.1:9/"];
    const fetched = await page.evaluate((addresses) => {
      const attempts = (addresses) =>
        Promise.all(addresses.map((address) => fetch(address).then(() => `${address} fetched`, () => `${address} refused`)));
      // A worker made as the page makes its own, from a blob: address, keeps
      // the page's policy.
      const source = `self.onmessage = ({ data }) => (${attempts})(data).then(postMessage);`;
      const worker = new Worker(URL.createObjectURL(new Blob([source], { type: "text/javascript" })));
      const inWorker = new Promise((resolve) => (worker.onmessage = ({ data }) => resolve(data)));
      worker.postMessage(addresses);
      return Promise.all([attempts(addresses), inWorker]);
    }, addresses);
    const refused = addresses.map((address) => `${address} refused`);
    assert.deepEqual(fetched, [refused, refused]);
    await close();
  });

  it("answers a book from a server, and with the server gone once the site is kept", async () => {
    const server = await serveSite();
    try {
      const opened = await openPage(suite.browser, { url: server.url });
      await keptByWorker(opened.page);
      await server.stop();
      await revisit(opened.page, `${server.url}batch.html`);
      await keepBlobs(opened.page);
      const bytes = fixture("holdings_cp932.csv");
      const { told, saved } = await dropped(opened.page, "holdings_cp932.csv", bytes, "cp932");
      assert.match(told, /^holdings_cp932\.csv（Shift_JIS として読みました）/);
      assert.ok(saved.bytes.equals(commandLine(bytes, ["--output-encoding", "cp932"]).output));
      assert.deepEqual(opened.errors, []);
      await opened.close();
    } finally {
      await server.stop();
    }
  });
});
