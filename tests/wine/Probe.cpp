// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// A test helper run in the same wine prefix as the program under test: it
// reports the program's window as JSON, puts text on the clipboard, and times
// a program's start to its first shown window.
//   probe window TITLE            the window titled TITLE (null when none is shown)
//   probe wait TITLE SECONDS      the same, once it is shown; fails after SECONDS
//   probe accessible TITLE        each control's name and role as read through MSAA
//   probe clip-set                standard input (UTF-8) becomes the clipboard's text
//   probe clip-get                the clipboard's text
//   probe startup PROGRAM         microseconds from starting PROGRAM to a shown
//                                 top-level window of its process; then closes it
//   probe installer-texts MSI     the installer's texts as Windows Installer reads them

#include <windows.h>

#include <string>

#include "AccessibleReport.h"
#include "Clipboard.h"
#include "InstallerTexts.h"
#include "WindowReport.h"

namespace {

using orvantel::probe::Utf16;
using orvantel::probe::Utf8;

void Print(const std::string& utf8) {
  DWORD written = 0;
  const std::string line = utf8 + "\n";
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written,
            nullptr);
}

std::string ReadInput() {
  std::string text;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer, sizeof buffer, &read, nullptr) &&
         read > 0) {
    text.append(buffer, read);
  }
  return text;
}

int Wait(const std::wstring& title, double seconds) {
  const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
  do {
    if (HWND window = orvantel::probe::FindTopLevel(title)) {
      Print(orvantel::probe::ReportWindow(window));
      return 0;
    }
    Sleep(20);
  } while (GetTickCount64() < deadline);
  Print(orvantel::probe::ReportWindow(nullptr));
  return 1;
}

HWND ShownWindowOf(DWORD process) {
  for (HWND window : orvantel::probe::TopLevels()) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == process && IsWindowVisible(window)) return window;
  }
  return nullptr;
}

int Startup(std::wstring program) {
  LARGE_INTEGER frequency, start, now;
  QueryPerformanceFrequency(&frequency);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION child = {};
  QueryPerformanceCounter(&start);
  if (!CreateProcessW(nullptr, program.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &child)) {
    return 2;
  }
  HWND window = nullptr;
  const ULONGLONG deadline = GetTickCount64() + 20000;
  while ((window = ShownWindowOf(child.dwProcessId)) == nullptr && GetTickCount64() < deadline) {
    Sleep(0);
  }
  QueryPerformanceCounter(&now);
  if (window != nullptr) {
    Print(std::to_string((now.QuadPart - start.QuadPart) * 1000000 / frequency.QuadPart));
    PostMessageW(window, WM_CLOSE, 0, 0);
  } else {
    Print("no window");
  }
  if (WaitForSingleObject(child.hProcess, 5000) != WAIT_OBJECT_0) {
    TerminateProcess(child.hProcess, 1);
  }
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
  return window != nullptr ? 0 : 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring command = argc > 1 ? argv[1] : L"";
  if (command == L"window" && argc == 3) {
    Print(orvantel::probe::ReportWindow(orvantel::probe::FindTopLevel(argv[2])));
    return 0;
  }
  if (command == L"accessible" && argc == 3) {
    Print(orvantel::probe::ReportAccessible(orvantel::probe::FindTopLevel(argv[2])));
    return 0;
  }
  if (command == L"wait" && argc == 4) return Wait(argv[2], _wtof(argv[3]));
  if (command == L"clip-set" && argc == 2) {
    return orvantel::probe::SetClipboardText(Utf16(ReadInput())) ? 0 : 1;
  }
  if (command == L"clip-get" && argc == 2) {
    Print(Utf8(orvantel::probe::ClipboardText()));
    return 0;
  }
  if (command == L"startup" && argc == 3) return Startup(std::wstring(L"\"") + argv[2] + L"\"");
  if (command == L"installer-texts" && argc == 3) {
    Print(orvantel::probe::ReportInstallerTexts(argv[2]));
    return 0;
  }
  Print(
      "usage: probe window TITLE | wait TITLE SECONDS | accessible TITLE | clip-set | clip-get | "
      "startup PROGRAM | installer-texts MSI");
  return 2;
}
