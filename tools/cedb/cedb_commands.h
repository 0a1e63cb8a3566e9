// The commands of `cedb`, a tool over a device's object store:
//   cedb [--device DIR] list        every database: name, object id, type,
//                                   sort orders (id:type), record count
//   cedb [--device DIR] dump NAME   every record of NAME in the order of its
//                                   first sort order, one line each
// The device defaults to the program's device folder. cedb never creates a
// device, a store or a database: naming one that is missing is an error.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace cedb {

// Runs the command line `args` (without the program name); output goes to
// `out`, a one-line message to `err`. Exit code: 0 done, 1 failed, 2 usage.
int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace cedb
