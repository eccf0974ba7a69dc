#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace quaystead {

// Every failure the player may see is thrown as an Error whose message is German UTF-8 text fit for a message
// box. `reason` is the system's own account of the failure when there is one (the text after the colon), so
// that a caller can put the failure in its own words and still tell the player why.
struct Error : std::runtime_error {
  explicit Error(const std::string& message, std::string systemReason = {})
      : std::runtime_error(message), reason(std::move(systemReason)) {}
  std::string reason;
};

}  // namespace quaystead
