#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Extended.h"

namespace orvantel::detail {

// Writers behind the public text functions. Each writes at out, returns the
// end of what it wrote and never writes more than its capacity, so a whole
// term is built in one buffer and appended once.

// "-", 15 digits, up to 3 leading zeros or "E-4951", plus the separator.
constexpr size_t kCoefficientCapacity = 24;
// "X^-9223372036854775808.Y^-9223372036854775808".
constexpr size_t kMonomialCapacity = 48;
constexpr size_t kIntegerCapacity = 20;

char* WriteCoefficient(char* out, Extended v, std::string_view decimalSeparator);
char* WriteMonomial(char* out, int64_t ex, int64_t ey);
char* WriteInteger(char* out, int64_t n);

}  // namespace orvantel::detail
