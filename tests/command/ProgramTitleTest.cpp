// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "command/ProgramTitle.h"

#include <gtest/gtest.h>

namespace orvantel {
namespace {

// Both kinds of slash end a folder on every platform. Only the last extension goes, so
// "calc.v2.exe" keeps ".v2". A dot that starts the name, as in ".orvantel", or stands in a
// folder's name, as in "dir.d", begins no extension.
TEST(ProgramTitle, IsTheFilesNameWithoutFoldersOrItsLastExtension) {
  struct Case {
    const char* path;
    const char* title;
  } const cases[] = {
      {"/usr/bin/orvantel", "orvantel"},
      {"C:\\Arquivos de Programas\\Orvantel\\orvantel.exe", "orvantel"},
      {"C:/mixed\\slashes/calc.v2.exe", "calc.v2"},
      {"D:\\Programas\\Calculadora Binômio.exe", "Calculadora Binômio"},
      {"/home/ana/.orvantel", ".orvantel"},
      {"orvantel.exe", "orvantel"},
      {"/opt/dir.d/orvantel", "orvantel"},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgramTitle(c.path), c.title) << c.path;
}

}  // namespace
}  // namespace orvantel
