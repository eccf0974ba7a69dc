// The registry through the real Win32 registry (under Wine: the prefix's registry).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/error.h"
#include "platform/platform.h"
#include "windows_test_support.h"

namespace quaystead::platform {
namespace {

using ::testing::ElementsAreArray;
using ::testing::Pair;
using ::testing::UnorderedElementsAreArray;
using windows_test::RawKey;

// Turns each wide character into one char, which keeps the text only for ASCII; the paths are made
// of ASCII literals, digits and hyphens.
std::string Narrow(const std::wstring& wide) {
  return std::string(wide.begin(), wide.end());  // the test's key paths are ASCII
}

// Each test has a key of its own under HKEY_CURRENT_USER. The code under test works on one side
// and RawKey on the other, so a mistake made alike in writing and reading still shows.
class RegistryTest : public ::testing::Test {
 protected:
  // The tests rely on an absent key at the start: one counts the values, another expects that no
  // key exists.
  void SetUp() override { key_.Delete(); }
  void TearDown() override {
    key_.Delete();
    sibling_.Delete();
  }

  // Must stay the first member: members are initialised in the order of declaration, and both keys
  // below take their path from it.
  const std::wstring path_ = L"SOFTWARE\\Larchwick\\QuaysteadTest-" + windows_test::UniqueSuffix();
  const RawKey key_{HKEY_CURRENT_USER, path_};
  // Shares the key's name as a prefix: deleting the key must not touch it.
  const RawKey sibling_{HKEY_CURRENT_USER, path_ + L"2"};
};

TEST_F(RegistryTest, RecordWrittenAndReadBackAsStringValues) {
  const std::vector<std::pair<std::string, std::string>> record = {
      {"GameLocation", "C:\\Spiele\\Anno 1800 – Öl"},  // beyond ASCII: UTF-8 here, UTF-16 in the registry
      {"PRGPath", "C:\\Programme\\Quaystead\\"},
      {"MODPath", "C:\\Spiele\\Anno 1800 – Öl\\mods"},
      {"DPVer", "18.7.3.4"},
      {"Company", "Larchwick"},
      {"TimeStamp", "20.12.2026"}};
  {
    // The leading "\" makes the path absolute from the hive's root, as the program spells its own key.
    RegistryKey key(RegistryHive::CurrentUser, "\\" + Narrow(path_), RegistryAccess::Full, true);
    // The block ends this object's life before the key is opened again, so the texts are read back
    // through a second object.
    for (const auto& [name, text] : record) key.WriteString(name, text);
  }

  const RegistryKey reopened(RegistryHive::CurrentUser, Narrow(path_), RegistryAccess::Full, false);
  for (const auto& [name, text] : record) EXPECT_EQ(reopened.ReadString(name), text) << name;

  std::vector<DWORD> types;
  // Fills `types` alongside the pairs. Each would also hold for an empty list; the comparison with
  // six pairs below rules that out.
  const auto written = key_.Values(&types);
  EXPECT_THAT(types, ::testing::Each(static_cast<DWORD>(REG_SZ)));
  // Reading back alone could hide a wrong conversion that undoes itself. Here the en dash must be
  // one UTF-16 unit, though it takes three bytes in the UTF-8 text above.
  std::vector<std::pair<std::wstring, std::wstring>> expected = {
      {L"GameLocation", L"C:\\Spiele\\Anno 1800 \u2013 \u00D6l"},
      {L"PRGPath", L"C:\\Programme\\Quaystead\\"},
      {L"MODPath", L"C:\\Spiele\\Anno 1800 \u2013 \u00D6l\\mods"},
      {L"DPVer", L"18.7.3.4"},
      {L"Company", L"Larchwick"},
      {L"TimeStamp", L"20.12.2026"}};
  // Windows lists a key's values in the order they were made; Wine keeps them sorted by name.
  if (windows_test::RunningUnderWine()) {
    EXPECT_THAT(written, UnorderedElementsAreArray(expected));
  } else {
    EXPECT_THAT(written, ElementsAreArray(expected));
  }
}

TEST_F(RegistryTest, RewritingReplacesTheValue) {
  RegistryKey key(RegistryHive::CurrentUser, Narrow(path_), RegistryAccess::Full, true);
  key.WriteString("GameLocation", "C:\\Alt");
  key.WriteString("GameLocation", "D:\\Neu");
  EXPECT_EQ(key.ReadString("GameLocation"), "D:\\Neu");
  EXPECT_EQ(key_.Values().size(), 1u);
}

TEST_F(RegistryTest, MissingKeyOrValueReadsAsEmptyAndOpeningCreatesNothing) {
  {
    // With `false` as the last argument, opening an absent key neither throws nor creates it;
    // reading then gives an empty text.
    const RegistryKey missing(RegistryHive::CurrentUser, Narrow(path_), RegistryAccess::Full, false);
    EXPECT_EQ(missing.ReadString("GameLocation"), "");
  }
  EXPECT_FALSE(key_.Exists());
  EXPECT_FALSE(RegistryKeyExists(RegistryHive::CurrentUser, Narrow(path_)));

  // Creates the key with another value, for the second case: the key is there, the value asked for
  // is not.
  key_.Write(L"Other", L"x");
  EXPECT_TRUE(RegistryKeyExists(RegistryHive::CurrentUser, "\\" + Narrow(path_)));
  const RegistryKey present(RegistryHive::CurrentUser, Narrow(path_), RegistryAccess::Full, false);
  EXPECT_EQ(present.ReadString("GameLocation"), "");
  EXPECT_EQ(present.ReadString("Other"), "x");
}

TEST_F(RegistryTest, KeyOpenedForReadingRefusesWriting) {
  key_.Write(L"InstallDir", L"C:\\Spiel");
  RegistryKey key(RegistryHive::CurrentUser, Narrow(path_), RegistryAccess::Read, false);
  EXPECT_EQ(key.ReadString("InstallDir"), "C:\\Spiel");
  EXPECT_THROW(key.WriteString("InstallDir", "C:\\Anders"), Error);
  // The refused write must leave the old text in place.
  EXPECT_EQ(key.ReadString("InstallDir"), "C:\\Spiel");
  // Asking to create a key with read access is an error too, and the check below makes sure that
  // no key was left by the attempt.
  EXPECT_THROW(RegistryKey(RegistryHive::CurrentUser, Narrow(path_) + "\\Neu", RegistryAccess::Read, true),
               Error);
  EXPECT_FALSE(RawKey({HKEY_CURRENT_USER, path_ + L"\\Neu"}).Exists());
}

TEST_F(RegistryTest, DeletingRemovesTheKeyWithItsValuesAndSubkeysOnly) {
  key_.Write(L"GameLocation", L"C:\\Weg");
  const RawKey sub{HKEY_CURRENT_USER, path_ + L"\\Sub"};
  // Two levels down, so that deleting only the direct subkeys would not be enough.
  const RawKey deeper{HKEY_CURRENT_USER, path_ + L"\\Sub\\Deeper"};
  sub.Write(L"A", L"b");
  deeper.Write(L"C", L"d");
  sibling_.Write(L"Keep", L"me");

  DeleteRegistryKey(RegistryHive::CurrentUser, "\\" + Narrow(path_));

  EXPECT_FALSE(key_.Exists());
  EXPECT_FALSE(sub.Exists());
  EXPECT_FALSE(deeper.Exists());
  EXPECT_FALSE(RegistryKeyExists(RegistryHive::CurrentUser, Narrow(path_)));
  EXPECT_THAT(sibling_.Values(), ElementsAreArray({Pair(std::wstring(L"Keep"), std::wstring(L"me"))}));
  // A missing key is nothing to do.
  EXPECT_NO_THROW(DeleteRegistryKey(RegistryHive::CurrentUser, Narrow(path_)));
}

TEST_F(RegistryTest, DeleteValueRemovesThatValueOnly) {
  key_.Write(L"TimeStamp", L"20.12.2026");
  key_.Write(L"DocumentsFolder", L"C:\\x");
  RegistryKey key(RegistryHive::CurrentUser, Narrow(path_), RegistryAccess::Full, false);

  key.DeleteValue("DocumentsFolder");
  // A value that does not exist is no error: an exception here would fail the test.
  key.DeleteValue("Missing");

  EXPECT_THAT(key_.Values(),
              ElementsAreArray({Pair(std::wstring(L"TimeStamp"), std::wstring(L"20.12.2026"))}));
  RegistryKey readOnly(RegistryHive::CurrentUser, Narrow(path_), RegistryAccess::Read, false);
  // The value is still there, as checked above, so the error comes from the read access and not
  // from a missing value.
  EXPECT_THROW(readOnly.DeleteValue("TimeStamp"), Error);
}

TEST_F(RegistryTest, EmptyPathIsNeverTakenForTheWholeHive) {
  // A lone backslash names no key below the hive. Taken as an empty path, it would stand for the
  // hive's root, and a recursive delete would start there.
  EXPECT_THROW(DeleteRegistryKey(RegistryHive::CurrentUser, "\\"), Error);
  EXPECT_TRUE(RawKey({HKEY_CURRENT_USER, L"SOFTWARE"}).Exists());
}

TEST(MachineRegistryTest, GameKeyReadFromTheLocalMachineWhateverTheSpelling) {
  // Must come before the first write: the test writes to and finally deletes the game's real key.
  if (!windows_test::RunningUnderWine()) GTEST_SKIP() << "writes the game's keys: only in Wine's prefix";
  // The game's installer writes into the 32-bit view, which a 64-bit program reaches through WOW6432Node.
  const RawKey installer{HKEY_LOCAL_MACHINE, L"SOFTWARE\\WOW6432Node\\UbiSoft\\Anno 1800"};
  installer.Write(L"InstallDir", L"C:/Program Files (x86)/Ubisoft/Anno 1800");

  // Written as "UbiSoft" and "InstallDir", read as "Ubisoft" and "installdir": the registry
  // ignores case in the names of keys and values.
  const RegistryKey key(RegistryHive::LocalMachine, "SOFTWARE\\WOW6432Node\\Ubisoft\\Anno 1800",
                        RegistryAccess::Read, false);
  EXPECT_EQ(key.ReadString("installdir"), "C:/Program Files (x86)/Ubisoft/Anno 1800");
  // No fixture cleans up here. The EXPECT above does not leave the test, so the key goes even when
  // the comparison fails.
  installer.Delete();
}

}  // namespace
}  // namespace quaystead::platform
