#pragma once
// The connector's QIF command line, without any window or question:
//   TalveroConnector30 [--socket PATH] --import-qif FILE
//   TalveroConnector30 [--socket PATH] --export-qif FILE [--from YYYY-MM-DD] [--to YYYY-MM-DD]
// Both connect as Connect does. The import checks the whole file, makes its
// bookings in one transaction and prints 1131 ("%1 écritures importées.").
// The export writes the bookings of the period (every account and type; by
// default from the first booking to the last) as the first page's export
// does and prints 1132 ("%1 écritures exportées."). A refusal (1030, 1031,
// 1130, 1033, 1071 and 1097) is told on standard error with exit code 1;
// without a device (1001, or 1002 when its database cannot be opened) the
// exit code is 18.

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "connector/app/connector_app.h"
#include "platform/sys/clock.h"
#include "platform/ui/resource_chain.h"

namespace connector {

struct QifOptions {
  enum class Mode { kNone, kImport, kExport };
  Mode mode = Mode::kNone;
  std::filesystem::path file;
  // Export only: the first and last day of the period.
  std::optional<sys::FileTime> from, to;
  bool operator==(const QifOptions&) const = default;
};

// Takes "--import-qif FILE" or "--export-qif FILE" with its "--from" and
// "--to" out of `arguments` into `options`; false, with `*error` saying why,
// when an option lacks its value, comes twice, holds no real date, or the
// period is empty or given without the export.
bool TakeQifOptions(std::vector<char*>& arguments, QifOptions& options, std::string* error);

// REQUIRES: the connector's strings are in `strings`.
int RunQifImport(const std::filesystem::path& socket, const std::filesystem::path& file,
                 const ui::ResourceChain& strings, std::ostream& out, std::ostream& err,
                 ConnectLimits limits = {});
int RunQifExport(const std::filesystem::path& socket, const QifOptions& options,
                 const ui::ResourceChain& strings, std::ostream& out, std::ostream& err,
                 ConnectLimits limits = {});

}  // namespace connector
