// Outcome of one platform call: ok, or the errno of the failed operation with
// the operation's name and the path it worked on. Platform calls return a
// Status instead of throwing, so fakes can fail without exceptions; the door
// turns a failure into its one error type (door/door_error.h).
#pragma once

#include <cerrno>
#include <string>

namespace spelstak {

struct [[nodiscard]] Status {
  int err = 0;       // errno of the failure; 0 when the call succeeded
  std::string op;    // "open", "rename", "write", ...
  std::string path;  // file or device worked on; may be empty
  std::string why;   // the reason in words, in place of errno's text; may be empty

  bool Succeeded() const { return err == 0; }
  bool NotFound() const { return err == ENOENT; }

  static Status Ok() { return {}; }
  static Status Error(int err, std::string op, std::string path = {}) {
    return Status{err, std::move(op), std::move(path), {}};
  }
  // A call refused for a reason errno has no words for ("not a regular file").
  static Status Refused(int err, std::string op, std::string path, std::string why) {
    return Status{err, std::move(op), std::move(path), std::move(why)};
  }
  // In the sysop's words: "cannot open /bbs/node1/SFDOORS.DAT: No such file
  // or directory", `why` when given in place of errno's text ("ok" when the
  // call succeeded).
  std::string ToString() const;
};

}  // namespace spelstak
