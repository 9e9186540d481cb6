// Snapshot figures: saving a 640 x 1136 capture in the background (read back, PNG, temporary
// file, flush, rename) against a plain SDL and libpng program doing the same steps, and the
// frame of the download tap against a normal frame of the same scene.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Stage.h"
#include "engine/core/Log.h"
#include "engine/render/CaptureTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 1136;

std::filesystem::path benchDir() {
  static const std::filesystem::path dir = [] {
    const auto d = std::filesystem::temp_directory_path() / "makeover-bench-snapshot";
    std::filesystem::create_directories(d);
    // Gradients with a little grain, so the PNG compresses about as badly as a painted scene
    // does (a flat picture compresses to nothing and hides the cost of writing the file).
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_LockSurface(s);
    auto* px = static_cast<uint8_t*>(s->pixels);
    uint32_t grain = 12345;
    for (int y = 0; y < s->h; ++y) {
      for (int x = 0; x < s->w; ++x) {
        grain = grain * 1664525u + 1013904223u;
        const auto noise = static_cast<int>((grain >> 24) & 15);
        uint8_t* p = px + y * s->pitch + x * 4;
        p[0] = static_cast<uint8_t>((x / 3 + y / 5 + noise) & 0xFF);
        p[1] = static_cast<uint8_t>((y / 5 + noise) & 0xFF);
        p[2] = static_cast<uint8_t>((200 - x / 4 + noise) & 0xFF);
        p[3] = 255;
      }
    }
    SDL_UnlockSurface(s);
    IMG_SavePNG(s, (d / "picture.png").string().c_str());
    SDL_FreeSurface(s);
    return d;
  }();
  return dir;
}

// A window-sized picture behind a few turned, half-transparent layers and, over them, the
// controls (a side panel, icons, thumbnails, buttons): about what the dress-up screen draws.
// Completions are delivered once written, as with a window.
struct SnapshotStage {
  SnapshotStage() {
    engine::setLogLevel(engine::LogLevel::Error);
    engine::StageOptions o;
    o.width = kWidth;
    o.height = kHeight;
    o.files = engine::FileLocations(benchDir().string(), benchDir().string());
    o.windowFactory = engine::createOffscreenWindow;
    o.audioOutputFactory = engine::createSilentAudioOutput;
    o.saveDelivery = engine::SaveDelivery::WhenWritten;
    stage = std::make_unique<engine::Stage>(std::move(o));
    stage->createWindow("bench");
    scene = engine::Scene::create();
    stage->runScene(scene);
    engine::Sprite* picture = engine::Sprite::create("picture.png");
    picture->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    scene->addChild(picture);
    for (int i = 0; i < 8; ++i) {
      engine::Sprite* layer = engine::Sprite::create("picture.png");
      layer->setPosition(160.0f + 40.0f * static_cast<float>(i), 300.0f + 60.0f * static_cast<float>(i));
      layer->setScale(0.25f);
      layer->setRotation(static_cast<float>(i * 7));
      layer->setOpacity(200);
      scene->addChild(layer);
    }
    engine::Sprite* panel = engine::Sprite::create("picture.png");
    panel->setPosition(520, 560);
    panel->setScale(0.35f);
    panel->setOpacity(230);
    controls.push_back(panel);
    for (int i = 0; i < 25; ++i) {
      engine::Sprite* button = engine::Sprite::create("picture.png");
      button->setPosition(60.0f + 100.0f * static_cast<float>(i % 5), 80.0f + 200.0f * static_cast<float>(i / 5));
      button->setScale(0.12f);
      controls.push_back(button);
    }
    for (engine::Sprite* control : controls) scene->addChild(control);
    stage->step();
    capture = takePicture();
  }

  // As the download button does within its tap: the controls hidden, the scene drawn into a
  // window-sized capture, the controls shown again. Like the game, which makes one capture a
  // visit and draws every snapshot into it, a tap reuses the capture once there is one.
  engine::Ptr<engine::CaptureTexture> takePicture() {
    for (engine::Sprite* control : controls) control->setVisible(false);
    engine::Ptr<engine::CaptureTexture> c = capture ? capture : engine::CaptureTexture::create(*stage, kWidth, kHeight);
    c->begin();
    c->draw(scene);
    c->end();
    for (engine::Sprite* control : controls) control->setVisible(true);
    return c;
  }

  void frame() {
    stage->step();
    stage->render();
  }

  std::unique_ptr<engine::Stage> stage;
  engine::Scene* scene = nullptr;
  std::vector<engine::Sprite*> controls;
  engine::Ptr<engine::CaptureTexture> capture;
};

// Request to the file in place: read back, straighten, encode, temporary file, flush, rename.
void BM_SnapshotSave(benchmark::State& state) {
  SnapshotStage s;
  for (auto _ : state) {
    bool saved = false;
    s.capture->saveToFileAsync("screeshot.png", [&](bool ok, const std::string&) { saved = ok; });
    s.stage->finishPendingSaves();
    if (!saved) state.SkipWithError("the snapshot was not saved");
  }
}
BENCHMARK(BM_SnapshotSave)->Unit(benchmark::kMillisecond);

// What a plain SDL program does for the same save: the drawn picture read back from its render
// target, encoded by libpng with the engine's settings (every row Paeth-filtered, deflated as
// runs at the fastest level), written to a temporary file that is flushed to the disk and
// renamed over the picture, the folder flushed after. No worker thread: the figure is the work.
void writePng(png_structp png, png_infop info, const engine::Image& image) {
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_PAETH);
  png_set_compression_level(png, Z_BEST_SPEED);
  png_set_compression_strategy(png, Z_RLE);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  const auto rowBytes = static_cast<std::size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y) png_write_row(png, image.rgba.data() + rowBytes * static_cast<std::size_t>(y));
  png_write_end(png, nullptr);
}

// libpng reports its errors by a jump back to here.
bool encodeInto(std::FILE* file, const engine::Image& image) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  writePng(png, info, image);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool plainPngToFile(const engine::Image& image, const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = encodeInto(file, image);
  ok = std::fflush(file) == 0 && ::fsync(fileno(file)) == 0 && ok;
  return std::fclose(file) == 0 && ok;
}

void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void BM_SnapshotSave_PlainLibpng(benchmark::State& state) {
  SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(window);
  SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
  SDL_Surface* picture = IMG_Load((benchDir() / "picture.png").string().c_str());
  SDL_Texture* drawn = SDL_CreateTextureFromSurface(renderer, picture);
  SDL_SetRenderTarget(renderer, target);
  SDL_RenderCopy(renderer, drawn, nullptr, nullptr);
  engine::Image pixels;
  pixels.width = kWidth;
  pixels.height = kHeight;
  pixels.rgba.resize(static_cast<std::size_t>(kWidth) * kHeight * 4);
  const std::filesystem::path folder = benchDir();
  const std::string temporary = (folder / "plain.png.tmp").string();
  const std::string path = (folder / "plain.png").string();
  for (auto _ : state) {
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), kWidth * 4) == 0;
    ok = ok && plainPngToFile(pixels, temporary) && std::rename(temporary.c_str(), path.c_str()) == 0;
    syncFolder(folder);
    if (!ok) state.SkipWithError("the plain picture was not saved");
  }
  SDL_DestroyTexture(drawn);
  SDL_FreeSurface(picture);
  SDL_DestroyTexture(target);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(window);
}
BENCHMARK(BM_SnapshotSave_PlainLibpng)->Unit(benchmark::kMillisecond);

// The frame of the download tap: the picture drawn and handed to the saver, then the frame
// itself. The write goes on meanwhile; it is waited for outside the timing.
void BM_SnapshotTapFrame(benchmark::State& state) {
  SnapshotStage s;
  for (auto _ : state) {
    engine::Ptr<engine::CaptureTexture> c = s.takePicture();
    c->saveToFileAsync("screeshot.png", nullptr);
    s.frame();
    state.PauseTiming();
    s.stage->finishPendingSaves();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SnapshotTapFrame)->Unit(benchmark::kMillisecond);

void BM_SnapshotTapFrame_NormalFrame(benchmark::State& state) {
  SnapshotStage s;
  for (auto _ : state) s.frame();
}
BENCHMARK(BM_SnapshotTapFrame_NormalFrame)->Unit(benchmark::kMillisecond);

}  // namespace
