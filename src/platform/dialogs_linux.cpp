// A window's frame on Linux: the window manager draws it, and the toolkit's frame margins already measure it.

#include "platform/platform.h"

#include <cstdint>
#include <optional>

namespace quaystead::platform {

std::optional<FrameExtents> WindowFrameExtents(std::uintptr_t /*window*/) {
  return std::nullopt;
}

}  // namespace quaystead::platform
