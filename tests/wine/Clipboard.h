// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The Windows clipboard's text, as another program's paste would find it.

#include <string>

namespace orvantel::probe {

bool SetClipboardText(const std::wstring& text);
std::wstring ClipboardText();

}  // namespace orvantel::probe
