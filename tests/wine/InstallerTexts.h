// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

// An installer's texts as Windows Installer reads them in this prefix's
// locale: each database string through the database's code page, the
// summary's through the one its PID_CODEPAGE names.

#include <string>

namespace orvantel::probe {

// JSON: the shortcut's description, the launch condition's message (the
// refused downgrade's) and the summary's comments; null for what is missing.
std::string ReportInstallerTexts(const std::wstring& package);

}  // namespace orvantel::probe
