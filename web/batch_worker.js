"use strict";
// The spreadsheet page's worker: a book read from its file, answered by the
// command line's book code in the module and written in the chosen encoding,
// a piece at a time, away from the page, which only hears how far it has
// come and gets the answer as a Blob. The page stops it by ending it.
//   page -> worker: {file, outputEncoding, pieceBytes}
//   worker -> page: {ready}, {progress: {rows, bytesRead}}, then
//     {answered: {encoding, rows, calculated, answer}},
//     {refused: {line, reason}} or {failed: message}

// The command line reads 64 KiB at a time, and guesses the encoding from its
// first read: the same pieces here refuse a file with two faults for the
// first one it meets.
const commandPiece = 1 << 16;
// A screen reader reads out each report: at most two a second.
const reportEvery = 500;

const loading = createKalmorenBatchModule();
loading.then(
  () => postMessage({ ready: true }),
  (error) => postMessage({ failed: String(error && error.message) }),
);

function answered(kalmoren, { file, outputEncoding, pieceBytes = commandPiece }) {
  const start = new Uint8Array(new FileReaderSync().readAsArrayBuffer(file.slice(0, commandPiece)));
  const encoding = kalmoren.guessedEncoding(start);
  const text = Kalmoren.bookReader(file, encoding, pieceBytes, {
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
  const book = kalmoren.answerBook(input, { write: written.write }, pieceBytes);
  if (book.reason !== undefined) return { refused: { line: book.line, reason: book.reason } };
  return { answered: { encoding, rows: book.rows, calculated: book.calculated, answer: written.answer() } };
}

self.onmessage = async ({ data }) => {
  const kalmoren = await loading;
  try {
    postMessage(answered(kalmoren, data));
  } catch (error) {
    postMessage({ failed: String(error && error.message) });
  }
};
