#pragma once

#include <string>
#include <string_view>

namespace orvantel {

// The text of the error box: the message with a closing full stop, unless it is
// empty or already ends in "." or a lower character code.
std::string ErrorBoxText(std::string_view message);

}  // namespace orvantel
