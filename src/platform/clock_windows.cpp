// The user and the clock on Windows: the login name, local dates and times in the user's regional formats.

#include "platform/platform.h"

#include <windows.h>
// After windows.h:
#include <lmcons.h>

#include <chrono>
#include <cwchar>
#include <string>

#include "core/error.h"
#include "core/text.h"
#include "platform/windows_support.h"

namespace quaystead::platform {

namespace {

// Formats with the user's regional settings; `format` is GetDateFormatEx or GetTimeFormatEx.
template <typename Format>
std::string FormatLocal(Format format, DWORD flags, const SYSTEMTIME& moment) {
  const int length = format(LOCALE_NAME_USER_DEFAULT, flags, &moment, nullptr, nullptr, 0);
  if (length <= 0) {
    throw Error(
        TranslatableText("platform",
                         "Datum und Uhrzeit konnten nicht in den Ländereinstellungen dargestellt werden: %1"),
        {SystemErrorText(::GetLastError())});
  }
  std::wstring text(static_cast<size_t>(length), L'\0');
  format(LOCALE_NAME_USER_DEFAULT, flags, &moment, nullptr, text.data(), length);
  text.resize(std::wcslen(text.c_str()));
  return Utf8(text);
}

int DateFormat(LPCWSTR locale, DWORD flags, const SYSTEMTIME* moment, LPCWSTR format, LPWSTR text,
               int length) {
  return ::GetDateFormatEx(locale, flags, moment, format, text, length, nullptr);
}

int TimeFormat(LPCWSTR locale, DWORD flags, const SYSTEMTIME* moment, LPCWSTR format, LPWSTR text,
               int length) {
  return ::GetTimeFormatEx(locale, flags, moment, format, text, length);
}

}  // namespace

std::string CurrentUserName() {
  std::wstring name(UNLEN + 1, L'\0');
  DWORD length = static_cast<DWORD>(name.size());
  DWORD error = ERROR_SUCCESS;
  while (!::GetUserNameW(name.data(), &length)) {
    error = ::GetLastError();
    if (error != ERROR_INSUFFICIENT_BUFFER || length <= name.size()) break;
    name.resize(length);
  }
  name.resize(std::wcslen(name.c_str()));
  // Blanks and control characters are ASCII, so trimming the UTF-8 text trims the same characters.
  std::string trimmed = TrimBlanksAndControls(Utf8(name));
  if (trimmed.empty()) {
    if (error == ERROR_SUCCESS) {
      throw Error(
          TranslatableText("platform", "Der Anmeldename des Benutzers konnte nicht ermittelt werden."), {});
    }
    throw Error(
        TranslatableText("platform", "Der Anmeldename des Benutzers konnte nicht ermittelt werden: %1."),
        {SystemErrorText(error)});
  }
  return trimmed;
}

namespace {

// FILETIME counts 100-nanosecond steps since 1601-01-01 UTC; the system clock counts from 1970-01-01 UTC.
using FileTimeTicks = std::chrono::duration<long long, std::ratio<1, 10'000'000>>;
constexpr long long kTicksFrom1601To1970 = 116'444'736'000'000'000LL;

Error LocalTimeError() {
  return Error(
      TranslatableText("platform", "Datum und Uhrzeit konnten nicht in Ortszeit umgerechnet werden: %1"),
      {SystemErrorText(::GetLastError())});
}

// The whole second of the moment in the system's current time zone, with its daylight-saving rule applied to
// that date: a summer date keeps its summer time.
SYSTEMTIME ToLocalTime(std::chrono::system_clock::time_point moment) {
  const auto whole_seconds = std::chrono::floor<std::chrono::seconds>(moment);
  const long long ticks =
      std::chrono::duration_cast<FileTimeTicks>(whole_seconds.time_since_epoch()).count() +
      kTicksFrom1601To1970;
  FILETIME universal{static_cast<DWORD>(ticks & 0xFFFFFFFF), static_cast<DWORD>(ticks >> 32)};
  SYSTEMTIME utc{};
  SYSTEMTIME local{};
  if (ticks < 0 || !::FileTimeToSystemTime(&universal, &utc) ||
      !::SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) {
    throw LocalTimeError();
  }
  return local;
}

}  // namespace

std::string LocalDateText(std::chrono::system_clock::time_point moment) {
  return FormatLocal(DateFormat, DATE_SHORTDATE, ToLocalTime(moment));
}

std::string LocalDateTimeText(std::chrono::system_clock::time_point moment) {
  const auto whole_seconds = std::chrono::floor<std::chrono::seconds>(moment);
  const SYSTEMTIME local = ToLocalTime(moment);
  std::string text = FormatLocal(DateFormat, DATE_SHORTDATE, local);
  const bool midnight =
      local.wHour == 0 && local.wMinute == 0 && local.wSecond == 0 && moment == whole_seconds;
  if (!midnight) {
    // Appended in two steps: " " + a temporary string makes GCC 12 at -O3 warn of a false overlap.
    text += ' ';
    text += FormatLocal(TimeFormat, 0, local);
  }
  return text;
}

}  // namespace quaystead::platform
