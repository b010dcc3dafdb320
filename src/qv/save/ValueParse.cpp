#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "platform/numbers/DecimalParse.h"
#include "qv/save/ValueText.h"

namespace qv::value_text {
namespace {

constexpr std::string_view kCurrencySign = "\xC2\xA4";  // U+00A4 in UTF-8
// Beyond any real type's range and any text's length, so capping never changes the outcome.
constexpr long kExponentCap = 1000000000000;

bool IsWhite(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  return text;
}

// A number in the "any" style, taken apart.
struct Scanned {
  bool negative = false;
  std::string integerDigits;
  std::string fractionDigits;
  long exponent = 0;
};

class NumberScanner {
 public:
  explicit NumberScanner(std::string_view text) : text_(text) {}

  std::optional<Scanned> Scan() {
    ScanLeading();
    if (!ScanDigits()) return std::nullopt;
    ScanExponent();
    ScanTrailing();
    if (parentheses_ || pos_ != text_.size()) return std::nullopt;
    return number_;
  }

 private:
  bool AtCurrency() const { return !currency_ && text_.substr(pos_).starts_with(kCurrencySign); }
  bool AtSign() const { return !sign_ && (text_[pos_] == '+' || text_[pos_] == '-'); }
  void TakeSign() {
    sign_ = true;
    number_.negative = text_[pos_++] == '-';
  }

  void ScanLeading() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      // White space may follow a sign only once the currency sign was seen.
      if (IsWhite(c) && (!sign_ || currency_)) {
        ++pos_;
      } else if (AtSign()) {
        TakeSign();
      } else if (!sign_ && c == '(') {
        sign_ = parentheses_ = number_.negative = true;
        ++pos_;
      } else if (AtCurrency()) {
        currency_ = true;
        pos_ += kCurrencySign.size();
      } else {
        return;
      }
    }
  }

  bool ScanDigits() {
    bool digits = false;
    bool decimal = false;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (IsDigit(c)) {
        digits = true;
        (decimal ? number_.fractionDigits : number_.integerDigits).push_back(c);
      } else if (!decimal && c == '.') {
        decimal = true;
      } else if (!(digits && !decimal && c == ',')) {
        break;
      }
      ++pos_;
    }
    return digits;
  }

  // An "e" without digits after it (and its sign) is not part of the number.
  void ScanExponent() {
    if (pos_ >= text_.size() || (text_[pos_] != 'e' && text_[pos_] != 'E')) return;
    std::size_t p = pos_ + 1;
    bool negative = false;
    if (p < text_.size() && (text_[p] == '+' || text_[p] == '-')) negative = text_[p++] == '-';
    if (p >= text_.size() || !IsDigit(text_[p])) return;
    long exponent = 0;
    for (; p < text_.size() && IsDigit(text_[p]); ++p) {
      if (exponent < kExponentCap) exponent = exponent * 10 + (text_[p] - '0');
    }
    number_.exponent = negative ? -exponent : exponent;
    pos_ = p;
  }

  void ScanTrailing() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (IsWhite(c)) {
        ++pos_;
      } else if (AtSign()) {
        TakeSign();
      } else if (parentheses_ && c == ')') {
        parentheses_ = false;
        ++pos_;
      } else if (AtCurrency()) {
        currency_ = true;
        pos_ += kCurrencySign.size();
      } else {
        return;
      }
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  bool sign_ = false;
  bool parentheses_ = false;
  bool currency_ = false;
  Scanned number_;
};

// Decimal exponent of the leading significant digit plus one (0 for a zero value).
long Magnitude(const Scanned& number) {
  const auto first = number.integerDigits.find_first_not_of('0');
  if (first != std::string::npos) {
    return static_cast<long>(number.integerDigits.size() - first) + number.exponent;
  }
  const auto firstFraction = number.fractionDigits.find_first_not_of('0');
  if (firstFraction == std::string::npos) return 0;
  return number.exponent - static_cast<long>(firstFraction);
}

// The unsigned value of the number times 10^shift, correctly rounded; empty when out of range.
template <typename T>
std::optional<T> Convert(const Scanned& number, long shift, std::errc& error) {
  std::string plain = number.integerDigits.empty() ? "0" : number.integerDigits;
  if (!number.fractionDigits.empty()) plain.append(".").append(number.fractionDigits);
  plain.append("e").append(std::to_string(number.exponent + shift));
  T value{};
  const auto result = numbers::FromChars(plain.data(), plain.data() + plain.size(), value);
  error = result.ec;
  if (result.ec != std::errc{} || result.ptr != plain.data() + plain.size()) return std::nullopt;
  return value;
}

// Above the largest finite value. The text form of a value near it may round up past it (the
// 15-digit form of the largest double is "1.79769313486232E+308"), so a text within the
// rounding of the written digits reads as the largest value; anything larger is refused.
template <typename T>
std::optional<T> Overflowed(const Scanned& number) {
  constexpr int digits = std::is_same_v<T, float> ? 7 : 15;
  const T tolerance = T{5} * std::pow(T{10}, T{-digits});
  constexpr T largest = std::numeric_limits<T>::max();
  std::errc ignored;
  const auto tenth = Convert<T>(number, -1, ignored);  // shifting the exponent is exact
  if (tenth && *tenth <= largest / T{10} * (T{1} + tolerance)) return largest;
  return std::nullopt;
}

template <typename T>
std::optional<T> ParseReal(std::string_view text) {
  const auto scanned = NumberScanner(text).Scan();
  if (!scanned) {
    const std::string_view word = Trim(text);
    if (word == "Infinity") return std::numeric_limits<T>::infinity();
    if (word == "-Infinity") return -std::numeric_limits<T>::infinity();
    if (word == "NaN") return std::numeric_limits<T>::quiet_NaN();
    return std::nullopt;
  }
  std::errc error{};
  auto value = Convert<T>(*scanned, 0, error);
  if (error == std::errc::result_out_of_range) {
    // Too small rounds to zero; too large is refused unless it is the rounded largest value.
    value = Magnitude(*scanned) > 0 ? Overflowed<T>(*scanned) : T{0};
  }
  if (!value) return std::nullopt;
  return scanned->negative ? -*value : *value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<int>::max()} + 1;
  std::int64_t magnitude = 0;
  for (const char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > kLimit) return std::nullopt;
  }
  if (!negative && magnitude == kLimit) return std::nullopt;
  return static_cast<int>(negative ? -magnitude : magnitude);
}

std::optional<float> ParseFloat(std::string_view text) {
  return ParseReal<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
  return ParseReal<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
  text = Trim(text);
  const auto equalsIgnoringCase = [text](std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      const char c =
          text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
      if (c != word[i]) return false;
    }
    return true;
  };
  if (equalsIgnoringCase("true")) return true;
  if (equalsIgnoringCase("false")) return false;
  return std::nullopt;
}

}  // namespace qv::value_text
