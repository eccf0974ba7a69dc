// The user and the clock on Linux: the login name, local dates and times in the user's formats.

#include "platform/platform.h"

#include <locale.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/text.h"
#include "platform/linux_support.h"

namespace quaystead::platform {

namespace {

std::string FormatTime(const char* format, const std::tm& moment, locale_t locale) {
  char buffer[256];
  const size_t length = ::strftime_l(buffer, sizeof buffer, format, &moment, locale);
  return std::string(buffer, length);
}

}  // namespace

std::string CurrentUserName() {
  const uid_t user = ::geteuid();
  const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  int error = 0;
  while ((error = ::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
         buffer.size() < (1u << 20)) {
    buffer.resize(buffer.size() * 2);
  }
  std::string name =
      found != nullptr && found->pw_name != nullptr ? TrimBlanksAndControls(found->pw_name) : "";
  if (name.empty()) {
    if (error == 0) {
      throw Error(TranslatableText(
                      "platform",
                      "Der Anmeldename des Benutzers (Benutzerkennung %1) konnte nicht ermittelt werden."),
                  {std::to_string(user)});
    }
    throw Error(TranslatableText(
                    "platform",
                    "Der Anmeldename des Benutzers (Benutzerkennung %1) konnte nicht ermittelt werden: %2."),
                {std::to_string(user), SystemErrorText(error)});
  }
  return name;
}

namespace {

// The moment in the C runtime's local time, formatted in the user's LC_TIME: the short date, and with
// `withTime` one space and the long time after it.
std::string FormatLocalMoment(std::chrono::system_clock::time_point moment, bool withTime) {
  const std::time_t seconds =
      std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(moment));
  ::tzset();
  std::tm local{};
  ::localtime_r(&seconds, &local);

  // "" takes LC_ALL, LC_TIME or LANG from the environment, as every program of the user does; a locale that
  // is not installed falls back to the plain "C" formats.
  locale_t locale = ::newlocale(LC_TIME_MASK, "", locale_t{});
  if (locale == locale_t{}) locale = ::newlocale(LC_TIME_MASK, "C", locale_t{});
  if (locale == locale_t{})
    throw Error(
        TranslatableText("platform", "Die Ländereinstellungen für Datum und Uhrzeit sind nicht verfügbar."),
        {});
  std::string text = FormatTime("%x", local, locale);
  if (withTime) {
    text += ' ';
    text += FormatTime("%X", local, locale);
  }
  ::freelocale(locale);
  return text;
}

}  // namespace

std::string LocalDateTimeText(std::chrono::system_clock::time_point moment) {
  const auto whole_seconds = std::chrono::floor<std::chrono::seconds>(moment);
  const std::time_t seconds = std::chrono::system_clock::to_time_t(whole_seconds);
  ::tzset();
  std::tm local{};
  ::localtime_r(&seconds, &local);
  const bool midnight =
      local.tm_hour == 0 && local.tm_min == 0 && local.tm_sec == 0 && moment == whole_seconds;
  return FormatLocalMoment(moment, !midnight);
}

std::string LocalDateText(std::chrono::system_clock::time_point moment) {
  return FormatLocalMoment(moment, false);
}

}  // namespace quaystead::platform
