"use strict";
// The spreadsheet page: the browser reads the file's bytes as text, the module
// answers the book with the command line's own code, and the answer is
// written in the chosen encoding and offered for saving. For the same file the
// saved bytes are the ones `kalmoren-calc --csv` writes, and a file it refuses
// is refused here with the same line and reason.
(() => {
  const loading = createKalmorenBatchModule();
  // The command line guesses the encoding from its first read of the file.
  const guessedFrom = 1 << 16;
  const utf8Bom = Uint8Array.of(0xef, 0xbb, 0xbf);
  const decoderLabels = { "utf-8": "utf-8", cp932: "shift_jis" };
  const encodingCaptions = { "utf-8": "UTF-8", cp932: "Shift_JIS" };

  const dropZone = document.getElementById("dropZone");
  const chooser = document.getElementById("bookFile");
  const outcome = document.getElementById("outcome");
  const save = document.getElementById("save");
  let lastFile = null;
  let answering = 0; // the latest answer's number: an older one that ends later is dropped

  class Refusal extends Error {
    constructor(line, reason) {
      super(reason);
      this.line = line;
    }
  }

  // Bytes as text, or null where they are none in the encoding.
  function read(decoder, encoding, bytes, options) {
    try {
      const text = decoder.decode(bytes, options);
      return encoding === "utf-8" || Kalmoren.shiftJis.readAsWindows(text) ? text : null;
    } catch {
      return null;
    }
  }

  // The line (counted from 1) of the first bytes that are no text of the
  // encoding, or of a character cut off by the file's end. Read a line at a
  // time: a line feed is never part of a character in either encoding.
  function refusalOfBytes(kalmoren, bytes, encoding) {
    const decoder = new TextDecoder(decoderLabels[encoding], { fatal: true });
    let line = 1;
    for (let start = 0; start < bytes.length; line += 1) {
      const feed = bytes.indexOf(0x0a, start);
      const end = feed < 0 ? bytes.length : feed + 1;
      if (read(decoder, encoding, bytes.subarray(start, end), { stream: true }) === null)
        return new Refusal(line, kalmoren.unreadableBytes(encoding));
      if (feed < 0) break;
      start = end;
    }
    return new Refusal(line, kalmoren.cutCharacter());
  }

  // The file as text, a UTF-8 BOM dropped, as the command line's iconv reads it.
  function decoded(kalmoren, bytes) {
    const encoding = kalmoren.guessedEncoding(bytes.subarray(0, guessedFrom));
    const text = read(new TextDecoder(decoderLabels[encoding], { fatal: true }), encoding, bytes);
    if (text === null) throw refusalOfBytes(kalmoren, bytes, encoding);
    return { encoding, text };
  }

  // The answer's bytes: UTF-8 behind a BOM, so that a Japanese spreadsheet
  // program opens it as it is, or Shift_JIS.
  function encoded(kalmoren, text, encoding) {
    if (encoding === "cp932") {
      try {
        return Kalmoren.shiftJis.encode(text);
      } catch (unwritable) {
        throw new Refusal(unwritable.line, kalmoren.unwritable(unwritable.character));
      }
    }
    const body = new TextEncoder().encode(text);
    const bytes = new Uint8Array(body.length && utf8Bom.length + body.length);
    if (body.length) {
      bytes.set(utf8Bom);
      bytes.set(body, utf8Bom.length);
    }
    return bytes;
  }

  // holdings.csv -> holdings.answered.csv, beside the book it answers.
  function answeredName(name) {
    const dot = name.lastIndexOf(".");
    return dot > 0 ? `${name.slice(0, dot)}.answered${name.slice(dot)}` : `${name}.answered.csv`;
  }

  function chosenEncoding() {
    return document.querySelector('input[name="outputEncoding"]:checked').value;
  }

  function offer(bytes, name) {
    if (save.href) URL.revokeObjectURL(save.href);
    save.removeAttribute("href");
    save.hidden = !bytes;
    if (!bytes) return;
    save.href = URL.createObjectURL(new Blob([bytes], { type: "text/csv" }));
    save.download = name;
    save.textContent = `結果を保存（${name}）`;
  }

  // `busy` while the book is read and answered; a screen reader waits for it.
  function tell(text, { refused = false, busy = false } = {}) {
    outcome.textContent = text;
    outcome.classList.toggle("refused", refused);
    outcome.setAttribute("aria-busy", String(busy));
  }

  async function answer(file) {
    lastFile = file;
    const number = ++answering;
    offer(null);
    tell(`${file.name} を計算しています…`, { busy: true });
    const kalmoren = await loading;
    const bytes = new Uint8Array(await file.arrayBuffer());
    if (number !== answering) return;
    try {
      const { encoding, text } = decoded(kalmoren, bytes);
      const book = kalmoren.answeredBook(text);
      if (book.reason !== undefined) throw new Refusal(book.line, book.reason);
      offer(encoded(kalmoren, book.text, chosenEncoding()), answeredName(file.name));
      tell(
        `${file.name}（${encodingCaptions[encoding]} として読みました）: ${book.rows}行のうち 計算 ${book.calculated}行、` +
          `計算せず ${book.rows - book.calculated}行`,
      );
    } catch (error) {
      if (!(error instanceof Refusal)) {
        tell(`${file.name} を計算できませんでした: ${error.message}`, { refused: true });
        throw error;
      }
      tell(`${file.name} の ${error.line}行目: ${error.message}`, { refused: true });
    }
  }

  document.getElementById("choose").addEventListener("click", () => chooser.click());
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

  loading.then(() => {
    document.documentElement.dataset.ready = "true";
  });
})();
