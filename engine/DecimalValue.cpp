// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "engine/DecimalValue.h"

#include <algorithm>
#include <string>

#include "engine/BigUnsigned.h"

namespace orvantel::detail {
namespace {

constexpr size_t kMostDigits = 1000;
// Powers of ten of the leading digit beyond which the value certainly leaves
// the 80-bit range (about 1.19e4932 down to 3.36e-4932).
constexpr int64_t kHighestLeading = 4932;
constexpr int64_t kLowestLeading = -4933;
constexpr int kHighestBinary = 16383;
constexpr int kLowestBinary = -16382;

}  // namespace

std::optional<Extended> DecimalToExtended(std::string_view digits, int64_t scale) {
  const size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return Extended{};
  digits.remove_prefix(first);
  const size_t last = digits.find_last_not_of('0');
  scale += static_cast<int64_t>(digits.size() - last - 1);
  digits = digits.substr(0, last + 1);

  // The kept digits and, for any nonzero rest, one more "1" below them.
  std::string kept(digits.substr(0, std::min(digits.size(), kMostDigits)));
  if (digits.size() > kMostDigits) {
    scale += static_cast<int64_t>(digits.size() - kMostDigits - 1);
    kept += '1';
  }
  const int64_t leading = scale + static_cast<int64_t>(kept.size()) - 1;
  if (leading > kHighestLeading) return std::nullopt;
  if (leading < kLowestLeading) return Extended{};

  BigUnsigned value(0);
  for (size_t i = 0; i < kept.size(); i += 9) {
    const std::string_view chunk = std::string_view(kept).substr(i, 9);
    uint32_t chunkValue = 0;
    uint32_t chunkScale = 1;
    for (const char c : chunk) {
      chunkValue = chunkValue * 10 + static_cast<uint32_t>(c - '0');
      chunkScale *= 10;
    }
    value.MultiplyAdd(chunkScale, chunkValue);
  }

  const Extended result = ScaleToExtended(value, 0, static_cast<int>(scale));
  if (result.LeadingExponent() > kHighestBinary) return std::nullopt;
  if (result.LeadingExponent() < kLowestBinary) return Extended{};
  return result;
}

}  // namespace orvantel::detail
