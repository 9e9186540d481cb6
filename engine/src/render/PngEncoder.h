// PngEncoder: an image to PNG bytes in memory, through zlib alone (no SDL), so the picture
// worker thread holds no SDL state. Writing the bytes is then the caller's, so a full disk or a
// short write is seen. SDL_image's writer offers no choice of filter or compression, and its
// default takes three times as long for the same size.
#pragma once

#include <memory>
#include <string>

#include "engine/render/RenderDevice.h"

struct z_stream_s;

namespace engine {

// The PNG (with alpha) of `image` in `bytes`; false with `error` filled when it cannot be made.
bool encodePng(const Image& image, std::string& bytes, std::string& error);

// The same encoding a few rows at a time, for a platform with no thread to spare: each call
// costs a slice of a frame instead of a whole one. The bytes equal encodePng's.
class PngEncoding {
 public:
  PngEncoding();
  ~PngEncoding();
  PngEncoding(const PngEncoding&) = delete;
  PngEncoding& operator=(const PngEncoding&) = delete;

  // Starts on `image`, which must stay unchanged until finished. False with `error` filled
  // when there are no pixels or the compressor cannot start.
  bool start(const Image& image, std::string& error);
  // Filters and compresses up to `rows` more rows. False with `error` filled on a failure.
  bool encodeRows(int rows, std::string& error);
  bool finished() const;
  // The first row the next encodeRows() takes.
  int nextRow() const { return nextRow_; }
  // The whole file, once finished; the encoding is then ready to start again.
  std::string takePng();

 private:
  void stop();

  const Image* image_ = nullptr;
  std::unique_ptr<z_stream_s> stream_;
  std::string compressed_;
  std::string filtered_;
  int nextRow_ = 0;
};

}  // namespace engine
