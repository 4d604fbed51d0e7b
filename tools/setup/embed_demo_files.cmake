# Writes OUT, a C++ source holding the bytes of WORDS and INSTRUCTIONS as
# the texts DemoWordsFile() and DemoInstructions() give.
function(bytes_of file var)
  file(READ ${file} hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  # 32 bytes a line, each byte a hexadecimal escape in a string literal.
  set(lines "")
  foreach(at RANGE 0 ${digits} 64)
    string(SUBSTRING "${hex}" ${at} 64 part)
    if(NOT part STREQUAL "")
      string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" part "${part}")
      string(APPEND lines "    \"${part}\"\n")
    endif()
  endforeach()
  set(${var} "${lines}" PARENT_SCOPE)
  set(${var}_size ${size} PARENT_SCOPE)
endfunction()

bytes_of(${WORDS} words)
bytes_of(${INSTRUCTIONS} instructions)
file(WRITE ${OUT} "// Generated from demo/SPELSTAK.dat and demo/SPELSTAK.INS: do not edit.
#include \"setup/demo_files.h\"

namespace spelstak {

namespace {

const char kWords[] =
${words}    \"\";
const char kInstructions[] =
${instructions}    \"\";

}  // namespace

std::string_view DemoWordsFile() { return {kWords, ${words_size}}; }
std::string_view DemoInstructions() { return {kInstructions, ${instructions_size}}; }

}  // namespace spelstak
")
