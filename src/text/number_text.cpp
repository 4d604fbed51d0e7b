#include "text/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace spelstak {

namespace {

constexpr int kDigits = 7;

}  // namespace

std::string NumberText(double value) {
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return value > 0 ? " INF" : "-INF";
  if (value == 0) return " 0";  // -0 too

  std::string sign = value < 0 ? "-" : " ";
  // Scientific form with 6 decimals rounds to 7 significant digits and gives
  // the decimal exponent of the rounded value (9999999.5 becomes
  // 1.000000e+07), which is what decides the form. to_chars, unlike printf,
  // never uses the locale's decimal mark.
  char buf[40];
  auto result = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, kDigits - 1);
  std::string text(buf, result.ptr);
  size_t exponentAt = text.find('e');
  int exponent = std::atoi(text.c_str() + exponentAt + 1);
  std::string digits = text.substr(0, 1) + text.substr(2, exponentAt - 2);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  int count = static_cast<int>(digits.size());

  // Digits the fixed form takes: those before the point, or the zeros after
  // the point ahead of the first significant digit plus the digits.
  int fixedWidth = exponent >= 0 ? std::max(exponent + 1, count) : -exponent - 1 + count;
  if (fixedWidth <= kDigits) {
    if (exponent >= 0) {
      const size_t whole = static_cast<size_t>(exponent) + 1;  // digits before the point
      if (digits.size() <= whole) return sign + digits + std::string(whole - digits.size(), '0');
      return sign + digits.substr(0, whole) + "." + digits.substr(whole);
    }
    return sign + "." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  }

  std::string mantissa = digits.substr(0, 1);
  if (count > 1) mantissa += "." + digits.substr(1);
  char exponentText[16];
  std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return sign + mantissa + exponentText;
}

}  // namespace spelstak
