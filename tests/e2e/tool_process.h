// The sysop's tools run as a sysop runs them: from a shell in the data
// directory, or as another user in a directory he may not write in.
#pragma once

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace spelstak::e2e {

// `tool` run by the shell in `dir` with `args` (shell words): its exit status
// (-1 when it did not exit); its standard output goes to `outFile`, its
// standard error to `errFile`, both found from `dir`.
inline int RunToolIn(const std::string& dir, const std::string& tool, const std::string& args,
                     const std::string& errFile = "/dev/null", const std::string& outFile = "/dev/null") {
  const std::string command = "cd '" + dir + "' && '" + tool + "' " + args + " >'" + outFile + "' 2>'" + errFile + "'";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct ToolRun {
  int status = -1;  // the exit status, -1 when it did not exit
  std::string err;  // what it wrote to standard error
};

// A copy of `tool` (where any user can reach it) run in `dir` with `args`
// once the directory is made read-only (mode 555), as nobody when the test
// runs as root. The directory is writable again afterwards.
inline ToolRun RunInReadOnlyDirectory(const std::string& dir, const std::string& tool,
                                      const std::vector<std::string>& args) {
  const std::string copy = dir + "/" + std::filesystem::path(tool).filename().string();
  std::filesystem::copy_file(tool, copy);
  ::chmod(copy.c_str(), 0755);
  ::chmod(dir.c_str(), 0555);
  std::vector<char*> argv = {const_cast<char*>(copy.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ToolRun run;
  int err[2];
  if (::pipe(err) != 0) return run;
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(err[1], 2);
    ::close(err[0]);
    if (::chdir(dir.c_str()) != 0) ::_exit(126);
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(125);
    ::execv(copy.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(err[1]);
  char buffer[512];
  for (ssize_t n; child > 0 && (n = ::read(err[0], buffer, sizeof buffer)) > 0;)
    run.err.append(buffer, static_cast<size_t>(n));
  ::close(err[0]);
  int status = 0;
  if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  ::chmod(dir.c_str(), 0755);
  return run;
}

}  // namespace spelstak::e2e
