#include "drop/drop_command.h"

#include <exception>
#include <new>
#include <optional>

#include "drop/board_drop.h"
#include "drop/caller_drop.h"
#include "drop/drop_source.h"
#include "platform/status.h"
#include "platform/tool_input.h"
#include "text/identity.h"

namespace spelstak::drop {

namespace {

// A board's drop file is a few hundred bytes; anything past this is no drop file.
constexpr size_t kLargestBoardDrop = size_t{64} * 1024;

const char kUsage[] =
    "Usage: spelstak-drop FORMAT SOURCE OUT [--alias]\n"
    "Writes the door's drop file OUT from the drop file SOURCE that the board wrote.\n"
    "FORMAT (any letter case):\n"
    "  doorsys   DOOR.SYS\n"
    "  door32    DOOR32.SYS\n"
    "  dorinfo   DORINFO1.DEF or DORINFOn.DEF\n"
    "  chain     CHAIN.TXT\n"
    "  --alias   the caller's handle in place of his real name (doorsys, door32, chain)\n"
    "Exit status 0 when OUT is written; 2 on any error, OUT then left as it was.\n";

struct DropArgs {
  std::string format;
  std::string source;
  std::string out;
  bool alias = false;
};

// FORMAT SOURCE OUT with --alias anywhere; nothing when the words do not fit.
std::optional<DropArgs> ParseArgs(const std::vector<std::string>& args) {
  DropArgs parsed;
  std::vector<std::string> words;
  for (const std::string& arg : args) {
    if (arg == "--alias") {
      parsed.alias = true;
    } else if (arg.compare(0, 2, "--") == 0) {
      // Any other word starting with two dashes is refused, so a file of such a name has to be
      // given as ./--name; a single dash passes as an ordinary word.
      return std::nullopt;
    } else {
      words.push_back(arg);
    }
  }
  if (words.size() != 3) return std::nullopt;
  parsed.format = words[0];
  parsed.source = words[1];
  parsed.out = words[2];
  return parsed;
}

int Fail(std::ostream& err, const std::string& message) {
  err << "spelstak-drop: " << message << "\n";
  return kDropExitFailure;
}

// OUT as it may be replaced: missing, or a regular file (a link to one is
// rewritten where it points). A device, FIFO or dangling link is refused,
// never replaced by a file of its own.
Status CheckOut(FileSystem& fs, const std::string& out) {
  switch (fs.KindOf(out)) {
    case FileKind::kNothing:
    case FileKind::kRegular: return Status::Ok();
    case FileKind::kDirectory: return Status::Error(EISDIR, "write", out);
    case FileKind::kOther: break;
  }
  return Status::Refused(EINVAL, "write", out, "not a regular file");
}

int Run(const std::vector<std::string>& args, FileSystem& fs, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && args[0] == "--help") {
    out << kUsage;
    return kDropExitOk;
  }
  if (args.size() == 1 && args[0] == "--version") {
    out << "spelstak-drop (" << kDoorTitle << ") " << kDoorVersion << "\n";
    return kDropExitOk;
  }
  std::optional<DropArgs> parsed = ParseArgs(args);
  if (!parsed) {
    err << kUsage;
    return kDropExitFailure;
  }
  std::optional<DropFormat> format = DropFormatNamed(parsed->format);
  if (!format) return Fail(err, "unknown format " + Quoted(parsed->format) + " (doorsys, door32, dorinfo or chain)");

  std::string text;
  Status read = ReadToolInput(fs, parsed->source, kLargestBoardDrop, &text);
  if (!read.Succeeded()) return Fail(err, read.ToString());
  if (Status s = CheckOut(fs, parsed->out); !s.Succeeded()) return Fail(err, s.ToString());
  CallerDrop drop;
  try {
    drop = ReadBoardDrop(*format, DropSource(text), parsed->alias);
  } catch (const DropProblem& p) {
    return Fail(err, parsed->source + (p.line > 0 ? " line " + std::to_string(p.line) : "") + ": " + p.problem);
  }
  Status written = fs.ReplaceAtomically(parsed->out, DoorDropText(drop));
  // Named as OUT, not as the temporary file the rewrite went through.
  if (!written.Succeeded()) return Fail(err, Status::Error(written.err, "write", parsed->out).ToString());
  return kDropExitOk;
}

}  // namespace

int RunDropCommand(const std::vector<std::string>& args, FileSystem& fs, std::ostream& out, std::ostream& err) {
  try {
    return Run(args, fs, out, err);
  } catch (const std::bad_alloc&) {
    return Fail(err, "out of memory");
  } catch (const std::exception& e) {
    return Fail(err, e.what());
  }
}

}  // namespace spelstak::drop
