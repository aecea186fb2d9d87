// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace orvantel {

// The text of the error box: the message with a closing full stop, unless it is
// empty or already ends in "." or a lower character code.
std::string ErrorBoxText(std::string_view message);

// The box text for an error that escaped a handler. Our own errors give their
// message whole, NUL bytes included, where what() would end at the first one.
std::string ErrorBoxText(const std::exception& error);

}  // namespace orvantel
