"use strict";
// The answer written in the chosen encoding a piece at a time, as the module
// hands it over, in the spreadsheet page's worker: UTF-8 behind a BOM, so that
// a Japanese spreadsheet program opens it as it is, or Shift_JIS. The bytes
// are kept as the parts of a Blob, never as one string, and gathered into a
// Blob every few megabytes, which the browser may keep outside the script's
// memory.
self.Kalmoren = self.Kalmoren || {};

Kalmoren.bookWriter = (() => {
  const utf8Bom = Uint8Array.of(0xef, 0xbb, 0xbf);
  const gatheredEvery = 8 << 20;

  // `unwritable(character)`: the refusal's words for a character Shift_JIS
  // cannot hold.
  function writer(encoding, unwritable) {
    const gathered = [];
    let parts = [];
    let size = 0;
    const keep = (bytes) => {
      parts.push(bytes);
      size += bytes.length;
      if (size < gatheredEvery) return;
      gathered.push(new Blob(parts));
      parts = [];
      size = 0;
    };

    // A piece of the answer, a view of the module's memory good during the
    // call alone; {line, reason} for a character Shift_JIS cannot hold.
    let write;
    if (encoding === "cp932") {
      // The module's text whole, even a U+FEFF at its start (a second BOM
      // the file had), which Shift_JIS cannot hold.
      const decoder = new TextDecoder("utf-8", { ignoreBOM: true });
      const encode = Kalmoren.shiftJis.encoder();
      write = (piece) => {
        try {
          keep(encode(decoder.decode(piece, { stream: true })));
        } catch (refused) {
          if (refused.character === undefined) throw refused;
          return { line: refused.line, reason: unwritable(refused.character) };
        }
      };
    } else {
      write = (piece) => {
        if (parts.length === 0 && gathered.length === 0) keep(utf8Bom);
        keep(piece.slice());
      };
    }

    return { write, answer: () => new Blob([...gathered, ...parts], { type: "text/csv" }) };
  }

  return writer;
})();
