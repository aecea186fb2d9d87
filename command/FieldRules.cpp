// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "command/FieldRules.h"

namespace orvantel {

KeyVerdict JudgeKey(FieldKind kind, char32_t key) noexcept {
  if (key == U'\r') return KeyVerdict::NextField;
  if (key == U'\b' || (key >= U'0' && key <= U'9')) return KeyVerdict::Accept;
  if (key == U'-' && kind == FieldKind::Coefficient) return KeyVerdict::Accept;
  return KeyVerdict::Discard;
}

}  // namespace orvantel
