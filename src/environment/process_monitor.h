#pragma once

#include <string_view>

namespace quaystead::environment {

// The executable the process monitor watches for.
inline constexpr char kGameExecutable[] = "Anno1800.exe";

// True when at least one running process has an executable whose name matches `name`
// (ExecutableNameMatches). The whole process list is scanned every time.
bool IsProcessRunning(std::string_view name);

// An executable name from the process list matches when its file name (after the last "\", "/" or ":") equals
// `name` with the letters a to z compared without regard to case. No trimming, no partial match: "Anno1800"
// and "Anno1800.exe.bak" are not "Anno1800.exe".
bool ExecutableNameMatches(std::string_view entry, std::string_view name);

}  // namespace quaystead::environment
