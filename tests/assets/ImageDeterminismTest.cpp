// Same sources, same bytes: redrawing a few images of each generator into a fresh folder must
// give exactly the files the build made (blurs and masks, seeded speckle, fitted jewellery
// canvases, quantised dress colours, the character's layers).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TestImages.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) { return testing_support::readBytes(file); }

struct Generator {
  const char* script;
  const char* options;  // what to redraw
  std::vector<std::string> files;
};

TEST(ImageGenerators, RedrawTheSameBytes) {
  const fs::path assets = fs::path(MAKEOVER_SOURCE_DIR) / "assets";
  const Generator generators[] = {
      {.script = "build_images.py",
       .options = "--jobs 2 --only 'SpaMask_Dirt2.png' --only 'Charecters_Spa.png' --only 'Pimple_Use.png'",
       .files = {"SpaMask_Dirt2.png", "Charecters_Spa.png", "Pimple_Use.png"}},
      {.script = "build_images.py",
       .options = "--jobs 2 --only 'Mackup_Use_eyeshadow5.png,dressup_hair3.png,dressup_Type2_Dress1.png' "
                  "--only 'dressup_Thumb_bindi4.png'",
       .files = {"Mackup_Use_eyeshadow5.png", "dressup_hair3.png", "dressup_Type2_Dress1.png",
                 "dressup_Thumb_bindi4.png"}},
  };
  for (const Generator& g : generators) {
    SCOPED_TRACE(g.options);
    testing_support::TempDir tmp;
    const fs::path out = tmp.path() / "assets";  // the stations write their geometry beside it
    const std::string cmd = "cd '" + assets.string() + "' && /usr/bin/python3 tools/" + g.script + " " + g.options +
                            " --out '" + out.string() + "' > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    for (const std::string& name : g.files) {
      const std::string again = Bytes(out / name);
      EXPECT_FALSE(again.empty()) << name;
      EXPECT_TRUE(Bytes(fs::path(MAKEOVER_ASSET_DIR) / name) == again) << name << " differs between two builds";
    }
  }
}

}  // namespace
