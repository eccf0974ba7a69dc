// File pages on Linux: the embedded data's pages given back to the file they map.

#include "platform/platform.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include "platform/shared.h"

namespace quaystead::platform {

void ReleaseFilePages(const void* data, std::size_t size) noexcept {
  const PageSpan pages = WholePagesWithin(data, size, static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE)));
  // A private file mapping's untouched pages come back from the file's cached pages on the next read.
  if (pages.end > pages.first)
    ::madvise(reinterpret_cast<void*>(pages.first), pages.end - pages.first, MADV_DONTNEED);
}

}  // namespace quaystead::platform
