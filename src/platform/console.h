// The sysop's local console: draws the screen model and delivers keys. Keys
// are strings (platform/keys.h): one character (kKeyEnter, kKeyBackspace,
// kKeyEsc, a printable byte), or two bytes, NUL and a PC scan code, for
// function and cursor keys (kKeyF7, kKeyF10). Bytes are never passed raw to
// the sysop's terminal: the renderer shows CP437 glyphs.
#pragma once

#include <memory>
#include <string>

#include "platform/keys.h"
#include "platform/screen_model.h"

namespace spelstak {

class Console {
 public:
  virtual ~Console() = default;
  // Brings the sysop's terminal up to date with `screen` (only what changed).
  virtual void Render(const ScreenModel& screen) = 0;
  // The next key typed, or "" when none is waiting; never blocks.
  virtual std::string ReadKey() = 0;
  // Descriptor to poll() for keys, or -1 (headless).
  virtual int PollFd() const = 0;
  // Rings the sysop's bell.
  virtual void Bell() = 0;
  // The door has been told to stop from the sysop's side: SIGHUP or SIGTERM
  // (the sysop's window closed, a kill), or the sysop's terminal has hung up.
  // Only a local call asks; a remote call reads these as a lost carrier.
  virtual bool HangupRequested() = 0;
  // Gives the terminal back (end of the run). Safe to call twice.
  virtual void Close() = 0;
};

// ncursesw on the door's stdin/stdout; REQUIRES both to be terminals. Gives
// nullptr when the terminal cannot be set up (TERM unknown).
std::unique_ptr<Console> NewCursesConsole();
// No terminal: the screen lives in memory only, no keys arrive.
std::unique_ptr<Console> NewHeadlessConsole();

}  // namespace spelstak
