/*
 * Each function builds a new string by plain byte comparisons, so results ignore the locale and
 * bytes above 127 pass through unchanged.
 */
#include "text/text_util.h"

namespace spelstak {

std::string UpperCase(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

std::string LowerCase(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

std::string TrimLeft(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return std::string(s.substr(i));
}

std::string TrimRight(std::string_view s) {
  size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return std::string(s.substr(0, n));
}

std::string Trim(std::string_view s) { return TrimRight(TrimLeft(s)); }

std::string WithoutControlBytes(std::string_view s) {
  std::string kept;
  // The cast matters where char is signed: byte 0xE9 would compare as negative and be dropped like
  // a control byte.
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 32 && c != 127) kept += c;
  return kept;
}

}  // namespace spelstak
