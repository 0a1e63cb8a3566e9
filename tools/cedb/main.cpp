// cedb: lists the databases of a device's object store and dumps their records.
#include <iostream>

#include "tools/cedb/cedb_commands.h"

int main(int argc, char** argv) {
  return cedb::RunCommand(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
