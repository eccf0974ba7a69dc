// Login name and the local date and time texts in the user's regional formats. tools/wine-tests.sh starts
// Wine under a German locale.
#include <gtest/gtest.h>

#include <chrono>
#include <cwchar>
#include <string>

#include "platform/platform.h"
#include "windows_test_support.h"

namespace quaystead::platform {
namespace {

using std::chrono::system_clock;

// The moment at this local wall-clock time.
system_clock::time_point LocalMoment(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second,
                                     WORD milliseconds = 0) {
  SYSTEMTIME local{year, month, 0, day, hour, minute, second, milliseconds};
  SYSTEMTIME utc{};
  EXPECT_TRUE(::TzSpecificLocalTimeToSystemTime(nullptr, &local, &utc));
  FILETIME file{};
  EXPECT_TRUE(::SystemTimeToFileTime(&utc, &file));
  const long long ticks =
      (static_cast<long long>(file.dwHighDateTime) << 32 | file.dwLowDateTime) - 116'444'736'000'000'000LL;
  return system_clock::time_point(std::chrono::duration_cast<system_clock::duration>(
      std::chrono::duration<long long, std::ratio<1, 10'000'000>>(ticks)));
}

// The environment variable's value; empty when it is not set.
std::wstring Environment(const wchar_t* name) {
  wchar_t value[1024] = {};
  const DWORD length = ::GetEnvironmentVariableW(name, value, 1024);
  return length > 0 && length < 1024 ? std::wstring(value, length) : std::wstring();
}

std::wstring UserLocale() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  ::GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
  return name;
}

TEST(CurrentUserNameTest, IsTheLoginName) {
  const std::string name = CurrentUserName();
  ASSERT_FALSE(name.empty());
  EXPECT_NE(name.front(), ' ');
  EXPECT_NE(name.back(), ' ');
  // Windows (and Wine) give the login name to every process as USERNAME too.
  if (const std::wstring login = Environment(L"USERNAME"); !login.empty()) {
    EXPECT_EQ(name, std::string(login.begin(), login.end()));
  }
}

TEST(LocalDateTimeTextTest, GermanShortDateAndLongTime) {
  // tools/wine-tests.sh names the locale it starts Wine with; elsewhere another locale only skips this.
  if (const std::wstring required = Environment(L"QUAYSTEAD_TEST_LOCALE"); !required.empty()) {
    ASSERT_EQ(UserLocale(), required);
  }
  if (UserLocale() != L"de-DE") GTEST_SKIP() << "the user's locale is not German";
  // Windows writes the German short date with two-digit day and month, Wine's locale data without
  // leading zeros: either way day, month and four-digit year separated by points.
  wchar_t shortDate[80] = {};
  ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SSHORTDATE, shortDate, 80);
  const std::wstring pattern = shortDate;
  ASSERT_TRUE(pattern == L"dd.MM.yyyy" || pattern == L"d.M.yyyy")
      << std::string(pattern.begin(), pattern.end());
  const bool leadingZeros = pattern == L"dd.MM.yyyy";
  EXPECT_EQ(LocalDateTimeText(LocalMoment(2026, 3, 7, 9, 5, 3)),
            leadingZeros ? "07.03.2026 09:05:03" : "7.3.2026 09:05:03");
  EXPECT_EQ(LocalDateTimeText(LocalMoment(2026, 7, 31, 23, 59, 59)),
            leadingZeros ? "31.07.2026 23:59:59" : "31.7.2026 23:59:59");
  // At exactly midnight the date stands alone; a moment later the time is there.
  EXPECT_EQ(LocalDateTimeText(LocalMoment(2026, 12, 20, 0, 0, 0)), "20.12.2026");
  EXPECT_EQ(LocalDateTimeText(LocalMoment(2026, 12, 20, 0, 0, 0, 500)), "20.12.2026 00:00:00");
  // The record's TimeStamp: the date alone at any time of the day.
  EXPECT_EQ(LocalDateText(LocalMoment(2026, 3, 7, 9, 5, 3)), leadingZeros ? "07.03.2026" : "7.3.2026");
  EXPECT_EQ(LocalDateText(LocalMoment(2026, 12, 20, 0, 0, 0)), "20.12.2026");
}

// The user's own choice in the regional settings counts, not the locale's default.
class UserDateFormatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!windows_test::RunningUnderWine()) GTEST_SKIP() << "changes the user's regional settings";
    ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SSHORTDATE, shortDate_, 80);
    ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_STIMEFORMAT, timeFormat_, 80);
  }
  void TearDown() override {
    if (shortDate_[0] != L'\0') ::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, shortDate_);
    if (timeFormat_[0] != L'\0') ::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT, timeFormat_);
  }
  wchar_t shortDate_[80] = {};
  wchar_t timeFormat_[80] = {};
};

TEST_F(UserDateFormatTest, FollowsTheUsersShortDateAndTimeFormats) {
  ASSERT_TRUE(::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, L"yyyy-MM-dd"));
  ASSERT_TRUE(::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT, L"H.mm' Uhr 'ss"));
  EXPECT_EQ(LocalDateTimeText(LocalMoment(2026, 3, 7, 9, 5, 3)), "2026-03-07 9.05 Uhr 03");
  EXPECT_EQ(LocalDateTimeText(LocalMoment(2026, 3, 7, 0, 0, 0)), "2026-03-07");
  EXPECT_EQ(LocalDateText(LocalMoment(2026, 3, 7, 9, 5, 3)), "2026-03-07");
}

}  // namespace
}  // namespace quaystead::platform
