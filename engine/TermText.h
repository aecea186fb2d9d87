#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvantel::detail {

// Appending forms of the public text functions, so a whole expansion is built in
// one buffer without temporary strings.
void AppendCoefficient(std::string& out, long double v, std::string_view decimalSeparator);
void AppendMonomial(std::string& out, int64_t ex, int64_t ey);
void AppendInteger(std::string& out, int64_t n);

}  // namespace orvantel::detail
