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
  let decoded = "";
  let start = text;
  for (let piece = 0; piece < pieces; ++piece) {
    const pieceEnd = text + HEAPU32[ends + piece];
    decoded += piece % 2 == 0 ? UTF8Decoder.decode(HEAPU8.subarray(start, pieceEnd))
                              : UTF8ArrayToString(HEAPU8, start, pieceEnd - start);
    start = pieceEnd;
  }
  return { isError: HEAPU32[handOver] != 0, text: decoded };
};
