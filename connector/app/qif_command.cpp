/*
 * Runs a QIF import or export from the command line in two stages: TakeQifOptions strips its
 * options from the argument list, then RunQifImport or RunQifExport does the transfer. Both go
 * through WithDevice, which connects, hands the open database to a lambda and returns the lambda's
 * exit code. ConsoleUi takes the place of the windows, so messages become lines on the error
 * stream, while the final count goes to `out`.
 */
#include "connector/app/qif_command.h"

#include <string_view>

#include "connector/app/connector_ids.h"
#include "connector/app/device_connection.h"
#include "connector/archive/selection.h"
#include "connector/lookup_list.h"
#include "connector/qif/qif_export.h"
#include "connector/qif/qif_import.h"
#include "platform/sys/text.h"
#include "platform/ui/format_text.h"
#include "store/schema.h"

namespace connector {
namespace {

constexpr std::string_view kImportOption = "--import-qif";
constexpr std::string_view kExportOption = "--export-qif";
constexpr std::string_view kFromOption = "--from";
constexpr std::string_view kToOption = "--to";

// What the import shows, as lines: messages on the error stream, no progress.
class ConsoleUi : public OperationUi {
 public:
  ConsoleUi(const ui::ResourceChain& strings, std::ostream& err) : strings_(strings), err_(err) {}

  void BeginProgress(std::u16string, int, bool) override {}
  void SetProgressText(std::u16string) override {}
  void SetProgressRange(int, int) override {}
  void Step(int) override {}
  void EndProgress() override {}
  std::u16string Text(int string_id) override { return strings_.LoadString(string_id); }
  int Message(int string_id, ui::Buttons, ui::Icon,
              std::initializer_list<std::u16string_view> args = {}) override {
    // Nobody is there to answer, so every message counts as answered with OK, whatever buttons it
    // offers.
    err_ << sys::ToUtf8(ui::FormatText(Text(string_id), args)) << '\n';
    return ui::kIdOk;
  }
  void UnresolvedValue(std::u16string, std::u16string) override {}

 private:
  const ui::ResourceChain& strings_;
  std::ostream& err_;
};

// Exactly YYYY-MM-DD naming a real day: that day at 00:00.
std::optional<sys::FileTime> ParseDay(std::string_view text) {
  // Either conversion can refuse: the text may not be a date, or the date may have no FileTime.
  // Both end as nullopt.
  const std::optional<sys::SystemTime> day = sys::ParseIsoDate(text);
  return day ? sys::ToFileTime(*day) : std::nullopt;
}

std::u16string Count(std::size_t count) { return sys::FromUtf8(std::to_string(count)); }

// Connects as Connect does, runs `work` on the database and disconnects:
// its exit code, or 18 (told) without a device.
template <typename Work>
int WithDevice(const std::filesystem::path& socket, ConsoleUi& ui, ConnectLimits limits,
               Work work) {
  // Declared before the database, which works through this link's client, so that it is destroyed
  // after it.
  SocketLink link(socket, limits.call_timeout);
  CCeDBDatabase database(link.client(), std::u16string(store::kDatabaseName), store::kDatabaseType,
                         store::kSortOnKind | store::kSortOnParentId);
  // A nonzero result is the number of the string that tells the failure, passed to Message as it
  // is.
  if (const int failure = OpenDeviceConnection(link, database, limits,
                                               sys::ToUtf8(ui.Text(ids::IDS_NO_CONNECTION)))) {
    ui.Message(failure, ui::Buttons::kOk, ui::Icon::kExclamation);
    return ids::kExitConnectionEnded;
  }
  const int code = work(database);
  // The database is closed while the remote session it goes through is still up; only then does
  // the session end.
  database.Close();
  link.CeRapiUninit();
  return code;
}

}  // namespace

bool TakeQifOptions(std::vector<char*>& arguments, QifOptions& options, std::string* error) {
  // Starts from nothing, so that values left from an earlier call do not count as given twice.
  options = {};
  // `i` advances only past arguments that are not QIF options; those stay for the general option
  // parser. After a QIF option the erase below brings the next argument to `i`. Example: "--socket
  // p --import-qif f" passes indexes 0 and 1, removes two entries at 2 and ends with "--socket p".
  for (std::size_t i = 0; i < arguments.size();) {
    const std::string_view option = arguments[i];
    if (option != kImportOption && option != kExportOption && option != kFromOption &&
        option != kToOption) {
      ++i;
      continue;
    }
    if (i + 1 >= arguments.size()) {
      *error = std::string(option) + " needs a value";
      return false;
    }
    // The next argument is the value whatever it looks like: in "--from --to" the second word is
    // taken as the day, and ParseDay refuses it.
    const std::string_view value = arguments[i + 1];
    if (option == kImportOption || option == kExportOption) {
      // Both options set the same mode, so an import together with an export is refused just like
      // one option given twice.
      if (options.mode != QifOptions::Mode::kNone) {
        *error = "one QIF file at a time";
        return false;
      }
      options.mode = option == kImportOption ? QifOptions::Mode::kImport : QifOptions::Mode::kExport;
      options.file = value;
    } else {
      std::optional<sys::FileTime>& day = option == kFromOption ? options.from : options.to;
      // A day already set means a repeated option, so this test must come before the assignment
      // below.
      if (day) {
        *error = std::string(option) + " given twice";
        return false;
      }
      if (!(day = ParseDay(value))) {
        *error = std::string(option) + " needs a day as YYYY-MM-DD";
        return false;
      }
    }
    arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                    arguments.begin() + static_cast<std::ptrdiff_t>(i + 2));
  }
  // Checked after the loop because the order is free: "--from" may stand before "--export-qif".
  if ((options.from || options.to) && options.mode != QifOptions::Mode::kExport) {
    *error = "--from and --to go with --export-qif";
    return false;
  }
  // Equal days pass, so a period may begin and end on the same date.
  if (options.from && options.to && *options.from > *options.to) {
    *error = "--from is after --to";
    return false;
  }
  return true;
}

int RunQifImport(const std::filesystem::path& socket, const std::filesystem::path& file,
                 const ui::ResourceChain& strings, std::ostream& out, std::ostream& err,
                 ConnectLimits limits) {
  ConsoleUi ui(strings, err);
  return WithDevice(socket, ui, limits, [&](CCeDBDatabase& database) {
    // The file is opened only once the device is connected: without a device the exit code is 18
    // even if the file does not exist.
    const auto statement = qif::OpenStatement(file, qif::UserDayOrder(), ui);
    if (!statement) return 1;
    const CRemoteTemplates templates = CRemoteTemplates::AtProgramStart();
    CLookupTableCache tables(database, templates);
    // Any outcome but kImported gives exit code 1, and nothing is printed on `out`.
    if (qif::ImportStatement(database, tables, templates, ui, *statement, {}, false) !=
        qif::ImportOutcome::kImported)
      return 1;
    out << sys::ToUtf8(ui::FormatText(ui.Text(ids::IDS_QIF_IMPORTED),
                                      {Count(statement->bookings.size())}))
        << '\n';
    return 0;
  });
}

int RunQifExport(const std::filesystem::path& socket, const QifOptions& options,
                 const ui::ResourceChain& strings, std::ostream& out, std::ostream& err,
                 ConnectLimits limits) {
  ConsoleUi ui(strings, err);
  return WithDevice(socket, ui, limits, [&](CCeDBDatabase& database) {
    // The end used without "--to": 31 December 30827, in the last year a SYSTEMTIME can hold. The
    // fields are year, month, day of the week, then day, so the 0 is the weekday.
    static const sys::FileTime kLastDay = *sys::ToFileTime({30827, 12, 0, 31, 0, 0, 0, 0});
    // The three kAllItemData leave accounts and types unrestricted, so only the dates select. A
    // missing "--from" becomes 0, the lowest start.
    const archive::SelectionCriteria period{kAllItemData, kAllItemData, kAllItemData,
                                            options.from.value_or(0),
                                            options.to.value_or(kLastDay)};
    std::vector<rapi::CEOID> selected;
    if (!archive::SelectRecords(database, store::Kind::Booking, period, ui, selected)) {
      ui.Message(ids::IDS_DEVICE_ACCESS_ERROR, ui::Buttons::kOk, ui::Icon::kExclamation);
      return 1;
    }
    if (qif::ExportRecords(database, ui, store::Kind::Booking, selected, options.file, false) !=
        qif::ExportOutcome::kExported)
      return 1;
    // Counts the records selected, which is the whole list handed to ExportRecords.
    out << sys::ToUtf8(ui::FormatText(ui.Text(ids::IDS_QIF_EXPORTED), {Count(selected.size())}))
        << '\n';
    return 0;
  });
}

}  // namespace connector
