#pragma once

// Debian 12's emscripten (3.1.6) ships a libc++ that lacks std::bit_cast, which
// the engine reads binary64 values with. Its clang has the builtin the standard
// one is made of; this header is put in front of every file of the web build
// only, and steps aside wherever the library has its own.
#include <type_traits>
#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {

template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}

}  // namespace std
#endif
