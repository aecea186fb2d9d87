// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "win32/FieldBaseline.h"

#include <algorithm>

namespace orvantel::win32 {

int FontAscent(HWND control, HFONT font) {
  const HDC dc = GetDC(control);
  const HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  ReleaseDC(control, dc);
  return metrics.tmAscent;
}

void PutBaselineAt(HWND field, HFONT font, int baseline) {
  RECT format{};
  SendMessageW(field, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  RECT client{};
  GetClientRect(field, &client);
  format.top = std::max(format.top, static_cast<LONG>(baseline - FontAscent(field, font)));
  format.bottom = client.bottom;
  // Whether EM_SETRECT adds the margins to the rectangle again differs between
  // implementations: with none set, the rectangle is the one given.
  SendMessageW(field, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
  SendMessageW(field, EM_SETRECT, 0, reinterpret_cast<LPARAM>(&format));
}

}  // namespace orvantel::win32
