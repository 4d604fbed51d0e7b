// Entry of spelstak-words, on the real machine.
#include "common/tool_main.h"
#include "words/words_tool.h"

int main(int argc, char** argv) { return spelstak::RunToolMain(argc, argv, "spelstak-words", spelstak::RunWordsTool); }
