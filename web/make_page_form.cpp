// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// Writes the page's form from the form's description, at build time under node:
// the controls' markup into the page's template, their boxes and fonts as the
// first rules of its style sheet (the page's own look and its phone layout
// follow, and win where they say otherwise), and the description as JSON for
// the tests that compare the drawn page with it.
//   make_page_form PROGRAM_NAME TEMPLATE_HTML STYLE_CSS OUT_HTML OUT_CSS OUT_JSON
#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "form/FormDescription.h"
#include "web/FieldKindName.h"

namespace orvantel {

namespace {

std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("cannot read ") + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const char* path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error(std::string("cannot write ") + path);
}

// The text as an attribute value or element text (both quoted forms safe).
std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string_view KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
      return "label";
    case ControlKind::Coefficient:
      return "coefficient";
    case ControlKind::Exponent:
      return "exponent";
    case ControlKind::Button:
      return "button";
    case ControlKind::Result:
      return "result";
  }
  return "";
}

// The families, then the generic family that the last of them belongs to.
std::string CssFamilies(const Typeface& face) {
  std::string families;
  for (const char* family : face.families) families += std::string("\"") + family + "\", ";
  const std::string_view last = face.families.back();
  const bool serif =
      last.find("Serif") != std::string_view::npos && last.find("Sans") == std::string_view::npos;
  return families + (serif ? "serif" : "sans-serif");
}

std::string CssFont(const Typeface& face) {
  return (face.bold ? "bold " : "") + std::to_string(face.pixelHeight) + "px " + CssFamilies(face);
}

// The tab stop whose accessible name a label's text is: the label names it.
const FormControl* NamedBy(const FormControl& label) {
  if (label.kind != ControlKind::Label) return nullptr;
  for (const FormControl& control : FormControls()) {
    if (control.tabOrder >= 0 && std::string_view(control.accessibleName) == label.text) {
      return &control;
    }
  }
  return nullptr;
}

// The controls in the page's order, which is its tab order: each label just
// before the control it names, or else, a symbol of the formula, before the
// first tab stop to its right.
std::vector<const FormControl*> PageOrder() {
  std::vector<const FormControl*> stops;
  std::vector<const FormControl*> labels;
  for (const FormControl& control : FormControls()) {
    (control.tabOrder >= 0 ? stops : labels).push_back(&control);
  }
  std::vector<const FormControl*> order;
  for (const FormControl* stop : stops) {
    for (const FormControl* label : labels) {
      const FormControl* named = NamedBy(*label);
      const auto firstRight = std::find_if(
          stops.begin(), stops.end(), [&](auto* s) { return s->place.left > label->place.left; });
      const FormControl* before = named ? named : firstRight == stops.end() ? nullptr : *firstRight;
      if (before == stop) order.push_back(label);
    }
    order.push_back(stop);
  }
  if (order.size() != FormControls().size()) {
    throw std::runtime_error("a label stands after the last tab stop");
  }
  return order;
}

std::string Attribute(std::string_view name, std::string_view value) {
  return std::string(" ") + std::string(name) + "=\"" + Escaped(value) + "\"";
}

// The control's accessible name, where neither a label nor its own text (a
// button's) says it.
std::string AriaLabel(const FormControl& control) {
  const std::string_view name = control.accessibleName;
  bool labelled = name.empty() || (control.kind == ControlKind::Button && name == control.text);
  for (const FormControl& other : FormControls()) labelled = labelled || NamedBy(other) == &control;
  return labelled ? "" : Attribute("aria-label", name);
}

// One control's element. The entry fields stay read-only until the page's
// script has its module; the coefficients take the full keyboard (phones'
// digit keypads may lack "-"), the exponents the digits.
std::string Element(const FormControl& control) {
  const std::string id = Attribute("id", control.name);
  std::string described;
  if (*control.accessibleDescription) {
    described = Attribute("aria-description", control.accessibleDescription);
  }
  if (control.kind == ControlKind::Label) {
    if (const FormControl* named = NamedBy(control)) {
      return "<label" + id + Attribute("for", named->name) + ">" + Escaped(control.text) +
             "</label>";
    }
    return "<span" + id + " aria-hidden=\"true\">" + Escaped(control.text) + "</span>";
  }
  if (control.kind == ControlKind::Button) {
    return "<button" + id + " type=\"button\"" + AriaLabel(control) + described + ">" +
           Escaped(control.text) + "</button>";
  }
  std::string input = "<input" + id + " type=\"text\"";
  if (const auto field = EntryFieldKind(control.kind)) {
    const bool coefficient = *field == FieldKind::Coefficient;
    input += Attribute("data-field", FieldKindName(*field));
    input += coefficient ? " inputmode=\"text\"" : " inputmode=\"numeric\"";
    input += " enterkeyhint=\"next\"";
    input += Attribute("value", control.text);
    input += Attribute("maxlength", std::to_string(control.maxLength)) + " readonly";
    if (coefficient) input += " autocomplete=\"off\" autocapitalize=\"off\" spellcheck=\"false\"";
  } else {
    input += Attribute("value", control.text);
    if (control.readOnly) input += " readonly";
  }
  return input + AriaLabel(control) + described + ">";
}

std::string Markup() {
  std::string markup;
  for (const FormControl* control : PageOrder()) markup += "  " + Element(*control) + "\n";
  return markup;
}

std::string Style() {
  const FormRect area = FormClientArea();
  std::string css =
      "/* The form's boxes and fonts at 96 dpi, written by the build from the form's\n"
      "   description; the rules after them are the page's own. */\n";
  css += ":root {\n  --sans: " + CssFamilies(FormTypeface()) + ";\n}\n\n";
  css += "#Form1 {\n  width: " + std::to_string(area.width) +
         "px;\n  height: " + std::to_string(area.height) +
         "px;\n  font: " + CssFont(FormTypeface()) + ";\n}\n";
  for (const FormControl& control : FormControls()) {
    const FormRect& box = control.place;
    css += std::string("\n#") + control.name + " {\n";
    css += "  left: " + std::to_string(box.left) + "px;\n  top: " + std::to_string(box.top) +
           "px;\n  width: " + std::to_string(box.width) +
           "px;\n  height: " + std::to_string(box.height) + "px;\n";
    css += "  font: " + CssFont(RoleTypeface(control.fontRole)) + ";\n";
    if (control.rightAligned) css += "  text-align: right;\n";
    css += "}\n";
  }
  return css + "\n";
}

// The names are identifiers: nothing in them needs escaping.
std::string Json(std::string_view name) { return "\"" + std::string(name) + "\""; }

std::string Description() {
  std::string json = "{\"controls\": [\n";
  bool first = true;
  for (const FormControl& control : FormControls()) {
    const FormRect& box = control.place;
    json += first ? "" : ",\n";
    first = false;
    json += "  {\"name\": " + Json(control.name) + ", \"kind\": " + Json(KindName(control.kind)) +
            ", \"place\": [" + std::to_string(box.left) + ", " + std::to_string(box.top) + ", " +
            std::to_string(box.width) + ", " + std::to_string(box.height) +
            "], \"pixelHeight\": " + std::to_string(RoleTypeface(control.fontRole).pixelHeight) +
            ", \"tabOrder\": " + std::to_string(control.tabOrder) + "}";
  }
  const FormRect area = FormClientArea();
  return json + "\n], \"client\": [" + std::to_string(area.width) + ", " +
         std::to_string(area.height) + "]}\n";
}

// Replaces every place of `marker` in the page, which holds at least one.
void Fill(std::string& page, std::string_view marker, const std::string& text) {
  auto at = page.find(marker);
  if (at == std::string::npos) {
    throw std::runtime_error("the page's template has no " + std::string(marker));
  }
  for (; at != std::string::npos; at = page.find(marker, at + text.size())) {
    page.replace(at, marker.size(), text);
  }
}

}  // namespace

}  // namespace orvantel

int main(int argc, char** argv) {
  using namespace orvantel;
  if (argc != 7) {
    std::cerr << "usage: make_page_form PROGRAM_NAME TEMPLATE_HTML STYLE_CSS OUT_HTML OUT_CSS "
                 "OUT_JSON\n";
    return 2;
  }
  try {
    std::string page = ReadFile(argv[2]);
    Fill(page, "@CAPTION@", Escaped(FormCaption()));
    Fill(page, "@DESCRIPTION@", Escaped(FormAccessibleDescription()));
    Fill(page, "@CONTROLS@\n", Markup());
    Fill(page, "@PROGRAM_NAME@", Escaped(argv[1]));
    WriteFile(argv[4], page);
    WriteFile(argv[5], Style() + ReadFile(argv[3]));
    WriteFile(argv[6], Description());
  } catch (const std::exception& error) {
    std::cerr << "make_page_form: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
