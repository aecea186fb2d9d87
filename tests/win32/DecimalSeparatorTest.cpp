// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "win32/DecimalSeparator.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace orvantel::win32 {
namespace {

// Run with ORVANTEL_TEST_SEPARATOR naming the separator of the locale that
// LC_ALL gives wine.
TEST(DecimalSeparator, IsTheUsersLocales) {
  const char* expected = std::getenv("ORVANTEL_TEST_SEPARATOR");
  if (expected == nullptr) GTEST_SKIP() << "run under a named locale only";
  EXPECT_EQ(UserDecimalSeparator(), expected);
}

}  // namespace
}  // namespace orvantel::win32
