"use strict";
// The spreadsheet page's worker: a book read from its file, answered by the
// command line's book code in the module and written in the chosen encoding,
// a piece at a time, away from the page, which only hears how far it has
// come and gets the answer as a Blob. The page stops it by ending it.
//   page -> worker: {file, outputEncoding, pieceBytes}, or with `bytes`, the
//     file's whole bytes (an ArrayBuffer), in place of `file`
//   worker -> page: {ready}, {progress: {rows, bytesRead}}, then
//     {answered: {encoding, rows, calculated, answer}},
//     {refused: {line, reason}}, {failed: message}, or {needsBytes} for a
//     file it cannot read

// The command line reads 64 KiB at a time, and guesses the encoding from its
// first read: the same pieces here refuse a file with two faults for the
// first one it meets.
const commandPiece = 1 << 16;
// The page shows at most two reports a second, the latest it has.
const reportEvery = 250;

const loading = createKalmorenBatchModule();
loading.then(
  () => postMessage({ ready: true }),
  (error) => postMessage({ failed: String(error && error.message) }),
);

// Chromium's worker reads a Blob at some 10 to 15 ms a call however little
// is asked, and at under 100 MB a second: a few megabytes at a time keep a
// book of 55 MB to some fifteen reads.
const readBytes = 4 << 20;

// The file's bytes, read as the book code needs them, a few megabytes at a
// time (Blob.slice and FileReaderSync), or the bytes the page read.
function bytesOf(file, bytes) {
  if (bytes) {
    const whole = new Uint8Array(bytes);
    return { size: whole.length, at: (start, end) => whole.subarray(start, end) };
  }
  const files = new FileReaderSync();
  const read = (start, end) => new Uint8Array(files.readAsArrayBuffer(file.slice(start, end)));
  let kept = { start: 0, bytes: new Uint8Array(0) };
  function at(start, end) {
    end = Math.min(end, file.size);
    if (start < kept.start || end > kept.start + kept.bytes.length)
      kept = { start, bytes: read(start, Math.max(end, start + readBytes)) };
    return kept.bytes.subarray(start - kept.start, end - kept.start);
  }
  return { size: file.size, at };
}

function answered(kalmoren, { file, bytes, outputEncoding, pieceBytes = commandPiece }) {
  const book = bytesOf(file, bytes);
  let start;
  try {
    start = book.at(0, commandPiece);
  } catch (error) {
    // WebKitGTK reads no Blob that a page opened from a file gives its worker:
    // the page reads it then, whole, and hands its bytes over.
    if (!bytes) return { needsBytes: true };
    throw error;
  }
  const encoding = kalmoren.guessedEncoding(start);
  const text = Kalmoren.bookReader(book, encoding, pieceBytes, {
    unreadable: kalmoren.unreadableBytes(encoding),
    cutShort: kalmoren.cutCharacter(),
  });
  const written = Kalmoren.bookWriter(outputEncoding, (character) => kalmoren.unwritable(character));
  let reportedAt = performance.now();
  const input = {
    next(rows) {
      const now = performance.now();
      if (now - reportedAt >= reportEvery) {
        reportedAt = now;
        postMessage({ progress: { rows, bytesRead: text.bytesRead() } });
      }
      return text.next();
    },
  };
  // A UTF-8 answer has nothing to refuse: it goes out in larger pieces.
  const answerPiece = outputEncoding === "cp932" ? pieceBytes : Math.max(pieceBytes, 1 << 20);
  const summary = kalmoren.answerBook(input, { write: written.write }, answerPiece);
  if (summary.reason !== undefined) return { refused: { line: summary.line, reason: summary.reason } };
  return { answered: { encoding, rows: summary.rows, calculated: summary.calculated, answer: written.answer() } };
}

self.onmessage = async ({ data }) => {
  const kalmoren = await loading;
  try {
    postMessage(answered(kalmoren, data));
  } catch (error) {
    postMessage({ failed: String(error && error.message) });
  }
};
