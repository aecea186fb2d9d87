#pragma once

class QFont;
class QWidget;

namespace orvantel {

// Each font names its designed family first, then free families that Debian
// ships, in the order they come closest: those of them that this machine has.

// The window's font, which "Resultado" and the button keep. Give it to the
// form before its controls are made: they then lay their texts out in it from
// the start, and the application's default font is never loaded.
QFont FormFont();

// Gives the other controls their fonts and lets the five entry fields show the
// window through them.
void ApplyControlLooks(QWidget& form);

}  // namespace orvantel
