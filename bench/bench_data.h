// Generated data files for the benchmarks: a words file and a players file of
// n records each, the same for every run (a fixed seed), in the door's formats.
#pragma once

#include <string>

namespace spelstak::bench {

// A words file of n records "0,WORD,Caller Number 000123", eight-letter words.
std::string WordsFileOf(int n);
// A players file of n rows with money in no order, so the sort has work to do.
std::string PlayersFileOf(int n);

}  // namespace spelstak::bench
