// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "InstallerTexts.h"

#include <windows.h>

#include <msi.h>
#include <msidefs.h>
#include <msiquery.h>

#include <optional>

#include "JsonWriter.h"
#include "WindowReport.h"

namespace orvantel::probe {

namespace {

class Handle {
 public:
  Handle() = default;
  ~Handle() {
    if (handle_ != 0) MsiCloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  MSIHANDLE* Out() { return &handle_; }
  MSIHANDLE get() const { return handle_; }

 private:
  MSIHANDLE handle_ = 0;
};

// The first column of the query's first row.
std::optional<std::wstring> FirstValue(MSIHANDLE database, const wchar_t* query) {
  Handle view;
  Handle record;
  if (MsiDatabaseOpenViewW(database, query, view.Out()) != ERROR_SUCCESS ||
      MsiViewExecute(view.get(), 0) != ERROR_SUCCESS ||
      MsiViewFetch(view.get(), record.Out()) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::wstring text(1024, L'\0');
  DWORD size = static_cast<DWORD>(text.size());
  if (MsiRecordGetStringW(record.get(), 1, text.data(), &size) != ERROR_SUCCESS)
    return std::nullopt;
  text.resize(size);
  return text;
}

std::optional<std::wstring> Comments(MSIHANDLE database) {
  Handle summary;
  if (MsiGetSummaryInformationW(database, nullptr, 0, summary.Out()) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::wstring text(1024, L'\0');
  DWORD size = static_cast<DWORD>(text.size());
  UINT type = 0;
  INT number = 0;
  FILETIME time = {};
  if (MsiSummaryInfoGetPropertyW(summary.get(), PID_COMMENTS, &type, &number, &time, text.data(),
                                 &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  text.resize(size);
  return text;
}

void Text(JsonWriter& json, const char* key, const std::optional<std::wstring>& text) {
  json.Key(key);
  if (text) {
    json.String(Utf8(*text));
  } else {
    json.Null();
  }
}

}  // namespace

std::string ReportInstallerTexts(const std::wstring& package) {
  JsonWriter json;
  Handle database;
  const bool open =
      MsiOpenDatabaseW(package.c_str(), MSIDBOPEN_READONLY, database.Out()) == ERROR_SUCCESS;
  json.Open('{');
  Text(json, "shortcut",
       open ? FirstValue(database.get(), L"SELECT `Description` FROM `Shortcut`") : std::nullopt);
  Text(json, "downgrade",
       open ? FirstValue(database.get(), L"SELECT `Description` FROM `LaunchCondition`")
            : std::nullopt);
  Text(json, "comments", open ? Comments(database.get()) : std::nullopt);
  json.Close('}');
  return json.Text();
}

}  // namespace orvantel::probe
