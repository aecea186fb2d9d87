// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "win32/ErrorReport.h"

#include <gtest/gtest.h>

namespace orvantel::win32 {
namespace {

TEST(ErrorReport, TitlesTheBoxWithTheProgramFilesNameWithoutExtension) {
  EXPECT_EQ(ProgramTitle(), L"win32_tests");
}

TEST(ErrorReport, HandlersThatDoNotThrowGiveTheirResult) {
  EXPECT_EQ(ReportingErrors(nullptr, [] { return LRESULT{42}; }), 42);
}

}  // namespace
}  // namespace orvantel::win32
