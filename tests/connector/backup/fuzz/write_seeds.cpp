// Writes the backup fuzzer's seeds into the folder given: the empty backup
// (64 bytes) and one holding every kind of record.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tests/connector/backup/sample_content.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_seeds FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const struct {
    const char* name;
    connector::backup::BackupContent content;
  } kSeeds[] = {{"empty", {}}, {"every_kind", connector::testing::EveryKind()}};
  for (const auto& seed : kSeeds) {
    std::ofstream out(folder / seed.name, std::ios::binary | std::ios::trunc);
    out << connector::backup::SerializeBackup(seed.content);
    if (!out.flush()) {
      std::cerr << "write_seeds: cannot write " << (folder / seed.name) << '\n';
      return 1;
    }
  }
  return 0;
}
