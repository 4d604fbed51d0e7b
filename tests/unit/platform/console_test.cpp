// The local console: the code page 437 table, the key decoding table, and one
// smoke test of the curses console on a pseudo-terminal, run in a child whose
// stdin and stdout are the pty (the test holds the master as the terminal).
#include <curses.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/key_decoder.h"
#include "support/fakes.h"

namespace spelstak {
namespace {

TEST(Cp437, GlyphsAndTheWayBack) {
  const struct {
    unsigned char byte;
    char32_t glyph;
  } kCases[] = {{'A', U'A'},      {1, U'\u263A'},   {7, U'\u2022'},   {13, U'\u266A'},  {27, U'\u2190'},
                {29, U'\u2194'},  {127, U'\u2302'}, {128, U'\u00C7'}, {176, U'\u2591'}, {186, U'\u2551'},
                {196, U'\u2500'}, {201, U'\u2554'}, {205, U'\u2550'}, {219, U'\u2588'}, {225, U'\u00DF'},
                {254, U'\u25A0'}, {255, U'\u00A0'}, {0, U' '}};
  for (const auto& c : kCases) EXPECT_EQ(Cp437ToUnicode(c.byte), c.glyph) << int(c.byte);
  // Every byte but 0 has its own glyph, so each maps back to itself.
  for (int b = 1; b < 256; ++b) EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(static_cast<unsigned char>(b))), b);
  EXPECT_EQ(UnicodeToCp437(U'\u20AC'), -1);  // the euro sign is not in the set
}

TEST(KeyDecoder, CursesKeysToDoorKeys) {
  const struct {
    bool isKeyCode;
    int value;
    std::string key;
  } kCases[] = {
      {true, KEY_F(7), kKeyF7},
      {true, KEY_F(10), kKeyF10},
      {true, KEY_F(1), std::string("\0\x3B", 2)},
      {true, KEY_F(9), std::string("\0\x43", 2)},
      {true, KEY_UP, std::string("\0\x48", 2)},
      {true, KEY_LEFT, std::string("\0\x4B", 2)},
      {true, KEY_DC, std::string("\0\x53", 2)},
      {true, KEY_NPAGE, std::string("\0\x51", 2)},
      {true, KEY_ENTER, "\r"},
      {true, KEY_BACKSPACE, "\b"},
      {true, KEY_MOUSE, ""},
      {false, '\n', "\r"},
      {false, '\r', "\r"},
      {false, 127, "\b"},
      {false, 8, "\b"},
      {false, 27, "\x1b"},
      {false, 'q', "q"},
      {false, ' ', " "},
      {false, 0, ""},           // a lone NUL would read as half an extended key
      {false, 0x00E9, "\x82"},  // é typed in UTF-8 is its PC byte
      {false, 0x2551, "\xBA"},
      {false, 0x263A, ""},  // glyphs of control bytes are not typed as controls
      {false, 0x20AC, ""},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(Escaped(DecodeKey(c.isKeyCode, c.value)), Escaped(c.key)) << c.isKeyCode << " " << c.value;
}

constexpr int kDeadlineMs = 5000;

// Reads the terminal's output until `want` appears or the deadline passes.
bool ReadUntil(int master, const std::string& want, std::string* seen) {
  while (seen->find(want) == std::string::npos) {
    pollfd p{master, POLLIN, 0};
    if (::poll(&p, 1, kDeadlineMs) <= 0) return false;
    char buf[4096];
    ssize_t n = ::read(master, buf, sizeof buf);
    if (n <= 0) return false;
    seen->append(buf, static_cast<size_t>(n));
  }
  return true;
}

TEST(CursesConsole, DrawsGlyphsAndReadsKeysOnATerminal) {
  int master = -1, slave = -1;
  winsize size{25, 80, 0, 0};
  ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, &size), 0);
  int result[2];
  ASSERT_EQ(::pipe(result), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(result[0]);
    ::close(master);
    ::dup2(slave, 0);
    ::dup2(slave, 1);
    ::setenv("TERM", "xterm", 1);
    ::setenv("LC_ALL", "C.UTF-8", 1);
    auto console = NewCursesConsole();
    std::string report = "no console";
    if (console) {
      ScreenModel screen;
      screen.SetColour(14, 1);
      screen.Write("\xC9\xCD\xBB Hi\x1b");
      console->Render(screen);
      std::string keys;
      for (int i = 0; i < 100 && keys.size() < 9; ++i) {
        pollfd p{console->PollFd(), POLLIN, 0};
        ::poll(&p, 1, 100);
        for (std::string k = console->ReadKey(); !k.empty(); k = console->ReadKey()) keys += k;
      }
      keys += "|";
      (void)!::write(result[1], keys.data(), keys.size());
      // The test closes its side: the console stops offering a descriptor
      // that would always be ready.
      report = "alive";
      for (int i = 0; i < 100 && console->PollFd() >= 0; ++i) {
        pollfd p{0, POLLIN, 0};
        ::poll(&p, 1, 50);
        (void)console->ReadKey();
      }
      if (console->PollFd() < 0) report = "gone";
      console->Close();
      console->Close();
    }
    (void)!::write(result[1], report.data(), report.size());
    ::_exit(0);
  }
  ::close(slave);
  ::close(result[1]);
  std::string seen;
  // The box corners and the ESC byte arrive as their glyphs.
  EXPECT_TRUE(ReadUntil(master, "\u2554\u2550\u2557 Hi\u2190", &seen)) << Escaped(seen);
  // xterm's F7, F10, then x, Enter, Backspace, and an up arrow as sent outside keypad mode.
  const std::string typed = "\x1b[18~\x1b[21~x\r\x7f\x1b[A";
  ASSERT_EQ(::write(master, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
  std::string report;
  for (;;) {
    if (master >= 0 && report.find('|') != std::string::npos) {
      ::close(master);  // the sysop's terminal goes away
      master = -1;
    }
    pollfd p[2] = {{result[0], POLLIN, 0}, {master, POLLIN, 0}};
    if (::poll(p, 2, kDeadlineMs) <= 0) break;
    char buf[4096];
    if (p[1].revents & POLLIN) (void)!::read(master, buf, sizeof buf);  // keep the terminal drained
    if (p[0].revents & (POLLIN | POLLHUP)) {
      ssize_t n = ::read(result[0], buf, sizeof buf);
      if (n <= 0) break;
      report.append(buf, static_cast<size_t>(n));
    }
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_EQ(Escaped(report), Escaped(kKeyF7 + kKeyF10 + "x\r\b" + std::string("\0\x48", 2) + "|gone"));
  if (master >= 0) ::close(master);
  ::close(result[0]);
}

}  // namespace
}  // namespace spelstak
