#include "console/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace console {
namespace {

inline constexpr int kSignificantDigits = 7;

// A finite value rounded to 7 significant digits: value = digits[0].digits[1..]
// × 10^exponent, with the trailing zeros of the seven removed (at least one
// digit remains; zero is the single digit "0" with exponent 0).
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

// The rounding is glibc's: "%.6e" formats the exact binary value, so the
// digits and the exponent both belong to the rounded form, and a value just
// below a power of ten that rounds up to it arrives with the higher exponent.
DecimalDigits decimal_digits(float value) {
  DecimalDigits out;
  out.negative = std::signbit(value);
  if (value == 0.0f) {
    out.negative = false;
    out.digits.push_back('0');
    return out;
  }
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1,
                std::fabs(static_cast<double>(value)));
  // The radix character depends on the C locale; only the digits before the
  // 'e' and the exponent after it are taken.
  const char* p = buffer;
  for (; *p != '\0' && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') out.digits.push_back(*p);
  }
  if (*p == 'e') out.exponent = std::atoi(p + 1);
  while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
  return out;
}

std::string scientific_layout(const DecimalDigits& d) {
  std::string text(1, d.negative ? '-' : ' ');
  text.push_back(d.digits[0]);
  if (d.digits.size() > 1) {
    text.push_back('.');
    text.append(d.digits, 1);
  }
  text.push_back('E');
  text.push_back(d.exponent < 0 ? '-' : '+');
  const int magnitude = std::abs(d.exponent);
  text.push_back(static_cast<char>('0' + magnitude / 10));
  text.push_back(static_cast<char>('0' + magnitude % 10));
  return text;
}

// Fixed point with no zero before the decimal point: " .5", " 12.5", " 1200".
std::string fixed_layout(const DecimalDigits& d) {
  std::string text(1, d.negative ? '-' : ' ');
  const int n = static_cast<int>(d.digits.size());
  if (d.exponent >= 0) {
    const int whole = d.exponent + 1;
    for (int i = 0; i < whole; ++i) {
      text.push_back(i < n ? d.digits[static_cast<std::size_t>(i)] : '0');
    }
    if (n > whole) {
      text.push_back('.');
      text.append(d.digits, static_cast<std::size_t>(whole));
    }
  } else {
    text.push_back('.');
    text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
    text.append(d.digits);
  }
  return text;
}

std::string layout(const DecimalDigits& d) {
  const int n = static_cast<int>(d.digits.size());
  if (d.exponent > 6 || d.exponent - n < -8) return scientific_layout(d);
  return fixed_layout(d);
}

}  // namespace

std::string single_to_text(float value) {
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return value < 0.0f ? "-Inf" : " Inf";
  return layout(decimal_digits(value));
}

}  // namespace console
