// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "win32/UMain.h"

#include <optional>

#include "command/CalculateCommand.h"
#include "command/FieldRules.h"
#include "form/FormDescription.h"
#include "win32/DecimalSeparator.h"
#include "win32/DpiScaling.h"
#include "win32/EntrySelection.h"
#include "win32/ErrorReport.h"
#include "win32/FieldBaseline.h"
#include "win32/FittedFieldFont.h"
#include "win32/KeyFilter.h"
#include "win32/ScreenPlacement.h"
#include "win32/TextConversion.h"

namespace orvantel::win32 {

namespace {

constexpr wchar_t kWindowClass[] = L"Orvantel.TForm1";
// A fixed single border with the system menu and minimise only.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kWindowExStyle = 0;
constexpr int kFirstControlId = 100;
// Posted when the button takes the focus: it shows the default look again.
constexpr UINT kShowFocusedDefault = WM_APP;

int WindowId(ControlId id) { return kFirstControlId + static_cast<int>(IndexOf(id)); }

void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kWindowClass;
  RegisterClassExW(&windowClass);  // fails harmlessly when a second window registers again
}

struct NativeControl {
  const wchar_t* windowClass;
  DWORD style;
  DWORD extendedStyle;
};

bool IsField(const FormControl& control) {
  return control.kind != ControlKind::Label && control.kind != ControlKind::Button;
}

NativeControl NativeControlOf(const FormControl& control) {
  switch (control.kind) {
    case ControlKind::Label:
      return {L"STATIC", SS_LEFT | SS_NOPREFIX, 0};
    case ControlKind::Button:
      return {L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY, 0};
    case ControlKind::Coefficient:
    case ControlKind::Exponent:
    case ControlKind::Result:
      break;
  }
  DWORD style = WS_TABSTOP | ES_AUTOHSCROLL;
  // The right-aligned fields are multi-line, as the form's TEditAlign is. Such
  // a field wraps what is wider than it: the form fits their fonts.
  if (control.rightAligned) style |= ES_RIGHT | ES_MULTILINE;
  // The result line shows its selection unfocused as well: the selection goes
  // when the focus moves on within the window, so it shows only while another
  // window is active, as the Qt window's does. wine's control draws a line of
  // more than 254 script runs (a long result) only with this style.
  if (control.readOnly) style |= ES_READONLY | ES_NOHIDESEL;
  return {L"EDIT", style, control.framed ? DWORD{WS_EX_CLIENTEDGE} : 0};
}

// The kind whose widest text a field's font is fitted to, where the form
// fits it; none for the others, which keep their typeface's size.
std::optional<FieldKind> FittedKind(const FormControl& control) {
  return control.fitsWidestText ? EntryFieldKind(control.kind) : std::nullopt;
}

}  // namespace

TForm1::TForm1(HINSTANCE instance) {
  RegisterWindowClass(instance, WindowProc);
  const std::wstring caption = Utf16FromUtf8(FormCaption());
  // Made where it will open, so that it takes that monitor's dpi, and at the
  // frame the system's dpi gives it, the monitor's own unless monitors differ:
  // sizing it again after costs about as much as making it.
  dpi_ = WindowDpi(nullptr);
  const RECT frame = FrameOnScreen();
  CreateWindowExW(kWindowExStyle, kWindowClass, caption.c_str(), kWindowStyle, frame.left,
                  frame.top, frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                  instance, this);
}

TForm1::~TForm1() {
  if (window_ != nullptr) DestroyWindow(window_);
}

HWND TForm1::Control(ControlId id) const noexcept {
  return IndexOf(id) < controls_.size() ? controls_[IndexOf(id)] : nullptr;
}

LRESULT CALLBACK TForm1::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    form->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    form->window_ = nullptr;
    return DefWindowProcW(window, message, wParam, lParam);
  }
  // The one place where an error that escapes a handler is caught and shown.
  return ReportingErrors(window, [&] { return form->HandleMessage(message, wParam, lParam); });
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      const unsigned madeFor = dpi_;
      dpi_ = WindowDpi(window_);
      CreateControls();
      GiveFonts();
      if (dpi_ != madeFor) {
        const RECT frame = FrameOnScreen();
        SetWindowPos(window_, nullptr, frame.left, frame.top, frame.right - frame.left,
                     frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
      }
      lastFocus_ = Control(ControlId::eda);
      return 0;
    }
    case WM_DPICHANGED: {
      dpi_ = HIWORD(wParam);
      PlaceControls();
      GiveFonts();
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_ACTIVATE:
      // The focus leaves with the activation and comes back with it, to where it was.
      if (LOWORD(wParam) == WA_INACTIVE) {
        if (const HWND focus = GetFocus(); focus != nullptr && IsChild(window_, focus)) {
          lastFocus_ = focus;
        }
      } else if (lastFocus_ != nullptr && !IsIconic(window_)) {
        SetFocus(lastFocus_);
      }
      return 0;
    case WM_SETFOCUS:
      // The window itself gets the focus when it is restored: it goes on to its control.
      if (lastFocus_ != nullptr) SetFocus(lastFocus_);
      return 0;
    case WM_NEXTDLGCTL:
      NextControl(wParam, lParam);
      return 0;
    case WM_COMMAND: {
      const auto button = reinterpret_cast<HWND>(lParam);
      const HWND btncalc = Control(ControlId::btncalc);
      // The dialog manager sends Enter as IDOK without a control when no button
      // has the default style; its Tab clears that style from the focused button
      // too, so the window answers it itself: Enter presses the focused button.
      if (button == nullptr && LOWORD(wParam) == IDOK) {
        if (GetFocus() == btncalc) btncalcClick();
        return 0;
      }
      if (button == nullptr || button != btncalc) break;
      switch (HIWORD(wParam)) {
        case BN_CLICKED:
          btncalcClick();
          return 0;
        case BN_SETFOCUS:
          ShowDefaultLook(button, true);
          // Again once the dialog manager has moved the focus, which clears it.
          PostMessageW(window_, kShowFocusedDefault, 0, 0);
          return 0;
        case BN_KILLFOCUS:
          ShowDefaultLook(button, false);
          return 0;
        default:
          return 0;
      }
    }
    case kShowFocusedDefault:
      if (const HWND btncalc = Control(ControlId::btncalc); GetFocus() == btncalc) {
        ShowDefaultLook(btncalc, true);
      }
      return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      return FieldColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

void TForm1::CreateControls() {
  const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE));
  controls_.assign(FormControls().size(), nullptr);
  for (const FormControl& control : FormControls()) {
    // A label that names a field is made just before it, below.
    if (control.buddy) continue;
    // The control just before a field in the window's order names it to
    // assistive technology: the label the form names it by, else a hidden
    // one with its accessible name.
    if (const std::optional<ControlId> label = NamingLabel(control.id)) {
      CreateControl(FormControlOf(*label), instance);
    } else if (IsField(control) && *control.accessibleName != '\0') {
      CreateWindowExW(0, L"STATIC", Utf16FromUtf8(control.accessibleName).c_str(),
                      WS_CHILD | SS_NOPREFIX, 0, 0, 0, 0, window_, nullptr, instance, nullptr);
    }
    CreateControl(control, instance);
  }
}

void TForm1::CreateControl(const FormControl& control, HINSTANCE instance) {
  const NativeControl native = NativeControlOf(control);
  // Made at its place: moving a control after costs about as much as making it.
  const FormRect place = ScaledPlace(control.place, dpi_);
  const HWND handle = CreateWindowExW(
      native.extendedStyle, native.windowClass, Utf16FromUtf8(control.text).c_str(),
      WS_CHILD | WS_VISIBLE | native.style, place.left, place.top, place.width, place.height,
      window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(WindowId(control.id))), instance,
      nullptr);
  if (control.maxLength > 0) SendMessageW(handle, EM_SETLIMITTEXT, control.maxLength, 0);
  if (const std::optional<FieldKind> kind = EntryFieldKind(control.kind)) {
    InstallKeyFilter(handle, *kind);
  }
  if (IsField(control)) InstallEntrySelection(handle, control.selectsOnEntry);
  controls_[IndexOf(control.id)] = handle;
}

void TForm1::PlaceControls() {
  const auto layout = FormControls();
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const FormRect place = ScaledPlace(layout[i].place, dpi_);
    SetWindowPos(controls_[i], nullptr, place.left, place.top, place.width, place.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void TForm1::GiveFonts() {
  std::vector<UniqueFont> fonts;
  std::vector<FittedSize> fitted;
  const auto layout = FormControls();
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const Typeface& typeface = RoleTypeface(layout[i].fontRole);
    if (const std::optional<FieldKind> kind = FittedKind(layout[i])) {
      fonts.push_back(GiveFittedFont(controls_[i], *kind, typeface, dpi_, fitted));
    } else {
      fonts.push_back(CreateControlFont(typeface, dpi_));
      SendMessageW(controls_[i], WM_SETFONT, reinterpret_cast<WPARAM>(fonts.back().get()), FALSE);
    }
  }
  // A coefficient's fitted font may be smaller than its letter's: its digits
  // are lowered onto the letter's baseline.
  for (std::size_t i = 0; i < layout.size(); ++i) {
    if (!layout[i].sitsOn) continue;
    const std::size_t letter = IndexOf(*layout[i].sitsOn);
    const int letterTop = ScaledPlace(layout[letter].place, dpi_).top;
    const int fieldTop = ScaledPlace(layout[i].place, dpi_).top;
    PutBaselineAt(controls_[i], fonts[i].get(),
                  letterTop - fieldTop + FontAscent(controls_[letter], fonts[letter].get()));
  }
  fonts_.swap(fonts);  // the old fonts go only once no control uses them
  InvalidateRect(window_, nullptr, TRUE);
}

RECT TForm1::FrameOnScreen() const {
  const FormRect client = ScaledPlace(FormClientArea(), dpi_);
  const RECT frame = FrameAround(client.width, client.height, kWindowStyle, kWindowExStyle, dpi_);
  const POINT place = FittedFramePosition(frame, client.width, client.height);
  return {place.x, place.y, place.x + frame.right - frame.left, place.y + frame.bottom - frame.top};
}

void TForm1::NextControl(WPARAM wParam, LPARAM lParam) {
  const HWND target = LOWORD(lParam) != 0
                          ? reinterpret_cast<HWND>(wParam)
                          : GetNextDlgTabItem(window_, GetFocus(), wParam != 0 ? TRUE : FALSE);
  if (target != nullptr) FocusFromKeyboard(target);
}

void TForm1::FocusFromKeyboard(HWND control) {
  SetFocus(control);
  if (SelectsAllOnEntry(control)) SendMessageW(control, EM_SETSEL, 0, -1);
}

LRESULT TForm1::FieldColours(HDC dc, HWND control) const {
  // The result line keeps the entry field's colour; the rest show the window's.
  const int colour = control == Control(ControlId::edres) ? COLOR_WINDOW : COLOR_BTNFACE;
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(colour));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(colour));
}

void TForm1::ShowDefaultLook(HWND button, bool focused) const {
  // The focused button is the one Enter presses, and looks it.
  SendMessageW(button, BM_SETSTYLE, (focused ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | BS_NOTIFY, TRUE);
}

std::string TForm1::FieldText(ControlId id) const {
  const HWND field = Control(id);
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(field)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(field, text.data(), static_cast<int>(text.size()))));
  return Utf8FromUtf16(text);
}

void TForm1::btncalcClick() {
  const InputTexts inputs = ReadInputs([this](ControlId id) { return FieldText(id); });
  const std::string result = CalculateResult(inputs.Fields(), UserDecimalSeparator());
  const HWND edres = Control(ControlId::edres);
  SetWindowTextW(edres, Utf16FromUtf8(result).c_str());
  // A long expansion is read from its first term.
  SendMessageW(edres, EM_SETSEL, 0, 0);
  SendMessageW(edres, EM_SCROLLCARET, 0, 0);
}

}  // namespace orvantel::win32
