#pragma once

// The places the program reads and writes its files on every system, for the tests that plant there what a
// player or another program may have put in a file's place (links, pipes, devices, folders, huge sparse
// files): each system's test adds the places of its own, plants what its system has and expects what its
// system does.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quaystead::test {

// One place the program reads: its file, the content of a good file there, and the reader's result as text
// ("Error: ..." for a refusal).
struct ReadPlace {
  std::string name;
  std::filesystem::path file;
  std::string good;
  std::function<std::string(const std::filesystem::path&)> read;
  bool missingIsAFault;  // refusals must be errors naming the file; else they may read as a missing file
  bool largeIsNormal = false;  // read in pieces: a large file is refused for what it holds, not its size
  bool anyPath = true;  // the reader takes the path it is given, so a pipe's or a device's name can stand
};

// The places read on every system, below `root`: the settings document, the game values cache, a game
// archive, the mod loader's log, and two manifests (another mod's copy of ours, our own mod's). In the order
// they are to be read: the loader log's place comes before our manifest's, whose mod folder it reads.
std::vector<ReadPlace> SharedReadPlaces(const std::filesystem::path& root);

// One place the program writes: its file and a write of it. A writer that keeps what it cannot read under
// another name says where (`keptAs`); one that appends (the log) does not replace what is there.
struct WritePlace {
  std::string name;
  std::filesystem::path file;
  std::function<void(const std::filesystem::path&)> write;
  std::filesystem::path keptAs = {};
  bool replaces = true;
};

// The places written on every system, below `root`: the settings document, the game values cache, any file
// written whole, and the program's log.
std::vector<WritePlace> SharedWritePlaces(const std::filesystem::path& root);

}  // namespace quaystead::test
