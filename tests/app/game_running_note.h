#pragma once

#include <cstring>
#include <string>

namespace quaystead::test {

// The error output without create-mod's note that the game runs: on a shared machine another test may run a
// process named like the game at any moment, and the note is no failure.
inline std::string WithoutGameNote(std::string err) {
  for (const char* note :
       {"Das Spiel ist aktiv. Änderungen an den Modifikationen zeigen erst Wirkung nach "
        "einem erneuten Spielstart.\n",
        "The game is running. Changes to the modifications take effect only after the game is "
        "started again.\n"}) {
    if (const std::size_t at = err.find(note); at != std::string::npos) err.erase(at, std::strlen(note));
  }
  return err;
}

}  // namespace quaystead::test
