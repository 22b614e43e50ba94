"use strict";
// A book's file read for the module a piece at a time, in the spreadsheet
// page's worker: each piece of bytes read as it is needed, decoded by the browser's TextDecoder in its
// stream mode and handed over as UTF-8. Bytes that are no text of the
// encoding, and a character cut off by the file's end, are refused with the
// line they stand on, as the command line's iconv finds them.
self.Kalmoren = self.Kalmoren || {};

Kalmoren.bookReader = (() => {
  const decoderLabels = { "utf-8": "utf-8", cp932: "shift_jis", "utf-16le": "utf-16le", "utf-16be": "utf-16be" };
  const wide = (encoding) => encoding.startsWith("utf-16");
  const utf8 = new TextEncoder();

  // The line ends in a piece of text as the book code counts them: CR, LF,
  // and CRLF once, even when split between two pieces (`afterCr`: the
  // piece before ended with CR).
  function lineEnds(text, afterCr) {
    let count = 0;
    for (let at = 0; at < text.length; at += 1) {
      const unit = text.charCodeAt(at);
      if (unit === 0x0d || (unit === 0x0a && !(at === 0 ? afterCr : text.charCodeAt(at - 1) === 0x0d))) count += 1;
    }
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

  // Where in the file the text after a piece's last CR or LF starts, or -1.
  // Neither is ever part of another character in UTF-8 or Shift_JIS, and in
  // UTF-16 each is a whole code unit: the decoder holds nothing there.
  function afterLastLineBreak(bytes, offset, encoding) {
    const isBreak = (byte) => byte === 0x0a || byte === 0x0d;
    if (!wide(encoding)) {
      for (let at = bytes.length - 1; at >= 0; at -= 1) if (isBreak(bytes[at])) return offset + at + 1;
      return -1;
    }
    const [low, high] = encoding === "utf-16le" ? [0, 1] : [1, 0];
    for (let at = (bytes.length & ~1) - 2; at >= 0; at -= 2)
      if (isBreak(bytes[at + low]) && bytes[at + high] === 0) return offset + at + 2;
    return -1;
  }

  // The line of the first fault in `bytes`, which start where the decoder
  // holds nothing, on line `line` (after a CR when `afterCr`): the longest
  // start of them that decodes ends where the fault is.
  function lineOfFault(bytes, encoding, { line, afterCr }) {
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
    return line + lineEnds(decodedStart(good), afterCr);
  }

  // `bytes`: the file's {size, at(start, end)}; `reasons`: the refusals'
  // words, {unreadable, cutShort}. Pieces of UTF-16 are of an even size, so
  // that no line break is cut in two.
  function reader(bytes, encoding, pieceBytes, reasons) {
    const decoder = new TextDecoder(decoderLabels[encoding], { fatal: true });
    const piece = wide(encoding) ? pieceBytes + (pieceBytes % 2) : pieceBytes;
    let read = 0; // bytes read from the file and decoded
    let line = 1; // of the next character
    let afterCr = false;
    // The last place where the decoder held nothing, to find a fault from.
    let restart = { at: 0, line, afterCr };

    // The next piece of the book's text as UTF-8, null at the file's end, or
    // {line, reason} for a file that is no text of the encoding.
    function next() {
      for (;;) {
        const got = read < bytes.size ? bytes.at(read, read + piece) : new Uint8Array(0);
        if (got.length === 0)
          return decoded(decoder, encoding, got) === null ? { line, reason: reasons.cutShort } : null;
        const text = decoded(decoder, encoding, got, { stream: true });
        if (text === null)
          return { line: lineOfFault(bytes.at(restart.at, read + got.length), encoding, restart), reason: reasons.unreadable };
        line += lineEnds(text, afterCr);
        if (text.length > 0) afterCr = text.endsWith("\r");
        const at = afterLastLineBreak(got, read, encoding);
        if (at >= 0) {
          const lastBreak = Math.max(text.lastIndexOf("\n"), text.lastIndexOf("\r"));
          const brokenByCr = text[lastBreak] === "\r";
          restart = { at, line: line - lineEnds(text.slice(lastBreak + 1), brokenByCr), afterCr: brokenByCr };
        }
        read += got.length;
        if (text.length > 0) return utf8.encode(text);
      }
    }

    return { next, bytesRead: () => read };
  }

  return reader;
})();
