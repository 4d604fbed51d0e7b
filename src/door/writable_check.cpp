#include "door/writable_check.h"

#include "door/call_settings.h"
#include "door/door_error.h"

namespace spelstak {

std::vector<std::string> FilesTheCallMayRewrite(DoorCall& call) {
  CallState& cs = call.cs;
  CallTable& t = cs.callTable;
  std::vector<std::string> files = {call.files.playersFile, call.files.wordsFile};
  if (t.dailyLimit() != "U") files.push_back(call.files.dayFile);
  if (t.plainBulletin() != "NONE") files.push_back(NameToOpen(call, cs.plainBulletinAsWritten, t.plainBulletin()));
  if (t.colourBulletin() != "NONE") files.push_back(NameToOpen(call, cs.colourBulletinAsWritten, t.colourBulletin()));
  return files;
}

void CheckFilesWritable(DoorCall& call) {
  FileSystem& fs = call.platform.fs;
  for (const std::string& file : FilesTheCallMayRewrite(call)) {
    Status s = fs.CanReplace(file);
    if (!s.ok()) throw DoorError{kErrPermissionDenied, s.ToString() + " (the door runs as " + fs.UserName() + ")"};
  }
}

}  // namespace spelstak
