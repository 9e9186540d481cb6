// The asset manifests under assets/manifest, and the image manifest the build makes from the
// image rows and the content catalogue: one row a line, fields separated by blanks, text
// after '#' a comment, blank and comment-only lines skipped. Each asset test says how one row
// reads from its fields; a line whose fields do not read is not a row.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

inline std::filesystem::path ManifestPath(const std::string& name) {
  return std::filesystem::path(MAKEOVER_SOURCE_DIR) / "assets" / "manifest" / name;
}

// The image manifest: every image the generator draws and the group that draws it.
inline const std::filesystem::path kImageIndex = MAKEOVER_IMAGE_INDEX;

// parse(std::istringstream& fields, const std::string& comment, Row& row) -> bool
template <typename Row, typename Parse>
std::vector<Row> ReadRows(const std::filesystem::path& file, Parse parse) {
  std::vector<Row> rows;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    std::string comment;
    if (const auto hash = line.find('#'); hash != std::string::npos) {
      comment = line.substr(hash + 1);
      line.resize(hash);
    }
    std::istringstream fields(line);
    Row row{};
    if (parse(fields, comment, row)) rows.push_back(std::move(row));
  }
  return rows;
}

template <typename Row, typename Parse>
std::vector<Row> ReadManifestRows(const std::string& name, Parse parse) {
  return ReadRows<Row>(ManifestPath(name), parse);
}

struct IndexedImage {
  std::string name;
  std::string group;  // front, frame, spa or stations
};

// The image manifest's rows, in the generator's order; `group` empty for all.
inline std::vector<IndexedImage> ReadImageIndex(const std::string& group = "") {
  return ReadRows<IndexedImage>(kImageIndex, [&](std::istringstream& fields, const std::string&, IndexedImage& row) {
    return fields >> row.name >> row.group && (group.empty() || row.group == group);
  });
}

}  // namespace testing_support
