"use strict";
// A book's file read for the module a piece at a time, in the spreadsheet
// page's worker: each piece of bytes read as it is needed, checked and
// decoded by the browser's TextDecoder in its stream mode and handed over as
// UTF-8 (a UTF-8 file's own bytes, its BOM dropped). Bytes that are no text
// of the encoding, and a character cut off by the file's end, are refused
// with the line they stand on, as the command line's iconv finds them; the
// lines are counted only then, from the file's start.
self.Kalmoren = self.Kalmoren || {};

Kalmoren.bookReader = (() => {
  const decoderLabels = { "utf-8": "utf-8", cp932: "shift_jis", "utf-16le": "utf-16le", "utf-16be": "utf-16be" };
  const utf8Bom = [0xef, 0xbb, 0xbf];
  const wide = (encoding) => encoding.startsWith("utf-16");
  const utf8 = new TextEncoder();
  // How much of the file the count of lines decodes at a time.
  const countedAtOnce = 1 << 20;

  // The line ends in a piece of text as the book code counts them: CR, LF,
  // and CRLF once, even when split between two pieces (`afterCr`: the
  // piece before ended with CR).
  function lineEnds(text, afterCr) {
    let count = 0;
    for (let at = text.indexOf("\r"); at >= 0; at = text.indexOf("\r", at + 1)) count += 1;
    for (let at = text.indexOf("\n"); at >= 0; at = text.indexOf("\n", at + 1))
      if (at === 0 ? !afterCr : text.charCodeAt(at - 1) !== 0x0d) count += 1;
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

  // `bytes`: the file's {size, at(start, end)}; `reasons`: the refusals'
  // words, {unreadable, cutShort}. Pieces of UTF-16 are of an even size, so
  // that no line break is cut in two.
  function reader(bytes, encoding, pieceBytes, reasons) {
    const label = decoderLabels[encoding];
    const decoder = new TextDecoder(label, { fatal: true });
    const piece = wide(encoding) ? pieceBytes + (pieceBytes % 2) : pieceBytes;
    const start = bytes.at(0, utf8Bom.length);
    let bomLeft = encoding === "utf-8" && utf8Bom.every((byte, i) => start[i] === byte) ? utf8Bom.length : 0;
    let scratch = new Uint8Array(0); // the last piece's text as UTF-8, but a UTF-8 file's
    let read = 0; // bytes read from the file and found to be text
    let restart = 0; // the last place where the decoder held nothing

    // The line that the text from `end` on starts on, and whether a CR came
    // just before it: the file's text up to there counted, as it decodes.
    function lineAt(end) {
      const counter = new TextDecoder(label);
      let line = 1;
      let afterCr = false;
      for (let at = 0; at < end; at += countedAtOnce) {
        const counted = counter.decode(bytes.at(at, Math.min(end, at + countedAtOnce)), { stream: true });
        line += lineEnds(counted, afterCr);
        if (counted.length > 0) afterCr = counted.endsWith("\r");
      }
      return { line, afterCr };
    }

    // The line of the first fault before `end`: the longest start of the
    // bytes from `restart` on that decodes ends where it is.
    function lineOfFault(end) {
      const faulty = bytes.at(restart, end);
      const decodedStart = (length) =>
        decoded(new TextDecoder(label, { fatal: true }), encoding, faulty.subarray(0, length), { stream: true });
      let good = 0;
      let bad = faulty.length;
      while (bad - good > 1) {
        const middle = (good + bad) >>> 1;
        if (decodedStart(middle) === null) bad = middle;
        else good = middle;
      }
      const { line, afterCr } = lineAt(restart);
      return line + lineEnds(decodedStart(good), afterCr);
    }

    // A UTF-8 file's bytes are its text; other text is written into one
    // buffer, which the module copies at once.
    function asUtf8(got, decodedText) {
      if (encoding === "utf-8") {
        const dropped = Math.min(bomLeft, got.length);
        bomLeft -= dropped;
        return got.subarray(dropped);
      }
      if (scratch.length < decodedText.length * 3) scratch = new Uint8Array(decodedText.length * 3);
      return scratch.subarray(0, utf8.encodeInto(decodedText, scratch).written);
    }

    // The next piece of the book's text as UTF-8, null at the file's end, or
    // {line, reason} for a file that is no text of the encoding.
    function next() {
      for (;;) {
        const got = read < bytes.size ? bytes.at(read, read + piece) : new Uint8Array(0);
        if (got.length === 0)
          return decoded(decoder, encoding, got) === null ? { line: lineAt(read).line, reason: reasons.cutShort } : null;
        const decodedText = decoded(decoder, encoding, got, { stream: true });
        if (decodedText === null) return { line: lineOfFault(read + got.length), reason: reasons.unreadable };
        const after = afterLastLineBreak(got, read, encoding);
        if (after >= 0) restart = after;
        read += got.length;
        const utf8Text = asUtf8(got, decodedText);
        if (utf8Text.length > 0) return utf8Text;
      }
    }

    return { next, bytesRead: () => read };
  }

  return reader;
})();
