#pragma once

#include <stdexcept>
#include <string>

namespace quaystead {

// Every failure the player may see is thrown as an Error whose message is German UTF-8 text fit for a message
// box.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace quaystead
