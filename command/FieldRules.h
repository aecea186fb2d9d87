// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>

namespace orvantel {

// The two kinds of entry field: the coefficients a and b, and the exponents xa,
// xb and the power p.
enum class FieldKind { Coefficient, Exponent };

// What a field's key filter does with one typed character.
enum class KeyVerdict {
  Accept,     // the field inserts it
  Discard,    // the key press is swallowed
  NextField,  // swallowed, and the focus moves to the next control
};

// Enter ("\r") moves on; Backspace ("\b") and the digits are accepted everywhere,
// "-" in the coefficients only; every other character, the control codes of
// Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z among them, is discarded. Only pasting can
// bring other characters into a field.
KeyVerdict JudgeKey(FieldKind kind, char32_t key) noexcept;

// The most characters a field holds, typed or pasted. Known to the compiler, so
// that a form that says otherwise does not build.
constexpr std::size_t FieldMaxLength(FieldKind kind) noexcept {
  return kind == FieldKind::Coefficient ? 4 : 2;
}

}  // namespace orvantel
