// Reads the input as a stored text through every typed getter, and checks that whatever a
// getter accepts survives its own text form.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "platform/files/MemoryFileOps.h"
#include "qv/save/DAVIROririvErezu.h"
#include "qv/save/ValueText.h"

namespace {

using namespace qv::value_text;

template <typename T, typename Parse, typename Format>
void CheckReal(const std::string& text, Parse parse, Format format) {
  const auto value = parse(text);
  if (!value || std::isnan(*value)) return;
  const std::string written = format(*value);
  const auto back = parse(written);
  fuzz::Require(back.has_value(), "a written real does not read back");
  fuzz::Require(format(*back) == written, "a real's text form is not stable");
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
