#include "console/line_field.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <utility>

namespace console {
namespace {

constexpr char kQuote = '"';

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_octal_digit(char c) { return c >= '0' && c <= '7'; }
bool is_hex_digit(char c) {
  return is_digit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// What a field stores of its line: the bytes between a leading double quote
// and the next one (or the end of the line while the quote is still open),
// otherwise the whole line.
std::string_view unquoted(std::string_view line) {
  if (line.empty() || line.front() != kQuote) return line;
  std::string_view rest = line.substr(1);
  return rest.substr(0, rest.find(kQuote));
}

// A quoted field ends at its closing quote; an unquoted one holds no comma.
bool quote_rule_holds(std::string_view line) {
  if (line.empty() || line.front() != kQuote) {
    return line.find(',') == std::string_view::npos;
  }
  const std::size_t close = line.find(kQuote, 1);
  return close == std::string_view::npos || close + 1 == line.size();
}

// "&H" and up to 16 hex digits, "&O" and up to 22 octal digits: anything that
// fits an unsigned 64-bit integer. `after_amp` is what follows the ampersand.
bool is_valid_radix_number(std::string_view after_amp) {
  if (after_amp.empty()) return true;
  const char letter = after_amp.front();
  const std::string_view digits = after_amp.substr(1);
  if (letter == 'H') {
    return digits.size() <= 16 && std::all_of(digits.begin(), digits.end(), is_hex_digit);
  }
  if (letter == 'O') {
    if (digits.size() > 22) return false;
    if (digits.size() == 22 && digits.front() > '1') return false;
    return std::all_of(digits.begin(), digits.end(), is_octal_digit);
  }
  return false;
}

std::uint64_t radix_value(std::string_view after_amp) {
  if (after_amp.empty()) return 0;
  const unsigned base = after_amp.front() == 'H' ? 16 : 8;
  std::uint64_t value = 0;
  for (char c : after_amp.substr(1)) {
    unsigned digit = 0;
    if (is_digit(c)) {
      digit = static_cast<unsigned>(c - '0');
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<unsigned>(c - 'A' + 10);
    } else {
      digit = static_cast<unsigned>(c - 'a' + 10);
    }
    value = value * base + digit;
  }
  return value;
}

// The pieces of a (possibly unfinished) decimal number: [-]int[.frac][E[±]exp].
struct DecimalParts {
  std::string_view integer;
  std::string_view fraction;
  bool exponent_negative = false;
  std::string_view exponent;
};

bool split_decimal(std::string_view s, DecimalParts& parts) {
  std::size_t i = 0;
  const auto take_digits = [&]() {
    const std::size_t begin = i;
    while (i < s.size() && is_digit(s[i])) ++i;
    return s.substr(begin, i - begin);
  };
  if (i < s.size() && s[i] == '-') ++i;
  parts.integer = take_digits();
  if (parts.integer.size() > 1 && parts.integer.front() == '0') return false;
  if (i < s.size() && s[i] == '.') {
    ++i;
    parts.fraction = take_digits();
  }
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    // The letter follows a digit, never the point or the sign, and only a
    // number with a nonzero digit may carry an exponent.
    if (i == 0 || !is_digit(s[i - 1])) return false;
    const auto nonzero = [](char c) { return c != '0'; };
    if (std::none_of(parts.integer.begin(), parts.integer.end(), nonzero) &&
        std::none_of(parts.fraction.begin(), parts.fraction.end(), nonzero)) {
      return false;
    }
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
      parts.exponent_negative = s[i] == '-';
      ++i;
    }
    parts.exponent = take_digits();
    if (parts.exponent.size() > 1 && parts.exponent.front() == '0') return false;
  }
  return i == s.size();
}

// Far beyond any exponent that can pass the range check, small enough that
// position arithmetic cannot overflow.
constexpr std::int64_t kExponentClamp = 100000;

std::int64_t exponent_value(const DecimalParts& parts) {
  std::int64_t value = 0;
  for (char c : parts.exponent) {
    value = std::min(value * 10 + (c - '0'), kExponentClamp);
  }
  return parts.exponent_negative ? -value : value;
}

// A single holds at most about 7 significant digits and spans roughly
// 1.401298E-45 to 3.402823E+38; these limits keep a typed decimal inside that.
bool within_single_limits(const DecimalParts& parts) {
  const std::size_t first_nonzero_in_fraction = parts.fraction.find_first_not_of('0');
  const std::size_t zeros_after_point = first_nonzero_in_fraction == std::string_view::npos
                                            ? parts.fraction.size()
                                            : first_nonzero_in_fraction;
  if (zeros_after_point > 43) return false;

  std::string mantissa(parts.integer);
  mantissa.append(parts.fraction);
  const std::size_t first = mantissa.find_first_not_of('0');
  if (first == std::string::npos) return true;  // zero so far: no further limit

  const bool fraction_counts = !parts.fraction.empty() && parts.fraction != "0";
  if (fraction_counts && mantissa.size() - first > 8) return false;

  // Decimal position of the first nonzero digit: 0 for units, -1 for tenths.
  const bool integer_leads = !parts.integer.empty() && parts.integer.front() != '0';
  const std::int64_t position =
      (integer_leads ? std::ssize(parts.integer) - 1
                     : -(static_cast<std::int64_t>(first_nonzero_in_fraction) + 1)) +
      exponent_value(parts);
  std::string leading = mantissa.substr(first, 7);
  leading.resize(7, '0');
  if (position >= 39 || (position == 38 && leading > "3402823")) return false;
  if (position < -45 || (position == -45 && leading < "1401298")) return false;
  return true;
}

bool is_valid_number(std::string_view s) {
  if (!s.empty() && s.front() == '&') return is_valid_radix_number(s.substr(1));
  DecimalParts parts;
  return split_decimal(s, parts) && within_single_limits(parts);
}

bool is_ignored_control(std::uint8_t byte) {
  return byte == 10 || byte == 11 || byte == 12 || (byte >= 28 && byte <= 31);
}

KeyOutcome append_if_valid(FieldKind kind, std::string candidate) {
  if (!field_is_valid(kind, candidate)) return {KeyOutcome::Kind::refused, {}};
  return {KeyOutcome::Kind::edited, std::move(candidate)};
}

}  // namespace

bool field_is_valid(FieldKind kind, std::string_view line) {
  if (!quote_rule_holds(line)) return false;
  return kind == FieldKind::text || is_valid_number(unquoted(line));
}

KeyOutcome apply_key(FieldKind kind, std::string_view line, Key key) {
  using Kind = KeyOutcome::Kind;
  if (key.extended || is_ignored_control(key.byte)) return {Kind::ignored, {}};
  switch (key.byte) {
    case kEnter:
      return {Kind::enter, std::string(line)};
    case kBellKey:
      return {Kind::bell, {}};
    case kBackspace:
      if (line.empty()) return {Kind::ignored, {}};
      return {Kind::edited, std::string(line.substr(0, line.size() - 1))};
    default:
      break;
  }
  if (line.size() >= kMaxLineBytes) return {Kind::ignored, {}};
  std::string candidate(line);
  if (key.byte == kTabKey) {
    const std::size_t next_stop = (line.size() / 8 + 1) * 8;
    candidate.resize(std::min(next_stop, kMaxLineBytes), ' ');
  } else {
    candidate.push_back(static_cast<char>(key.byte));
  }
  return append_if_valid(kind, std::move(candidate));
}

std::string field_text(std::string_view line) { return std::string(unquoted(line)); }

float field_single(std::string_view line) {
  const std::string_view s = unquoted(line);
  if (!s.empty() && s.front() == '&') return static_cast<float>(radix_value(s.substr(1)));
  // from_chars reads the same decimal form as strtof in the C locale, whatever
  // locale the process runs in. The limits let through texts up to just below
  // 3.402824E+38, and those beyond the largest single round to infinity, which
  // from_chars reports as out of range; the lower limit keeps every valid text
  // at or above the smallest subnormal, so nothing underflows.
  float value = 0.0f;
  const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    const float infinity = std::numeric_limits<float>::infinity();
    return s.front() == '-' ? -infinity : infinity;
  }
  return result.ec == std::errc() ? value : 0.0f;
}

}  // namespace console
