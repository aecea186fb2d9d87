// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "tests/win32/QtForm.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace orvantel::test {

namespace {

// The text between open and the next close after from, or empty.
std::string Between(std::string_view text, std::string_view open, std::string_view close,
                    std::size_t from = 0) {
  const std::size_t start = text.find(open, from);
  if (start == std::string_view::npos) return {};
  // The search starts after open, because open may end in the very character that closes, as
  // class=" does.
  const std::size_t end = text.find(close, start + open.size());
  if (end == std::string_view::npos) return {};
  return std::string(text.substr(start + open.size(), end - start - open.size()));
}

int Number(std::string_view block, std::string_view tag) {
  const std::string open = "<" + std::string(tag) + ">";
  const std::string close = "</" + std::string(tag) + ">";
  // A missing tag gives an empty text, on which std::stoi throws, so a form that lacks a number
  // fails the test instead of reading as 0.
  return std::stoi(Between(block, open, close));
}

// One widget's block: from its <widget ...> to the next <widget or the end.
QtFormWidget ReadWidget(std::string_view block) {
  QtFormWidget widget;
  widget.className = Between(block, "class=\"", "\"");
  widget.name = Between(block, "name=\"", "\"");
  const std::string rect = Between(block, "<rect>", "</rect>");
  widget.x = Number(rect, "x");
  widget.y = Number(rect, "y");
  widget.width = Number(rect, "width");
  widget.height = Number(rect, "height");
  const std::size_t maxLength = block.find("name=\"maxLength\"");
  if (maxLength != std::string_view::npos) {
    // Searched from the property's name on, so that a <number> of an earlier property is not taken
    // for the limit. Without the property, maxLength stays empty.
    widget.maxLength = std::stoi(Between(block, "<number>", "</number>", maxLength));
  }
  return widget;
}

}  // namespace

// Searches the text for tags instead of parsing the XML, so it relies on the layout of the form's
// file: the window is the first widget, and the others follow it.
QtForm ReadQtForm(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream contents;
  contents << file.rdbuf();
  const std::string text = contents.str();

  QtForm form;
  const std::string_view all(text);
  // Without this section end is npos, which is above every position, and the scan then runs to the
  // end of the text.
  const std::size_t end = all.find("<customwidgets>");
  std::size_t at = all.find("<widget ");
  bool first = true;
  while (at != std::string_view::npos && at < end) {
    std::size_t next = all.find("<widget ", at + 1);
    // Cut at the next widget even when that one is nested, so the window's block holds its own
    // properties and none of its children's.
    const std::string_view block = all.substr(at, std::min(next, end) - at);
    (first ? form.form : form.widgets.emplace_back()) = ReadWidget(block);
    first = false;
    at = next;
  }
  // Searched over the whole text, not just up to end, and kept in the order of the file, which is
  // the tab order.
  for (std::size_t stop = all.find("<tabstop>"); stop != std::string_view::npos;
       stop = all.find("<tabstop>", stop + 1)) {
    form.tabStops.push_back(Between(all, "<tabstop>", "</tabstop>", stop));
  }
  return form;
}

}  // namespace orvantel::test
