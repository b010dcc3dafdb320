// The project's decimal parser against the standard library's std::from_chars (this
// platform's is correctly rounded): the same value, the same end and the same error.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "platform/numbers/DecimalParse.h"

namespace {

// Reads the text with both parsers and compares error, end and value in turn. The range ends at
// last, not at a terminator, so neither parser may look past it.
template <typename T>
void ExpectSameAsStandard(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  // Both start at the same odd value because std::from_chars leaves its output alone when it
  // fails. The value check also runs after matching errors, so a parser that wrote a zero before
  // failing would show up.
  T ours = T{42};
  T theirs = T{42};
  const auto a = numbers::FromChars(first, last, ours);
  const auto b = std::from_chars(first, last, theirs);
  ASSERT_EQ(a.ec, b.ec) << "'" << text << "'";
  // Compared as offsets so that a failure prints characters consumed: 3 for "1.5x", and 1 for
  // "1e", whose exponent has no digits.
  ASSERT_EQ(a.ptr - first, b.ptr - first) << "'" << text << "'";
  // NaN has many bit patterns, so only being NaN is compared.
  if (std::isnan(theirs)) {
    EXPECT_TRUE(std::isnan(ours)) << "'" << text << "'";
  } else {
    // Bit for bit: the sign of zero and the last bit of the mantissa count.
    using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
    EXPECT_EQ(std::bit_cast<Bits>(ours), std::bit_cast<Bits>(theirs))
        << "'" << text << "': " << ours << " != " << theirs;
  }
}

// Each width is rounded from the text itself, as their ties and ranges differ: 16777217 is exact
// as a double but a tie as a float, which goes to the even 16777216.
void ExpectBoth(const std::string& text) {
  ExpectSameAsStandard<double>(text);
  ExpectSameAsStandard<float>(text);
}

TEST(DecimalParse, WrittenFormsAndWhereTheyEnd) {
  // An unfinished suffix must be left unread, not fail the whole: "infinit" and "nan(" end after
  // three characters, "0x10" after its 0. The standard takes no leading plus or space, so "+1" and
  // " 1" are errors with the end at the start.
  for (const char* text : {"0",
                           "-0",
                           "1",
                           "-1",
                           "0.5",
                           ".5",
                           "5.",
                           "007",
                           "1e10",
                           "1E-10",
                           "1e+3",
                           "1e",
                           "1e+",
                           "2.5e",
                           "1.5x",
                           "12abc",
                           "1..2",
                           "inf",
                           "-INF",
                           "Infinity",
                           "infinit",
                           "nan",
                           "-NaN",
                           "nan(123)",
                           "nan(",
                           "",
                           "-",
                           ".",
                           "+1",
                           " 1",
                           "e5",
                           "0x10",
                           "0.000",
                           "-0.0e99",
                           "123456789012345678901234567890",
                           "3.14159265358979323846264338327950288"}) {
    ExpectBoth(text);
  }
}

// Halfway cases, the edges of the range and the subnormals, where rounding goes wrong first.
TEST(DecimalParse, HardRoundingAndRange) {
  // 9007199254740993 is 2^53 + 1, midway between two doubles, and goes to the even ...992; a 1 far
  // behind the point tips it to ...994. 1.7976931348623158e308 still rounds down to the largest
  // double, while ...159e308 is out of range. Likewise 2.4703282292062327e-324 lies just under
  // half the smallest subnormal and ...328e-324 just over it.
  for (const char* text : {"9007199254740993",
                           "9007199254740995",
                           "9007199254740992.5",
                           "9007199254740993.0000000000000000001",
                           "2.2250738585072011e-308",
                           "2.2250738585072014e-308",
                           "4.9406564584124654e-324",
                           "2.4703282292062327e-324",
                           "2.4703282292062328e-324",
                           "1e-400",
                           "1.7976931348623157e308",
                           "1.7976931348623158e308",
                           "1.7976931348623159e308",
                           "1e309",
                           "-1e309",
                           "16777217",
                           "16777219",
                           "16777216.5",
                           "3.4028235e38",
                           "3.4028236e38",
                           "1.4e-45",
                           "7e-46",
                           "1e-50",
                           "0.1",
                           "0.3",
                           "123.456",
                           "1e22",
                           "1e23",
                           "8.589973e9",
                           "4.35679e-23",
                           "179769313486231580793728971405301e276"}) {
    ExpectBoth(text);
  }
  // A tie decided by a digit far past the eight-hundredth.
  ExpectBoth("9007199254740992." + std::string(900, '4') + "9");
  ExpectBoth("9007199254740992.5" + std::string(900, '0') + "1");
  ExpectBoth("9007199254740992.5" + std::string(900, '0'));
  // 1e400 and then 1e-331, beyond both types with no exponent written: the digit count alone must
  // reveal it.
  ExpectBoth("1" + std::string(400, '0'));
  ExpectBoth("0." + std::string(330, '0') + "1");
  // Written zeros and a written exponent that cancel, each far past the range.
  ExpectBoth("0." + std::string(200000, '0') + "1e200003");
  // 1e200000 times 1e-200002 is 0.01, and the line above comes to 100. Judging the range by the
  // digits or the exponent alone would give infinity or zero.
  ExpectBoth("1" + std::string(200000, '0') + "e-200002");
}

TEST(DecimalParse, RandomValuesAndDigitStrings) {
  // A fixed seed, so a failing text comes back on the next run.
  std::mt19937_64 random(7);
  char buffer[64];
  for (int i = 0; i < 20000; ++i) {
    // A random bit pattern, printed shortest-ish and with extra digits.
    const double value = std::bit_cast<double>(random());
    // Infinities and NaNs would print as words, not digits.
    if (!std::isfinite(value)) continue;
    // Seventeen significant digits are enough to identify any double; the nine below are enough
    // for any float.
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    ExpectBoth(buffer);
    std::snprintf(buffer, sizeof buffer, "%.9g", value);
    ExpectBoth(buffer);
  }
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> length(1, 40);
  // With up to 40 digits in front, these exponents run past both ends of the double range.
  std::uniform_int_distribution<int> exponent(-340, 320);
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    const int n = length(random);
    for (int d = 0; d < n; ++d) text.push_back(static_cast<char>('0' + digit(random)));
    // Every other text gets a point in its middle: "12345" becomes "12.345", and a single "7"
    // becomes ".7".
    if (i % 2 == 0) text.insert(text.size() / 2, ".");
    text += "e" + std::to_string(exponent(random));
    ExpectBoth(text);
  }
}

}  // namespace
