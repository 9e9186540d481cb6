// Pictures written in slices (a page with no thread to spare): the file is byte for byte the
// one the worker thread writes; each delivery does one slice of rows, so a window-sized picture
// is spread over frames and its completion comes once, after the file is in place; asking for
// everything finishes at once (tests, script runs); refusals and failures keep their turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/PictureSaver.h"
#include "support/LogCapture.h"
#include "support/TestImages.h"

using namespace engine;

namespace {

// Fills pictures from a fixed-seed generator, saves them through PictureSaver and checks the
// files, the number of completions and their order. scatteredPicture gives the same bytes on every
// run and caps colours at their pixel's alpha, as premultiplied pixels require: red 240 with alpha
// 210 becomes 210. Outcome counts completions, deliver(false) moves the work on by one slice, and
// deliver(true) drains the queue before results are read. The temporary folder is declared before
// the saver, so it outlives it.
Image scatteredPicture(int width, int height) {
  Image pixels;
  pixels.width = width;
  pixels.height = height;
  pixels.rgba.resize(static_cast<std::size_t>(width * height) * 4);
  uint32_t grain = 11;
  for (std::size_t i = 0; i < pixels.rgba.size(); ++i) {
    grain = grain * 1664525u + 1013904223u;
    const auto byte = static_cast<uint8_t>(grain >> 24);
    // Mostly opaque, some see-through: the straightening of premultiplied alpha is exercised.
    pixels.rgba[i] = (i % 4 == 3 && byte < 200) ? uint8_t{255} : byte;
  }
  for (std::size_t i = 0; i + 3 < pixels.rgba.size(); i += 4) {
    for (std::size_t c = 0; c < 3; ++c) pixels.rgba[i + c] = std::min(pixels.rgba[i + c], pixels.rgba[i + 3]);
  }
  return pixels;
}

// Binary mode keeps line-end translation from altering the bytes. A file that can't be opened
// reads as an empty string.
std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

struct Outcome {
  int calls = 0;
  bool ok = false;
  // The call-back keeps a pointer to this Outcome, so the Outcome must outlive any save still
  // waiting to complete.
  PictureSaver::Done callback() {
    return [this](bool success, const std::string&) {
      ++calls;
      ok = success;
    };
  }
};

}  // namespace

TEST(PictureSlices, TheFileIsTheOneTheWorkerThreadWrites) {
  testing_support::TempDir folder;
  // Three full slices and five rows over, so a short last slice is compared too.
  const Image picture = scatteredPicture(97, 3 * PictureSaver::kRowsPerSlice + 5);
  Outcome threaded, sliced;
  {
    PictureSaver worker(PictureWriting::OnWorkerThread);
    worker.save(picture, (folder.path() / "threaded.png").string(), threaded.callback());
    worker.deliver(true);
  }
  PictureSaver slices(PictureWriting::InSlices);
  slices.save(picture, (folder.path() / "sliced.png").string(), sliced.callback());
  slices.deliver(true);
  // Both saves must have succeeded first: two unreadable files would both read as empty and
  // compare equal.
  ASSERT_TRUE(threaded.ok && sliced.ok);
  EXPECT_EQ(readBytes(folder.path() / "sliced.png"), readBytes(folder.path() / "threaded.png"));
}

TEST(PictureSlices, EachDeliveryDoesOneSliceAndTheCompletionComesWithTheFile) {
  testing_support::TempDir folder;
  const auto path = folder.path() / "picture.png";
  constexpr int kSlices = 4;
  PictureSaver saver(PictureWriting::InSlices);
  Outcome outcome;
  // One row short of four full slices still takes four deliveries: three full ones, then one of
  // kRowsPerSlice - 1 rows.
  saver.save(scatteredPicture(64, kSlices * PictureSaver::kRowsPerSlice - 1), path.string(), outcome.callback());
  for (int delivery = 1; delivery < kSlices; ++delivery) {
    saver.deliver(false);
    EXPECT_EQ(outcome.calls, 0) << "delivery " << delivery;
    EXPECT_FALSE(std::filesystem::exists(path)) << "delivery " << delivery << ": no part of a file is visible";
  }
  saver.deliver(false);
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_TRUE(outcome.ok);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(saver.pending(), 0u);
  saver.deliver(false);
  EXPECT_EQ(outcome.calls, 1) << "once only";
}

TEST(PictureSlices, RefusalsAndFailuresArriveInTurn) {
  testing_support::TempDir folder;
  testing_support::LogCapture logs;
  PictureSaver saver(PictureWriting::InSlices);
  std::vector<std::string> order;
  // The label is kept as a bare pointer, which is enough for string literals; order is held by
  // reference and collects the results across both drains.
  auto note = [&order](const char* label) {
    return [&order, label](bool ok, const std::string&) {
      order.push_back(std::string(label) + (ok ? " ok" : " failed"));
    };
  };
  saver.save(scatteredPicture(8, 8), (folder.path() / "first.png").string(), note("first"));
  saver.refuse((folder.path() / "refused.png").string(), "no pixels", note("refused"));
  // The folder "missing" is never created, so this save fails when its file is written.
  saver.save(scatteredPicture(8, 8), (folder.path() / "missing" / "folder.png").string(), note("nowhere"));
  saver.save(Image{}, (folder.path() / "empty.png").string(), note("empty"));
  saver.deliver(true);  // no more than PictureSaver::kMaxWaiting wait at once
  // Queued after three failures, to show that they don't stop later saves.
  saver.save(scatteredPicture(8, 8), (folder.path() / "last.png").string(), note("last"));
  saver.deliver(true);
  EXPECT_EQ(order,
            (std::vector<std::string>{"first ok", "refused failed", "nowhere failed", "empty failed", "last ok"}));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "last.png"));
}

TEST(PictureSlices, ASaverGoingAwayFinishesItsFiles) {
  testing_support::TempDir folder;
  Outcome outcome;
  {
    PictureSaver saver(PictureWriting::InSlices);
    // Five slices with one delivered leaves four for the destructor, which must finish the file
    // without calling back.
    saver.save(scatteredPicture(16, 5 * PictureSaver::kRowsPerSlice), (folder.path() / "kept.png").string(),
               outcome.callback());
    saver.deliver(false);
  }
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "kept.png"));
  EXPECT_EQ(outcome.calls, 0) << "whoever asked is being torn down too";
}
