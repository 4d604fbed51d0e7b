// Eight doors at once on one data directory, as the lines of a multi-line
// board: each caller (a new player, no players file yet) misses his word,
// pays to see it and adds a word of his own, all typed ahead. Every change
// must survive the others' rewrites: one score point off per caller, every
// added word there once, every caller with his row and his play line, and no
// temporary file or held lock left behind.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "e2e/door_process.h"
#include "support/config_file.h"
#include "support/fakes.h"
#include "text/field_reader.h"
#include "text/numeric_value.h"

namespace spelstak {
namespace {

constexpr int kNodes = 8;
// A node that starts its game late may be dealt a word another node has added
// already; like BANANA, every word has six letters of which three differ, so
// the same keys miss it, it costs and pays the same, and every caller ends
// with the same money.
const char* const kWords[kNodes] = {"PAPAYA", "COCOON", "TATTOO", "PEPPER", "MAMMAL", "TEETER", "ASSESS", "TOMTOM"};

std::string Caller(int node) { return "Caller " + std::string(1, static_cast<char>('A' + node)); }

std::vector<std::string> Fields(const std::string& text) {
  FieldReader reader(text);
  std::vector<std::string> fields;
  std::string field;
  while (reader.NextField(&field)) fields.push_back(field);
  return fields;
}

TEST(NodesSharingFiles, EightCallersAtOnceLoseNoChange) {
  std::vector<std::unique_ptr<e2e::DoorProcess>> doors;
  doors.push_back(std::make_unique<e2e::DoorProcess>());
  for (int n = 1; n < kNodes; ++n) doors.push_back(std::make_unique<e2e::DoorProcess>(doors[0]->Dir()));
  e2e::DoorProcess& first = *doors[0];
  first.WriteFile("SPELSTAK.dat", " 1 \r\n0,BANANA,John Smith\r\n");
  for (int n = 0; n < kNodes; ++n) {
    e2e::DoorProcess& door = *doors[static_cast<size_t>(n)];
    ASSERT_TRUE(door.Ready());
    const std::string node = std::to_string(n + 1);
    door.WriteFile("node" + node + ".cfg",
                   ConfigFile{}.FirstLine("unused").Drop("DROP" + node + ".SYS").Limit("3").EndMark().Text());
    door.WriteFile("DROP" + node + ".SYS",
                   "1\r\n" + Caller(n) + "\r\n\r\n\r\n2400\r\n1\r\n30\r\n\r\n\r\nFALSE\r\n10\r\n");
    // Miss with BANANO, see the word for its fee, add a word, no final scores.
    door.Send("\r\rB\r1\r\r0\rS\rBANANO\rY\rY\r\rY\rA\r" + std::string(kWords[n]) + "\rY\r\rN\r");
  }
  for (int n = 0; n < kNodes; ++n)
    ASSERT_TRUE(doors[static_cast<size_t>(n)]->Start(SPELSTAK_BINARY, {"node" + std::to_string(n + 1) + ".cfg"}));
  for (int n = 0; n < kNodes; ++n) {
    e2e::DoorProcess& door = *doors[static_cast<size_t>(n)];
    EXPECT_EQ(door.WaitExit(60), 0) << Caller(n) << ": "
                                    << Escaped(door.received.substr(
                                           door.received.size() > 600 ? door.received.size() - 600 : 0));
    EXPECT_NE(door.received.find("Looks like that word is ok."), std::string::npos) << Caller(n);
  }

  // The words file: the count, one point off per caller over all words, each
  // added word once.
  std::vector<std::string> words = Fields(first.ReadFile("SPELSTAK.dat"));
  ASSERT_EQ(words.size(), 1u + 3u * (kNodes + 1)) << Escaped(first.ReadFile("SPELSTAK.dat"));
  EXPECT_EQ(words[0], "9 ");
  EXPECT_EQ(words[2], "BANANA");
  double scores = 0;
  std::set<std::string> added;
  for (size_t i = 1; i + 2 < words.size(); i += 3) {
    scores += NumericValue(words[i]);
    if (i > 1) added.insert(words[i + 1] + " by " + words[i + 2]);
  }
  EXPECT_EQ(scores, -kNodes) << Escaped(first.ReadFile("SPELSTAK.dat"));
  std::set<std::string> expected;
  for (int n = 0; n < kNodes; ++n) expected.insert(std::string(kWords[n]) + " by " + Caller(n));
  EXPECT_EQ(added, expected);

  // The players file: the sysop's seed row and one row per caller, all with the same money.
  const std::string players = first.ReadFile("SPELSTAK.PLY");
  std::vector<std::string> rows = Fields(players);
  ASSERT_EQ(rows.size(), 1u + 3u * (2 + 1 + kNodes)) << Escaped(players);
  EXPECT_EQ(rows[0], "9 ");
  std::set<std::string> names;
  std::set<std::string> money;
  for (size_t i = 7; i + 2 < rows.size(); i += 3) {
    names.insert(rows[i]);
    if (rows[i] != "Sysop") money.insert(rows[i + 1]);
  }
  EXPECT_EQ(names.size(), static_cast<size_t>(kNodes + 1)) << Escaped(players);
  for (int n = 0; n < kNodes; ++n) EXPECT_EQ(names.count(Caller(n)), 1u) << Caller(n);
  EXPECT_EQ(money.size(), 1u) << Escaped(players);

  // The day file: the date, then one play line per caller.
  std::vector<std::string> plays = Fields(first.ReadFile("SPELSTAK.DAY"));
  ASSERT_EQ(plays.size(), static_cast<size_t>(1 + kNodes)) << Escaped(first.ReadFile("SPELSTAK.DAY"));
  EXPECT_EQ(std::set<std::string>(plays.begin() + 1, plays.end()).size(), static_cast<size_t>(kNodes));

  for (const auto& entry : std::filesystem::directory_iterator(first.Dir()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  int fd = ::open((first.Dir() + "/SPELSTAK.LCK").c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  EXPECT_EQ(::fcntl(fd, F_SETLK, &fl), 0) << "the lock is still held";
  ::close(fd);
}

}  // namespace
}  // namespace spelstak
