#include <fontconfig/fontconfig.h>

#include <future>
#include <system_error>

#include "platform/platform.h"

namespace quaystead::platform {

namespace {

// Destroyed at the process's end only after the reading has ended.
std::future<void>& Reading() {
  static std::future<void> reading;
  return reading;
}

}  // namespace

void StartReadingFontConfiguration() {
  std::future<void>& reading = Reading();
  if (reading.valid()) return;
  try {
    // FcInit sets the configuration it read as the process's current one, once, which every later FcInit
    // (the toolkit's too) returns.
    reading = std::async(std::launch::async, [] { FcInit(); });
  } catch (const std::system_error&) {
    // Read at its first use instead.
  }
}

void FinishReadingFontConfiguration() {
  const std::future<void>& reading = Reading();
  if (reading.valid()) reading.wait();
}

}  // namespace quaystead::platform
