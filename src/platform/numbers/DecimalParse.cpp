#include "platform/numbers/DecimalParse.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace numbers {
namespace {

// Enough significant digits to settle every tie of a double; the digits after them only
// tell whether the value lies above the kept ones.
constexpr std::size_t kMaxDigits = 800;
// Far beyond any exponent that matters, and beyond any count of written zeros, so that a
// written exponent and a run of zeros still cancel exactly; small enough never to overflow.
constexpr std::int64_t kExponentCap = 100'000'000'000'000'000;

struct Scanned {
  const char* end = nullptr;  // past the number; null when there is none
  bool negative = false;
  bool infinity = false;
  bool nan = false;
  std::string digits;         // significant digits, no leading zeros
  std::int64_t exponent = 0;  // value = digits * 10^exponent
  bool truncated = false;     // nonzero digits were dropped after kMaxDigits
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Case-insensitive match of `word` at `at`.
bool StartsWithWord(const char* at, const char* last, const char* word) {
  for (; *word != '\0'; ++word, ++at) {
    if (at == last || (*at | 0x20) != *word) return false;
  }
  return true;
}

Scanned Scan(const char* first, const char* last) {
  Scanned s;
  const char* at = first;
  if (at != last && *at == '-') {
    s.negative = true;
    ++at;
  }
  if (StartsWithWord(at, last, "inf")) {
    s.infinity = true;
    s.end = at + (StartsWithWord(at, last, "infinity") ? 8 : 3);
    return s;
  }
  if (StartsWithWord(at, last, "nan")) {
    s.nan = true;
    s.end = at + 3;
    // An optional "(chars)" of letters, digits and underscores.
    if (s.end != last && *s.end == '(') {
      const char* close = s.end + 1;
      while (close != last &&
             (IsDigit(*close) || ((*close | 0x20) >= 'a' && (*close | 0x20) <= 'z') ||
              *close == '_')) {
        ++close;
      }
      if (close != last && *close == ')') s.end = close + 1;
    }
    return s;
  }
  bool anyDigit = false;
  bool seenPoint = false;
  for (; at != last; ++at) {
    if (*at == '.' && !seenPoint) {
      seenPoint = true;
      continue;
    }
    if (!IsDigit(*at)) break;
    anyDigit = true;
    if (*at == '0' && s.digits.empty()) {
      if (seenPoint) --s.exponent;
      continue;
    }
    if (s.digits.size() < kMaxDigits) {
      s.digits.push_back(*at);
      if (seenPoint) --s.exponent;
    } else {
      if (*at != '0') s.truncated = true;
      if (!seenPoint) ++s.exponent;
    }
  }
  if (!anyDigit) return s;
  s.end = at;
  // The exponent counts only when it is whole.
  if (at != last && (*at == 'e' || *at == 'E')) {
    const char* e = at + 1;
    bool negativeExponent = false;
    if (e != last && (*e == '+' || *e == '-')) negativeExponent = *e++ == '-';
    if (e != last && IsDigit(*e)) {
      std::int64_t written = 0;
      for (; e != last && IsDigit(*e); ++e)
        written = std::min<std::int64_t>(written * 10 + (*e - '0'), kExponentCap);
      s.exponent += negativeExponent ? -written : written;
      s.end = e;
    }
  }
  return s;
}

// An unsigned integer of any size, 32 bits a word, least significant first.
class BigNumber {
 public:
  explicit BigNumber(std::uint32_t v = 0) {
    if (v != 0) words_.push_back(v);
  }

  void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& w : words_) {
      const std::uint64_t t = std::uint64_t{w} * factor + carry;
      w = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    if (carry != 0) words_.push_back(static_cast<std::uint32_t>(carry));
  }

  void MultiplyByPowerOfTen(long power) {
    for (; power >= 9; power -= 9) MultiplyAdd(1000000000u, 0);
    static constexpr std::uint32_t kSmall[] = {1,      10,      100,      1000,     10000,
                                               100000, 1000000, 10000000, 100000000};
    if (power > 0) MultiplyAdd(kSmall[power], 0);
  }

  void ShiftLeft(long bits) {
    if (bits <= 0 || words_.empty()) return;
    const auto wordShift = static_cast<std::size_t>(bits / 32);
    const auto bitShift = static_cast<unsigned>(bits % 32);
    if (bitShift != 0) {
      std::uint32_t carry = 0;
      for (std::uint32_t& w : words_) {
        const std::uint32_t next = w >> (32 - bitShift);
        w = (w << bitShift) | carry;
        carry = next;
      }
      if (carry != 0) words_.push_back(carry);
    }
    words_.insert(words_.begin(), wordShift, 0u);
  }

  long BitLength() const {
    if (words_.empty()) return 0;
    std::uint32_t top = words_.back();
    long bits = static_cast<long>(words_.size() - 1) * 32;
    while (top != 0) {
      ++bits;
      top >>= 1;
    }
    return bits;
  }

  bool Bit(long index) const {
    const auto word = static_cast<std::size_t>(index / 32);
    return word < words_.size() && ((words_[word] >> (index % 32)) & 1u) != 0;
  }

  // True when any bit below `index` is set.
  bool AnyBitBelow(long index) const {
    for (long i = 0; i < index; ++i) {
      if (Bit(i)) return true;
    }
    return false;
  }

  bool IsZero() const { return words_.empty(); }

  // Subtracts `other` shifted left by `shift` bits when that is not larger; says whether it did.
  bool SubtractIfNotLess(const BigNumber& other, long shift) {
    BigNumber shifted = other;
    shifted.ShiftLeft(shift);
    if (Compare(shifted) < 0) return false;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < words_.size(); ++i) {
      std::int64_t t = std::int64_t{words_[i]} - borrow -
                       (i < shifted.words_.size() ? std::int64_t{shifted.words_[i]} : 0);
      borrow = t < 0 ? 1 : 0;
      if (t < 0) t += std::int64_t{1} << 32;
      words_[i] = static_cast<std::uint32_t>(t);
    }
    while (!words_.empty() && words_.back() == 0) words_.pop_back();
    return true;
  }

 private:
  int Compare(const BigNumber& other) const {
    if (words_.size() != other.words_.size()) return words_.size() < other.words_.size() ? -1 : 1;
    for (std::size_t i = words_.size(); i-- > 0;) {
      if (words_[i] != other.words_[i]) return words_[i] < other.words_[i] ? -1 : 1;
    }
    return 0;
  }

  std::vector<std::uint32_t> words_;
};

BigNumber FromDigits(const std::string& digits) {
  BigNumber n;
  for (std::size_t i = 0; i < digits.size(); i += 9) {
    const std::size_t count = std::min<std::size_t>(9, digits.size() - i);
    std::uint32_t chunk = 0;
    std::uint32_t scale = 1;
    for (std::size_t j = 0; j < count; ++j) {
      chunk = chunk * 10 + static_cast<std::uint32_t>(digits[i + j] - '0');
      scale *= 10;
    }
    n.MultiplyAdd(scale, chunk);
  }
  return n;
}

// The value (q + a fraction that is nonzero when `sticky`) * 2^-scale, rounded to T.
template <typename T>
T RoundToFloat(std::uint64_t q, long scale, bool sticky) {
  constexpr int precision = std::numeric_limits<T>::digits;
  constexpr long lowestExponent = std::numeric_limits<T>::min_exponent - precision;  // denorm_min
  long bits = 0;
  for (std::uint64_t t = q; t != 0; t >>= 1) ++bits;
  long drop = std::max(bits - precision, lowestExponent + scale);
  if (drop <= 0) return std::ldexp(static_cast<T>(q), static_cast<int>(-scale));
  if (drop > 64) return T{0};
  std::uint64_t kept = drop == 64 ? 0 : q >> drop;
  const bool half = ((q >> (drop - 1)) & 1u) != 0;
  const bool below = sticky || (q & ((std::uint64_t{1} << (drop - 1)) - 1)) != 0;
  if (half && (below || (kept & 1u) != 0)) ++kept;
  return std::ldexp(static_cast<T>(kept), static_cast<int>(drop - scale));
}

template <typename T>
struct Limits {
  // Powers of ten that T holds exactly, and digits it holds exactly.
  static constexpr int exactPower = std::is_same_v<T, float> ? 10 : 22;
  static constexpr std::size_t exactDigits = std::is_same_v<T, float> ? 7 : 15;
  // Beyond these decimal magnitudes the value is surely infinite or zero.
  static constexpr long above = std::numeric_limits<T>::max_exponent10 + 2;
  static constexpr long below = std::is_same_v<T, float> ? -47 : -326;
};

// The positive value of the scanned digits; infinity or zero when out of range.
template <typename T>
T Convert(const Scanned& s) {
  const std::int64_t magnitude = static_cast<std::int64_t>(s.digits.size()) + s.exponent;
  if (magnitude > Limits<T>::above) return std::numeric_limits<T>::infinity();
  if (magnitude < Limits<T>::below) return T{0};
  // Within the range checked above.
  const long exponent = static_cast<long>(s.exponent);
  // Both the digits and the power of ten are exact, so one operation rounds once.
  if (!s.truncated && s.digits.size() <= Limits<T>::exactDigits &&
      std::abs(exponent) <= Limits<T>::exactPower) {
    const T mantissa = static_cast<T>(std::stoull(s.digits));
    T power = 1;
    for (long i = 0; i < std::abs(exponent); ++i) power *= 10;
    return exponent < 0 ? mantissa / power : mantissa * power;
  }
  constexpr long precision = std::numeric_limits<T>::digits;
  BigNumber n = FromDigits(s.digits);
  if (exponent >= 0) {
    n.MultiplyByPowerOfTen(exponent);
    // Keep the top 64 bits (or fewer) as q; the rest only says whether anything lies below.
    const long drop = std::max(0L, n.BitLength() - 64);
    std::uint64_t q = 0;
    for (long i = n.BitLength() - 1; i >= drop; --i) q = (q << 1) | (n.Bit(i) ? 1u : 0u);
    const T value = RoundToFloat<T>(q, 0, s.truncated || n.AnyBitBelow(drop));
    return std::ldexp(value, static_cast<int>(drop));
  }
  BigNumber divisor(1);
  divisor.MultiplyByPowerOfTen(-exponent);
  // q = n * 2^scale / divisor with precision + 3 bits or more, by long division.
  const long scale = precision + 3 - (n.BitLength() - divisor.BitLength());
  if (scale > 0) n.ShiftLeft(scale);
  if (scale < 0) divisor.ShiftLeft(-scale);
  std::uint64_t q = 0;
  for (long bit = precision + 4; bit >= 0; --bit) {
    if (n.SubtractIfNotLess(divisor, bit)) q |= std::uint64_t{1} << bit;
  }
  return RoundToFloat<T>(q, scale, s.truncated || !n.IsZero());
}

template <typename T>
std::from_chars_result Parse(const char* first, const char* last, T& value) {
  const Scanned s = Scan(first, last);
  if (s.end == nullptr) return {first, std::errc::invalid_argument};
  T result{};
  if (s.nan) {
    result = std::numeric_limits<T>::quiet_NaN();
  } else if (s.infinity) {
    result = std::numeric_limits<T>::infinity();
  } else if (!s.digits.empty()) {
    result = Convert<T>(s);
    if (result == T{0} || std::isinf(result)) return {s.end, std::errc::result_out_of_range};
  }
  value = s.negative ? -result : result;
  return {s.end, std::errc{}};
}

}  // namespace

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return Parse(first, last, value);
}

std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return Parse(first, last, value);
}

}  // namespace numbers
