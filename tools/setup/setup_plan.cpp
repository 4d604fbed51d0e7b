/*
 * Works out paths and file contents from the options without touching the disk. PlanDataDirectory
 * builds the list that is checked and then made, using ConfigurationText for the local game and
 * for each node. FilesTheDoorRewrites gives a separate list, used for the writable check.
 */
#include "setup/setup_plan.h"

#include "setup/demo_files.h"

namespace spelstak {

std::string ConfigurationText(const SetupOptions& o, const std::string& firstLine, const std::string& dropFile) {
  std::string text;
  // The order of the lines is the format. Each element is a std::string because a braced list
  // mixed with bare literals would have no single type to loop over.
  for (const std::string& line : {firstLine, std::string("SPITFIRE"), o.bbsName, o.sysopFirst, o.sysopLast, dropFile,
                                  o.minutes, std::string("NONE"), std::string("NONE"), o.limit, std::string("--")})
    text += line + "\r\n";
  return text;
}

SetupPlan PlanDataDirectory(const SetupOptions& o, const std::string& dataDir) {
  SetupPlan plan;
  plan.dataDir = dataDir;
  const std::string nodes = dataDir + "/nodes";
  plan.directories = {dataDir, nodes};
  plan.files.push_back({dataDir + "/SPELSTAK.dat", std::string(DemoWordsFile())});
  plan.files.push_back({dataDir + "/SPELSTAK.INS", std::string(DemoInstructions())});
  // The local game's drop file line is not read; it names node 1's.
  plan.files.push_back(
      {dataDir + "/SPELSTAK.cfg", ConfigurationText(o, "Spellstake local game", nodes + "/node1/DROP.SYS")});
  // Parents come before children in the list: two nodes give the data directory, nodes,
  // nodes/node1 and nodes/node2.
  for (int n = 1; n <= o.nodes; ++n) {
    const std::string node = nodes + "/node" + std::to_string(n);
    plan.directories.push_back(node);
    plan.files.push_back(
        {node + "/NODE.CFG", ConfigurationText(o, "Spellstake node " + std::to_string(n), node + "/DROP.SYS")});
  }
  return plan;
}

// SPELSTAK.PLY and SPELSTAK.DAY are not among the planned files, so the check on this list covers
// names that may not exist yet.
std::vector<std::string> FilesTheDoorRewrites(const SetupOptions& o, const std::string& dataDir) {
  std::vector<std::string> files = {dataDir + "/SPELSTAK.PLY", dataDir + "/SPELSTAK.dat"};
  if (o.limit != "U") files.push_back(dataDir + "/SPELSTAK.DAY");
  return files;
}

}  // namespace spelstak
