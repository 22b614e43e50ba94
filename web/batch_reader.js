"use strict";
// A book's file read for the module a piece at a time, in the spreadsheet
// page's worker: each piece of bytes read from the file as it is needed
// (Blob.slice and FileReaderSync), decoded by the browser's TextDecoder in its
// stream mode and handed over as UTF-8. Bytes that are no text of the
// encoding, and a character cut off by the file's end, are refused with the
// line they stand on, as the command line's iconv finds them.
self.Kalmoren = self.Kalmoren || {};

Kalmoren.bookReader = (() => {
  const decoderLabels = { "utf-8": "utf-8", cp932: "shift_jis", "utf-16le": "utf-16le", "utf-16be": "utf-16be" };
  const wide = (encoding) => encoding.startsWith("utf-16");
  const utf8 = new TextEncoder();

  function lineFeeds(text) {
    let count = 0;
    for (let at = text.indexOf("\n"); at >= 0; at = text.indexOf("\n", at + 1)) count += 1;
    return count;
  }

  // Bytes as text, or null where they are none in the encoding. The Encoding
  // Standard reads Shift_JIS byte 80 as U+0080, where Windows' CP932 has no
  // character.
  function decoded(decoder, encoding, bytes, options) {
    try {
      const text = decoder.decode(bytes, options);
      return encoding !== "cp932" || Kalmoren.shiftJis.readAsWindows(text) ? text : null;
    } catch {
      return null;
    }
  }

  // Where in the file the line after a piece's last line feed starts, or -1.
  // A line feed is never part of another character in UTF-8 or Shift_JIS,
  // and in UTF-16 is a whole code unit: the decoder holds nothing there.
  function lastLineEnd(bytes, offset, encoding) {
    if (!wide(encoding)) {
      const at = bytes.lastIndexOf(0x0a);
      return at < 0 ? -1 : offset + at + 1;
    }
    const [first, second] = encoding === "utf-16le" ? [0x0a, 0] : [0, 0x0a];
    for (let at = (bytes.length & ~1) - 2; at >= 0; at -= 2)
      if (bytes[at] === first && bytes[at + 1] === second) return offset + at + 2;
    return -1;
  }

  // The line of the first fault in `bytes`, which start at the start of line
  // `line`: the longest start of them that decodes ends where it is.
  function lineOfFault(bytes, encoding, line) {
    const decodedStart = (length) =>
      decoded(new TextDecoder(decoderLabels[encoding], { fatal: true }), encoding, bytes.subarray(0, length), {
        stream: true,
      });
    let good = 0;
    let bad = bytes.length;
    while (bad - good > 1) {
      const middle = (good + bad) >>> 1;
      if (decodedStart(middle) === null) bad = middle;
      else good = middle;
    }
    return line + lineFeeds(decodedStart(good));
  }

  // `reasons`: the refusals' words, {unreadable, cutShort}. Pieces of UTF-16
  // are of an even size, so that no line feed is cut in two.
  function reader(file, encoding, pieceBytes, reasons) {
    const files = new FileReaderSync();
    const bytesAt = (start, end) => new Uint8Array(files.readAsArrayBuffer(file.slice(start, end)));
    const decoder = new TextDecoder(decoderLabels[encoding], { fatal: true });
    const piece = wide(encoding) ? pieceBytes + (pieceBytes % 2) : pieceBytes;
    let read = 0; // bytes read from the file and decoded
    let line = 1; // of the next character
    let lineStart = 0; // where that line starts in the file

    // The next piece of the book's text as UTF-8, null at the file's end, or
    // {line, reason} for a file that is no text of the encoding.
    function next() {
      for (;;) {
        const bytes = read < file.size ? bytesAt(read, read + piece) : new Uint8Array(0);
        if (bytes.length === 0)
          return decoded(decoder, encoding, bytes) === null ? { line, reason: reasons.cutShort } : null;
        const text = decoded(decoder, encoding, bytes, { stream: true });
        if (text === null)
          return { line: lineOfFault(bytesAt(lineStart, read + bytes.length), encoding, line), reason: reasons.unreadable };
        const end = lastLineEnd(bytes, read, encoding);
        if (end >= 0) lineStart = end;
        line += lineFeeds(text);
        read += bytes.length;
        if (text.length > 0) return utf8.encode(text);
      }
    }

    return { next, bytesRead: () => read };
  }

  return reader;
})();
