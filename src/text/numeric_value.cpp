#include "text/numeric_value.h"

#include <charconv>
#include <cmath>
#include <string>

namespace spelstak {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// For a number std::from_chars finds out of range: whether it is too large
// (rather than too small), from where its first significant digit stands and
// its exponent. `number` is digits, an optional point, optional "e" part.
bool TooLarge(const std::string& number) {
  long magnitude = 0;  // decimal place of the first significant digit
  bool seenPoint = false, seenDigit = false;
  size_t i = 0;
  for (; i < number.size() && number[i] != 'e'; ++i) {
    if (number[i] == '.') {
      seenPoint = true;
    } else if (!seenDigit && number[i] == '0') {
      if (seenPoint) --magnitude;
    } else {
      if (!seenDigit && seenPoint) --magnitude;
      if (!seenPoint && seenDigit) ++magnitude;
      seenDigit = true;
    }
  }
  long exponent = 0;
  if (i < number.size()) {
    bool minus = number[i + 1] == '-';
    for (size_t j = i + 1; j < number.size(); ++j)
      if (IsDigit(number[j]) && exponent < 100000) exponent = exponent * 10 + (number[j] - '0');
    if (minus) exponent = -exponent;
  }
  return magnitude + exponent > 0;
}

}  // namespace

bool BeginsWithNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (i < text.size() && text[i] == '.') ++i;
  return i < text.size() && IsDigit(text[i]);
}

double NumericValue(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;

  // Gather the number in the one shape std::from_chars takes: no "+" sign,
  // "e" for the exponent.
  std::string number;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) number += text[i++], ++digits;
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    while (i < text.size() && IsDigit(text[i])) number += text[i++], ++digits;
  }
  if (digits == 0) return 0;

  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) exponent += text[j++];
      number += exponent;
    }
  }

  double value = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    value = TooLarge(number) ? HUGE_VAL : 0.0;
  }
  return negative ? -value : value;
}

long ClampedWhole(double value, long low, long high) {
  if (!(value > static_cast<double>(low))) return low;
  if (value >= static_cast<double>(high)) return high;
  return static_cast<long>(std::floor(value));
}

}  // namespace spelstak
