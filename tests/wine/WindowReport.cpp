// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "WindowReport.h"

#include <vector>

#include "JsonWriter.h"

namespace orvantel::probe {

namespace {

// Finds another program's windows and describes them as JSON. FindTopLevel picks a window by its
// title; ReportWindow then writes its frame, the controls inside it and the visible dialogs of the
// same process. The helpers append to one JsonWriter passed down by reference, so the order of
// calls is the order of the output, and each key must be followed by exactly one value. Window
// text is read as UTF-16 and goes through Utf8 before it is written.
std::wstring TextOf(HWND window) {
  // WM_GETTEXT rather than GetWindowTextW: only the message reads another
  // process's control text.
  const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  // WM_GETTEXT counts the terminating NUL in the buffer size but not in its result, so the resize
  // below drops it: "OK" needs 3 units, and 2 are kept.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const auto copied =
      SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(copied));
  return text;
}

std::wstring ClassOf(HWND window) {
  // Zeroed, so that a failed call gives an empty name.
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

// Adds each window it is given to the list; a named CALLBACK function, as
// 32-bit Windows calls it with the stdcall convention.
BOOL CALLBACK Collect(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  // TRUE keeps the enumeration going; FALSE would end it at this window.
  return TRUE;
}

}  // namespace

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> found;
  // The local list can be passed by address because the enumeration finishes before the call
  // returns.
  EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&found));
  return found;
}

std::vector<HWND> TopLevels() {
  std::vector<HWND> found;
  EnumWindows(Collect, reinterpret_cast<LPARAM>(&found));
  return found;
}

namespace {

DWORD ProcessOf(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

void Rect(JsonWriter& json, std::string_view key, const RECT& r) {
  json.Key(key);
  json.Open('[');
  json.Number(r.left);
  json.Number(r.top);
  // Written as width and height, not as the far corner: a RECT of 10, 20, 110, 50 becomes
  // [10,20,100,30].
  json.Number(r.right - r.left);
  json.Number(r.bottom - r.top);
  json.Close(']');
}

// A point as EM_POSFROMCHAR gives it.
void Point(JsonWriter& json, LRESULT position) {
  json.Open('[');
  // The cast to short restores the sign of a scrolled-off position: 0xFFFB is -5, not 65531.
  json.Number(static_cast<short>(LOWORD(position)));
  json.Number(static_cast<short>(HIWORD(position)));
  json.Close(']');
}

void Handle(JsonWriter& json, std::string_view key, HWND window) {
  json.Key(key);
  json.Number(static_cast<long long>(reinterpret_cast<INT_PTR>(window)));
}

void Flag(JsonWriter& json, std::string_view key, LONG_PTR style, LONG_PTR bit) {
  json.Key(key);
  // Compared with the whole mask, so a style made of several bits counts only when all of them are
  // set.
  json.Bool((style & bit) == bit);
}

// A control's place in its parent's client area.
RECT PlaceInParent(HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  // Treats the RECT as its two corner points. With the parent's client area at 100, 200 on the
  // screen, a control at 110, 220 lands at 10, 20.
  MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void ReportControl(JsonWriter& json, HWND control) {
  const std::wstring kind = ClassOf(control);
  const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
  json.Open('{');
  Handle(json, "hwnd", control);
  json.Key("class");
  json.String(Utf8(kind));
  json.Key("id");
  json.Number(GetDlgCtrlID(control));
  json.Key("text");
  json.String(Utf8(TextOf(control)));
  Rect(json, "rect", PlaceInParent(control));
  json.Key("style");
  // Keeps the low 32 bits as an unsigned value; a style with its top bit set, such as WS_POPUP,
  // would otherwise print as a negative number.
  json.Number(static_cast<long long>(style & 0xffffffff));
  json.Key("exstyle");
  json.Number(static_cast<long long>(GetWindowLongPtrW(control, GWL_EXSTYLE) & 0xffffffff));
  Flag(json, "visible", style, WS_VISIBLE);
  Flag(json, "tabstop", style, WS_TABSTOP);
  // The EM_ messages and ES_ bits below have these meanings only for an edit control; other
  // classes use the same numbers differently.
  if (_wcsicmp(kind.c_str(), L"Edit") == 0) {
    Flag(json, "readonly", style, ES_READONLY);
    Flag(json, "right", style, ES_RIGHT);
    Flag(json, "multiline", style, ES_MULTILINE);
    json.Key("limit");
    json.Number(static_cast<long long>(SendMessageW(control, EM_GETLIMITTEXT, 0, 0)));
    DWORD start = 0, end = 0;
    // The ends are taken through the pointers because the message's return value has only 16 bits
    // for each. Equal ends mean a bare caret.
    SendMessageW(control, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    json.Key("selection");
    json.Open('[');
    json.Number(start);
    json.Number(end);
    json.Close(']');
    json.Key("first_visible");
    json.Number(static_cast<long long>(SendMessageW(control, EM_GETFIRSTVISIBLELINE, 0, 0)));
    // Where the first character is drawn: at the left edge when a long text
    // shows its beginning, far left of it when scrolled.
    const LRESULT first = SendMessageW(control, EM_POSFROMCHAR, 0, 0);
    json.Key("first_char_x");
    json.Number(static_cast<short>(LOWORD(first)));
    // Whether a text shows whole: its lines, where its first and last
    // characters are drawn, and the rectangle the control draws text in.
    json.Key("line_count");
    json.Number(static_cast<long long>(SendMessageW(control, EM_GETLINECOUNT, 0, 0)));
    const auto length = SendMessageW(control, WM_GETTEXTLENGTH, 0, 0);
    // Characters count from 0, so the last of "abc" is 2; an empty text asks for 0 rather than -1.
    const LRESULT last = SendMessageW(control, EM_POSFROMCHAR, length > 0 ? length - 1 : 0, 0);
    json.Key("first_char");
    Point(json, first);
    json.Key("last_char");
    Point(json, last);
    RECT format{};
    SendMessageW(control, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    Rect(json, "format_rect", format);
  }
  json.Close('}');
}

void ReportBox(JsonWriter& json, HWND box) {
  json.Open('{');
  Handle(json, "hwnd", box);
  json.Key("title");
  json.String(Utf8(TextOf(box)));
  RECT r;
  GetWindowRect(box, &r);
  Rect(json, "rect", r);
  // The text and the icon are gathered while the buttons array is still open, and written only
  // after it is closed.
  std::wstring text;
  bool icon = false;
  json.Key("buttons");
  json.Open('[');
  for (HWND child : Children(box)) {
    const std::wstring kind = ClassOf(child);
    const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
    if (_wcsicmp(kind.c_str(), L"Button") == 0) {
      json.String(Utf8(TextOf(child)));
    } else if (_wcsicmp(kind.c_str(), L"Static") == 0) {
      // The type of a static control is a number in the low bits of its style, not a set of flags,
      // so it is masked out and compared whole.
      if ((style & SS_TYPEMASK) == SS_ICON) {
        icon = icon || SendMessageW(child, STM_GETICON, 0, 0) != 0;
      } else if (text.empty()) {
        // The first static control with any text supplies the box's text; later ones are ignored.
        text = TextOf(child);
      }
    }
  }
  json.Close(']');
  json.Key("text");
  json.String(Utf8(text));
  json.Key("icon");
  json.Bool(icon);
  json.Close('}');
}

void ReportFrame(JsonWriter& json, HWND window) {
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  json.Open('{');
  Handle(json, "hwnd", window);
  json.Key("title");
  json.String(Utf8(TextOf(window)));
  json.Key("class");
  json.String(Utf8(ClassOf(window)));
  RECT frame;
  GetWindowRect(window, &frame);
  Rect(json, "frame", frame);
  RECT client;
  GetClientRect(window, &client);
  // GetClientRect always starts at 0, 0; mapping it to the screen puts it in the same coordinates
  // as the frame.
  MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
  Rect(json, "client", client);
  json.Key("style");
  json.Number(static_cast<long long>(style & 0xffffffff));
  Flag(json, "sysmenu", style, WS_SYSMENU);
  Flag(json, "minimizebox", style, WS_MINIMIZEBOX);
  Flag(json, "maximizebox", style, WS_MAXIMIZEBOX);
  Flag(json, "thickframe", style, WS_THICKFRAME);
  json.Key("iconic");
  json.Bool(IsIconic(window) != FALSE);
  json.Key("zoomed");
  json.Bool(IsZoomed(window) != FALSE);
  json.Key("visible");
  json.Bool(IsWindowVisible(window) != FALSE);
  json.Key("dpi");
  json.Number(static_cast<long long>(GetDpiForWindow(window)));
  json.Key("controls");
  json.Open('[');
  for (HWND control : Children(window)) ReportControl(json, control);
  json.Close(']');
  GUITHREADINFO thread = {};
  // GetGUIThreadInfo fails unless the size is set. It is asked about the window's own thread
  // because GetFocus sees only the caller's. If it fails, the zeroed handles are reported as 0.
  thread.cbSize = sizeof thread;
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
  Handle(json, "focus", thread.hwndFocus);
  Handle(json, "active", thread.hwndActive);
  json.Close('}');
}

}  // namespace

HWND FindTopLevel(const std::wstring& title) {
  for (HWND window : TopLevels()) {
    // Owned windows are passed over, so a dialog with its owner's title is not taken for it. The
    // title comes last because reading it sends a message to the window's thread and waits for the
    // answer.
    if (IsWindowVisible(window) && GetWindow(window, GW_OWNER) == nullptr &&
        TextOf(window) == title) {
      return window;
    }
  }
  return nullptr;
}

std::string ReportWindow(HWND window) {
  JsonWriter json;
  json.Open('{');
  json.Key("window");
  if (window == nullptr) {
    json.Null();
  } else {
    ReportFrame(json, window);
  }
  json.Key("boxes");
  json.Open('[');
  if (window != nullptr) {
    for (HWND other : TopLevels()) {
      // #32770 is the system's class for dialog boxes, so any visible dialog of the process is
      // listed, not only message boxes.
      if (other != window && IsWindowVisible(other) && ProcessOf(other) == ProcessOf(window) &&
          ClassOf(other) == L"#32770") {
        ReportBox(json, other);
      }
    }
  }
  json.Close(']');
  json.Close('}');
  return json.Text();
}

std::string Utf8(const std::wstring& text) {
  // The conversion call treats a length of 0 as an error, so empty text returns early.
  if (text.empty()) return {};
  // The first call only measures, the second fills. With an explicit length no terminator is
  // added, and NULs inside the text are kept.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                      nullptr, nullptr);
  return out;
}

std::wstring Utf16(const std::string& text) {
  if (text.empty()) return {};
  // Measured and then filled, as in Utf8.
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size);
  return out;
}

}  // namespace orvantel::probe
