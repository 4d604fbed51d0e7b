// The error trap on the fake machine: its lines to the caller, the log line,
// the closing, the device-error retries (a fake serial write that fails once
// per output) and the silent ends.
#include "shell/error_trap.h"

#include <gtest/gtest.h>

#include "door/output.h"
#include "support/raised.h"
#include "support/test_call.h"

namespace spelstak {
namespace {

const char kClosing[] =
    "Closing the Spellstake DOOR . . .\r\n\r"
    "Returning to Test BBS.\r\n\r"
    "Please wait for the BBS to reload . . .\r\n\r";

// The detail goes under the log line only: the caller and the local screen
// see the same lines with or without one.
TEST(ErrorTrap, KnownAndOtherNumbers) {
  struct Case {
    DoorError error;
    std::string extra;  // the line after the two general ones
  } cases[] = {
      {{53, "cannot open SFDOORS.DAT: No such file or directory"}, "File not found\r\n\r"},
      {{64}, "Bad file name specified\r\n\r"},
      {{70, "cannot open SPELSTAK.dat: Permission denied"}, "Permission denied\r\n\r"},
      {{61, "cannot write SPELSTAK.PLY.tmp7: No space left on device"}, ""},
  };
  for (const Case& c : cases) {
    TestCall t;
    t.machine.disk.Put("SPELSTAK.ERR", "earlier line\r\n");
    ASSERT_TRUE(t.Run([&](Call& call) { ErrorTrap(call, c.error); }));
    EXPECT_EQ(t.closedStatus, 1);
    // Every error is reported at line 0.
    std::string n = std::to_string(c.error.number), loc = "0";
    EXPECT_EQ(t.Sent(),
              "Please notify SYSOP of Program failure in Spellstake\r\n\r"
              "Error  " +
                  n + " in line  " + loc + "\r\n\r" + c.extra + kClosing);
    const std::string detail = c.error.detail.empty() ? "" : "  " + c.error.detail + "\r\n";
    EXPECT_EQ(t.machine.disk.File("SPELSTAK.ERR"),
              "earlier line\r\nSpellstake ERROR " + n + " at line " + loc + " on 12-24-2026 at 12:00:00\r\n" + detail);
    EXPECT_EQ(t.call.sysopNote, c.error.detail);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(t.call.screen.RowText(row).find("cannot"), std::string::npos) << row;
    EXPECT_FALSE(t.call.trap.armed);
    EXPECT_FALSE(t.machine.serial.open);
  }
}

TEST(ErrorTrap, NineDeviceErrorsRetriedTheTenthEnds) {
  TestCall t;
  for (int attempt = 1; attempt <= 9; ++attempt) {
    t.machine.serial.failWrites = 1;
    ASSERT_FALSE(t.Run([](Call& call) { ShowRed(call, "X"); }));
    EXPECT_EQ(t.Sent(),
              "Please notify SYSOP of Program failure in Spellstake\r\n\r"
              "Error  57 in line  0\r\n\r"
              "Device Error Correction Attempt # " +
                  std::to_string(attempt) + "\r\n\rX");
  }
  // The retried text still shows locally in its own colour after the trap's lines.
  const ScreenModel& screen = t.call.screen;
  EXPECT_EQ(screen.At(screen.CursorRow(), screen.CursorCol() - 1).fg, 12);
  EXPECT_FALSE(t.machine.disk.Has("SPELSTAK.ERR"));

  t.machine.serial.failWrites = 1;
  ASSERT_TRUE(t.Run([](Call& call) { ShowRed(call, "X"); }));
  EXPECT_EQ(t.closedStatus, 1);
  EXPECT_EQ(t.Sent(), std::string("Please notify SYSOP of Program failure in Spellstake\r\n\r"
                                  "Error  57 in line  0\r\n\r"
                                  "Device Error Correction Attempt # 10\r\n\r"
                                  "I/O Error In Comm Port \r\n\r") +
                          kClosing);
  EXPECT_EQ(t.machine.disk.File("SPELSTAK.ERR"),
            "Spellstake ERROR 57 at line 0 on 12-24-2026 at 12:00:00\r\n  cannot write: Input/output error\r\n");
}

// A line that gathers: the failed flush goes through the trap as a failed
// write does, the trap's lines first, then the same bytes again.
TEST(ErrorTrap, AGatheredScreenThatFailsIsRetriedAfterTheTrapsLines) {
  TestCall t;
  t.machine.serial.gathers = true;
  t.machine.serial.failFlushes = 1;
  ASSERT_FALSE(t.Run([](Call& call) {
    ShowRed(call, "X");
    ShowGreen(call, "Y");
    FlushToCaller(call);
  }));
  EXPECT_EQ(t.Sent(),
            "Please notify SYSOP of Program failure in Spellstake\r\n\r"
            "Error  57 in line  0\r\n\r"
            "Device Error Correction Attempt # 1\r\n\rXY");
  // The trap's own lines failing too: the end, at once and silently.
  TestCall failing;
  failing.machine.serial.gathers = true;
  failing.machine.serial.failFlushes = 2;
  ASSERT_TRUE(failing.Run([](Call& call) {
    ShowWhite(call, "X");
    FlushToCaller(call);
  }));
  EXPECT_EQ(failing.closedStatus, 1);
  EXPECT_EQ(failing.Sent(), "");
  EXPECT_FALSE(failing.machine.disk.Has("SPELSTAK.ERR"));
}

TEST(ErrorTrap, EndsSilentlyWhenDisarmedOrAlreadyRunning) {
  TestCall disarmed;
  disarmed.call.trap.armed = false;
  ASSERT_TRUE(disarmed.Run([](Call& call) { ErrorTrap(call, DoorError{53}); }));
  EXPECT_EQ(disarmed.closedStatus, 1);
  EXPECT_EQ(disarmed.Sent(), "");
  EXPECT_FALSE(disarmed.machine.disk.Has("SPELSTAK.ERR"));

  // The write fails, then the trap's own first line fails too: the end, at once.
  TestCall failing;
  failing.machine.serial.failWrites = 2;
  ASSERT_TRUE(failing.Run([](Call& call) { ShowWhite(call, "X"); }));
  EXPECT_EQ(failing.closedStatus, 1);
  EXPECT_EQ(failing.Sent(), "");
  EXPECT_FALSE(failing.machine.disk.Has("SPELSTAK.ERR"));
}

TEST(ErrorTrap, ALogThatCannotBeWrittenEndsAtOnce) {
  FakeMachine m;
  m.disk.failPaths["SPELSTAK.ERR"] = EACCES;
  Call call(m.platform);
  call.callState.localMode = true;
  call.callState.title = "Spellstake";
  call.files.baseName = "SPELSTAK";
  call.trap.armed = true;
  EXPECT_EQ(ClosedExitStatus([&] { ErrorTrap(call, DoorError{53}); }), 1);
  EXPECT_EQ(call.screen.RowTrimmed(3), "File not found");
  EXPECT_EQ(call.screen.RowTrimmed(4), "");  // no closing messages
}

}  // namespace
}  // namespace spelstak
