// spelstak-setup run in process on temporary directories of the real disk:
// what it makes, byte for byte and with its modes; that it never replaces a
// file without --force; and that every bad command line, user or place is
// one error line, exit status 2 and nothing made. Giving the files to
// another user needs root: those cases are skipped without it.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "setup/demo_files.h"
#include "setup/setup_tool.h"
#include "unit/platform/temp_dir.h"

namespace spelstak {
namespace {

// The status starts at -1, which is neither of the values the tests expect, 0 and 2.
struct SetupRun {
  int status = -1;
  std::string out, err;
};

SetupRun RunSetup(const std::vector<std::string>& args) {
  SetupRun r;
  r.status = RunSetupTool(args, &r.out, &r.err);
  return r;
}

// Binary mode keeps each \r\n as it is on the disk. A file that can't be opened reads as empty
// text, so a comparison with the expected contents fails without a separate test that it exists.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every path under `dir`, so a test can see that nothing was made.
std::vector<std::string> Tree(const std::string& dir) {
  // The iterator gives its entries in no fixed order, so they are sorted before two trees are
  // compared. The directory itself is not in the list, only what lies under it.
  std::vector<std::string> paths;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) paths.push_back(e.path().string());
  std::sort(paths.begin(), paths.end());
  return paths;
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  // The mask drops the file type and keeps the permission bits with the set-id and sticky bits. A
  // path that can't be looked up gives 0, which matches none of the expected modes.
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(SetupTool, MakesTheDataDirectoryTheLocalGameAndEachNode) {
  TempDir t;
  const std::string data = t / "board";
  // The sysop's name has two blanks in the middle and one at the end. The config files must still
  // get a clean "Ann" and "Lee", each on its own line.
  SetupRun r = RunSetup(
      {data, "--nodes", "3", "--bbs-name", "The Night Owl", "--sysop", "Ann  Lee ", "--minutes", "45", "--limit", "2"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(Read(data + "/SPELSTAK.dat"), DemoWordsFile());
  EXPECT_EQ(Read(data + "/SPELSTAK.INS"), DemoInstructions());
  // The local game has no drop file of its own: its config points to the one in node 1's
  // directory. Each node's config below points to its own.
  EXPECT_EQ(Read(data + "/SPELSTAK.cfg"), "Spellstake local game\r\nSPITFIRE\r\nThe Night Owl\r\nAnn\r\nLee\r\n" +
                                              data + "/nodes/node1/DROP.SYS\r\n45\r\nNONE\r\nNONE\r\n2\r\n--\r\n");
  for (int n = 1; n <= 3; ++n) {
    const std::string node = data + "/nodes/node" + std::to_string(n);
    EXPECT_EQ(Read(node + "/NODE.CFG"), "Spellstake node " + std::to_string(n) +
                                            "\r\nSPITFIRE\r\nThe Night Owl\r\nAnn\r\nLee\r\n" + node +
                                            "/DROP.SYS\r\n45\r\nNONE\r\nNONE\r\n2\r\n--\r\n");
    // Directories and files are writable for the group as well as the owner.
    EXPECT_EQ(ModeOf(node), 0775u);
    EXPECT_EQ(ModeOf(node + "/NODE.CFG"), 0664u);
  }
  EXPECT_FALSE(std::filesystem::exists(data + "/nodes/node4"));
  EXPECT_EQ(ModeOf(data), 0775u);
  EXPECT_EQ(ModeOf(data + "/SPELSTAK.dat"), 0664u);
  EXPECT_NE(r.out.find("made " + data + "/nodes/node3/NODE.CFG\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("checked: "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("the local test game: cd " + data + " && spelstak\n"), std::string::npos) << r.out;
  // The defaults: one node, the wrappers' board and sysop, 60 minutes, no limit.
  const std::string plain = t / "plain";
  ASSERT_EQ(RunSetup({plain}).status, 0);
  EXPECT_EQ(Read(plain + "/nodes/node1/NODE.CFG"), "Spellstake node 1\r\nSPITFIRE\r\nMy Board\r\nJohn\r\nSmith\r\n" +
                                                       plain +
                                                       "/nodes/node1/DROP.SYS\r\n60\r\nNONE\r\nNONE\r\nU\r\n--\r\n");
  EXPECT_FALSE(std::filesystem::exists(plain + "/nodes/node2"));
}

TEST(SetupTool, NeverReplacesAFileWithoutForce) {
  TempDir t;
  const std::string data = t / "board";
  // The first run makes the files that the second finds in its way. Two of them then get other
  // contents: the words file, which the tool makes itself, and a players file, which it never
  // makes.
  ASSERT_EQ(RunSetup({data, "--nodes", "2"}).status, 0);
  std::ofstream(data + "/SPELSTAK.dat", std::ios::binary) << " 1 \r\n0,OWN,Sysop\r\n";
  std::ofstream(data + "/SPELSTAK.PLY", std::ios::binary) << "players";
  const auto before = Tree(t.path());
  // A third node is asked for, which would be new. It must not be made either: the files in the
  // way are looked for before the first thing is written.
  SetupRun again = RunSetup({data, "--nodes", "3"});
  EXPECT_EQ(again.status, 2);
  EXPECT_EQ(again.err, "spelstak-setup: " + data + "/SPELSTAK.dat: exists (--force replaces it); nothing made\n");
  EXPECT_EQ(again.out, "");
  EXPECT_EQ(Tree(t.path()), before);
  // The tree compares only names, so the contents need a check of their own.
  EXPECT_EQ(Read(data + "/SPELSTAK.dat"), " 1 \r\n0,OWN,Sysop\r\n");

  SetupRun forced = RunSetup({data, "--nodes", "3", "--force"});
  ASSERT_EQ(forced.status, 0) << forced.err;
  EXPECT_EQ(Read(data + "/SPELSTAK.dat"), DemoWordsFile());
  EXPECT_EQ(Read(data + "/SPELSTAK.PLY"), "players");  // not the tool's: left alone
  EXPECT_NE(forced.out.find("replaced " + data + "/SPELSTAK.dat\n"), std::string::npos) << forced.out;
  // Under --force the report still tells the two cases apart: node 3 was not there before and is
  // "made", while the words file is "replaced".
  EXPECT_NE(forced.out.find("made " + data + "/nodes/node3/\n"), std::string::npos) << forced.out;
  // An existing empty directory is no file in the way.
  const std::string empty = t / "empty";
  std::filesystem::create_directory(empty);
  EXPECT_EQ(RunSetup({empty}).status, 0);
}

TEST(SetupTool, BadInputIsOneLineExitTwoAndNothingMade) {
  TempDir t;
  const std::string data = t / "board";
  std::filesystem::create_directory(t / "locked");
  std::ofstream(t / "a-file") << "x";
  // Mistakes on the command line end with the hint to --help; an unknown user or a bad place
  // doesn't. 0 and 256 lie just outside the range of 1 to 255, and "2x" has a number with
  // something after it. A line break in the board's name would add a line to a config that is read
  // by line. The blank before "--end" is trimmed first, so it can't hide the dashes. Only the last
  // directory of a path is made, so a missing parent is an error.
  const struct {
    std::vector<std::string> args;
    std::string error;  // after "spelstak-setup: "
  } kCases[] = {
      {{}, "no DATA_DIR given (see spelstak-setup --help)"},
      {{data, "--nodes", "0"}, "--nodes takes a whole number from 1 to 255, not \"0\" (see spelstak-setup --help)"},
      {{data, "--nodes", "256"}, "--nodes takes a whole number from 1 to 255, not \"256\" (see spelstak-setup --help)"},
      {{data, "--nodes", "2x"}, "--nodes takes a whole number from 1 to 255, not \"2x\" (see spelstak-setup --help)"},
      {{data, "--nodes"}, "--nodes needs a value (see spelstak-setup --help)"},
      {{data, "--user", "no-such-user-here"}, "no such user: no-such-user-here"},
      {{data, "--limit", "0"}, "--limit takes a whole number from 1 to 9999, not \"0\" (see spelstak-setup --help)"},
      {{data, "--sysop", "Ann"}, "--sysop takes \"FIRST LAST\", not \"Ann\" (see spelstak-setup --help)"},
      {{data, "--bbs-name", "Two\r\nLines"}, "--bbs-name takes printable text only (see spelstak-setup --help)"},
      {{data, "--bbs-name", " --end"}, "--bbs-name may not begin with \"--\" (see spelstak-setup --help)"},
      {{data, "other"}, "one DATA_DIR only, not also \"other\" (see spelstak-setup --help)"},
      {{data, "--colour"}, "unknown option --colour (see spelstak-setup --help)"},
      {{t / "missing/board"}, "cannot create " + t / "missing/board" + ": No such file or directory"},
      {{t / "a-file"}, t / "a-file" + ": not a directory"},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.error);
    SetupRun r = RunSetup(k.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "spelstak-setup: " + k.error + "\n");
    EXPECT_EQ(r.out, "");
    // The same two entries must be left after every case, so one that made something would also
    // fail all those after it.
    EXPECT_EQ(Tree(t.path()), (std::vector<std::string>{t / "a-file", t / "locked"}));
  }
}

// A parent the tool may not write in. Root may write anywhere, so as root
// the tool is run in a child process as the user nobody.
TEST(SetupTool, AnUnwritableParentIsRefusedBeforeAnythingIsMade) {
  const passwd* nobody = ::getpwnam("nobody");
  // Without root the test needs no other user, so only root on a system without nobody has to skip
  // it.
  if (::geteuid() == 0 && nobody == nullptr) GTEST_SKIP() << "root, and no user nobody to run as";
  TempDir t;
  ::chmod(t.path().c_str(), 0755);
  // The directory is about to get mode 0555: it can be entered and listed, but nothing can be made
  // in it. The 0755 on its parent lets the user nobody get that far.
  std::filesystem::create_directory(t / "locked");
  ::chmod((t / "locked").c_str(), 0555);
  const std::string expected = "spelstak-setup: cannot create " + t / "locked/board" + ": Permission denied\n";
  // Gives a plain bool and uses no EXPECT, because a failed expectation in the forked child would
  // not be counted in the parent. The child can pass its result on only through its exit status.
  auto refused = [&] {
    SetupRun r = RunSetup({t / "locked/board"});
    return r.status == 2 && r.err == expected && r.out.empty();
  };
  if (::geteuid() != 0) {
    EXPECT_TRUE(refused());
  } else {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The group must change first: once the user is no longer root, the process may not set its
      // group. _exit then leaves without running destructors, so the child doesn't remove the
      // temporary directory that the parent still uses.
      bool dropped = ::setgid(nobody->pw_gid) == 0 && ::setuid(nobody->pw_uid) == 0;
      ::_exit(dropped && refused() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit status has a meaning only if the child ended by itself and not by a signal. The
    // expected line is printed because the child's own output is lost with it.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "expected: " << expected;
  }
  EXPECT_FALSE(std::filesystem::exists(t / "locked/board"));
}

TEST(SetupTool, GivesEverythingToTheBoardUserAndChecksAsHim) {
  if (::geteuid() != 0 || ::getpwnam("nobody") == nullptr) GTEST_SKIP() << "needs root and the user nobody";
  const passwd* nobody = ::getpwnam("nobody");
  TempDir t;
  ::chmod(t.path().c_str(), 0755);
  const std::string data = t / "board";
  SetupRun r = RunSetup({data, "--user", "nobody", "--limit", "3"});
  ASSERT_EQ(r.status, 0) << r.err;
  // With --user the report names the user whose access was tried, and the command for the local
  // game runs as him through runuser. Without it, as in the first test, the plain command is
  // shown.
  EXPECT_NE(r.out.find("checked: nobody may write every data file the door rewrites in " + data +
                       "\n"
                       "the local test game: cd " +
                       data + " && runuser -u nobody -- spelstak\n"),
            std::string::npos)
      << r.out;
  for (const std::string& path : Tree(data)) {
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // Root made these files, so each one has to be handed over; a single file missed would stay
    // with root and fail here by name.
    EXPECT_EQ(st.st_uid, nobody->pw_uid) << path;
  }
  // A place the board user cannot reach is refused before anything is made.
  std::filesystem::create_directory(t / "private");
  ::chmod((t / "private").c_str(), 0700);
  // Root itself could make the directory there, since mode 0700 doesn't stop it. The refusal
  // therefore comes from trying the path as the board user.
  SetupRun kept = RunSetup({t / "private/board", "--user", "nobody"});
  EXPECT_EQ(kept.status, 2);
  EXPECT_EQ(kept.err, "spelstak-setup: cannot reach " + t / "private" + " as nobody: Permission denied\n");
  EXPECT_FALSE(std::filesystem::exists(t / "private/board"));
}

TEST(SetupTool, HelpAndVersion) {
  SetupRun help = RunSetup({"--help"});
  EXPECT_EQ(help.status, 0);
  // A match at position 0 means that the help starts with the usage line. Neither option needs a
  // DATA_DIR, which any other command line must give.
  EXPECT_EQ(help.out.rfind("usage: spelstak-setup DATA_DIR [--user USER] [--nodes N]", 0), 0u) << help.out;
  SetupRun version = RunSetup({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "spelstak-setup (Spellstake) Ver. 3.0\n");
}

}  // namespace
}  // namespace spelstak
