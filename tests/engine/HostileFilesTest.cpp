// Asset files built to hurt: images whose few bytes claim billions of pixels, named pipes and
// endless devices standing where images, sounds and particle files should be, sounds too large
// to hold. Each costs one log line naming the file and a harmless stand-in; nothing blocks and
// nothing is decoded that the header already gives away.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/SoundFile.h"
#include "engine/particles/ParticleCache.h"
#include "engine/render/ImageHeader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/LogCapture.h"
#include "support/StageFixture.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::writeBytes;

namespace {

namespace fs = std::filesystem;

uint32_t crc32(const std::string& bytes, std::size_t from, std::size_t count) {
  uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = from; i < from + count; ++i) {
    crc ^= static_cast<uint8_t>(bytes[i]);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void putBigEndian(std::string& bytes, std::size_t at, uint32_t value, int count) {
  for (int i = 0; i < count; ++i)
    bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * (count - 1 - i)));
}

std::string readAll(const fs::path& file) { return testing_support::readBytes(file); }

// A real 1 x 1 PNG whose header now claims w x h, with a correct checksum, so a decoder
// would believe it and allocate w x h pixels.
void writePngClaiming(const fs::path& file, uint32_t w, uint32_t h) {
  testing_support::writePng(file, 1, 1, {10, 20, 30, 255});
  std::string bytes = readAll(file);
  putBigEndian(bytes, 16, w, 4);
  putBigEndian(bytes, 20, h, 4);
  putBigEndian(bytes, 29, crc32(bytes, 12, 17), 4);
  writeBytes(file, bytes);
}

// A real 8 x 8 JPEG whose frame header now claims w x h.
void writeJpegClaiming(const fs::path& file, uint32_t w, uint32_t h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGB24);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 200, 100, 50));
  IMG_SaveJPG(s, file.string().c_str(), 50);
  SDL_FreeSurface(s);
  std::string bytes = readAll(file);
  const std::size_t sof = bytes.find("\xFF\xC0");
  ASSERT_NE(sof, std::string::npos);
  putBigEndian(bytes, sof + 5, h, 2);
  putBigEndian(bytes, sof + 7, w, 2);
  writeBytes(file, bytes);
}

// A real 64 x 64 JPEG of noise, so its scan data is most of the file.
std::string noisyJpeg(const fs::path& file) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB24);
  auto* pixels = static_cast<uint8_t*>(s->pixels);
  uint32_t seed = 12345;
  for (int i = 0; i < s->pitch * s->h; ++i) {
    seed = seed * 1664525u + 1013904223u;
    pixels[i] = static_cast<uint8_t>(seed >> 24);
  }
  IMG_SaveJPG(s, file.string().c_str(), 90);
  SDL_FreeSurface(s);
  return readAll(file);
}

// Silent MPEG-1 layer III frames (128 kbit/s, 44.1 kHz, mono: 417 bytes each) after an Info
// frame that counts them, as the encoder writes it.
std::string silentMp3(uint32_t frames) {
  auto frame = [] {
    std::string f(417, '\0');
    f[0] = '\xFF';
    f[1] = '\xFB';
    f[2] = '\x90';
    f[3] = '\xC4';
    return f;
  };
  std::string info = frame();
  info.replace(21, 4, "Info");
  putBigEndian(info, 25, 1, 4);  // the frame count is given
  putBigEndian(info, 29, frames, 4);
  std::string bytes = info;
  for (uint32_t i = 0; i < frames; ++i) bytes += frame();
  return bytes;
}

// 16-bit mono PCM at 22,050 Hz whose data chunk claims `claimed` bytes and holds `held`.
std::string pcmWav(uint32_t claimed, uint32_t held) {
  std::string b = "RIFF____WAVEfmt ";
  b += std::string("\x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x44\xAC\0\0\x02\0\x10\0", 20);
  b += "data";
  for (int i = 0; i < 4; ++i) b += static_cast<char>(claimed >> (8 * i));
  b += std::string(held, '\0');
  const auto riff = static_cast<uint32_t>(b.size() - 8);
  for (int i = 0; i < 4; ++i) b[4 + static_cast<std::size_t>(i)] = static_cast<char>(riff >> (8 * i));
  return b;
}

// The offset of the first chunk of `type` in a PNG's bytes (its length field).
std::size_t chunkAt(const std::string& bytes, const char* type) {
  const std::size_t at = bytes.find(type);
  EXPECT_NE(at, std::string::npos) << type;
  return at - 4;
}

uint32_t lengthAt(const std::string& bytes, std::size_t chunk) {
  uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<uint8_t>(bytes[chunk + i]);
  return v;
}

// A real 4 x 4 PNG, then `damage` done to its bytes.
void writeDamagedPng(const fs::path& file, const std::function<void(std::string&)>& damage) {
  testing_support::writePng(file, 4, 4, {10, 20, 30, 255});
  std::string bytes = readAll(file);
  damage(bytes);
  writeBytes(file, bytes);
}

// Sets the checksum of the chunk at `chunk` right for what it now holds.
void fixChecksum(std::string& bytes, std::size_t chunk) {
  const uint32_t length = lengthAt(bytes, chunk);
  putBigEndian(bytes, chunk + 8 + length, crc32(bytes, chunk + 4, 4 + length), 4);
}

// An ancillary chunk (lower-case first letter) put in before IDAT.
void insertChunk(std::string& bytes, const std::string& type, const std::string& data, bool rightChecksum) {
  std::string chunk(4, '\0');
  putBigEndian(chunk, 0, static_cast<uint32_t>(data.size()), 4);
  chunk += type + data + std::string(4, '\0');
  if (rightChecksum) fixChecksum(chunk, 0);
  bytes.insert(chunkAt(bytes, "IDAT"), chunk);
}

void makeFifo(const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }
void linkToEndless(const fs::path& file) { fs::create_symlink("/dev/zero", file); }
// Sparse: the size is claimed, no disk is used.
void makeHugeFile(const fs::path& file, std::uintmax_t bytes) {
  writeBytes(file, "RIFF");
  fs::resize_file(file, bytes);
}

struct HostileImage {
  const char* name;
  std::function<void(const fs::path&)> make;
  const char* why;  // a piece of the log line
};

class HostileFiles : public testing_support::StageTest {
 protected:
  fs::path asset(const char* name) const { return assets.path() / name; }
};

TEST_F(HostileFiles, ImagesAreRefusedBeforeDecodingWithOneLineAndTheStandIn) {
  const HostileImage cases[] = {
      {"claims60000.png", [](const fs::path& f) { writePngClaiming(f, 60000, 60000); }, "claims 60000 x 60000"},
      {"claims30000.jpg", [](const fs::path& f) { writeJpegClaiming(f, 30000, 30000); }, "claims 30000 x 30000"},
      // The guard reads the header alone, so a header is all the 2.3 GB picture needs here.
      {"claims16000.png", [](const fs::path& f) { writePngClaiming(f, 16000, 16000); }, "claims 16000 x 16000"},
      {"too-many-pixels.png", [](const fs::path& f) { writePngClaiming(f, 2048, 2048); }, "claims 2048 x 2048"},
      {"no-width.png", [](const fs::path& f) { writePngClaiming(f, 0, 10); }, "claims 0 x 10"},
      {"pipe.png", makeFifo, "not a regular file"},
      {"endless.png", linkToEndless, "not a regular file"},
      {"folder.png", [](const fs::path& f) { fs::create_directory(f); }, "not a regular file"},
      {"huge-file.jpg", [](const fs::path& f) { makeHugeFile(f, kMaxImageFileBytes + 1); }, "too large"},
      {"text.png", [](const fs::path& f) { writeBytes(f, "just some words"); }, "not a PNG or JPEG"},
      {"cut-short.png", [](const fs::path& f) { writeBytes(f, "\x89PNG\r\n\x1A\n\0\0"); }, "cut short"},
      {"cut-short.jpg", [](const fs::path& f) { writeBytes(f, "\xFF\xD8\xFF\xE0\x00\x10JFIF"); }, "cut short"},
      // Damage the chunks show without inflating anything: refused on load, as the decoder would.
      {"cut-in-data.png",
       [](const fs::path& f) { writeDamagedPng(f, [](std::string& b) { b.resize(chunkAt(b, "IDAT") + 12); }); },
       "cut short"},
      {"no-end.png",
       [](const fs::path& f) { writeDamagedPng(f, [](std::string& b) { b.resize(chunkAt(b, "IEND")); }); },
       "cut short"},
      {"flipped-bit.png",
       [](const fs::path& f) { writeDamagedPng(f, [](std::string& b) { b[chunkAt(b, "IDAT") + 10] ^= 0x10; }); },
       "IDAT is damaged"},
      {"no-data.png",
       [](const fs::path& f) {
         writeDamagedPng(f, [](std::string& b) {
           const std::size_t idat = chunkAt(b, "IDAT");
           b.erase(idat, chunkAt(b, "IEND") - idat);
         });
         // clang-format off
       }, "no image data"},
      {"depth-7.png", [](const fs::path& f) {
         // clang-format on
         writeDamagedPng(f, [](std::string& b) {
           b[24] = 7;
           fixChecksum(b, 8);
         });
       },
       "header chunk is missing or invalid"},
  };
  for (const HostileImage& c : cases) c.make(asset(c.name));
  // Before any window, on the counting device, and then on a drawing one: both decode.
  for (const bool drawing : {false, true}) {
    makeStage(drawing ? createOffscreenWindow : createNullWindow);
    for (const HostileImage& c : cases) {
      LogCapture log;
      Ptr<Texture> texture = stage->textures().get(c.name);
      ASSERT_TRUE(texture) << c.name;
      EXPECT_TRUE(texture->isStandIn()) << c.name;
      ASSERT_EQ(log.lines().size(), 1u) << c.name;
      EXPECT_EQ(log.count(c.name), 1u) << log.lines()[0];
      EXPECT_EQ(log.count(c.why), 1u) << log.lines()[0];
    }
  }
}

// The decoder skips an ancillary chunk with a bad checksum and shows the picture; so does the load.
TEST_F(HostileFiles, AnAncillaryChunkWithABadChecksumIsSkippedAsTheDecoderSkipsIt) {
  writeDamagedPng(asset("bad-note.png"),
                  [](std::string& b) { insertChunk(b, "tEXt", std::string("Note\0hi", 7), false); });
  writeDamagedPng(asset("good-note.png"),
                  [](std::string& b) { insertChunk(b, "tEXt", std::string("Note\0hi", 7), true); });
  for (const bool drawing : {false, true}) {
    makeStage(drawing ? createOffscreenWindow : createNullWindow);
    LogCapture log;
    for (const char* name : {"bad-note.png", "good-note.png"}) {
      Ptr<Texture> texture = stage->textures().get(name);
      EXPECT_FALSE(texture->isStandIn()) << name;
      EXPECT_EQ(texture->width(), 4) << name;
    }
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
  }
}

// A body that only inflating shows to be broken (its checksum made right after the damage).
// Off screen, where pixels are decoded when first drawn, the image keeps its header's size,
// and its first drawing logs the one line and shows the checker over that size. The counting
// device never draws and never learns of it.
TEST_F(HostileFiles, ABodyThatFailsToInflateShowsTheStandInAtItsHeadersSizeWhenFirstDrawn) {
  writeDamagedPng(asset("bad-body.png"), [](std::string& b) {
    const std::size_t idat = chunkAt(b, "IDAT");
    for (std::size_t i = idat + 8; i < idat + 8 + lengthAt(b, idat); ++i) b[i] = static_cast<char>(0xFF);
    fixChecksum(b, idat);
  });
  {
    // The decoder itself refuses it: this is the damage meant.
    SDL_Surface* direct = IMG_Load(asset("bad-body.png").c_str());
    EXPECT_EQ(direct, nullptr);
    SDL_FreeSurface(direct);
  }
  for (const bool drawing : {false, true}) {
    makeStage(drawing ? createOffscreenWindow : createNullWindow, 8, 8);
    Scene* scene = showScene();
    LogCapture log;
    Sprite* sprite = Sprite::create("bad-body.png");
    sprite->setPosition(2, 2);
    scene->addChild(sprite);
    EXPECT_EQ(sprite->contentSize(), (Size{4, 4}));
    EXPECT_TRUE(log.lines().empty()) << "nothing is known to be wrong before it is drawn";
    stage->render();
    stage->render();
    if (!drawing) {
      EXPECT_TRUE(log.lines().empty());
      continue;
    }
    ASSERT_EQ(log.lines().size(), 1u) << "one line, on the first drawing only";
    EXPECT_EQ(log.count("bad-body.png"), 1u) << log.lines()[0];
    EXPECT_EQ(log.count("stand-in"), 1u) << log.lines()[0];
    EXPECT_TRUE(sprite->texture()->isStandIn());
    EXPECT_EQ(sprite->contentSize(), (Size{4, 4})) << "the layout made on load stays";
    Image shown;
    ASSERT_TRUE(stage->window()->device().readPixels(shown));
    // The checker's magenta and grey, or a mix of the two once scaled: red and blue alike.
    const Color c = shown.at(1, 5);
    EXPECT_NEAR(c.r, c.b, 2);
    EXPECT_GE(c.r, 59);
    EXPECT_LE(c.g, 61);
    EXPECT_EQ(shown.at(6, 1), (Color{0, 0, 0, 255})) << "outside the sprite the frame is as cleared";
  }
}

TEST_F(HostileFiles, ImagesWithinTheBoundsStillLoadWhateverTheirName) {
  testing_support::writePng(asset("wide.png"), static_cast<int>(kMaxImageSide), 2, {1, 2, 3, 255});
  testing_support::writePng(asset("really-a-png.jpg"), 3, 5, {1, 2, 3, 255});
  LogCapture log;
  EXPECT_EQ(stage->textures().get("wide.png")->width(), static_cast<int>(kMaxImageSide));
  EXPECT_EQ(stage->textures().get("really-a-png.jpg")->height(), 5);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(HostileFiles, ParticleFileThatIsAPipeDoesNotBlock) {
  makeFifo(asset("pipe.plist"));
  LogCapture log;
  stage->particles().get("pipe.plist");
  EXPECT_EQ(log.count("pipe.plist"), 1u);
  EXPECT_EQ(log.count("not a regular file"), 1u);
}

// With the mixer on SDL's dummy driver and with no device at all, the same refusal.
TEST_F(HostileFiles, SoundsThatArePipesEndlessOrHugeAreRefusedWithOneLine) {
  makeFifo(asset("pipe.wav"));
  linkToEndless(asset("endless.mp3"));
  makeHugeFile(asset("huge.wav"), kMaxSoundFileBytes + 1);
  struct Sound {
    const char* name;
    const char* why;
  };
  // clang-format off
  const Sound sounds[] = {{"pipe.wav", "not a regular file"},
                          {"endless.mp3", "not a regular file"},
                          {"huge.wav", "too large"}};
  // clang-format on
  for (const bool device : {true, false}) {
    AudioPlayer audio(stage->files(), device ? createDeviceAudioOutput() : createSilentAudioOutput());
    ASSERT_EQ(audio.hasDevice(), device);
    for (const Sound& s : sounds) {
      LogCapture log;
      audio.playEffect(s.name);
      audio.playBackgroundMusic(s.name);
      EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << s.name;
      EXPECT_EQ(audio.audibleEffectCount(), 0) << s.name;
      EXPECT_EQ(log.count(s.name), device ? 2u : 1u) << s.name << (device ? " (mixer)" : " (silent)");
      EXPECT_EQ(log.count(s.why), log.lines().size()) << s.name;
    }
  }
}

// Half of a JPEG decodes without a word, its missing rows flat grey, in the game and in the
// saved snapshot alike; half of a sound plays its half. Each is named as it is loaded and
// shows the stand-in or plays nothing, before a window and in one, with a sound device and
// without. The stand-in rather than the decoded half: the decoder tells nobody where its
// rows stop, and a checker is what every other damaged image shows.
TEST_F(HostileFiles, AnImageOrSoundCutShortIsNamedWhereItIsLoaded) {
  const std::string jpeg = noisyJpeg(asset("whole.jpg"));
  writeBytes(asset("half.jpg"), jpeg.substr(0, jpeg.size() / 2));
  writeBytes(asset("nearly.jpg"), jpeg.substr(0, jpeg.size() - 2));
  for (const bool drawing : {false, true}) {
    makeStage(drawing ? createOffscreenWindow : createNullWindow);
    LogCapture log;
    EXPECT_FALSE(stage->textures().get("whole.jpg")->isStandIn());
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
    for (const char* name : {"half.jpg", "nearly.jpg"}) {
      LogCapture cut;
      EXPECT_TRUE(stage->textures().get(name)->isStandIn()) << name;
      ASSERT_EQ(cut.lines().size(), 1u) << name;
      EXPECT_EQ(cut.count(std::string("'") + name + "'"), 1u) << cut.lines()[0];
      EXPECT_EQ(cut.count("JPEG is cut short"), 1u) << cut.lines()[0];
    }
  }

  const std::string mp3 = silentMp3(40);
  writeBytes(asset("whole.mp3"), mp3);
  writeBytes(asset("half.mp3"), mp3.substr(0, mp3.size() / 2));
  writeBytes(asset("half-music.mp3"), mp3.substr(0, mp3.size() / 2));
  writeBytes(asset("frames-missing.mp3"), mp3.substr(0, 417 * 21));  // cut where a frame ends
  writeBytes(asset("whole.wav"), pcmWav(4000, 4000));
  writeBytes(asset("half.wav"), pcmWav(4000, 2000));
  const std::pair<const char*, const char*> cutSounds[] = {
      {"half.mp3", "MP3 is cut short: frame 21 needs 417 bytes, 208 are left"},
      {"frames-missing.mp3", "MP3 is cut short: 20 of its 40 frames are there"},
      {"half.wav", "WAV is cut short: its data claims 4000 bytes, 2000 are there"},
  };
  for (const bool device : {true, false}) {
    AudioPlayer audio(stage->files(), device ? createDeviceAudioOutput() : createSilentAudioOutput());
    ASSERT_EQ(audio.hasDevice(), device);
    const char* where = device ? " (mixer)" : " (silent)";
    {
      LogCapture log;
      audio.playEffect("whole.mp3");
      audio.playEffect("whole.wav");
      audio.playBackgroundMusic("whole.mp3");
      EXPECT_TRUE(log.lines().empty()) << log.lines()[0] << where;
      EXPECT_TRUE(audio.isBackgroundMusicPlaying()) << where;
    }
    for (const auto& [name, why] : cutSounds) {
      LogCapture log;
      audio.playEffect(name);
      audio.playEffect(name);
      EXPECT_EQ(log.lines().size(), 1u) << name << where;
      EXPECT_EQ(log.count(std::string("'") + name + "'"), 1u) << name << where;
      EXPECT_EQ(log.count(why), 1u) << (log.lines().empty() ? "no line" : log.lines()[0]) << where;
    }
    LogCapture log;
    audio.playBackgroundMusic("half-music.mp3");
    EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << where;
    EXPECT_EQ(log.count("'half-music.mp3'"), 1u) << where;
  }
}

// Every screen loads its images and particle files afresh (the caches are purged at each
// switch): a damaged file four screens share is still one line, until the next launch.
TEST_F(HostileFiles, AFileSharedBySeveralScreensIsNamedOncePerLaunch) {
  writeBytes(asset("shared.png"), "no picture at all");
  writeBytes(asset("shared.plist"), "just some words");
  for (int launch = 0; launch < 2; ++launch) {
    makeStage(createOffscreenWindow);
    LogCapture log;
    for (int screen = 0; screen < 4; ++screen) {
      EXPECT_TRUE(stage->textures().get("shared.png")->isStandIn());
      stage->particles().get("shared.plist");
      stage->purgeTextureCache();
    }
    EXPECT_EQ(log.count("shared.png"), 1u) << "launch " << launch;
    EXPECT_EQ(log.count("shared.plist"), 1u) << "launch " << launch;
  }
}

// A sound file after the frames: a tag, or bytes the walk cannot follow, which the decoder
// skips; neither is taken for a cut.
TEST(SoundFrames, WhatMayFollowOrSitBetweenFramesIsNoCut) {
  const std::string mp3 = silentMp3(4);
  const auto whole = [](const std::string& bytes) {
    std::string problem;
    return soundFramesWhole({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, problem);
  };
  std::string id3(10, '\0');
  id3.replace(0, 3, "ID3");
  id3[3] = 3;
  id3[9] = 20;
  EXPECT_TRUE(whole(mp3));
  EXPECT_TRUE(whole(mp3 + "TAG" + std::string(125, ' '))) << "an ID3v1 tag at the end";
  EXPECT_TRUE(whole(id3 + std::string(20, '\0') + mp3)) << "an ID3v2 tag before";
  EXPECT_TRUE(whole(mp3.substr(0, 417 * 2) + "junk" + mp3.substr(417 * 2))) << "the decoder resyncs";
  EXPECT_TRUE(whole("OggS and the rest")) << "other formats are the decoder's";
  EXPECT_FALSE(whole(id3 + std::string(5, '\0'))) << "cut inside the ID3 tag";
  EXPECT_FALSE(whole(mp3 + "\xFF\xFB")) << "cut inside a frame header";
}

TEST(ImageHeaders, JpegMarkersBeforeTheFrameAreWalkedAsTheDecoderWalksThem) {
  // SOI, fill bytes, an APP0 segment, a restart marker that stands alone, then SOF2.
  const std::string bytes("\xFF\xD8\xFF\xFF\xE0\x00\x04\x01\x02\xFF\xD0\xFF\xC2\x00\x0B\x08\x00\x30\x00\x40", 20);
  std::string problem;
  const auto header = readImageHeader({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, problem);
  ASSERT_TRUE(header) << problem;
  EXPECT_EQ(header->format, ImageFormat::Jpeg);
  EXPECT_EQ(header->width, 64u);
  EXPECT_EQ(header->height, 48u);

  const std::string scanFirst("\xFF\xD8\xFF\xDA\x00\x02", 6);
  EXPECT_FALSE(readImageHeader({reinterpret_cast<const uint8_t*>(scanFirst.data()), scanFirst.size()}, problem));
  EXPECT_NE(problem.find("no frame header"), std::string::npos);
}

}  // namespace
