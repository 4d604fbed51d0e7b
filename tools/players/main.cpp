// Entry of spelstak-players, on the real machine.
#include "common/tool_main.h"
#include "players/players_tool.h"

int main(int argc, char** argv) {
  return spelstak::RunToolMain(argc, argv, "spelstak-players", spelstak::RunPlayersTool);
}
