// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// Added to the module's loader (emscripten's --post-js), inside its scope:
// calculate(a, b, xa, xb, p, decimalSeparator) gives { isError, text }, through
// the plain exports of OrvantelModule.cpp. Plain loops and reads: the call is
// made for every calculation, and iterators or spreads would cost more here
// than a small power's expansion.
const calculateLengths = new Array(6);

Module["calculate"] = function (a, b, xa, xb, p, decimalSeparator) {
  const fields = [a, b, xa, xb, p, decimalSeparator];
  let size = 0;
  for (let i = 0; i < 6; ++i) {
    if (typeof fields[i] != "string") throw new TypeError("calculate takes six texts");
    calculateLengths[i] = lengthBytesUTF8(fields[i]);
    size += calculateLengths[i];
  }
  // One more byte: stringToUTF8 ends each text with a zero, which the next
  // text overwrites.
  let at = _orvantel_field_bytes(size + 1);
  const end = at + size + 1;
  for (let i = 0; i < 6; ++i) at += stringToUTF8(fields[i], at, end - at);

  const lengths = calculateLengths;
  const handOver =
    _orvantel_calculate(lengths[0], lengths[1], lengths[2], lengths[3], lengths[4], lengths[5]) >> 2;
  const text = HEAPU32[handOver + 1];
  const ends = HEAPU32[handOver + 2] >> 2;
  const pieces = HEAPU32[handOver + 3];
  return { isError: HEAPU32[handOver] != 0, text: decodePieces(text, ends, pieces) };
};

// The text at `text`, whose pieces end at the offsets at HEAPU32[ends …],
// runs of ASCII and runs of other characters in turn. Each other run is
// decoded on its own and its bytes then made spaces, so that one call of the
// decoder meets ASCII alone, which it turns into a string several times
// faster; the ASCII runs are cut from that string. The bytes are the module's
// copy of the outcome, kept for this hand-over alone.
function decodePieces(text, ends, pieces) {
  const others = [];
  for (let piece = 1; piece < pieces; piece += 2) {
    const start = text + HEAPU32[ends + piece - 1];
    const end = text + HEAPU32[ends + piece];
    others.push(UTF8ArrayToString(HEAPU8, start, end - start));
    HEAPU8.fill(0x20, start, end);
  }
  const size = pieces == 0 ? 0 : HEAPU32[ends + pieces - 1];
  const ascii = UTF8Decoder.decode(HEAPU8.subarray(text, text + size));
  if (others.length == 0) return ascii;
  let decoded = ascii.slice(0, HEAPU32[ends]);
  for (let other = 0; other < others.length; ++other) {
    // The text may end with another run, then no ASCII follows it.
    const next = 2 * other + 2;
    decoded += others[other];
    decoded += ascii.slice(HEAPU32[ends + next - 1], next < pieces ? HEAPU32[ends + next] : size);
  }
  return decoded;
}
