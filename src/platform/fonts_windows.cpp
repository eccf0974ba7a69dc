#include "platform/platform.h"

namespace quaystead::platform {

// The system's fonts need no configuration read at the start.
void StartReadingFontConfiguration() {}

void FinishReadingFontConfiguration() {}

}  // namespace quaystead::platform
