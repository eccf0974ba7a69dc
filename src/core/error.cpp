#include "core/error.h"

#include <cstdlib>
#include <new>
#include <typeinfo>

#if defined(__GNUC__)
#include <cxxabi.h>
#endif

namespace quaystead {

std::string ErrorTypeName(const std::exception& error) {
  // Running out of memory is told in words alone (MessageOf): a library's type name means nothing to a
  // player.
  if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) return {};
  std::string name = typeid(error).name();
#if defined(__GNUC__)
  int status = 0;
  if (char* demangled = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status); status == 0) {
    name = demangled;
    std::free(demangled);
  }
#endif
  if (const std::size_t colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
  return name;
}

}  // namespace quaystead
