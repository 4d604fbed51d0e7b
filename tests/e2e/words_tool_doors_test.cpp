// spelstak-words changing the words file while doors play in the same data
// directory: four callers each miss a word, pay to see it and add one of
// their own, while the tool adds words of its own again and again. Every
// score change, every caller's word and every word of the tool survives.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "e2e/door_process.h"
#include "e2e/tool_process.h"
#include "support/config_file.h"
#include "support/fakes.h"
#include "text/field_reader.h"
#include "text/numeric_value.h"

namespace spelstak {
namespace {

constexpr int kNodes = 4;

// Six letters, three of them different, as BANANA: whichever of them a door
// deals, the same keys miss it at the same cost. The tool's words start
// with A to H, the callers' with Z, so none is offered twice.
std::string ToolWord(int n) {
  const char a = static_cast<char>('A' + n % 8), b = static_cast<char>('I' + n / 8 % 8),
             c = static_cast<char>('Q' + n / 64 % 8);
  return std::string{a, b, a, b, c, c};
}
std::string CallerWord(int node) {
  return std::string{'Z', 'Y', 'Z', 'Y', 'X', 'X'}.replace(4, 2, 2, static_cast<char>('A' + node));
}

// The tool's exit status; its standard error goes to `errFile` in `dir`.
int RunTool(const std::string& dir, const std::string& args, const std::string& errFile = "/dev/null") {
  return e2e::RunToolIn(dir, SPELSTAK_WORDS_BINARY, args, errFile);
}

TEST(WordsToolWithDoors, ChangesWhileNodesPlayLoseNothing) {
  std::vector<std::unique_ptr<e2e::DoorProcess>> doors;
  doors.push_back(std::make_unique<e2e::DoorProcess>());
  for (int n = 1; n < kNodes; ++n) doors.push_back(std::make_unique<e2e::DoorProcess>(doors[0]->Dir()));
  e2e::DoorProcess& first = *doors[0];
  const std::string dir = first.Dir();
  first.WriteFile("SPELSTAK.dat", " 1 \r\n0,BANANA,John Smith\r\n");
  for (int n = 0; n < kNodes; ++n) {
    e2e::DoorProcess& door = *doors[static_cast<size_t>(n)];
    ASSERT_TRUE(door.Ready());
    const std::string node = std::to_string(n + 1);
    door.WriteFile("node" + node + ".cfg",
                   ConfigFile{}.FirstLine("unused").Drop("DROP" + node + ".SYS").Limit("3").EndMark().Text());
    door.WriteFile("DROP" + node + ".SYS",
                   "1\r\nCaller " + node + "\r\n\r\n\r\n2400\r\n1\r\n30\r\n\r\n\r\nFALSE\r\n10\r\n");
    door.Send("\r\rB\r1\r\r0\rS\rBANANO\rY\rY\r\rY\rA\r" + CallerWord(n) + "\rY\r\rN\r");
  }
  for (int n = 0; n < kNodes; ++n)
    ASSERT_TRUE(doors[static_cast<size_t>(n)]->Start(SPELSTAK_BINARY, {"node" + std::to_string(n + 1) + ".cfg"}));

  // The tool adds one word after another while any door still runs.
  int toolWords = 0;
  std::vector<int> exits(kNodes, -1);
  for (int running = kNodes; running > 0;) {
    ASSERT_EQ(RunTool(dir, "add " + ToolWord(toolWords)), 0) << ToolWord(toolWords);
    ++toolWords;
    running = 0;
    for (int n = 0; n < kNodes; ++n) {
      if (exits[static_cast<size_t>(n)] < 0)
        exits[static_cast<size_t>(n)] = doors[static_cast<size_t>(n)]->WaitExit(0.02);
      if (exits[static_cast<size_t>(n)] < 0) ++running;
    }
    ASSERT_LT(toolWords, 500) << "the doors did not finish";
  }
  for (int n = 0; n < kNodes; ++n) {
    EXPECT_EQ(exits[static_cast<size_t>(n)], 0) << n;
    EXPECT_NE(doors[static_cast<size_t>(n)]->received.find("Looks like that word is ok."), std::string::npos) << n;
  }

  const std::string text = first.ReadFile("SPELSTAK.dat");
  FieldReader reader(text);
  std::vector<std::string> fields;
  std::string field;
  while (reader.NextField(&field)) fields.push_back(field);
  ASSERT_EQ(fields.size(), 1u + 3u * (1 + kNodes + static_cast<size_t>(toolWords))) << Escaped(text);
  double scores = 0;
  std::map<std::string, std::string> addedBy;
  for (size_t i = 1; i + 2 < fields.size(); i += 3) {
    scores += NumericValue(fields[i]);
    EXPECT_TRUE(addedBy.emplace(fields[i + 1], fields[i + 2]).second) << fields[i + 1] << " twice";
  }
  EXPECT_EQ(scores, -kNodes) << "each caller's paid reveal takes one point off";
  for (int n = 0; n < kNodes; ++n) EXPECT_EQ(addedBy[CallerWord(n)], "Caller " + std::to_string(n + 1));
  for (int w = 0; w < toolWords; ++w) EXPECT_EQ(addedBy[ToolWord(w)], "Sysop") << ToolWord(w);
  EXPECT_EQ(RunTool(dir, "check"), 0) << Escaped(text);
}

// A node that keeps the lock longer than the tool will wait: one error line
// naming the lock, exit status 2, the words file as it was.
TEST(WordsToolWithDoors, ALockHeldTooLongChangesNothing) {
  e2e::DoorProcess place;
  ASSERT_TRUE(place.Ready());
  const std::string words = " 1 \r\n0,BANANA,John Smith\r\n";
  place.WriteFile("SPELSTAK.dat", words);
  const int fd = ::open((place.Dir() + "/SPELSTAK.LCK").c_str(), O_RDWR | O_CREAT, 0666);
  ASSERT_GE(fd, 0);
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  ASSERT_EQ(::fcntl(fd, F_SETLK, &fl), 0);
  EXPECT_EQ(RunTool(place.Dir(), "add ROBIN --wait 1", "err.txt"), 2);
  ::close(fd);
  const std::string err = place.ReadFile("err.txt");
  EXPECT_NE(err.find("spelstak-words: SPELSTAK.dat: the lock "), std::string::npos) << err;
  EXPECT_NE(err.find("SPELSTAK.LCK stayed held by another process for 1 second; nothing changed\n"), std::string::npos)
      << err;
  EXPECT_EQ(place.ReadFile("SPELSTAK.dat"), words);
  // Once the lock is free the same change goes through.
  EXPECT_EQ(RunTool(place.Dir(), "add ROBIN --wait 1"), 0);
  EXPECT_EQ(place.ReadFile("SPELSTAK.dat"), " 2 \r\n0,BANANA,John Smith\r\n0,ROBIN,Sysop\r\n");
}

// A data directory the tool may not write in (run as an unprivileged user
// when the test runs as root): one error line, status 2, the file as it was.
TEST(WordsToolWithDoors, AnUnwritableDirectoryChangesNothing) {
  char pattern[] = "/tmp/spelstak-words-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::string dir = pattern;
  const std::string words = " 1 \r\n0,BANANA,John Smith\r\n";
  std::ofstream(dir + "/SPELSTAK.dat", std::ios::binary) << words;
  ::chmod((dir + "/SPELSTAK.dat").c_str(), 0644);
  const e2e::ToolRun run = e2e::RunInReadOnlyDirectory(dir, SPELSTAK_WORDS_BINARY, {"add", "ROBIN"});
  const std::string& message = run.err;
  EXPECT_EQ(run.status, 2) << message;
  EXPECT_EQ(message.rfind("spelstak-words: SPELSTAK.dat: cannot open ", 0), 0u) << message;
  EXPECT_NE(message.find("SPELSTAK.LCK: Permission denied\n"), std::string::npos) << message;
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
  std::ifstream in(dir + "/SPELSTAK.dat", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), words);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace spelstak
