#include <gtest/gtest.h>

#include "platform/platform.h"

namespace quaystead::platform {
namespace {

// Windows always has its desktop, and its programs keep their files beside themselves.
TEST(WindowsSystem, HasADisplayAndTheRuleOfDataBesideThePrograms) {
  EXPECT_TRUE(HasDisplay());
  EXPECT_TRUE(DataBesideProgramIsTheRule());
}

TEST(WindowFrameExtents, NothingForAHandleThatNamesNoWindow) {
  EXPECT_FALSE(WindowFrameExtents(0).has_value());
}

}  // namespace
}  // namespace quaystead::platform
