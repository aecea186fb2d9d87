// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "win32/FittedFieldFont.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "command/FittedFontSize.h"
#include "win32/DpiScaling.h"
#include "win32/TextConversion.h"

namespace orvantel::win32 {

namespace {

// The text's width in the field's device context with the font selected.
double TextWidth(HDC dc, HFONT font, std::string_view text) {
  const std::wstring wide = Utf16FromUtf8(text);
  const HGDIOBJ previous = SelectObject(dc, font);
  SIZE extent{};
  GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
  SelectObject(dc, previous);
  return extent.cx;
}

int MeasuredPixelSize(HWND field, FieldKind kind, const Typeface& typeface, unsigned dpi,
                      int room) {
  const HDC dc = GetDC(field);
  // The rule measures every accepted character at one size before the next:
  // one font a size, not one a measurement.
  int measuredSize = 0;
  UniqueFont measuredFont;
  const int pixels = FittedPixelSize(kind, ScaledLength(typeface.pixelHeight, dpi), room,
                                     [&](int size, std::string_view text) {
                                       if (size != measuredSize) {
                                         measuredFont = CreateFontOfHeight(typeface, size);
                                         measuredSize = size;
                                       }
                                       return TextWidth(dc, measuredFont.get(), text);
                                     });
  ReleaseDC(field, dc);
  return pixels;
}

}  // namespace

UniqueFont GiveFittedFont(HWND field, FieldKind kind, const Typeface& typeface, unsigned dpi,
                          std::vector<FittedSize>& fitted) {
  const int margin = ScaledLength(kFieldTextMargin, dpi);
  // A new font sets margins of its own: these are set again after it.
  const auto setMargins = [&] {
    SendMessageW(field, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(margin, margin));
  };
  setMargins();
  RECT format{};
  SendMessageW(field, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  const int room = format.right - format.left;
  auto same = std::find_if(fitted.begin(), fitted.end(), [&](const FittedSize& size) {
    return size.kind == kind && size.typeface == &typeface && size.room == room;
  });
  if (same == fitted.end()) {
    fitted.push_back({kind, &typeface, room, MeasuredPixelSize(field, kind, typeface, dpi, room)});
    same = std::prev(fitted.end());
  }
  UniqueFont font = CreateFontOfHeight(typeface, same->pixels);
  SendMessageW(field, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
  // At its designed size the field is as one the form does not fit, with the
  // margins its font gives it.
  if (same->pixels != ScaledLength(typeface.pixelHeight, dpi)) setMargins();
  return font;
}

}  // namespace orvantel::win32
