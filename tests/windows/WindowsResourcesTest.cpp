// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// The icon, the manifest and the version record, read back from this program's
// own resources, where the same CMake function puts them as into the program.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

// The bytes of one of this program's resources; empty when it has none.
std::string ResourceBytes(LPCWSTR type, int id) {
  // A null module means the executable that is running, here the test program itself.
  HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(id), type);
  if (found == nullptr) return {};
  const void* bytes = LockResource(LoadResource(nullptr, found));
  // Resource data has no terminator, so the length has to come from SizeofResource.
  return std::string(static_cast<const char*>(bytes), SizeofResource(nullptr, found));
}

// This program's version record.
std::vector<char> VersionRecord() {
  wchar_t path[MAX_PATH];
  if (GetModuleFileNameW(nullptr, path, MAX_PATH) == 0) return {};
  DWORD ignored = 0;
  std::vector<char> record(GetFileVersionInfoSizeW(path, &ignored));
  // A file without a version record reports size 0, which leaves the vector empty.
  if (record.empty() ||
      !GetFileVersionInfoW(path, 0, static_cast<DWORD>(record.size()), record.data())) {
    return {};
  }
  return record;
}

std::wstring VersionString(std::vector<char>& record, const wchar_t* name) {
  void* text = nullptr;
  UINT length = 0;
  // The key holds the language and code page in hexadecimal: 0416, and 04E4, which is 1252. They
  // are the same pair the Translation entry is checked for below.
  const std::wstring key = std::wstring(L"\\StringFileInfo\\041604E4\\") + name;
  if (!VerQueryValueW(record.data(), key.c_str(), &text, &length)) return {};
  // The text pointer leads into the record's own buffer; the returned string is a copy, so it may
  // outlive the record.
  return static_cast<const wchar_t*>(text);
}

TEST(WindowsResources, CarryTheIconAndTheCommonControlsManifest) {
  EXPECT_FALSE(ResourceBytes(RT_GROUP_ICON, 1).empty());
  const std::string manifest = ResourceBytes(RT_MANIFEST, 1);
  EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
            std::string::npos)
      << manifest;
  // The version macro must be a string literal, since it is joined to its neighbours at compile
  // time.
  EXPECT_NE(manifest.find("name=\"Orvantel\" version=\"" ORVANTEL_VERSION "\""), std::string::npos)
      << manifest;
}

TEST(WindowsResources, VersionRecordIsTheProjectsInBrazilianPortuguese) {
  std::vector<char> record = VersionRecord();
  // Stops the test here, because the queries below read from the record's data.
  ASSERT_FALSE(record.empty());

  struct Translation {
    WORD language;
    WORD codePage;
  };
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation", &value, &length));
  // The length is in bytes and must cover one language and code page pair; only the first pair is
  // read.
  ASSERT_GE(length, sizeof(Translation));
  const auto* translation = static_cast<const Translation*>(value);
  EXPECT_EQ(translation->language, 0x0416);
  EXPECT_EQ(translation->codePage, 1252);

  ASSERT_TRUE(VerQueryValueW(record.data(), L"\\", &value, &length));
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  // MAKELONG takes the low word first, hence minor before major: version 2.5 gives 0x00020005.
  EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(ORVANTEL_VERSION_MINOR, ORVANTEL_VERSION_MAJOR));
  EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(ORVANTEL_VERSION_TWEAK, ORVANTEL_VERSION_PATCH));

  EXPECT_EQ(VersionString(record, L"FileVersion"), L"" ORVANTEL_VERSION);
  EXPECT_EQ(VersionString(record, L"ProductName"), L"Orvantel");
  EXPECT_EQ(VersionString(record, L"OriginalFilename"), L"orvantel.exe");
}

}  // namespace
