// File pages on Windows: the executable's pages taken out of the working set.

#include "platform/platform.h"

#include <windows.h>

#include <cstdint>

#include "platform/shared.h"

namespace quaystead::platform {

void ReleaseFilePages(const void* data, std::size_t size) noexcept {
  SYSTEM_INFO system{};
  ::GetSystemInfo(&system);
  const PageSpan pages = WholePagesWithin(data, size, static_cast<std::uintptr_t>(system.dwPageSize));
  // Unlocking pages that are not locked takes them out of the working set (and reports ERROR_NOT_LOCKED);
  // the image's pages come back from the executable's file on the next read.
  if (pages.end > pages.first) ::VirtualUnlock(reinterpret_cast<void*>(pages.first), pages.end - pages.first);
}

}  // namespace quaystead::platform
