// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Just enough JSON for the probe's reports: objects of numbers, booleans and
// UTF-8 strings, written as they are built.

#include <string>
#include <string_view>

namespace orvantel::probe {

class JsonWriter {
 public:
  void Open(char bracket);
  void Close(char bracket);
  void Key(std::string_view key);
  void String(std::string_view utf8);
  void Number(long long value);
  void Bool(bool value);
  void Null();
  const std::string& Text() const { return text_; }

 private:
  void Separate();
  std::string text_;
  bool first_ = true;
};

}  // namespace orvantel::probe
