// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// The window, made hidden and without a display: its controls as Windows holds
// them, against the form's description, and what its fields do with the
// characters they are sent.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "command/FieldRules.h"
#include "form/FormDescription.h"
#include "tests/win32/HiddenWindow.h"
#include "win32/DpiScaling.h"
#include "win32/TextConversion.h"
#include "win32/UMain.h"

namespace orvantel::win32 {
namespace {

using test::HiddenWindow;

// Gives the whole style word, of the window or of a control. The tests mask out the bits they
// check, so other bits may change without failing them.
LONG_PTR Style(HWND window) { return GetWindowLongPtrW(window, GWL_STYLE); }

TEST_F(HiddenWindow, IsFixedWithTheSystemMenuAndMinimiseOnly) {
  const LONG_PTR style = Style(form_.Handle());
  // WS_CAPTION is itself two bits, WS_BORDER and WS_DLGFRAME, so the masked style is compared with
  // the full mask; a check for nonzero would pass with just one of the bits set.
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX),
            WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
  EXPECT_EQ(style & (WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
  wchar_t caption[32] = {};
  GetWindowTextW(form_.Handle(), caption, 32);
  EXPECT_STREQ(caption, L"Orvantel");
}

TEST_F(HiddenWindow, PutsEveryControlAtItsFormPlaceScaledToTheDpi) {
  const unsigned dpi = WindowDpi(form_.Handle());
  RECT client{};
  GetClientRect(form_.Handle(), &client);
  // A client rectangle starts at 0,0, so its right and bottom are its width and height.
  EXPECT_EQ(client.right, ScaledLength(FormClientArea().width, dpi));
  EXPECT_EQ(client.bottom, ScaledLength(FormClientArea().height, dpi));
  for (const FormControl& control : FormControls()) {
    RECT place{};
    GetWindowRect(Control(control.name), &place);
    // GetWindowRect answers in screen coordinates, while the form's places count from its client
    // area. The RECT is mapped as two points, its top left and bottom right corners.
    MapWindowPoints(nullptr, form_.Handle(), reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(place.left, ScaledLength(control.place.left, dpi)) << control.name;
    EXPECT_EQ(place.top, ScaledLength(control.place.top, dpi)) << control.name;
    EXPECT_EQ(place.right - place.left, ScaledLength(control.place.width, dpi)) << control.name;
    // Sizes are scaled by themselves, not as the distance between scaled edges. At 120 dpi a top
    // of 39 and a height of 26 give 49 and 33 (from 32.5), while the edges 39 and 65 would scale
    // to 49 and 81, only 32 apart.
    EXPECT_EQ(place.bottom - place.top, ScaledLength(control.place.height, dpi)) << control.name;
  }
}

TEST_F(HiddenWindow, OpensAtItsDesignedPlaceOrTheLeastMoveThatKeepsItOnTheWorkArea) {
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  RECT frame{};
  GetWindowRect(form_.Handle(), &frame);
  const LONG width = frame.right - frame.left;
  const LONG height = frame.bottom - frame.top;
  // Per axis: 530 and 367 where the frame fits from there, else flush with the far edge.
  EXPECT_EQ(frame.left, 530 + width <= work.right ? 530 : work.right - width)
      << width << " wide on " << work.right;
  // A frame that ends exactly on the edge still fits. One 180 high on a work area ending at 533
  // would reach 547, so it is expected at 533 - 180 = 353.
  EXPECT_EQ(frame.top, 367 + height <= work.bottom ? 367 : work.bottom - height)
      << height << " high on " << work.bottom;
}

TEST_F(HiddenWindow, GivesEachControlItsRolesFontByNameAndPixelHeight) {
  const unsigned dpi = WindowDpi(form_.Handle());
  for (const FormControl& control : FormControls()) {
    const auto font =
        reinterpret_cast<HFONT>(SendMessageW(Control(control.name), WM_GETFONT, 0, 0));
    LOGFONTW logical{};
    // A control that was never given a font answers WM_GETFONT with null, for which GetObjectW
    // returns 0. The assert stops there, before the checks below read an empty LOGFONTW.
    ASSERT_NE(GetObjectW(font, sizeof logical, &logical), 0) << control.name;
    const Typeface& typeface = RoleTypeface(control.fontRole);
    // lfFaceName is the name the font was asked for by, not the face that GDI substituted, so this
    // holds where the family is not installed too.
    EXPECT_EQ(Utf8FromUtf16(logical.lfFaceName), typeface.families.front()) << control.name;
    if (control.kind == ControlKind::Coefficient) {
      // Taken down where the substituted family's digits are wider.
      EXPECT_LT(logical.lfHeight, 0) << control.name;
      // Negative heights give the character height without the cell's leading, and they run
      // backwards: for a scaled height of 20, -17 is a smaller font and passes, while -21 is
      // larger than designed and fails.
      EXPECT_GE(logical.lfHeight, -ScaledLength(typeface.pixelHeight, dpi)) << control.name;
    } else {
      EXPECT_EQ(logical.lfHeight, -ScaledLength(typeface.pixelHeight, dpi)) << control.name;
    }
    EXPECT_EQ(logical.lfWeight, typeface.bold ? FW_BOLD : FW_NORMAL) << control.name;
  }
}

TEST_F(HiddenWindow, GivesTheFieldsTheirStylesAndTheirKindsLengthLimits) {
  struct Row {
    const char* field;
    bool rightAlignedMultiLine;
    bool readOnlyWithBorder;
  };
  const Row rows[] = {
      {"eda", true, false},   {"edb", true, false},   {"edxa", false, false},
      {"edxb", false, false}, {"edxp", false, false}, {"edres", false, true},
  };
  for (const Row& row : rows) {
    const HWND field = Control(row.field);
    const LONG_PTR style = Style(field);
    const LONG_PTR extended = GetWindowLongPtrW(field, GWL_EXSTYLE);
    EXPECT_EQ((style & (ES_RIGHT | ES_MULTILINE)) != 0, row.rightAlignedMultiLine) << row.field;
    EXPECT_EQ((style & ES_READONLY) != 0, row.readOnlyWithBorder) << row.field;
    EXPECT_EQ((extended & WS_EX_CLIENTEDGE) != 0, row.readOnlyWithBorder) << row.field;
    // A control without an entry field kind has no limit to compare, so it skips this check.
    if (const auto kind = EntryFieldKind(FindFormControl(row.field)->kind)) {
      EXPECT_EQ(SendMessageW(field, EM_GETLIMITTEXT, 0, 0), LRESULT(FieldMaxLength(*kind)))
          << row.field;
    }
  }
}

POINT PositionOf(HWND field, int index) {
  const LRESULT position = SendMessageW(field, EM_POSFROMCHAR, index, 0);
  // The two coordinates come packed as unsigned 16-bit halves. The casts to short restore the sign
  // for a character scrolled out to the left or above: -5 would otherwise read as 65531.
  return {static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
}

// The character's width in the field's font.
LONG WidthOf(HWND field, wchar_t character) {
  const HDC dc = GetDC(field);
  // A DC from GetDC starts with the system font, so the field's own font has to be selected before
  // measuring. The previous one is put back before the release, because the font belongs to the
  // field.
  const HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(field, WM_GETFONT, 0, 0)));
  SIZE extent{};
  GetTextExtentPoint32W(dc, &character, 1, &extent);
  SelectObject(dc, previous);
  ReleaseDC(field, dc);
  return extent.cx;
}

// The widest texts typing can put into a coefficient show whole on one line,
// flush right: a right-aligned multi-line field wraps what is wider than it and
// shows its last line.
TEST_F(HiddenWindow, ShowsEveryFourCharacterCoefficientWholeOnOneLineFlushRight) {
  for (const char* name : {"eda", "edb"}) {
    const HWND field = Control(name);
    // Where the field draws: its formatting rectangle, clipped to the field.
    RECT format{};
    SendMessageW(field, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    RECT client{};
    GetClientRect(field, &client);
    IntersectRect(&format, &format, &client);
    for (const char* text : {"9999", "-999", "8888", "----", "0000"}) {
      SCOPED_TRACE(testing::Message() << text << " in " << name);
      // Type appends to what is there, so without this the old text would use up the
      // four-character limit.
      SetText(name, "");
      Type(name, Utf16FromUtf8(text));
      // The positions below are asked for characters 0 and 3, which exist only if all four keys
      // were taken.
      ASSERT_EQ(Text(name), text);
      EXPECT_EQ(SendMessageW(field, EM_GETLINECOUNT, 0, 0), 1);
      const POINT first = PositionOf(field, 0);
      const POINT last = PositionOf(field, 3);
      // EM_POSFROMCHAR gives a character's left edge, so the text ends one character width further
      // on.
      const LONG end = last.x + WidthOf(field, static_cast<wchar_t>(text[3]));
      EXPECT_GE(first.x, format.left);
      EXPECT_EQ(last.y, first.y);
      EXPECT_GE(first.y, format.top);
      EXPECT_LT(first.y, format.bottom);
      EXPECT_LE(end, format.right);
      // Two pixels of slack are allowed: with the right edge at 40, an end from 38 to 40 passes.
      EXPECT_GE(end, format.right - 2) << "right-aligned";
    }
  }
}

TEST_F(HiddenWindow, WalksTheTabStopsInTheFormsOrderAndWraps) {
  std::vector<const FormControl*> tabStops;
  for (const FormControl& control : FormControls()) {
    // A negative tabOrder marks a control that is not a tab stop.
    if (control.tabOrder >= 0) tabStops.push_back(&control);
  }
  std::ranges::sort(tabStops, {}, &FormControl::tabOrder);
  ASSERT_FALSE(tabStops.empty());
  std::vector<std::string> expected;
  for (const FormControl* control : tabStops) expected.emplace_back(control->name);
  // The first name is repeated at the end to prove the wrap.
  expected.push_back(expected.front());

  std::vector<std::string> walk;
  HWND control = Control(expected.front());
  // Runs once more than there are stops, to match that repeated name. A handle that belongs to no
  // form control adds no name, which leaves the walk too short and fails the comparison.
  for (std::size_t i = 0; i <= tabStops.size(); ++i) {
    for (const FormControl& named : FormControls()) {
      if (form_.Control(named.id) == control) walk.emplace_back(named.name);
    }
    control = GetNextDlgTabItem(form_.Handle(), control, FALSE);
  }
  EXPECT_EQ(walk, expected);
}

TEST_F(HiddenWindow, FieldsTakeOnlyTheirCharactersWithinTheirLimits) {
  struct Row {
    const char* field;
    std::wstring keys;
    const char* expected;
  };
  const Row rows[] = {
      {"eda", L"a,.+ -2", "1-2"},
      {"edb", L"-9x", "1-9"},
      {"eda", L"2345", "1234"},  // a fifth character is refused
      {"edxa", L"-a,5", "15"},
      {"edxp", L"23", "12"},  // a third
      {"edxb", L"\b7", "7"},
      // Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z arrive as these codes, and are discarded.
      {"eda", L"\x03\x16\x18\x1a", "1"},
      {"edxa", L"\x16", "1"},
  };
  for (const Row& row : rows) {
    // Each row starts from "1", and its keys go after that. In the first, "a", ",", ".", "+" and
    // the space are dropped and "-2" is kept, giving "1-2"; in the "\b7" row the backspace passes
    // the filter and removes the "1" before the 7 arrives.
    SetText(row.field, "1");
    Type(row.field, row.keys);
    EXPECT_EQ(Text(row.field), row.expected) << row.field << " after " << Utf8FromUtf16(row.keys);
  }
}

TEST_F(HiddenWindow, PastingGoesPastTheFilterButNotPastTheLimit) {
  ASSERT_TRUE(OpenClipboard(form_.Handle()));
  // Besides clearing the clipboard, this makes the form's window its owner, which SetClipboardData
  // needs.
  EmptyClipboard();
  const wchar_t pasted[] = L"1,5e9x";
  // Clipboard memory must be movable, and sizeof takes in the terminating null that CF_UNICODETEXT
  // requires.
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof pasted);
  std::memcpy(GlobalLock(memory), pasted, sizeof pasted);
  GlobalUnlock(memory);
  // From here the system owns the memory, so the test must not free it.
  SetClipboardData(CF_UNICODETEXT, memory);
  // The field opens the clipboard itself when it pastes, so it must be closed by then.
  CloseClipboard();

  Type("eda", L"\x16");  // Ctrl+V
  EXPECT_EQ(Text("eda"), "1");
  // Type left the caret after the "1", and a coefficient holds four characters, so only "1,5" of
  // the pasted text still fits. The comma gets in although typing it would not.
  SendMessageW(Control("eda"), WM_PASTE, 0, 0);  // Shift+Insert, the context menu
  EXPECT_EQ(Text("eda"), "11,5");
  SetText("edxp", "");
  SendMessageW(Control("edxp"), WM_PASTE, 0, 0);
  EXPECT_EQ(Text("edxp"), "1,");
}

TEST_F(HiddenWindow, EnterWalksToTheButtonSelectingAllButTheCoefficients) {
  struct Step {
    const char* focus;
    bool selectsAll;
  };
  const Step walk[] = {{"edxa", true}, {"edb", false}, {"edxb", true}, {"edxp", true}};
  ShowWindow(form_.Handle(), SW_SHOW);
  SetFocus(Control("eda"));
  ASSERT_EQ(GetFocus(), Control("eda"));
  for (const Step& step : walk) {
    // Sent to whichever control has the focus, so each step starts where the last one ended; that
    // is why a wrong focus stops the test at once.
    SendMessageW(GetFocus(), WM_CHAR, L'\r', 1);
    ASSERT_EQ(GetFocus(), Control(step.focus)) << step.focus;
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(GetFocus(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    // Every field here holds the single character "1", so a selection from 0 to 1 is the whole
    // text.
    EXPECT_EQ(start == 0 && end == 1, step.selectsAll) << step.focus;
    EXPECT_EQ(Text(step.focus), "1") << "Enter adds no line break to " << step.focus;
  }
  SendMessageW(GetFocus(), WM_CHAR, L'\r', 1);
  EXPECT_EQ(GetFocus(), Control("btncalc"));
}

TEST_F(HiddenWindow, EnterOnTheFocusedButtonCalculatesWhateverItsStyle) {
  ShowWindow(form_.Handle(), SW_SHOW);
  const HWND button = Control("btncalc");
  // Enter as the message loop hands it to the dialog manager, on the button
  // with its default style and without it (as a dialog manager's Tab leaves it),
  // and on the result line, where it presses nothing.
  struct Row {
    const char* focus;
    DWORD buttonStyle;
    const char* p;
    const char* expected;
  };
  // The rows build on each other: the last sets p to 4 but expects the expansion for 3 to remain,
  // which shows that nothing was calculated.
  const Row rows[] = {
      {"btncalc", BS_DEFPUSHBUTTON, "2", "X\u00b2 + 2X.Y + Y\u00b2"},
      {"btncalc", BS_PUSHBUTTON, "3", "X\u00b3 + 3X\u00b2.Y + 3X.Y\u00b2 + Y\u00b3"},
      {"edres", BS_PUSHBUTTON, "4", "X\u00b3 + 3X\u00b2.Y + 3X.Y\u00b2 + Y\u00b3"}};
  for (const Row& row : rows) {
    SetText("edxp", row.p);
    SetFocus(Control(row.focus));
    // BM_SETSTYLE replaces the button's style rather than adding to it, so BS_NOTIFY is given
    // again each time.
    SendMessageW(button, BM_SETSTYLE, row.buttonStyle | BS_NOTIFY, FALSE);
    // No message loop runs in the test, so the key message is built by hand and passed to the
    // dialog manager directly.
    MSG enter{GetFocus(), WM_KEYDOWN, VK_RETURN, 1, 0, {}};
    EXPECT_TRUE(IsDialogMessageW(form_.Handle(), &enter));
    EXPECT_EQ(Text("edres"), row.expected) << "Enter on " << row.focus << ", p " << row.p;
  }
}

TEST_F(HiddenWindow, CalcularShowsTheExpansionFromItsFirstTerm) {
  ClickCalcular();
  EXPECT_EQ(Text("edres"), "X + Y");

  SetText("eda", "2");
  SetText("edb", "3");
  SetText("edxp", "2");
  ClickCalcular();
  // The exponents are still 1, so this is (2X + 3Y)²: 2² = 4, 2·2·3 = 12 and 3² = 9.
  EXPECT_EQ(Text("edres"), "4X\u00b2 + 12X.Y + 9Y\u00b2");

  SetText("edxp", "40");
  ClickCalcular();
  // Both start at 1 so that the zeros expected below can only come from the field.
  DWORD start = 1;
  DWORD end = 1;
  SendMessageW(Control("edres"), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0U);
  EXPECT_EQ(end, 0U);
  // The first coefficient is 2^40 = 1099511627776. Only the beginning is compared, as Text reads
  // at most 511 characters.
  EXPECT_TRUE(Text("edres").starts_with("1099511627776X^40 + "));
}

}  // namespace
}  // namespace orvantel::win32
