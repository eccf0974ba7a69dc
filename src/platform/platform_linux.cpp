#include "platform/platform.h"

namespace quaystead::platform {

// ---- Files and folders ----

// ---- User and clock ----

// ---- Registry ----

// ---- Single instance ----

// ---- Processes ----

}  // namespace quaystead::platform
