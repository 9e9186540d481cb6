// The content catalogue (assets/catalogue.json) is the one place where a family, its item
// count, its file stems and its icon are named. The game's name tables (content/Catalogue.h,
// made from it at build time), the image manifest (made from it and the image rows) and the
// files the build drew must agree with it, and a new row must reach all of them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "content/Catalogue.h"
#include "frame/AssetNames.h"
#include "support/AssetManifest.h"
#include "support/GameFileNames.h"
#include "support/TestImages.h"

namespace {

namespace fs = std::filesystem;

// Compares the compiled name tables, the manifest and the drawn files, then runs the Python
// generators on altered catalogues. The first two tests load the manifest through ReadIndex and
// look names up in it and on disk, so the assets must be built first. The last two change a parsed
// copy of the catalogue, write it to a temporary directory and judge RunTool's exit status, its
// output and the files it made. The catalogue in the source tree is only read.
const fs::path kSource = MAKEOVER_SOURCE_DIR;
const fs::path kAssets = MAKEOVER_ASSET_DIR;
const fs::path kCatalogue = kSource / "assets" / "catalogue.json";

// name -> group, from the image manifest the build made.
std::map<std::string, std::string> ReadIndex(const fs::path& file = testing_support::kImageIndex) {
  std::map<std::string, std::string> groups;
  // The row parser returns false when a line lacks a name or a group. Both are read up to the next
  // white space, so neither can contain a space.
  for (const auto& row : testing_support::ReadRows<testing_support::IndexedImage>(
           file, [](std::istringstream&fields, const std::string&, testing_support::IndexedImage&r) {
             return static_cast<bool>(fields >> r.name >> r.group);
           })) {
    // A name listed twice ends up as one entry with the later group, so count() gives 0 or 1 and
    // size() counts distinct names.
    groups[row.name] = row.group;
  }
  return groups;
}

struct ToolRun {
  // Stays -1 when no pipe could be opened, and is set to -1 when the command did not exit
  // normally, so it matches none of the statuses the tests expect.
  int status = -1;
  std::string output;  // stdout and stderr
};

// Runs a script from assets/tools in a shell, with assets as the working directory, so a relative
// path in the arguments is resolved from there. The arguments are pasted in as they are; callers
// put paths in single quotes to keep spaces together. Stderr is joined to stdout because the tests
// search the output for the reason of a refusal.
ToolRun RunTool(const std::string& tool, const std::string& arguments) {
  const std::string cmd =
      "cd '" + (kSource / "assets").string() + "' && /usr/bin/python3 tools/" + tool + " " + arguments + " 2>&1";
  ToolRun run;
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return run;
  // The output is read to its end before pclose, so a long message cannot fill the pipe and hold
  // the tool up. fread returns 0 at the end or on an error, which ends the loop.
  char buffer[4096];
  while (const std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
  // pclose gives a wait status, not the exit code: on Linux an exit with 1 arrives as 256, and
  // WEXITSTATUS turns it back into 1.
  const int wait = pclose(pipe);
  run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
  return run;
}

// Parses afresh on each call, so a test may change its copy freely. A missing or malformed file
// makes parse throw, which fails the test.
nlohmann::json ReadCatalogue() {
  std::ifstream in(kCatalogue);
  return nlohmann::json::parse(in);
}

fs::path WriteCatalogue(const fs::path& dir, const std::string& text) {
  fs::path file = dir / "catalogue.json";
  // The temporary stream is closed at the end of this statement, so the text is on disk before a
  // tool opens the file. The directory must already exist.
  std::ofstream(file) << text;
  return file;
}

// Gives the number of the image an item is worn with: the first swap for this category and item
// decides, and an item without a swap wears its own number.
int WornItem(int category, int item, std::span<const content::WornSwap> swaps) {
  for (const content::WornSwap& s : swaps) {
    if (s.category == category && s.item == item) return s.wornItem;
  }
  return item;
}

// ------------------------------------------------------------------ the tables, the manifest, the files

struct StationTables {
  const char* station;
  std::span<const content::Family* const> families;
  std::span<const content::WornSwap> swaps;
};

TEST(ContentCatalogue, EveryItemOfTheNameTablesIsInTheImageManifestAndOnDisk) {
  const auto index = ReadIndex();
  ASSERT_FALSE(index.empty()) << "no image manifest at " << testing_support::kImageIndex << " (build the assets)";
  const StationTables stations[] = {
      {"makeup", content::makeup::kFamilies, content::makeup::kWornSwaps},
      {"dressup", content::dressup::kFamilies, content::dressup::kWornSwaps},
  };
  // Uses EXPECT rather than ASSERT, so one run lists all the missing images it meets. The test
  // against end() must come first, as at is dereferenced after it.
  auto expectDrawn = [&](const std::string& name) {
    const auto at = index.find(name);
    EXPECT_TRUE(at != index.end() && at->second == "stations") << name << " is not a station image of the manifest";
    EXPECT_TRUE(fs::exists(kAssets / name)) << name << " was not drawn";
  };
  for (const StationTables& s : stations) {
    SCOPED_TRACE(s.station);
    for (std::size_t i = 0; i < s.families.size(); ++i) {
      const content::Family& f = *s.families[i];
      // Swaps count categories from 1 while the families are indexed from 0, so families[0] is
      // category 1.
      const int category = static_cast<int>(i) + 1;
      SCOPED_TRACE(f.key);
      ASSERT_EQ(f.items, content::kItemsPerFamily) << "the strips show ten slots a family";
      expectDrawn(f.icon);
      // The set must be complete before the second loop, since a later item may wear an earlier
      // number. If item 5 of ten is worn as 6, the set holds nine numbers: image 6 must be drawn
      // and image 5 must not be listed, though thumbnail 5 is still needed.
      std::set<int> worn;
      for (int n = 1; n <= f.items; ++n) {
        expectDrawn(numberedFile(f.thumbPattern, n));
        worn.insert(WornItem(category, n, s.swaps));
      }
      for (int n = 1; n <= f.items; ++n) {
        const std::string name = numberedFile(f.wornPattern, n);
        if (worn.count(n)) {
          expectDrawn(name);
        } else {
          // Only the manifest is asked here; a file of that name on disk would not fail the test.
          EXPECT_EQ(index.count(name), 0U) << name << " is worn by no item, so it is not drawn";
        }
      }
    }
  }
  // Her make-up again, drawn for her face in the wardrobe: every family, every item.
  EXPECT_EQ(content::dressup::kWornMakeUp.size(), content::makeup::kFamilies.size());
  // No swaps are applied to these images, so each item number needs a picture of its own.
  for (const content::WardrobeMakeUp& row : content::dressup::kWornMakeUp) {
    SCOPED_TRACE(std::string("wardrobe ") + row.family->key);
    for (int n = 1; n <= row.family->items; ++n) expectDrawn(numberedFile(row.wornPattern, n));
  }
  expectDrawn(content::dressup::kEyesShutImage);
  // The list of pointers compiles only while the four arrays share one type, and so one length.
  // Their images belong to the group "spa", which expectDrawn would refuse.
  for (const auto* names : {&content::spa::kMaskThumbs, &content::spa::kMaskBrushes, &content::spa::kMaskInHand,
                            &content::spa::kMaskWorn}) {
    for (const char* name : *names) {
      // at() throws on an unknown name, so count() is asked first and a missing image is reported
      // as an empty group.
      EXPECT_EQ(index.count(name) ? index.at(name) : "", "spa") << name;
      EXPECT_TRUE(fs::exists(kAssets / name)) << name;
    }
  }
}

// Every image the game's code or its name tables quote must be one the generator draws: a
// name written by hand outside the catalogue shows up here.
TEST(ContentCatalogue, EveryImageTheGameNamesIsInTheImageManifest) {
  const auto index = ReadIndex();
  ASSERT_FALSE(index.empty()) << "no image manifest";
  auto sources = testing_support::assetNamesInGameSources(kSource / "game", {".png", ".jpg"});
  std::ifstream header(MAKEOVER_CATALOGUE_HEADER);
  std::ostringstream text;
  text << header.rdbuf();
  sources["content/Catalogue.h"] = testing_support::quotedAssetNames(text.str(), {".png", ".jpg"});
  // Guards against a check that passes on nothing: if the header could not be opened, its text
  // would be empty and the loop below would have no names to test for it.
  EXPECT_GT(sources["content/Catalogue.h"].size(), 16U) << "the generated header names the icons and masks";
  // The pictures the game writes, not reads.
  const std::set<std::string> written = {"screeshot.png", "picture-N.png"};
  for (const auto& [file, names] : sources) {
    for (const std::string& name : names) {
      if (written.count(name)) continue;
      EXPECT_EQ(index.count(name), 1U) << file << " names " << name;
    }
  }
  // The other direction: a manifest row needs its file even when no source names it.
  for (const auto& [name, group] : index) EXPECT_TRUE(fs::exists(kAssets / name)) << name << " (" << group << ")";
}

// ------------------------------------------------------------------ a new row

// A family added to the catalogue reaches the game's name tables and the image manifest with
// no other edit; drawing it then asks for its drawing, by name.
TEST(ContentCatalogue, ANewFamilyRowReachesTheNameTablesTheManifestAndTheArtJobs) {
  testing_support::TempDir tmp;
  nlohmann::json catalogue = ReadCatalogue();
  // Appended last, so it becomes category 10 and the nine families before it keep their numbers.
  // It borrows the layer "necklace" because the generator refuses a layer the station does not
  // place.
  catalogue["dressup"].push_back({{"family", "anklet"},
                                  {"drawing", "jewellery"},
                                  {"worn", "dressup_anklet"},
                                  {"thumb", "dressup_Thumb_anklet"},
                                  {"icon", "dress_Panel_thumb_anklet.png"},
                                  {"layer", "necklace"}});
  const fs::path file = WriteCatalogue(tmp.path(), catalogue.dump(1));

  const fs::path header = tmp.path() / "content" / "Catalogue.h";
  const ToolRun made =
      RunTool("catalogue_header.py", "--catalogue '" + file.string() + "' --out '" + header.string() + "'");
  // ASSERT, because the checks below read the header this run should have written; the tool's own
  // output is shown on failure.
  ASSERT_EQ(made.status, 0) << made.output;
  std::ifstream in(header);
  std::ostringstream text;
  text << in.rdbuf();
  // The comparison is on exact text, so a change in how the generator lays out its lines must be
  // made here too. The stem "dressup_anklet" has become the pattern "dressup_anklet%d.png", and
  // the closing 10 is the item count.
  EXPECT_NE(text.str().find("inline constexpr Family kAnklet{\"anklet\", \"dressup_anklet%d.png\", "
                            "\"dressup_Thumb_anklet%d.png\", \"dress_Panel_thumb_anklet.png\", 10};"),
            std::string::npos)
      << text.str();
  EXPECT_NE(text.str().find("std::array<const Family*, 10> kFamilies{&kSaree, &kSalwar, &kHair, &kNecklace, "
                            "&kEarring, &kBindi, &kTika, &kNosering, &kLatkan, &kAnklet}"),
            std::string::npos)
      << "the wardrobe's tenth category";

  const fs::path indexFile = tmp.path() / "images.txt";
  const ToolRun listed =
      RunTool("build_images.py", "--catalogue '" + file.string() + "' --index '" + indexFile.string() + "'");
  ASSERT_EQ(listed.status, 0) << listed.output;
  const auto index = ReadIndex(indexFile);
  const auto before = ReadIndex();
  // 10 + 10 + 1 = 21 holds because the new row has no "wears" swaps; a swap could leave a worn
  // image out. The other side of the sum is the built manifest, which must come from the current
  // catalogue.
  EXPECT_EQ(index.size(), before.size() + 21) << "ten worn images, ten thumbnails and the icon";
  for (int n = 1; n <= 10; ++n) {
    for (const std::string stem : {"dressup_anklet", "dressup_Thumb_anklet"}) {
      const std::string name = stem + std::to_string(n) + ".png";
      EXPECT_EQ(index.count(name) ? index.at(name) : "", "stations") << name;
    }
  }
  EXPECT_EQ(index.count("dress_Panel_thumb_anklet.png"), 1U);

  // Listing the family needs only its row, but drawing needs looks for it, so this run must fail.
  // --only keeps it to one image.
  const ToolRun drawn =
      RunTool("build_images.py", "--catalogue '" + file.string() + "' --out '" + (tmp.path() / "out").string() +
                                     "' --only 'dressup_anklet1.png'");
  EXPECT_EQ(drawn.status, 1) << drawn.output;
  EXPECT_NE(drawn.output.find("family anklet has 10 items in the catalogue but 0 looks to draw"), std::string::npos)
      << drawn.output;
  EXPECT_FALSE(fs::exists(tmp.path() / "out" / "dressup_anklet1.png"));
}

// ------------------------------------------------------------------ a broken catalogue

// Each break is refused by the header's generator with its reason (exit status 1), so the
// build stops before the game or the art takes a half-named family.
TEST(ContentCatalogue, ABrokenCatalogueStopsTheBuildWithItsReason) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas below capture nothing; those that alter the
    // catalogue work on a copy and leave the good one intact for the next case.
    std::string (*text)(const nlohmann::json& good);
    const char* reason;
  };
  const Case cases[] = {
      {"not JSON", [](const nlohmann::json&) { return std::string("{\"items\": 10,"); }, "is not JSON"},
      {"no item count",
       [](const nlohmann::json& good) {
         auto c = good;
         c.erase("items");
         return c.dump();
       },
       "\"items\" must be a positive whole number"},
      {"a family twice",
       [](const nlohmann::json& good) {
         auto c = good;
         c["makeup"].push_back(c["makeup"][0]);
         return c.dump();
       },
       "family eyeball is listed twice"},
      {"no thumbnail stem",
       [](const nlohmann::json& good) {
         auto c = good;
         // The edits go by position, so they depend on the catalogue's order: dressup 3 is the
         // necklace and 4 the earring, the names their reasons quote. Reordering the families
         // means changing these too.
         c["dressup"][3].erase("thumb");
         return c.dump();
       },
       "family necklace needs \"worn\" and \"thumb\" file stems"},
      {"a layer nobody places",
       [](const nlohmann::json& good) {
         auto c = good;
         c["makeup"][0]["layer"] = "ears";
         return c.dump();
       },
       "family eyeball is worn on layer 'ears', which makeup does not place"},
      {"a wardrobe layer nobody places",
       [](const nlohmann::json& good) {
         auto c = good;
         c["makeup"][0]["wardrobe_layer"] = "ears";
         return c.dump();
       },
       "family eyeball is worn in the wardrobe on layer 'ears', which dressup does not place"},
      {"a swap outside the items",
       [](const nlohmann::json& good) {
         auto c = good;
         // A swap is a pair of item and worn item. With ten items, 5 is in range and 11 is one
         // past the last, so only the second number is at fault.
         c["dressup"][4]["wears"] = nlohmann::json::array({nlohmann::json::array({5, 11})});
         return c.dump();
       },
       "family earring wears item 5 as 11, outside its items"},
      {"a name C++ cannot hold",
       [](const nlohmann::json& good) {
         auto c = good;
         // The quote mark would end the string literal early in the generated header.
         c["makeup"][1]["icon"] = "Panel\"Pen.png";
         return c.dump();
       },
       "cannot be written into C++"},
  };
  const nlohmann::json good = ReadCatalogue();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new directory for each case, so the check for a leftover header cannot see one from the
    // case before.
    testing_support::TempDir tmp;
    const fs::path file = WriteCatalogue(tmp.path(), c.text(good));
    const fs::path header = tmp.path() / "Catalogue.h";
    const ToolRun run =
        RunTool("catalogue_header.py", "--catalogue '" + file.string() + "' --out '" + header.string() + "'");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(header)) << "no half-made header";
  }
  // Here --catalogue lacks its value. Status 2 keeps a wrong command line apart from a refused
  // catalogue, which gives 1.
  const ToolRun usage = RunTool("catalogue_header.py", "--catalogue");
  EXPECT_EQ(usage.status, 2) << usage.output;
}

}  // namespace
