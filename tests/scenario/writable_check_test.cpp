// Start-ups on a disk in memory where the door may not write some file or
// directory it would rewrite later in the call: the call goes to the trap
// before the welcome screen, with the file and the user in the log's detail
// line, and the caller's record is never saved. A file the call would not
// rewrite (the day file without a limit, a bulletin of "NONE") stops nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "door/door_error.h"
#include "platform/disk_file_system.h"
#include "shell/startup.h"
#include "support/fakes.h"
#include "support/mem_disk.h"

namespace spelstak {
namespace {

const char kPlayers[] =
    " 3 \r\nPosition Open,0,12-01-2026\r\nPosition Open,0,12-01-2026\r\nSysop, 2500,12-01-2026\r\n"
    "Bob Roe, 3100,12-20-2026\r\nJane Doe, 2200,12-23-2026\r\n";

struct StartUp {
  StartUp(const std::string& limit, const std::string& colour, const std::string& plain) {
    disk.Put("door.cfg", "unused\r\nspitfire\r\nThe Board\r\njohn\r\nSMITH\r\nDROP.SYS\r\n60\r\n" + colour + "\r\n" +
                             plain + "\r\n" + limit + "\r\n");
    disk.Put("DROP.SYS", "1\r\nJane Doe\r\n\r\n\r\n2400\r\n1\r\n30\r\n\r\n\r\nFALSE\r\n10\r\n");
    disk.Put("SPELSTAK.dat", " 1 \r\n0,BANANA,John Smith\r\n");
    disk.Put("SPELSTAK.PLY", kPlayers);
    disk.Put("SPELSTAK.DAY", "12-24-2026\r\nBob Roe\r\n");
    disk.Put("bulletins/SCORES.TXT", "old\r\n");
    disk.Put("SPELSTAK.ERR", "");  // appended to in place, even where no file may be made
  }

  int Run() {
    serial.CallerTypes("\r\rQ\rN\r");
    return RunDoor(platform, "door.cfg");
  }

  FakeConsole console;
  FakeSerial serial;
  FakeClock clock;
  FakeRandom random;
  MemDisk disk;
  DiskFileSystem fs{disk};
  Platform platform{console, serial, clock, random, fs};
};

TEST(WritableCheck, AFileTheCallWouldRewriteThatTheDoorMayNotWriteEndsTheCallBeforeTheWelcome) {
  const struct {
    const char* limit;
    const char* colour;
    const char* plain;
    std::set<std::string> readOnly;
    const char* refused;  // "" when the call goes ahead
  } kCases[] = {
      {"U", "NONE", "NONE", {"SPELSTAK.dat"}, "SPELSTAK.dat"},
      {"U", "NONE", "NONE", {"."}, "SPELSTAK.PLY"},  // no temporary can be made beside the players file
      {"3", "NONE", "NONE", {"SPELSTAK.DAY"}, "SPELSTAK.DAY"},
      {"U", "NONE", "NONE", {"SPELSTAK.DAY"}, ""},  // no limit: the day file is never written
      {"U", "NONE", "bulletins/SCORES.TXT", {"bulletins/SCORES.TXT"}, "bulletins/SCORES.TXT"},
      {"U", "bulletins/SCORES.ANS", "NONE", {"bulletins"}, "bulletins/SCORES.ANS"},
      {"U", "NONE", "NONE", {"bulletins"}, ""},                             // no bulletin is made
      {"U", "NONE", "NONE", {"DROP.SYS", "door.cfg", "SPELSTAK.INS"}, ""},  // only read
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(std::string("refused ") + k.refused + ", limit " + k.limit);
    StartUp s(k.limit, k.colour, k.plain);
    s.disk.readOnly = k.readOnly;
    s.disk.user = "bbsuser";
    const int status = s.Run();
    const std::string log = s.disk.File("SPELSTAK.ERR");
    if (*k.refused == '\0') {
      EXPECT_EQ(status, kExitNormal);
      EXPECT_EQ(log, "");
      continue;
    }
    EXPECT_EQ(status, kExitFailure);
    EXPECT_EQ(log, "Spellstake ERROR 70 at line 0 on 12-24-2026 at 12:00:00\r\n  cannot write " +
                       std::string(k.refused) + ": Permission denied (the door runs as bbsuser)\r\n");
    // The trap came before the welcome screen, and Jane's record was not touched.
    EXPECT_EQ(Occurrences(s.serial.sent, "Welcome"), 0) << Escaped(s.serial.sent);
    EXPECT_EQ(s.disk.File("SPELSTAK.PLY"), kPlayers);
  }
}

}  // namespace
}  // namespace spelstak
