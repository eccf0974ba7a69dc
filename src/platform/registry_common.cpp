// The parts of the registry service that do not depend on the system.

#include "platform/platform.h"

#include <string>

#include "core/error.h"
#include "platform/shared.h"

namespace quaystead::platform {

// Turns a refused change to a key opened for reading into a translatable error; both functions
// leave only by throwing, so the registry code that calls them goes on only with full access.
void ThrowReadOnlyKey(const std::string& path) {
  throw Error(TranslatableText("platform", "Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet."),
              {std::string(path)});
}

// The name may be empty: on Linux, WriteStrings passes an empty one when its list has no values.
void ThrowReadOnlyValue(const std::string& path, const std::string& name, ValueChange change) {
  if (change == ValueChange::Write) {
    throw Error(TranslatableText("platform",
                                 "Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet; der Wert „%2“ "
                                 "kann nicht geschrieben werden."),
                {std::string(path), std::string(name)});
  }
  // Reached for any change but Write, as the branch above has thrown.
  throw Error(TranslatableText("platform",
                               "Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet; der Wert „%2“ "
                               "kann nicht gelöscht werden."),
              {std::string(path), std::string(name)});
}

}  // namespace quaystead::platform
