/*
 * Cuts names by bytes; a user name is cleaned first, so dropped control bytes and blanks use none
 * of the limit.
 */
#include "text/caller_name.h"

#include "text/text_util.h"

namespace spelstak {

std::string CutCallerName(std::string_view name) {
  if (name.size() <= kLongestCallerName) return std::string(name);
  return TrimRight(name.substr(0, kLongestCallerName));
}

std::string CallerNameOfUser(std::string_view userName) { return CutCallerName(Trim(WithoutControlBytes(userName))); }

}  // namespace spelstak
