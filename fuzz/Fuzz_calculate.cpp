// The whole command on arbitrary bytes: the input holds the five field texts
// a, b, xa, xb, p separated by line breaks (p takes the rest).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "command/CalculateCommand.h"
#include "command/FieldParsing.h"
#include "engine/Errors.h"
#include "engine/Expansion.h"
#include "engine/Extended.h"
#include "fuzz/FuzzCheck.h"

namespace {

using orvantel::fuzz::Require;

constexpr std::string_view kSeparator = ",";

struct Outcome {
  std::optional<std::string> text;
  const std::type_info* kind = nullptr;
  std::string message;

  bool operator==(const Outcome& other) const {
    return text == other.text &&
           (kind == other.kind || (kind && other.kind && *kind == *other.kind)) &&
           message == other.message;
  }
};

// Any exception outside the error family escapes and is a finding.
template <typename Run>
Outcome OutcomeOf(Run run) {
  try {
    return {run(), nullptr, {}};
  } catch (const orvantel::EError& e) {
    return {std::nullopt, &typeid(e), e.Message()};
  }
}

bool IsEngineError(const Outcome& outcome) {
  return *outcome.kind == typeid(orvantel::EZeroDivide) ||
         *outcome.kind == typeid(orvantel::EOverflow) ||
         *outcome.kind == typeid(orvantel::EInvalidOp);
}

// Only what the engine writes: digits, the letters, signs, ".", the separator,
// "E", "^", blanks and the superscripts two and three.
bool IsResultText(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, 2) == "\xC2\xB2" || text.substr(i, 2) == "\xC2\xB3") {
      ++i;
    } else if (std::string_view("0123456789XY+-.,E^ ").find(text[i]) == std::string_view::npos) {
      return false;
    }
  }
  return true;
}

std::array<std::string_view, 5> CutFields(std::string_view input) {
  std::array<std::string_view, 5> fields;
  for (size_t i = 0; i < 4; ++i) {
    const size_t end = std::min(input.find('\n'), input.size());
    fields[i] = input.substr(0, end);
    input.remove_prefix(std::min(end + 1, input.size()));
  }
  fields[4] = input;
  return fields;
}

// The fields as numbers when each converts and a and b fit doubles.
std::optional<orvantel::ExpansionInput> Convert(const std::array<std::string_view, 5>& fields) {
  try {
    const double a = orvantel::RoundToDouble(orvantel::ParseFloat(fields[0], kSeparator));
    const double b = orvantel::RoundToDouble(orvantel::ParseFloat(fields[1], kSeparator));
    return orvantel::ExpansionInput{.a = a,
                                    .xa = orvantel::ParseInteger(fields[2]),
                                    .b = b,
                                    .xb = orvantel::ParseInteger(fields[3]),
                                    .p = orvantel::ParseInteger(fields[4])};
  } catch (const orvantel::EConvertError&) {
    return std::nullopt;
  } catch (const orvantel::EOverflow&) {
    return std::nullopt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::array<std::string_view, 5> fields = CutFields(orvantel::fuzz::AsText(data, size));
  const orvantel::CalculateFields command{fields[0], fields[1], fields[2], fields[3], fields[4]};
  const Outcome first = OutcomeOf([&] { return orvantel::CalculateResult(command, kSeparator); });
  Require(OutcomeOf([&] { return orvantel::CalculateResult(command, kSeparator); }) == first,
          "the command gives the same outcome twice");

  const std::optional<orvantel::ExpansionInput> input = Convert(fields);
  if (!input) {
    Require(!first.text && (*first.kind == typeid(orvantel::EConvertError) ||
                            *first.kind == typeid(orvantel::EOverflow)),
            "bad fields fail in the conversion or its rounding");
    return 0;
  }
  const Outcome expanded = OutcomeOf([&] { return orvantel::ExpandBinomial(*input, kSeparator); });
  Require(expanded.text || IsEngineError(expanded), "the engine throws only its three errors");
  Require(expanded == OutcomeOf([&] { return orvantel::ExpandBinomial(*input, kSeparator); }),
          "the engine gives the same outcome twice");
  Require(expanded == first, "the command's outcome is the engine's");
  if (expanded.text) {
    Require(IsResultText(*expanded.text), "the result holds only result characters");
    Require(expanded.text->empty() == (input->p < 0), "the result is empty exactly for p < 0");
  }
  return 0;
}
