// A tool's command line, read the same way by every tool: the words in
// order and the values of its options. A mistake goes to the tool's own
// `usage`, which throws its refusal and does not return.
#pragma once

#include <charconv>
#include <set>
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

// The words of `args` in order into `o` (a tool's options: command,
// operands, help, version). The first word that is no option is the command,
// which must be one `commands` holds (unless --help or --version came before
// it); the words after it are operands, as is every word after "--". Any
// other option goes to `takeOption(a, &i)`, which sets it (moving i over its
// value) or returns false for one it does not know; each option taken is put
// in *given, for the tool to check that it fits the command.
template <typename Options, typename Commands, typename TakeOption, typename Usage>
void ScanCommandLine(const std::vector<std::string>& args, const Commands& commands, Options* o,
                     std::set<std::string>* given, TakeOption takeOption, Usage usage) {
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (optionsEnded || a.empty() || a[0] != '-' || a == "-") {
      if (o->command.empty() && !o->help && !o->version) {
        if (!commands.count(a)) usage("unknown command \"" + a + "\"");
        o->command = a;
      } else {
        o->operands.push_back(a);
      }
    } else if (a == "--") {
      optionsEnded = true;
    } else if (takeOption(a, &i)) {
      given->insert(a);
    } else {
      usage("unknown option " + a);
    }
  }
  if (!o->help && !o->version && o->command.empty()) usage("no command given");
}

}  // namespace spelstak
