// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace orvantel {

// The dynamic property that marks a label drawing only a symbol of the formula
// (a bracket, a letter, "+"). The fields' own accessible names and descriptions
// already tell the formula, so a screen reader should not read these out.
inline constexpr char kFormulaSymbolProperty[] = "formulaSymbol";

// Makes every widget marked with kFormulaSymbolProperty report itself to
// assistive technology as an invisible, nameless graphic. Installs once.
void InstallDecorationAccessibility();

}  // namespace orvantel
