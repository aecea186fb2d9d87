// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "command/ProgramTitle.h"

namespace orvantel {

std::string ProgramTitle(std::string_view programPath) {
  const std::size_t slash = programPath.find_last_of("\\/");
  std::string_view name =
      slash == std::string_view::npos ? programPath : programPath.substr(slash + 1);
  // A leading dot starts a hidden file's name, not an extension.
  const std::size_t dot = name.rfind('.');
  if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return std::string(name);
}

}  // namespace orvantel
