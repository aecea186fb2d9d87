// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// Prints the control table as the C++ side holds it, as JSON, for
// table_test.py to compare with its own reading of the designer file.
#include <cstdio>
#include <optional>
#include <string>

#include "form/FormDescription.h"

namespace orvantel {
namespace {

// Escapes only the quote and the backslash, so a text must hold no control characters if the
// output is to stay valid JSON: a"b becomes "a\"b".
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// A missing id gives a bare null, without quotes, which a JSON reader can tell from a control's
// name.
std::string NameOf(std::optional<ControlId> id) {
  return id ? Quoted(FormControlOf(*id).name) : "null";
}

std::string TypefaceJson(const Typeface& face) {
  std::string families;
  // The still empty string marks the first family, which gets no comma before it.
  for (const char* family : face.families)
    families += (families.empty() ? "" : ", ") + Quoted(family);
  return "{\"families\": [" + families + "], \"px\": " + std::to_string(face.pixelHeight) +
         ", \"bold\": " + (face.bold ? "true" : "false") + "}";
}

const char* Bool(bool value) { return value ? "true" : "false"; }

}  // namespace
}  // namespace orvantel

int main() {
  using namespace orvantel;
  const ScreenPoint place = DesignedWindowPlace();
  std::printf("{\"place\": [%d, %d], \"client\": [%d, %d], \"form_typeface\": %s,\n", place.x,
              place.y, FormClientArea().width, FormClientArea().height,
              TypefaceJson(FormTypeface()).c_str());
  // The reader passed in answers with each control's name instead of its text, so every input
  // shows which control it is read from.
  const InputTexts inputs = ReadInputs([](ControlId id) { return FormControlOf(id).name; });
  std::printf("\"inputs\": {\"a\": %s, \"b\": %s, \"xa\": %s, \"xb\": %s, \"p\": %s},\n",
              Quoted(inputs.a).c_str(), Quoted(inputs.b).c_str(), Quoted(inputs.xa).c_str(),
              Quoted(inputs.xb).c_str(), Quoted(inputs.p).c_str());
  std::printf("\"controls\": [\n");
  const auto controls = FormControls();
  // The position i only decides the comma after a row, which the last one must not have; the
  // printed index comes from IndexOf.
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const FormControl& c = controls[i];
    const std::optional<ControlId> label = NamingLabel(c.id);
    // The temporary strings behind these c_str() pointers live until the whole printf statement
    // ends.
    std::printf(
        "  {\"name\": %s, \"index\": %zu, \"place\": [%d, %d, %d, %d], \"sitsOn\": %s, "
        "\"buddy\": %s, \"namedBy\": %s, \"fitsWidestText\": %s, \"selectsOnEntry\": %s, "
        "\"formulaSymbol\": %s, \"typeface\": %s}%s\n",
        Quoted(c.name).c_str(), IndexOf(c.id), c.place.left, c.place.top, c.place.width,
        c.place.height, NameOf(c.sitsOn).c_str(), NameOf(c.buddy).c_str(), NameOf(label).c_str(),
        Bool(c.fitsWidestText), Bool(c.selectsOnEntry), Bool(c.formulaSymbol),
        TypefaceJson(RoleTypeface(c.fontRole)).c_str(), i + 1 < controls.size() ? "," : "");
  }
  // Closes the array and the object that the first printf opened.
  std::printf("]}\n");
}
