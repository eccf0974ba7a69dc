#pragma once

// The operating-system services the program uses, one implementation file per OS (platform_linux.cpp,
// platform_windows.cpp). Only the standard library here: this layer is also built and tested without Qt.
// Texts and paths cross this interface as UTF-8.

#include <filesystem>
#include <string>

namespace quaystead::platform {

// ---- Files and folders ----

// ---- User and clock ----

// ---- Registry ----

// ---- Single instance ----

// ---- Processes ----

}  // namespace quaystead::platform
