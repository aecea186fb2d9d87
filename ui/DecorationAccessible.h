// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace orvantel {

// Makes every control that the form marks as a symbol of the formula (a
// bracket, a letter, "+") report itself to assistive technology as an
// invisible, nameless graphic: the fields' own accessible names and
// descriptions already tell the formula, so a screen reader should not read
// these out. Installs once.
void InstallDecorationAccessibility();

}  // namespace orvantel
