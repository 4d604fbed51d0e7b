/*
 * Maps a caller's name to a lock file and takes, queries or refuses on that lock. Taking and
 * asking both build the path with NameLockFile, so they must be given the name in the same ledger
 * form or they would look at different files. HoldCallersName leaves the lock in the ledger state,
 * which keeps it held after the function returns.
 */
#include "ledger/name_lock.h"

#include <cerrno>
#include <cstdint>
#include <memory>

#include "door/answers.h"
#include "door/closing.h"
#include "door/door_error.h"
#include "door/output.h"
#include "ledger/ledger_keys.h"
#include "platform/disk_file_system.h"

namespace spelstak {

namespace {

std::string HashHex(const std::string& bytes) {
  uint64_t hash = 14695981039346656037ULL;
  for (char c : bytes) {
    // Without the cast a byte above 127 would be sign-extended where char is signed, and the name
    // would hash differently from machine to machine.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  static const char kDigits[] = "0123456789ABCDEF";
  std::string hex(16, '0');
  // Fills from the right, so a small hash such as 0x2F keeps its leading zeros and the name stays
  // 16 digits long.
  for (size_t i = hex.size(); i-- > 0; hash >>= 4U) hex[i] = kDigits[hash & 0xFU];
  return hex;
}

}  // namespace

std::string NameLockFile(FileSystem& fs, const std::string& playersFile, const std::string& name) {
  std::string dir = DirectoryOf(fs.RealPath(playersFile));
  std::string locks = dir == "." ? kNameLockDirectory : dir + "/" + kNameLockDirectory;
  return locks + "/" + HashHex(name);
}

std::string NameLockFile(LedgerCall& call, const std::string& name) {
  return NameLockFile(call.platform.fs, call.files.playersFile, name);
}

bool NamePlayingNow(FileSystem& fs, const std::string& playersFile, const std::string& name, Status* status) {
  bool held = false;
  *status = fs.LockHeld(NameLockFile(fs, playersFile, name), &held);
  return held;
}

void HoldCallersName(LedgerCall& call) {
  FileSystem& fs = call.platform.fs;
  const std::string file = NameLockFile(call, CallerName(call));
  auto noWait = [] { return false; };
  std::unique_ptr<FileLock> lock;
  Status s = fs.Lock(file, &lock, noWait);
  if (s.NotFound()) {  // the first call of all: the lock directory is made
    RaiseIfFailed(fs.MakeDirectory(DirectoryOf(file)));
    s = fs.Lock(file, &lock, noWait);
  }
  // Comes before RaiseIfFailed, which would otherwise turn a lock held elsewhere into a door
  // error.
  if (s.err == EWOULDBLOCK || s.err == EAGAIN) RefuseSecondNode(call);
  RaiseIfFailed(s);
  call.ledger.nameLock = std::move(lock);
}

void RefuseSecondNode(LedgerCall& call) {
  ShowRed(call, "You are already playing on another node!!");
  try {
    EndLine(call);
    PagePause(call);
  } catch (const CallEnds&) {
    // Hung up or timed out at the notice: straight to the close, since the
    // finish of a call would write the bulletins from a table never read.
  }
  CloseDoor(call);
}

}  // namespace spelstak
