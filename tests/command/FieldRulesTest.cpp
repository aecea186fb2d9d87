// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "command/FieldRules.h"

#include <gtest/gtest.h>

#include <string>

namespace orvantel {
namespace {

// The verdict for every character below 128 and a few beyond, spelled out as
// the characters each kind accepts.
TEST(FieldRules, EachKindAcceptsItsCharactersAndEnterMovesOn) {
  const std::u32string coefficient = U"\b-0123456789";
  const std::u32string exponent = U"\b0123456789";
  std::u32string keys;
  for (char32_t key = 0; key < 128; ++key) keys += key;
  keys += U"²³,€\u00A0\U0001F600";
  for (const char32_t key : keys) {
    SCOPED_TRACE(static_cast<unsigned>(key));
    const KeyVerdict enter = key == U'\r' ? KeyVerdict::NextField : KeyVerdict::Discard;
    EXPECT_EQ(JudgeKey(FieldKind::Coefficient, key),
              coefficient.find(key) != std::u32string::npos ? KeyVerdict::Accept : enter);
    EXPECT_EQ(JudgeKey(FieldKind::Exponent, key),
              exponent.find(key) != std::u32string::npos ? KeyVerdict::Accept : enter);
  }
}

TEST(FieldRules, CoefficientsHoldFourCharactersExponentsTwo) {
  EXPECT_EQ(FieldMaxLength(FieldKind::Coefficient), 4u);
  EXPECT_EQ(FieldMaxLength(FieldKind::Exponent), 2u);
}

}  // namespace
}  // namespace orvantel
