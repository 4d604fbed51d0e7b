// The values of a tool's command-line options, read the same way by every
// tool; a value that is missing or out of range goes to the tool's own
// `usage`, which throws its refusal and does not return.
#pragma once

#include <charconv>
#include <string>
#include <vector>

namespace spelstak {

// The argument after the option args[*i] (*i moved onto it).
template <typename Usage>
const std::string& OptionValue(const std::vector<std::string>& args, size_t* i, Usage usage) {
  if (*i + 1 >= args.size()) usage(args[*i] + " needs a value");
  return args[++*i];
}

// `text` as a whole number from `lowest` to `highest`, the value of `option`.
template <typename Usage>
long WholeNumberOption(const std::string& option, const std::string& text, long lowest, long highest, Usage usage) {
  long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
    usage(option + " takes a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest) +
          ", not \"" + text + "\"");
  return value;
}

}  // namespace spelstak
