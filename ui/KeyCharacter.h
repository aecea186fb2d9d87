// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QChar>

class QKeyEvent;

namespace orvantel {

// The character a key press types, as the window's key filters judge it: Enter
// is "\r", Backspace "\b", Ctrl with a letter its control code (Ctrl+V is 22),
// a printable key its character. Keys that type nothing (arrows, Home, End,
// Delete, Insert, Tab, Escape) give a null character and are never filtered.
QChar KeyCharacter(const QKeyEvent& event);

}  // namespace orvantel
