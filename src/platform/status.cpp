/*
 * Words a Status as one line of text.
 */
#include "platform/status.h"

#include <cstring>

namespace spelstak {

std::string Status::ToString() const {
  if (Succeeded()) return "ok";
  std::string s = "cannot " + op;
  // Without a path, no stray blank precedes the colon.
  if (!path.empty()) s += " " + path;
  return s + ": " + (why.empty() ? std::string(std::strerror(err)) : why);
}

}  // namespace spelstak
