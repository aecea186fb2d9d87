# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# The engine's result texts are the same everywhere only where double is IEEE-754
# binary64 with its infinities and NaNs kept. Its roundings, to extended and to
# double, are integer arithmetic on the bits; what it computes in double is
# exact (x - 1 near 1, whole numbers below 2^53) or a first guess that an exact
# test corrects. So x87 arithmetic (32-bit x86 without SSE2, FLT_EVAL_METHOD
# 2), which keeps doubles in 80 bits between steps, gives the same texts, and
# Debian's i386 baseline, which does not promise SSE2, can build it. Stops the
# configuration with the reason on any compiler, platform or option set where
# double is not so.
include(CheckCXXSourceCompiles)

# Checked at every configuration: the compiler's flags may have changed since.
unset(ORVANTEL_DOUBLE_IS_BINARY64 CACHE)
unset(ORVANTEL_DOUBLE_KEEPS_IEEE_RULES CACHE)
set(CMAKE_REQUIRED_QUIET ON)
check_cxx_source_compiles([=[
#include <limits>
using Limits = std::numeric_limits<double>;
static_assert(Limits::is_iec559 && Limits::radix == 2 && Limits::digits == 53 &&
              Limits::min_exponent == -1021 && Limits::max_exponent == 1024 &&
              sizeof(double) == 8);
int main() { return 0; }
]=] ORVANTEL_DOUBLE_IS_BINARY64)
# -ffast-math lets the compiler take every double as finite, so the tests for
# infinities and NaNs that decide the errors would fold away, and its start-up
# code flushes subnormals to zero, so a subnormal term would compare as zero.
check_cxx_source_compiles([=[
#if defined(__FAST_MATH__) || defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__
#error double arithmetic is taken as finite
#endif
int main() { return 0; }
]=] ORVANTEL_DOUBLE_KEEPS_IEEE_RULES)
unset(CMAKE_REQUIRED_QUIET)

set(_orvantel_compiler "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} for \
${CMAKE_SYSTEM_NAME} ${CMAKE_SYSTEM_PROCESSOR}, flags \"${CMAKE_CXX_FLAGS}\"")
if(NOT ORVANTEL_DOUBLE_IS_BINARY64)
  message(FATAL_ERROR "Orvantel needs double to be IEEE-754 binary64 (a 53-bit significand, \
exponents from -1021 to 1024, infinities and subnormals); with ${_orvantel_compiler} it is not.")
endif()
if(NOT ORVANTEL_DOUBLE_KEEPS_IEEE_RULES)
  message(FATAL_ERROR "Orvantel needs double's infinities, NaNs and subnormals, which \
${_orvantel_compiler} does not keep (-ffast-math or -ffinite-math-only): build without them.")
endif()
unset(_orvantel_compiler)
