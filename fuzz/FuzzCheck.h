// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Errors.h"

namespace orvantel::fuzz {

// A broken property aborts, which libFuzzer records as a crash with its input.
inline void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", property);
  std::abort();
}

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

inline std::string Quoted(std::string_view text, std::string_view kind) {
  return "'" + std::string(text) + "' is not a valid " + std::string(kind) + " value";
}

// convert()'s value, or nullopt when it throws EConvertError with exactly the
// expected message. Any other exception escapes and ends the run as a finding.
template <typename Convert>
auto ValueUnlessConvertError(Convert convert, const std::string& expectedMessage)
    -> std::optional<decltype(convert())> {
  try {
    return convert();
  } catch (const EConvertError& e) {
    Require(e.Message() == expectedMessage, "EConvertError quotes the text byte for byte");
    return std::nullopt;
  }
}

}  // namespace orvantel::fuzz
