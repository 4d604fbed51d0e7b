/*
 * Builds a words file from plain word lists. GatherWords reads and filters the lists while a tally
 * notes why each line was dropped, KeepAtRandom thins the result, and the words left become
 * records of a WordList. The lists are read and the pick made before the lock is taken, so the
 * lock covers no more than the look at the old file and the write.
 */
#include "words/build_command.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "common/tool_input_file.h"
#include "game/word_draw.h"
#include "game/word_records.h"
#include "text/text_lines.h"
#include "text/text_util.h"
#include "words/locked_change.h"
#include "words/tool_failure.h"
#include "words/words_file_scan.h"

namespace spelstak {

namespace {

// No one-word-a-line list holds a line this long: the file is something else.
constexpr size_t kLongestListLine = 1024;
// The largest word list read (a dictionary of every English word is a few MB).
constexpr size_t kLargestWordList = size_t{64} * 1024 * 1024;

// Each line read is either kept or counted under one reason, so `lines` equals the words kept plus
// all the other counts.
struct BuildTally {
  long lines = 0;
  long notLetters = 0;   // anything but the letters A-Z
  long wrongLength = 0;  // outside --min .. --max
  long excluded = 0;
  long repeated = 0;
  long leftOut = 0;       // by --limit
  long withCapitals = 0;  // by --lower-only
};

bool LettersOnly(const std::string& word) {
  return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Needs the entry as written; after UpperCase every word would seem to have capitals.
bool HasCapitals(const std::string& entry) {
  return std::any_of(entry.begin(), entry.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The lines of a list file, refused when it is no text list of words.
std::vector<std::string> ListLines(ToolPlatform& p, const std::string& list, bool blankLinesAllowed) {
  // Both limits guard against a wrong file being named: the size bounds what is read, and the line
  // tests stop at the first line that cannot belong to a word list.
  std::vector<std::string> lines = TextLines(ReadToolFileWithin(p.fs, list, kLargestWordList));
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string where = list + ":" + std::to_string(i + 1) + ": ";
    if (lines[i].find('\0') != std::string::npos)
      throw ToolFailure{kExitTrouble, where + "a NUL byte: not a text file"};
    if (lines[i].size() > kLongestListLine)
      throw ToolFailure{kExitTrouble, where + "a line of " + std::to_string(lines[i].size()) +
                                          " bytes: not a list of one word a line"};
    if (!blankLinesAllowed && Trim(lines[i]).empty()) throw ToolFailure{kExitTrouble, where + "a blank line"};
  }
  return lines;
}

// Words are stored in capitals to match those GatherWords looks up. A # starts a comment only at
// the start of a line: "word # note" is stored whole and matches nothing, as the words looked up
// hold letters alone.
std::set<std::string> ExcludedWords(ToolPlatform& p, const std::string& file) {
  std::set<std::string> words;
  if (file.empty()) return words;
  for (const std::string& line : ListLines(p, file, /*blankLinesAllowed=*/true)) {
    std::string word = UpperCase(Trim(line));
    if (!word.empty() && word[0] != '#') words.insert(word);
  }
  return words;
}

// The words of the lists that pass every test, each once, in list order.
std::vector<std::string> GatherWords(ToolPlatform& p, const WordsOptions& o, BuildTally* tally) {
  const std::set<std::string> excluded = ExcludedWords(p, o.excludeFile);
  std::set<std::string> seen;
  std::vector<std::string> words;
  for (const std::string& list : o.operands) {
    for (const std::string& line : ListLines(p, list, /*blankLinesAllowed=*/false)) {
      ++tally->lines;
      const std::string entry = Trim(line);
      const std::string word = UpperCase(entry);
      const long length = static_cast<long>(word.size());
      // The order of the tests decides the count a line falls under. With --lower-only, Paris
      // counts as withCapitals whatever else is wrong with it. A word WhyNotDealt turns down
      // counts as notLetters, as the door would not deal it. The insert into `seen` comes last, so
      // only words that passed the rest can make a later one repeated.
      if (o.lowerOnly && HasCapitals(entry))
        ++tally->withCapitals;
      else if (!LettersOnly(word) || WhyNotDealt("0", word) != NotDealtReason::kDealt)
        ++tally->notLetters;
      else if (length < o.minLetters || length > o.maxLetters)
        ++tally->wrongLength;
      else if (excluded.count(word))
        ++tally->excluded;
      else if (!seen.insert(word).second)
        ++tally->repeated;
      else
        words.push_back(word);
    }
  }
  return words;
}

// Keeps `limit` of the words, each as likely as any other, in list order.
void KeepAtRandom(Random& random, long limit, std::vector<std::string>* words) {
  // A negative limit, or one no smaller than the list, keeps everything and draws no random
  // number.
  if (limit < 0 || static_cast<size_t>(limit) >= words->size()) return;
  std::vector<size_t> order(words->size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // A shuffle stopped after `limit` places. With 5 words, a limit of 2 and draws of 0.5 both
  // times, place 0 swaps with 0 + 2 and place 1 with 1 + 2, so indexes 2 and 3 are kept. The min
  // keeps the index in range should the product round up to the full size.
  for (size_t i = 0; i < static_cast<size_t>(limit); ++i) {
    size_t pick = i + static_cast<size_t>(std::floor(random.Uniform() * static_cast<double>(order.size() - i)));
    std::swap(order[i], order[std::min(pick, order.size() - 1)]);
  }
  order.resize(static_cast<size_t>(limit));
  // Sorting the indexes brings back list order. They are all different, so no word is moved from
  // twice.
  std::sort(order.begin(), order.end());
  std::vector<std::string> kept;
  kept.reserve(order.size());
  for (size_t i : order) kept.push_back(std::move((*words)[i]));
  *words = std::move(kept);
}

std::string Summary(const WordsOptions& o, size_t kept, const BuildTally& t) {
  return o.file + ": " + std::to_string(kept) + " words from " + std::to_string(t.lines) + " lines (" +
         std::to_string(t.notLetters) + " not letters A-Z alone, " + std::to_string(t.wrongLength) + " shorter than " +
         std::to_string(o.minLetters) + " or longer than " + std::to_string(o.maxLetters) + " letters, " +
         std::to_string(t.excluded) + " excluded, " + std::to_string(t.repeated) + " repeated, " +
         std::to_string(t.leftOut) + " left out by --limit" +
         (o.lowerOnly ? ", " + std::to_string(t.withCapitals) + " with capitals left out by --lower-only)" : ")");
}

}  // namespace

std::string BuildWordsFile(ToolPlatform& p, const WordsOptions& o) {
  BuildTally tally;
  std::vector<std::string> words = GatherWords(p, o, &tally);
  if (words.empty()) Refuse(o.file + ": no word of the lists passes; nothing written");
  // Seeded before the pick, as the same seed and lists must give the same words; without --seed
  // the clock provides the seed.
  p.random.Seed(o.seeded ? static_cast<double>(o.seed) : p.clock.Now());
  const size_t gathered = words.size();
  KeepAtRandom(p.random, o.limit, &words);
  tally.leftOut = static_cast<long>(gathered - words.size());

  WordList list;
  // Score 0 puts a word into play.
  for (const std::string& word : words) list.Add("0", word, "Sysop");

  // Held until the function returns, so that no other holder of the lock can make the file between
  // the look and the write.
  auto lock = LockBeside(p, o.file, o.lockWaitSeconds);
  bool exists = false;
  // The contents are not used; the read is for `exists`.
  ReadToolFileWithin(p.fs, o.file, kLargestWordsFile, &exists);
  if (exists && !o.force) Refuse(o.file + ": already exists; nothing written (--force replaces it)");
  WriteWordsFile(p, o.file, list);
  return Summary(o, words.size(), tally);
}

}  // namespace spelstak
