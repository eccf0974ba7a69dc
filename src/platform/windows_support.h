#pragma once

// What the Windows files of this layer share (windows_support.cpp); not for other layers. Wide-character
// Win32 calls throughout; texts cross the layer's interface as UTF-8.

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

#include "core/message.h"

namespace quaystead::platform {

std::wstring Wide(std::string_view text);
std::string Utf8(std::wstring_view wide);

// Our own words for the common failures (shared.h); for the others the system's own description, in the
// system's language, without the closing line break.
Message SystemErrorText(DWORD error);

struct HandleCloser {
  void operator()(HANDLE handle) const noexcept {
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
  }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

UniqueHandle Owned(HANDLE handle);

// What GetFileAttributesW gives for nothing there.
inline constexpr DWORD kNoAttributes = INVALID_FILE_ATTRIBUTES;

}  // namespace quaystead::platform
