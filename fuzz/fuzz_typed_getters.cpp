// Reads the input as a stored text through every typed getter, and checks that whatever a
// getter accepts survives its own text form.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

#include "FuzzSupport.h"
#include "platform/files/MemoryFileOps.h"
#include "qv/save/DAVIROririvErezu.h"
#include "qv/save/ValueText.h"

namespace {

using namespace qv::value_text;

// 15 significant digits always survive a trip through a double, so a double's text form is
// stable. 7 digits do not always survive a float (it holds only 6 for sure): 1E+28 reads as the
// float 9.99999944E+27, which writes as "9.999999E+27". There the check is that the value read
// back lies within the 7-digit rounding of the value written.
template <typename T, typename Parse, typename Format>
void CheckReal(const std::string& text, Parse parse, Format format) {
  const auto value = parse(text);
  if (!value || std::isnan(*value)) return;
  const std::string written = format(*value);
  const auto back = parse(written);
  fuzz::Require(back.has_value(), "a written real does not read back");
  if constexpr (std::is_same_v<T, double>) {
    fuzz::Require(format(*back) == written, "a real's text form is not stable");
  } else if (std::isinf(*value)) {
    fuzz::Require(*back == *value, "an infinite float does not read back as itself");
  } else {
    const double error = std::abs(static_cast<double>(*back) - static_cast<double>(*value));
    fuzz::Require(error <= 6e-7 * std::abs(static_cast<double>(*value)) + 1e-45,
                  "a float read back from its text is further off than 7 digits allow");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(data, data + size);

  if (const auto n = ParseInt(text)) {
    fuzz::Require(ParseInt(FormatInt(*n)) == n, "int does not survive its text");
  }
  CheckReal<float>(text, ParseFloat, FormatFloat);
  CheckReal<double>(text, ParseDouble, FormatDouble);
  ParseBool(text);

  // Any bit pattern formats to a text that reads back.
  if (size >= sizeof(double)) {
    double d;
    std::memcpy(&d, data, sizeof d);
    float f;
    std::memcpy(&f, data, sizeof f);
    fuzz::Require(std::isnan(d) == std::isnan(ParseDouble(FormatDouble(d)).value_or(0.0)) &&
                      ParseDouble(FormatDouble(d)).has_value(),
                  "formatted double does not read back");
    fuzz::Require(ParseFloat(FormatFloat(f)).has_value(), "formatted float does not read back");
  }

  // The store's getters over the same text; a failed read never changes the entry.
  qv::DAVIROririvErezu store("GameData",
                             {"/data", std::make_shared<files::MemoryFileOps>(), fuzz::Cipher()});
  store.SetString("k", text);
  store.GetInt("k", 0);
  store.GetFloat("k", 0.0f);
  store.GetDouble("k", 0.0);
  store.GetBool("k", false);
  fuzz::Require(store.GetString("k", "") == text, "the stored text changed");
  return 0;
}
