// The text of a door configuration file as a sysop writes it: one value a
// line, each ended by CR LF. It starts as a SPITFIRE node with every line
// filled; each call changes one value, so a test spells out only what its
// case is about. Header only: the unit, scenario and end-to-end tests and the
// fuzz targets all use it.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace spelstak {

class ConfigFile {
 public:
  ConfigFile& FirstLine(std::string text) { return Set(1, std::move(text)); }  // not read by the door
  ConfigFile& Bbs(std::string type) { return Set(2, std::move(type)); }
  ConfigFile& Board(std::string name) { return Set(3, std::move(name)); }
  ConfigFile& Sysop(std::string first, std::string last) { return Set(4, std::move(first)).Set(5, std::move(last)); }
  ConfigFile& Drop(std::string path) { return Set(6, std::move(path)); }
  ConfigFile& Minutes(std::string maximum) { return Set(7, std::move(maximum)); }
  ConfigFile& Bulletins(std::string colour, std::string plain) {
    return Set(8, std::move(colour)).Set(9, std::move(plain));
  }
  ConfigFile& Limit(std::string playsPerDay) { return Set(10, std::move(playsPerDay)); }
  // Only the first `count` lines (a file cut short).
  ConfigFile& FirstLines(size_t count) {
    lines_.resize(count);
    return *this;
  }
  // A "--" line after the values, where the door stops reading.
  ConfigFile& EndMark() {
    endMark_ = true;
    return *this;
  }

  std::string Text() const {
    std::string text;
    for (const std::string& line : lines_) text += line + "\r\n";
    return endMark_ ? text + "--\r\n" : text;
  }

 private:
  ConfigFile& Set(size_t lineNumber, std::string value) {
    if (lines_.size() < lineNumber) lines_.resize(lineNumber);
    lines_[lineNumber - 1] = std::move(value);
    return *this;
  }

  std::vector<std::string> lines_{"x", "SPITFIRE", "The Board", "John", "Smith", "DROP.SYS", "60", "NONE", "NONE", "U"};
  bool endMark_ = false;
};

}  // namespace spelstak
