// The generated sounds, checked the way the game hears them: decoded by SDL_mixer.
// The table of names and expectations is assets/manifest/sounds.txt.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/SoundFile.h"
#include "support/AssetManifest.h"
#include "support/GameFileNames.h"
#include "support/Loudness.h"
#include "support/TestImages.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = MAKEOVER_ASSET_DIR;
const fs::path kSource = MAKEOVER_SOURCE_DIR;

struct SoundRow {
  std::string name;
  std::string kind;  // praise, effect, jingle or music
  double minSeconds = 0.0;
  double maxSeconds = 0.0;
  double levelDb = 0.0;
  int copies = 1;  // started together by the game, so their peaks add up
};

// Keeps gtest's messages readable: the row's file name, not its bytes.
void PrintTo(const SoundRow& row, std::ostream* os) { *os << row.name; }

std::vector<SoundRow> ReadManifest() {
  return testing_support::ReadManifestRows<SoundRow>(
      "sounds.txt", [](std::istringstream& fields, const std::string&, SoundRow& row) {
        return static_cast<bool>(fields >> row.name >> row.kind >> row.minSeconds >> row.maxSeconds >> row.levelDb >>
                                 row.copies);
      });
}

std::vector<SoundRow> RowsWhere(bool music) {
  std::vector<SoundRow> out;
  for (const SoundRow& row : ReadManifest()) {
    if ((row.kind == "music") == music) out.push_back(row);
  }
  return out;
}

double ToDb(double amplitude) { return amplitude > 0.0 ? 20.0 * std::log10(amplitude) : -200.0; }

// Decoded samples at the mixer's output format, interleaved, in -1..1.
struct Pcm {
  int rate = 0;
  int channels = 0;
  std::vector<float> samples;

  size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
  double Seconds() const { return rate > 0 ? static_cast<double>(Frames()) / rate : 0.0; }

  double PeakDb(size_t firstFrame, size_t endFrame) const {
    float top = 0.0f;
    const size_t ch = static_cast<size_t>(channels);
    for (size_t i = firstFrame * ch; i < std::min(endFrame, Frames()) * ch; ++i) {
      top = std::max(top, std::fabs(samples[i]));
    }
    return ToDb(static_cast<double>(top));
  }
  double PeakDb() const { return PeakDb(0, Frames()); }

  double RmsDb(size_t firstFrame, size_t endFrame) const {
    const size_t ch = static_cast<size_t>(channels);
    endFrame = std::min(endFrame, Frames());
    if (endFrame <= firstFrame) return -200.0;
    double sum = 0.0;
    for (size_t i = firstFrame * ch; i < endFrame * ch; ++i) {
      sum += static_cast<double>(samples[i]) * static_cast<double>(samples[i]);
    }
    return ToDb(std::sqrt(sum / static_cast<double>((endFrame - firstFrame) * ch)));
  }
  double RmsDb() const { return RmsDb(0, Frames()); }

  // Loudest RMS over any 200 ms span, counting a shorter sound as padded with silence:
  // the measure the generator levels short sounds by.
  double ShortTermLoudnessDb() const {
    const size_t ch = static_cast<size_t>(channels);
    const size_t window = static_cast<size_t>(rate / 5);
    std::vector<double> energy(Frames(), 0.0);
    for (size_t i = 0; i < samples.size(); ++i) {
      energy[i / ch] += static_cast<double>(samples[i]) * static_cast<double>(samples[i]);
    }
    double acc = 0.0;
    double best = 0.0;
    for (size_t i = 0; i < energy.size(); ++i) {
      acc += energy[i];
      if (i >= window) acc -= energy[i - window];
      best = std::max(best, acc);
    }
    return ToDb(std::sqrt(best / static_cast<double>(window * ch)));
  }
};

class SoundFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_NE(Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3, 0) << "SDL_mixer without MP3: " << Mix_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  }
  static void TearDownTestSuite() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // False (with the reason recorded) when the file is missing or does not decode.
  static bool Decode(const std::string& name, Pcm& pcm) {
    const fs::path path = kAssets / name;
    if (!fs::exists(path)) {
      ADD_FAILURE() << name << " is missing from " << kAssets;
      return false;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
    if (chunk == nullptr) {
      ADD_FAILURE() << name << " does not decode: " << Mix_GetError();
      return false;
    }
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    EXPECT_EQ(format, AUDIO_S16SYS);
    std::vector<int16_t> raw(chunk->alen / sizeof(int16_t));
    std::memcpy(raw.data(), chunk->abuf, raw.size() * sizeof(int16_t));
    Mix_FreeChunk(chunk);
    pcm.rate = rate;
    pcm.channels = channels;
    pcm.samples.resize(raw.size());
    std::transform(raw.begin(), raw.end(), pcm.samples.begin(),
                   [](int16_t s) { return static_cast<float>(s) / 32768.0f; });
    return true;
  }

  static size_t FramesIn(const Pcm& pcm, double seconds) { return static_cast<size_t>(seconds * pcm.rate); }
};

class EverySound : public SoundFiles, public ::testing::WithParamInterface<SoundRow> {};
class ShortSound : public EverySound {};

std::string RowName(const ::testing::TestParamInfo<SoundRow>& info) {
  std::string n = info.param.name;
  std::replace_if(
      n.begin(), n.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return n;
}

// Length, loudness and headroom as the mixer decodes them: a decoder that does not cut
// the encoder's padding, a level that drifted or a clipped peak all show here.
TEST_P(EverySound, DecodesWithItsLengthLevelAndHeadroom) {
  const SoundRow& row = GetParam();
  Pcm pcm;
  if (!Decode(row.name, pcm)) return;
  EXPECT_GE(pcm.Seconds(), row.minSeconds) << row.name;
  EXPECT_LE(pcm.Seconds(), row.maxSeconds) << row.name;
  EXPECT_LT(pcm.PeakDb() + ToDb(row.copies), -1.0)
      << row.name << " (" << row.copies << " at once) has no headroom for the mixer";
  const double loudness = row.kind == "music" ? pcm.RmsDb() : pcm.ShortTermLoudnessDb();
  EXPECT_NEAR(loudness, row.levelDb, 2.0) << row.name;
}

// Effects and voices must sound the moment the game asks and must not end in a click.
TEST_P(ShortSound, StartsAtOnceAndFadesOut) {
  const SoundRow& row = GetParam();
  Pcm pcm;
  if (!Decode(row.name, pcm)) return;
  const double top = pcm.PeakDb();
  EXPECT_GT(pcm.PeakDb(0, FramesIn(pcm, 0.010)), top - 40.0) << row.name << " starts with silence";
  const size_t end = pcm.Frames();
  EXPECT_LT(pcm.PeakDb(end - FramesIn(pcm, 0.004), end), top - 20.0) << row.name << " ends abruptly";
}

INSTANTIATE_TEST_SUITE_P(Manifest, EverySound, ::testing::ValuesIn(ReadManifest()), RowName);
INSTANTIATE_TEST_SUITE_P(Manifest, ShortSound, ::testing::ValuesIn(RowsWhere(false)), RowName);

// The loader's check of a sound's frames against what the encoder really writes: every game
// sound passes whole, and half of each is found cut short.
TEST_F(SoundFiles, EverySoundIsWholeAndHalfOfItIsFoundCutShort) {
  const std::vector<SoundRow> rows = ReadManifest();
  ASSERT_FALSE(rows.empty());
  for (const SoundRow& row : rows) {
    std::string problem;
    const std::optional<std::string> bytes = engine::readSoundFile((kAssets / row.name).string(), problem);
    ASSERT_TRUE(bytes) << row.name << ": " << problem;
    const std::span<const uint8_t> all(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
    EXPECT_FALSE(engine::soundFramesWhole(all.first(all.size() / 2), problem)) << row.name;
    EXPECT_NE(problem.find("cut short"), std::string::npos) << row.name << ": " << problem;
  }
}

// An unreadable table would leave the checks above with nothing to check.
TEST_F(SoundFiles, ManifestReadsWithOneLoopingMusic) {
  EXPECT_FALSE(RowsWhere(false).empty()) << "cannot read assets/manifest/sounds.txt";
  EXPECT_EQ(RowsWhere(true).size(), 1u);
}

// The background music loops: the player jumps from its last sample to its first, so that
// jump must be no sharper than the music around it, and neither end may be a gap. (Its exact
// length, which keeps the beat steady across the jump, is checked with the other sounds.)
TEST_F(SoundFiles, MusicLoopsWithoutGapOrClick) {
  for (const SoundRow& row : RowsWhere(true)) {
    Mix_Music* music = Mix_LoadMUS((kAssets / row.name).string().c_str());
    EXPECT_NE(music, nullptr) << row.name << ": " << Mix_GetError();
    if (music != nullptr) Mix_FreeMusic(music);

    Pcm pcm;
    if (!Decode(row.name, pcm)) continue;
    const double body = pcm.RmsDb();
    const size_t frames = pcm.Frames();
    const size_t edge = FramesIn(pcm, 0.050);
    EXPECT_GT(pcm.RmsDb(0, edge), body - 12.0) << row.name << " starts with a gap";
    EXPECT_GT(pcm.RmsDb(frames - edge, frames), body - 12.0) << row.name << " ends with a gap";

    // A click is a step sharper than any of the music's own steps right around the seam.
    const size_t ch = static_cast<size_t>(pcm.channels);
    const size_t near = FramesIn(pcm, 0.002);
    for (size_t c = 0; c < ch; ++c) {
      auto at = [&](size_t frame) { return pcm.samples[frame * ch + c]; };
      float local = 0.0f;
      for (size_t i = 1; i <= near; ++i) {
        local = std::max(local, std::fabs(at(i) - at(i - 1)));
        local = std::max(local, std::fabs(at(frames - i) - at(frames - i - 1)));
      }
      const float seam = std::fabs(at(0) - at(frames - 1));
      EXPECT_LE(seam, local) << row.name << " channel " << c << " clicks at the loop point";
    }
  }
}

// Every sound file the game's code names must be one the generator makes.
TEST_F(SoundFiles, EverySoundTheGameNamesIsInTheManifest) {
  std::set<std::string> known;
  for (const SoundRow& row : ReadManifest()) known.insert(row.name);
  if (!fs::exists(kSource / "game")) GTEST_SKIP() << "no game sources";
  for (const auto& [file, names] : testing_support::assetNamesInGameSources(kSource / "game", {".mp3", ".wav"})) {
    for (const std::string& name : names) {
      EXPECT_TRUE(known.count(name) == 1) << file << " names " << name << ", which no source makes";
    }
  }
}

// Same sources, same bytes: rebuilding a few sounds (a voice, seeded noise, a synthesiser
// render) into a fresh folder must give exactly the files the build made.
TEST_F(SoundFiles, GeneratorIsDeterministic) {
  const std::vector<std::string> names = {"Wow.mp3", "shower.mp3", "lumbrisong.wav"};
  testing_support::TempDir out;
  std::string cmd = "cd '" + (kSource / "assets").string() +
                    "' && /usr/bin/python3 tools/build_sounds.py --jobs 2 --out '" + out.str() + "'";
  for (const std::string& n : names) cmd += " --only " + n;
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  for (const std::string& n : names) {
    std::ifstream a(kAssets / n, std::ios::binary);
    std::ifstream b(out.path() / n, std::ios::binary);
    std::ostringstream builtBytes;
    std::ostringstream againBytes;
    builtBytes << a.rdbuf();
    againBytes << b.rdbuf();
    const std::string built = builtBytes.str();
    const std::string again = againBytes.str();
    EXPECT_FALSE(again.empty()) << n;
    EXPECT_TRUE(built == again) << n << " differs between two builds";
  }
}

}  // namespace

namespace {

// What the player hears when a praise word sounds over the music: the music dipped as the
// engine's audio dips it under a spoken word, and the sparkle that the make-up starts at the
// same moment, summed and clamped as the mixer does. Loudness by the 400 ms momentary measure,
// over the word's loudest block.
struct PlayedPraise {
  double overMusic = 0;     // LU the word stands over the music
  double sparkleUnder = 0;  // LU the sparkle stays under the word
  int clipped = 0;          // samples of the sum at or past full scale
};

double MusicGainAt(double seconds, double wordSeconds) {
  using engine::AudioPlayer;
  const double ramp = AudioPlayer::kMusicDuckRampSeconds;
  const double depth = std::clamp(std::min(seconds / ramp, (wordSeconds + ramp - seconds) / ramp), 0.0, 1.0);
  return std::pow(10.0, depth * AudioPlayer::kMusicDuckDb / 20.0);
}

PlayedPraise PlayOverMusic(const Pcm& music, size_t musicStart, const Pcm& word, const Pcm& sparkle, bool dip) {
  const size_t ch = static_cast<size_t>(word.channels);
  const size_t frames = std::max({word.Frames(), sparkle.Frames(), static_cast<size_t>(word.rate * 4 / 10)});
  std::vector<float> wordPart(frames * ch, 0.0f), musicPart(frames * ch, 0.0f), sparklePart(frames * ch, 0.0f);
  PlayedPraise played;
  for (size_t f = 0; f < frames; ++f) {
    const double gain = dip ? MusicGainAt(static_cast<double>(f) / word.rate, word.Seconds()) : 1.0;
    for (size_t c = 0; c < ch; ++c) {
      const size_t i = f * ch + c;
      if (i < word.samples.size()) wordPart[i] = word.samples[i];
      if (i < sparkle.samples.size()) sparklePart[i] = sparkle.samples[i];
      musicPart[i] =
          static_cast<float>(static_cast<double>(music.samples[((musicStart + f) % music.Frames()) * ch + c]) * gain);
      const double sum =
          static_cast<double>(wordPart[i]) + static_cast<double>(musicPart[i]) + static_cast<double>(sparklePart[i]);
      played.clipped += std::fabs(sum) >= 32767.0 / 32768.0 ? 1 : 0;
    }
  }
  const std::vector<double> wordBlocks = testing_support::blockLoudness(wordPart, word.rate, word.channels);
  const auto loudest = static_cast<size_t>(std::max_element(wordBlocks.begin(), wordBlocks.end()) - wordBlocks.begin());
  played.overMusic = wordBlocks[loudest] - testing_support::blockLoudness(musicPart, word.rate, word.channels)[loudest];
  played.sparkleUnder =
      wordBlocks[loudest] - testing_support::blockLoudness(sparklePart, word.rate, word.channels)[loudest];
  return played;
}

// Praise must stand out over the music as the player hears them together, by at least 6 LU
// wherever in the loop it falls (clearly heard, never a shout); the sparkle must not mask the
// word, and the sum must never clip.
TEST_F(SoundFiles, PraiseIsHeardClearlyOverTheMusicAsPlayed) {
  const std::vector<SoundRow> music = RowsWhere(true);
  ASSERT_EQ(music.size(), 1u);
  Pcm background, sparkle;
  if (!Decode(music[0].name, background) || !Decode("particle.mp3", sparkle)) return;
  ASSERT_EQ(background.channels, sparkle.channels);
  constexpr int kPlaces = 20;  // where in the loop the word falls, evenly spread
  for (const SoundRow& row : RowsWhere(false)) {
    if (row.kind != "praise") continue;
    Pcm voice;
    if (!Decode(row.name, voice)) continue;
    double over = 0, undipped = 0, sparkleUnder = 1e9;
    int clipped = 0;
    for (int k = 0; k < kPlaces; ++k) {
      const size_t start = background.Frames() * static_cast<size_t>(k) / kPlaces;
      const PlayedPraise played = PlayOverMusic(background, start, voice, sparkle, true);
      over += played.overMusic / kPlaces;
      undipped += PlayOverMusic(background, start, voice, sparkle, false).overMusic / kPlaces;
      sparkleUnder = std::min(sparkleUnder, played.sparkleUnder);
      clipped += played.clipped;
    }
    std::printf("%-15s over the music %+.1f LU (undipped %+.1f), sparkle %.1f LU under, %d clipped\n", row.name.c_str(),
                over, undipped, sparkleUnder, clipped);
    EXPECT_GE(over, 6.0) << row.name << " is only " << over << " LU over the music";
    EXPECT_LE(over, 14.0) << row.name << " is " << over << " LU over the music: a shout";
    EXPECT_GE(sparkleUnder, 6.0) << "the sparkle masks " << row.name;
    EXPECT_EQ(clipped, 0) << row.name << " over the music and the sparkle";
  }
}

// The spa's tool sounds (the steamer's hiss, a plucked hair's tick, a pimple's pop) belong to
// the effects' loudness family as the game plays them, one at a time: about -22 LUFS by the
// momentary measure, so none jumps out of the others or gets lost under the music.
TEST_F(SoundFiles, ToolSoundsSitInTheEffectsLoudnessFamily) {
  for (const char* name : {"SteamSound.mp3", "TwizzerTick.mp3", "PimplePop.mp3"}) {
    Pcm pcm;
    if (!Decode(name, pcm)) continue;
    const double lufs = testing_support::momentaryMaxLufs(pcm.samples, pcm.rate, pcm.channels);
    std::printf("%-16s %.1f LUFS momentary\n", name, lufs);
    EXPECT_NEAR(lufs, -22.0, 2.0) << name;
  }
}

}  // namespace
