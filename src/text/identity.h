// The door's name and version text, shown on its screens and printed by
// the door's and the tools' --version.
#pragma once

namespace spelstak {

inline constexpr char kDoorTitle[] = "Spellstake";
inline constexpr char kDoorVersion[] = "Ver. 3.0";

}  // namespace spelstak
