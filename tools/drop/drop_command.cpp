/*
 * Turns the command-line words into one conversion: the format name is resolved, the source file
 * read, its lines mapped to a CallerDrop, and the rendered text written over OUT. A step that goes
 * wrong returns at once through Fail, so the write is reached only when everything before it
 * succeeded. Words that do not fit get the usage text on `err` instead, with the same failure
 * status.
 */
#include "drop/drop_command.h"

#include <optional>

#include "drop/board_drop.h"
#include "drop/caller_drop.h"
#include "drop/drop_source.h"
#include "platform/status.h"
#include "text/identity.h"

namespace spelstak::drop {

namespace {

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

}  // namespace

int RunDropCommand(const std::vector<std::string>& args, FileSystem& fs, std::ostream& out, std::ostream& err) {
  // Honoured only as the sole word: next to others, --help reaches ParseArgs, which refuses it
  // like an unknown option.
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
  if (!format) return Fail(err, "unknown format \"" + parsed->format + "\" (doorsys, door32, dorinfo or chain)");

  std::string text;
  Status read = fs.ReadWhole(parsed->source, &text);
  if (!read.ok()) return Fail(err, read.ToString());
  // Declared outside the try because the write below needs it; a DropProblem returns first, so a
  // half-filled drop is never rendered.
  CallerDrop drop;
  try {
    drop = ReadBoardDrop(*format, DropSource(text), parsed->alias);
  } catch (const DropProblem& p) {
    return Fail(err, parsed->source + (p.line > 0 ? " line " + std::to_string(p.line) : "") + ": " + p.problem);
  }
  Status written = fs.ReplaceAtomically(parsed->out, DoorDropText(drop));
  // Named as OUT, not as the temporary file the rewrite went through.
  if (!written.ok()) return Fail(err, Status::Error(written.err, "write", parsed->out).ToString());
  return kDropExitOk;
}

}  // namespace spelstak::drop
