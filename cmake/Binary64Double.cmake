# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# The engine's result texts are the same everywhere only where double is IEEE-754
# binary64 and each operation on it rounds once, to binary64. Stops the
# configuration with the reason on any compiler, platform or option set where
# that is not so.
include(CheckCXXSourceCompiles)

# Checked at every configuration: the compiler's flags may have changed since.
unset(ORVANTEL_DOUBLE_IS_BINARY64 CACHE)
unset(ORVANTEL_DOUBLE_ROUNDS_TO_BINARY64 CACHE)
set(CMAKE_REQUIRED_QUIET ON)
check_cxx_source_compiles([=[
#include <limits>
using Limits = std::numeric_limits<double>;
static_assert(Limits::is_iec559 && Limits::radix == 2 && Limits::digits == 53 &&
              Limits::min_exponent == -1021 && Limits::max_exponent == 1024 &&
              sizeof(double) == 8);
int main() { return 0; }
]=] ORVANTEL_DOUBLE_IS_BINARY64)
# x87 arithmetic (32-bit x86, -mfpmath=387) keeps doubles in 80 bits between
# steps, and -ffast-math reorders and contracts them: both round differently.
check_cxx_source_compiles([=[
#include <cfloat>
#if !(FLT_EVAL_METHOD == 0 || FLT_EVAL_METHOD == 1) || defined(__FAST_MATH__)
#error double arithmetic does not round each step to binary64
#endif
int main() { return 0; }
]=] ORVANTEL_DOUBLE_ROUNDS_TO_BINARY64)
unset(CMAKE_REQUIRED_QUIET)

set(_orvantel_compiler "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} for \
${CMAKE_SYSTEM_NAME} ${CMAKE_SYSTEM_PROCESSOR}, flags \"${CMAKE_CXX_FLAGS}\"")
if(NOT ORVANTEL_DOUBLE_IS_BINARY64)
  message(FATAL_ERROR "Orvantel needs double to be IEEE-754 binary64 (a 53-bit significand, \
exponents from -1021 to 1024, infinities and subnormals); with ${_orvantel_compiler} it is not.")
endif()
if(NOT ORVANTEL_DOUBLE_ROUNDS_TO_BINARY64)
  message(FATAL_ERROR "Orvantel needs each operation on double to round once to IEEE-754 \
binary64; with ${_orvantel_compiler} it does not (x87 arithmetic, FLT_EVAL_METHOD other than 0 \
or 1, or -ffast-math). On x86, build with SSE2 arithmetic (-msse2 -mfpmath=sse) and without \
-ffast-math.")
endif()
unset(_orvantel_compiler)
