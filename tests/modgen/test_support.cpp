/*
 * Builds repeatable input for tests of the mod generation: a temporary folder tree with the
 * settings document copied in, and a login name, clock and date text that stay the same on every
 * run.
 */
#include "test_support.h"

#include <stdexcept>

namespace quaystead::test {

ModGenerationSeams FixedSeams(std::string userName) {
  const std::chrono::system_clock::time_point moment =
      std::chrono::sys_days{std::chrono::year{2026} / 12 / 20} + std::chrono::hours{4} +
      std::chrono::minutes{28};
  // The date text below is a literal, free of time zone and locale, so it has to change together
  // with the moment.
  return {[userName] { return userName; }, [moment] { return moment; },
          [moment](std::chrono::system_clock::time_point asked) {
            if (asked != moment) throw std::logic_error("the date text was asked for another moment");
            return std::string("20.12.2026 04:28:00");
          }};
}

// root_ is built from temporary_, so temporary_ must stay declared first: members are initialised
// in declaration order.
ModFolders::ModFolders() : root_(temporary_.path().toStdString()) {
  std::filesystem::create_directories(templateFolder());
  std::filesystem::copy_file(kSourceDir / "resources/template/XMLG/BuildingsShort.xml",
                             templateFolder() / "BuildingsShort.xml");
}

ModGenerationInput ModFolders::Input(std::string userName) const {
  // Stands in for the picture "All": every byte value once, so that the Base64 text shows every alphabet
  // place.
  std::string image;
  // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
  // loop.
  for (int byte = 0; byte < 256; ++byte) image += static_cast<char>(byte);
  return {modsFolder(), templateFolder(), image, FixedSeams(std::move(userName)), documentsModsFolder()};
}

}  // namespace quaystead::test
