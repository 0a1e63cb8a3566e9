// Writes the archive fuzzer's seeds into the folder given: an archive of
// each type as the connector writes them, from the sample bodies of the
// backup tests, and an empty one.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "connector/archive/archive_file.h"
#include "tests/connector/backup/sample_content.h"

int main(int argc, char** argv) {
  using connector::archive::ArchiveContent;
  using connector::archive::ArchiveType;
  if (argc != 2) {
    std::cerr << "usage: write_seeds FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const auto sample = connector::testing::EveryKind();
  const struct {
    const char* name;
    ArchiveContent content;
  } kSeeds[] = {
      {"empty", {}},
      {"bookings", {ArchiveType::kBookings, sample.bookings}},
      {"planned_payments", {ArchiveType::kPlannedPayments, sample.plannedPayments}},
      {"trip", {ArchiveType::kTrip, sample.trips[0].expenses, 77, sample.trips[0].trip}},
  };
  for (const auto& seed : kSeeds) {
    std::ofstream out(folder / seed.name, std::ios::binary | std::ios::trunc);
    out << connector::archive::SerializeArchive(seed.content);
    if (!out.flush()) {
      std::cerr << "write_seeds: cannot write " << (folder / seed.name) << '\n';
      return 1;
    }
  }
  return 0;
}
