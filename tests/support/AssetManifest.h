// The asset manifests under assets/manifest: one row a line, fields separated by blanks,
// text after '#' a comment, blank and comment-only lines skipped. Each asset test says how
// one row reads from its fields; a line whose fields do not read is not a row.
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

// parse(std::istringstream& fields, const std::string& comment, Row& row) -> bool
template <typename Row, typename Parse>
std::vector<Row> ReadManifestRows(const std::string& name, Parse parse) {
  std::vector<Row> rows;
  std::ifstream in(ManifestPath(name));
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

}  // namespace testing_support
