// Fuzzes the particle file reader. The first byte picks the entry point: most inputs are
// whole ".plist" texts; inputs starting with 0x01 go straight to the embedded-image chain
// (inflate, TIFF/PNG/JPEG), which random text rarely reaches through base64 inside XML.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/particles/EmbeddedImage.h"
#include "engine/particles/ParticleDescription.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

// What the emitter relies on, whatever the file said.
void checkDescription(const engine::ParticleDescription& d) {
  check(d.maxParticles >= 0 && d.maxParticles <= engine::ParticleDescription::kMaxParticlesLimit);
  check(d.lifespan >= engine::ParticleDescription::kMinLifespan && std::isfinite(d.lifespan));
  check(std::isfinite(d.speed) && std::isfinite(d.gravity.x) && std::isfinite(d.gravity.y));
  check(std::isfinite(d.startSize) && d.startSize >= 0);
  if (d.embeddedImage) {
    const engine::Image& image = *d.embeddedImage;
    check(image.width > 0 && image.height > 0);
    check(image.rgba.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > 0 && data[0] == 0x01) {
    const std::vector<uint8_t> bytes(data + 1, data + size);
    std::string problem;
    const auto image = engine::decodeEmbeddedBytes(bytes, problem);
    if (image)
      check(image->rgba.size() == static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) * 4);
    return 0;
  }
  const engine::ParticleReadResult read =
      engine::readParticleDescription(std::string_view(reinterpret_cast<const char*>(data), size));
  if (read.usable) checkDescription(read.description);
  return 0;
}
