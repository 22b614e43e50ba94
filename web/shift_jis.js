"use strict";
// Text written as Shift_JIS, the way Windows (CP932) writes it. Browsers read
// Shift_JIS but write only UTF-8, so the encoder is the browser's own decoder
// turned around, as the Encoding Standard defines its Shift_JIS encoder: a
// character with two codes gets the first, except that the NEC-selected rows
// (lead bytes ED and EE) never win over IBM's rows that repeat them. No code
// table is written down here. It runs in the spreadsheet page's worker.
self.Kalmoren = self.Kalmoren || {};

Kalmoren.shiftJis = (() => {
  let codes = null; // UTF-16 unit -> its bytes (one byte, or lead * 256 + trail); 0 for none

  const isLead = (byte) => (byte >= 0x81 && byte <= 0x9f) || (byte >= 0xe0 && byte <= 0xfc);
  const isTrail = (byte) => byte >= 0x40 && byte <= 0xfc && byte !== 0x7f;

  function madeCodes() {
    const table = new Uint16Array(0x10000);
    // Every code, each followed by a line feed (never part of a code), read
    // in one pass; a code the decoder does not know reads as U+FFFD.
    const sequences = [];
    for (let byte = 0xa1; byte <= 0xdf; byte += 1) sequences.push([byte]); // half-width kana
    for (let lead = 0x81; lead <= 0xfc; lead += 1) {
      if (!isLead(lead) || lead === 0xed || lead === 0xee) continue;
      for (let trail = 0x40; trail <= 0xfc; trail += 1) if (isTrail(trail)) sequences.push([lead, trail]);
    }
    const bytes = new Uint8Array(sequences.reduce((length, code) => length + code.length + 1, 0));
    let at = 0;
    for (const code of sequences) {
      bytes.set(code, at);
      bytes[at + code.length] = 0x0a;
      at += code.length + 1;
    }
    const read = new TextDecoder("shift_jis").decode(bytes).split("\n");
    sequences.forEach((code, i) => {
      const character = read[i];
      if (character.length !== 1 || character === "\ufffd") return;
      const unit = character.charCodeAt(0);
      if (table[unit] === 0) table[unit] = code.length === 1 ? code[0] : code[0] * 256 + code[1];
    });
    // The standard's three characters of its own: the yen sign and the
    // overline where Shift_JIS puts them in its single bytes, and the minus
    // sign as the full-width hyphen-minus.
    table[0xa5] = 0x5c;
    table[0x203e] = 0x7e;
    table[0x2212] = table[0xff0d];
    return table;
  }

  // Whether text the browser read from Shift_JIS is what Windows reads: the
  // standard takes byte 80 for U+0080, where CP932 has no character.
  const readAsWindows = (text) => !text.includes("\u0080");

  // The bytes of `text` (ASCII as it is) and the line it ends on, or throws
  // {line, character} for the first character Shift_JIS has no code for, on
  // the line of the output (counted from `line`) it stands on.
  function written(text, line) {
    codes = codes || madeCodes();
    const bytes = new Uint8Array(text.length * 2);
    let length = 0;
    for (let i = 0; i < text.length; i += 1) {
      const unit = text.charCodeAt(i);
      if (unit < 0x80) {
        bytes[length++] = unit;
        if (unit === 0x0a) line += 1;
        continue;
      }
      const code = codes[unit];
      if (code === 0) throw { line, character: String.fromCodePoint(text.codePointAt(i)) };
      if (code > 0xff) bytes[length++] = code >> 8;
      bytes[length++] = code & 0xff;
    }
    return { bytes: bytes.slice(0, length), line };
  }

  // Writes a text that comes in pieces, each cut between whole characters:
  // the lines of a refusal are counted from the first piece on.
  function encoder() {
    let line = 1;
    return (piece) => {
      const done = written(piece, line);
      line = done.line;
      return done.bytes;
    };
  }

  return { readAsWindows, encoder };
})();
