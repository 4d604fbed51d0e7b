/*
 * Lists the files from the call's settings, then asks the file system about each in turn and
 * throws at the first refusal, leaving the rest untested.
 */
#include "door/writable_check.h"

#include "door/call_settings.h"
#include "door/door_error.h"

namespace spelstak {

std::vector<std::string> FilesTheCallMayRewrite(DoorCall& call) {
  const CallSettings& settings = call.callState.settings;
  std::vector<std::string> files = {call.files.playersFile, call.files.wordsFile};
  if (settings.dailyLimit.limited) files.push_back(call.files.dayFile);
  if (settings.plainBulletin.stored != "NONE") files.push_back(NameToOpen(call, settings.plainBulletin));
  if (settings.colourBulletin.stored != "NONE") files.push_back(NameToOpen(call, settings.colourBulletin));
  return files;
}

void CheckFilesWritable(DoorCall& call) {
  FileSystem& fs = call.platform.fs;
  for (const std::string& file : FilesTheCallMayRewrite(call)) {
    Status s = fs.CanReplace(file);
    // The number is 70 whatever the cause, where RaiseIfFailed would choose by errno; the status
    // text in the detail still tells the real reason.
    if (!s.Succeeded())
      throw DoorError{kErrPermissionDenied, s.ToString() + " (the door runs as " + fs.UserName() + ")"};
  }
}

}  // namespace spelstak
