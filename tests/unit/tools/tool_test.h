// A sysop's tool on a fake machine: the door's file system over the test
// disk, a fake clock; each run's exit status and what it printed.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/tool_platform.h"
#include "support/fakes.h"

namespace spelstak {

// A tool's Run function (RunWordsTool, RunPlayersTool).
using ToolRunFunction = int (*)(const std::vector<std::string>&, ToolPlatform&, std::string*, std::string*);

template <ToolRunFunction RunTool>
class ToolTest : public ::testing::Test {
 protected:
  struct Result {
    int status = -1;
    std::string out, err;
  };

  Result Run(const std::vector<std::string>& args) { return RunOn(files, args); }
  Result RunOn(FileSystem& fs, const std::vector<std::string>& args) {
    Result r;
    ToolPlatform p{fs, clock, *random};
    r.status = RunTool(args, p, &r.out, &r.err);
    return r;
  }
  std::string File(const std::string& name) const { return disk.File(name); }

  MemDisk disk;
  DiskFileSystem files{disk};
  FakeClock clock;
  std::unique_ptr<Random> random = NewRandom();
};

}  // namespace spelstak
