/*
 * Checks the conversion between values and the texts kept in a save, in both directions. Tables
 * list the exact text for each value and the exact set of texts each parser takes, with an empty
 * optional for a refusal. Further tests cover the limits of each type, random bit patterns and a
 * locale with a decimal comma. The tables of written forms are shared, so the same expectations
 * run under the default locale and the German one.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <locale>
#include <random>

#include "qv/save/ValueText.h"

namespace {

using namespace qv::value_text;

constexpr float kInfF = std::numeric_limits<float>::infinity();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct FloatForm {
  float value;
  const char* text;
};
// Floats are written with at most seven significant digits and no trailing zeros. The exponent
// form starts at 1E+07 and at 1E-05, so 9999999 and 0.0001 are still plain, and the exponent has a
// sign and at least two digits. 12345678 needs eight digits, so it rounds to 1.234568E+07.
const FloatForm kFloatForms[] = {
    {0.5f, "0.5"},
    {100.2f, "100.2"},
    {0.1f, "0.1"},
    {12345678.0f, "1.234568E+07"},
    {0.00001f, "1E-05"},
    {0.0001f, "0.0001"},
    {1234567.0f, "1234567"},
    {9999999.0f, "9999999"},
    {10000000.0f, "1E+07"},
    {123456.7f, "123456.7"},
    {-3.25f, "-3.25"},
    {0.0f, "0"},
    {1.0f, "1"},
    {250.0f, "250"},
    {1.5e-7f, "1.5E-07"},
    {3.4028235e38f, "3.402823E+38"},
    {1.401298e-45f, "1.401298E-45"},
    {kInfF, "Infinity"},
    {-kInfF, "-Infinity"},
    {std::numeric_limits<float>::quiet_NaN(), "NaN"},
};

struct DoubleForm {
  double value;
  const char* text;
};
// Doubles follow the same pattern with fifteen digits, so the switch to an exponent comes at
// 1E+15. In 123456789012345678 the sixteenth digit is 6, which rounds the fifteenth up from 5 to
// 6.
const DoubleForm kDoubleForms[] = {
    {0.1, "0.1"},
    {2.5, "2.5"},
    {1.0 / 3.0, "0.333333333333333"},
    {123456789012345678.0, "1.23456789012346E+17"},
    {999999999999999.0, "999999999999999"},
    {1e15, "1E+15"},
    {1e-5, "1E-05"},
    {1e300, "1E+300"},
    {-1234.5, "-1234.5"},
    {5e-324, "4.94065645841247E-324"},
    {kInf, "Infinity"},
    {std::numeric_limits<double>::quiet_NaN(), "NaN"},
};

// Kept apart from its test so that the locale test can repeat every check after switching the
// locale.
void ExpectFormsWritten() {
  for (const auto& form : kFloatForms) EXPECT_EQ(FormatFloat(form.value), form.text);
  for (const auto& form : kDoubleForms) EXPECT_EQ(FormatDouble(form.value), form.text);
  EXPECT_EQ(FormatInt(250), "250");
  EXPECT_EQ(FormatInt(-3), "-3");
  EXPECT_EQ(FormatInt(std::numeric_limits<int>::min()), "-2147483648");
  EXPECT_EQ(FormatBool(true), "True");
  EXPECT_EQ(FormatBool(false), "False");
}

TEST(ValueText, WritesTheGeneralForms) {
  ExpectFormsWritten();
}

TEST(ValueText, ReadsBackEveryWrittenFloatForm) {
  for (const auto& form : kFloatForms) {
    const auto read = ParseFloat(form.text);
    ASSERT_TRUE(read.has_value()) << form.text;
    // NaN is unequal even to itself, so it can't go through the text comparison's sibling check by
    // value and is tested by kind.
    if (std::isnan(form.value)) {
      EXPECT_TRUE(std::isnan(*read));
    } else {
      // Seven digits do not always give back the same float; the text must.
      EXPECT_EQ(FormatFloat(*read), form.text);
    }
  }
}

// One text and the number it must give. Both real parsers are run on it, so a row describes their
// common grammar.
struct Reading {
  const char* text;
  std::optional<double> value;  // empty: not accepted
};

TEST(ValueText, ReadsTheAnyNumberStyle) {
  // A minus may lead, trail or be written as parentheses, but only one of these at a time. Commas
  // are skipped anywhere after the first digit and before the point, without counting groups of
  // three. The bytes C2 A4 are the currency sign ¤, allowed before or after the number, while $ is
  // refused. Blanks may surround the number but not separate a sign or an opening parenthesis from
  // its digits.
  const Reading readings[] = {
      {"1,000.5", 1000.5},
      {" 7 ", 7.0},
      {"(5)", -5.0},
      {"5-", -5.0},
      {"1e3", 1000.0},
      {"1E+3", 1000.0},
      {"-1E-05", -1e-5},
      {"+.5", 0.5},
      {"5.", 5.0},
      {"\t-2.5\n", -2.5},
      {"1,,000", 1000.0},
      {"1,000,", 1000.0},
      {"\xC2\xA4"
       "5",
       5.0},
      {"5 \xC2\xA4", 5.0},
      {"\xC2\xA4 -5", -5.0},
      {"(5 )", -5.0},
      {"007.50", 7.5},
      {"-0", -0.0},
      {"1e", std::nullopt},
      {"e5", std::nullopt},
      {".", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"1.2.3", std::nullopt},
      {",5", std::nullopt},
      {"1.5,0", std::nullopt},
      {"- 5", std::nullopt},
      {"(5", std::nullopt},
      {"5)", std::nullopt},
      {"--5", std::nullopt},
      {"-5-", std::nullopt},
      {"(-5)", std::nullopt},
      {"( 5)", std::nullopt},
      {"0x10", std::nullopt},
      {"1 000", std::nullopt},
      {"$5", std::nullopt},
      {"infinity", std::nullopt},
      {"inf", std::nullopt},
      {"5e+", std::nullopt},
  };
  for (const auto& reading : readings) {
    const auto asDouble = ParseDouble(reading.text);
    const auto asFloat = ParseFloat(reading.text);
    EXPECT_EQ(asDouble, reading.value) << "'" << reading.text << "'";
    // Both sides are tested before they are dereferenced, so a mismatch already reported above
    // does not also read an empty optional.
    if (reading.value && asDouble) {
      EXPECT_EQ(asFloat, static_cast<float>(*reading.value)) << "'" << reading.text << "'";
      // -0.0 compares equal to 0.0, so only the sign bit shows that the minus of "-0" was kept.
      EXPECT_EQ(std::signbit(*asDouble), std::signbit(*reading.value)) << reading.text;
    } else {
      EXPECT_FALSE(asFloat.has_value()) << "'" << reading.text << "'";
    }
  }
}

// The words are case sensitive and must stand alone apart from surrounding blanks and the minus
// sign.
TEST(ValueText, ReadsTheSpecialWordsExactly) {
  EXPECT_EQ(ParseFloat(" Infinity "), kInfF);
  EXPECT_EQ(ParseDouble("-Infinity"), -kInf);
  EXPECT_TRUE(std::isnan(ParseDouble("NaN").value()));
  EXPECT_FALSE(ParseDouble("nan").has_value());
  EXPECT_FALSE(ParseDouble("Infinity5").has_value());
}

TEST(ValueText, RangeOfRealsDependsOnTheType) {
  // The written form of the largest value rounds up past it and still reads back as it.
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr float kMaxF = std::numeric_limits<float>::max();
  // The largest double is about 1.7976931348623157E+308. Fifteen digits round it up to a number no
  // double can hold, so the parser has to pull that text back to the maximum or a saved maximum
  // could not be loaded. 1.7977E+308 is too far above and is refused.
  EXPECT_EQ(FormatDouble(kMax), "1.79769313486232E+308");
  EXPECT_EQ(ParseDouble("1.79769313486232E+308"), kMax);
  EXPECT_EQ(ParseDouble("-1.79769313486232E+308"), -kMax);
  EXPECT_FALSE(ParseDouble("1.7977E+308").has_value());
  // The largest float is about 3.4028235E+38, so this text lies just above it and still reads as
  // the maximum.
  EXPECT_EQ(ParseFloat("3.402824E+38"), kMaxF);
  EXPECT_FALSE(ParseFloat("3.4029E+38").has_value());

  EXPECT_FALSE(ParseFloat("1e39").has_value());
  EXPECT_EQ(ParseDouble("1e39"), 1e39);
  EXPECT_FALSE(ParseDouble("1E+400").has_value());
  EXPECT_FALSE(ParseDouble("-1,000e99999999999999").has_value());
  // Too small is not an error: the result becomes zero, while too large is refused.
  EXPECT_EQ(ParseFloat("1e-50"), 0.0f);
  // With only zero digits the value is zero whatever the exponent says, so a huge exponent must
  // not cause a refusal.
  EXPECT_EQ(ParseDouble("0.000e99999"), 0.0);
  EXPECT_EQ(ParseDouble("1e-99999999999"), 0.0);
  // A long run of zeros does not hide a huge exponent.
  EXPECT_FALSE(ParseDouble("0." + std::string(2000000, '0') + "1e3000000").has_value());
  // The digit 1 stands at place 2000001 after the point, so the value is 10 to the power 2000003 -
  // 2000001, which is 100. Digits and exponent have to be combined before the range is judged.
  EXPECT_EQ(ParseDouble("0." + std::string(2000000, '0') + "1e2000003"), 100.0);
}

// Integers take blanks around them and one leading sign, nothing else: no commas, point, exponent
// or parentheses. Both ends of the int range are accepted and the next number beyond each is
// refused rather than wrapped.
TEST(ValueText, ReadsIntegers) {
  const std::pair<const char*, std::optional<int>> readings[] = {
      {"250", 250},
      {"-3", -3},
      {" 7 ", 7},
      {"\t+5\r\n", 5},
      {"007", 7},
      {"-0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<int>::min()},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"2.5", std::nullopt},
      {"1e3", std::nullopt},
      {"1,000", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"5-", std::nullopt},
      {"- 5", std::nullopt},
      {"(5)", std::nullopt},
      {"5 5", std::nullopt},
  };
  for (const auto& [text, value] : readings) EXPECT_EQ(ParseInt(text), value) << "'" << text << "'";
}

// Only the two words count, in any case and with blanks around them. Digits are refused, so a
// stored 1 is not read as true.
TEST(ValueText, ReadsBooleansInAnyCase) {
  const std::pair<const char*, std::optional<bool>> readings[] = {
      {"True", true},     {"TRUE", true},          {" true\n", true},       {"fAlSe", false},
      {"False", false},   {"1", std::nullopt},     {"0", std::nullopt},     {"yes", std::nullopt},
      {"", std::nullopt}, {"True1", std::nullopt}, {"t rue", std::nullopt},
  };
  for (const auto& [text, value] : readings)
    EXPECT_EQ(ParseBool(text), value) << "'" << text << "'";
}

TEST(ValueText, RandomRealsSurviveTheirTextForm) {
  std::mt19937 bits(20261223u);
  for (int i = 0; i < 20000; ++i) {
    // Copying random bits into the number spreads the samples over all exponents, very small
    // values included. Patterns that are infinite or NaN are skipped below.
    const auto raw32 = static_cast<std::uint32_t>(bits());
    float f;
    std::memcpy(&f, &raw32, sizeof f);
    const std::uint64_t raw64 = (std::uint64_t{bits()} << 32) | bits();
    double d;
    std::memcpy(&d, &raw64, sizeof d);
    if (std::isfinite(f)) {
      const float back = ParseFloat(FormatFloat(f)).value();
      // Rounding to seven digits moves a value by at most 5e-7 of its size, and the bound leaves a
      // little room for the conversion back. The double check uses fifteen digits and 6e-15 in the
      // same way.
      EXPECT_LE(std::fabs(back - f), std::fabs(f) * 6e-7f) << FormatFloat(f);
      // One trip through text may change the number, but the text must then stay the same, so
      // repeated saves don't drift.
      EXPECT_EQ(FormatFloat(back), FormatFloat(f));
    }
    if (std::isfinite(d)) {
      const double back = ParseDouble(FormatDouble(d)).value();
      EXPECT_LE(std::fabs(back - d), std::fabs(d) * 6e-15) << FormatDouble(d);
      EXPECT_EQ(FormatDouble(back), FormatDouble(d));
    }
  }
}

// The texts never depend on the process locale, even one whose decimal mark is a comma.
TEST(ValueText, GermanLocaleGivesTheSameTexts) {
  // Copied into a string because a later setlocale call may overwrite the buffer that the returned
  // pointer refers to.
  const std::string previousC = std::setlocale(LC_ALL, nullptr);
  std::locale german;
  try {
    // The constructor throws when the locale is not installed. Nothing global has changed by then,
    // so the test can skip without restoring.
    german = std::locale("de_DE.UTF-8");
  } catch (const std::runtime_error&) {
    GTEST_SKIP() << "locale de_DE.UTF-8 is not installed (scripts/install-deps.sh makes it)";
  }
  const std::locale previous = std::locale::global(german);
  // C++ streams and C functions take their locale from different places, so both are switched.
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  // Proves that the comma is really in force; otherwise the checks below would pass without
  // testing anything.
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");

  ExpectFormsWritten();
  EXPECT_EQ(ParseDouble("1,000.5"), 1000.5);
  EXPECT_EQ(ParseFloat("0.1"), 0.1f);
  EXPECT_EQ(ParseDouble("0,5"), 5.0);  // "," only ever groups digits

  std::locale::global(previous);
  // Setting the global C++ locale can also set the C one, so the C locale is restored last.
  std::setlocale(LC_ALL, previousC.c_str());
}

}  // namespace
