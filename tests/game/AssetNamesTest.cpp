// Numbered file names of the item families: items 1 to 10 without leading zeros; anything
// else falls back with one log line and never reaches a file name as it came.
#include <gtest/gtest.h>

#include "frame/AssetNames.h"
#include "support/LogCapture.h"

namespace {

TEST(AssetNames, NumbersAreBoundedBeforeTheyReachAFileName) {
  struct Case {
    const char* pattern;
    int number;
    int fallback;
    const char* expected;
    std::size_t logLines;
  };
  const Case cases[] = {
      {"Mackup_Thumb_eyeball%d.png", 1, 1, "Mackup_Thumb_eyeball1.png", 0},
      {"Mackup_Thumb_eyeball%d.png", 10, 1, "Mackup_Thumb_eyeball10.png", 0},
      {"dressup_dress1_Thumb%d.png", 0, 1, "dressup_dress1_Thumb1.png", 1},
      {"dressup_dress1_Thumb%d.png", 11, 4, "dressup_dress1_Thumb4.png", 1},
      {"dressup_dress1_Thumb%d.png", -2147483647 - 1, 1, "dressup_dress1_Thumb1.png", 1},
      {"dressup_dress1_Thumb%d.png", 2147483647, 0, "dressup_dress1_Thumb1.png", 1},
      {"no_number.png", 3, 1, "no_number.png", 1},
      {"two_%d_%d.png", 3, 1, "two_%d_%d.png", 1},
      {"%s_%d.png", 3, 1, "%s_%d.png", 1},
  };
  for (const Case& c : cases) {
    testing_support::LogCapture log;
    EXPECT_EQ(numberedFile(c.pattern, c.number, c.fallback), c.expected) << c.pattern << " " << c.number;
    EXPECT_EQ(log.lines().size(), c.logLines) << c.pattern << " " << c.number;
  }
}

}  // namespace
