// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include <cstdio>

#include "form/FormDescription.h"

// Prints where the form description puts edres, left then top, and the client area's height, as
// one line.
int main() {
  const orvantel::FormRect place = orvantel::FormControlOf(orvantel::ControlId::edres).place;
  std::printf("edres %d %d, client %d\n", place.left, place.top, orvantel::FormClientArea().height);
}
