// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <exception>
#include <string>

namespace orvantel {

// Every failure of a calculation is one of these; the message text is what the
// error box shows (before its closing full stop).
class EError : public std::exception {
 public:
  explicit EError(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const noexcept { return message_; }

 private:
  std::string message_;
};

// A field text that is not a number.
class EConvertError : public EError {
 public:
  using EError::EError;
};

// The logarithm of a zero base.
class EZeroDivide : public EError {
 public:
  EZeroDivide() : EError("Floating point division by zero") {}
};

// A value beyond the double range.
class EOverflow : public EError {
 public:
  EOverflow() : EError("Floating point overflow") {}
};

// A binomial coefficient beyond the signed 64-bit range, or an undefined operation.
class EInvalidOp : public EError {
 public:
  EInvalidOp() : EError("Invalid floating point operation") {}
};

}  // namespace orvantel
