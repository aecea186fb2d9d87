#include "command/ErrorText.h"

namespace orvantel {

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  // Compared unsigned: the last byte of every non-ASCII character lies above ".",
  // as the character's own code does.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace orvantel
