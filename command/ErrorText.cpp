// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "command/ErrorText.h"

#include "engine/Errors.h"

namespace orvantel {

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  // Compared unsigned: the last byte of every non-ASCII character lies above ".",
  // as the character's own code does.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

std::string ErrorBoxText(const std::exception& error) {
  const auto* ours = dynamic_cast<const EError*>(&error);
  return ErrorBoxText(ours != nullptr ? std::string_view(ours->Message()) : error.what());
}

}  // namespace orvantel
