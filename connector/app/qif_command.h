#pragma once
// The connector's QIF command line, without any window or question:
//   TalveroConnector30 [--socket PATH] --import-qif FILE
// connects as Connect does, checks the whole file, makes its bookings in one
// transaction and prints 1131 ("%1 écritures importées."). A file or import
// that is refused (1030, 1031, 1130, 1033) is told on standard error with
// exit code 1; without a device (1001, or 1002 when its database cannot be
// opened) the exit code is 18.

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "connector/app/connector_app.h"
#include "platform/ui/resource_chain.h"

namespace connector {

// Takes "--import-qif FILE" out of `arguments` into `file`; false, with
// `*error` saying why, when the option lacks its value or comes twice.
bool TakeQifOptions(std::vector<char*>& arguments, std::optional<std::filesystem::path>& file,
                    std::string* error);

// REQUIRES: the connector's strings are in `strings`.
int RunQifImport(const std::filesystem::path& socket, const std::filesystem::path& file,
                 const ui::ResourceChain& strings, std::ostream& out, std::ostream& err,
                 ConnectLimits limits = {});

}  // namespace connector
