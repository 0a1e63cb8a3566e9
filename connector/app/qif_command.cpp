#include "connector/app/qif_command.h"

#include <string_view>

#include "connector/app/connector_ids.h"
#include "connector/app/device_connection.h"
#include "connector/qif/qif_import.h"
#include "platform/sys/text.h"
#include "platform/ui/format_text.h"
#include "store/schema.h"

namespace connector {
namespace {

constexpr std::string_view kImportOption = "--import-qif";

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
    err_ << sys::ToUtf8(ui::FormatText(Text(string_id), args)) << '\n';
    return ui::kIdOk;
  }
  void UnresolvedValue(std::u16string, std::u16string) override {}

 private:
  const ui::ResourceChain& strings_;
  std::ostream& err_;
};

}  // namespace

bool TakeQifOptions(std::vector<char*>& arguments, std::optional<std::filesystem::path>& file,
                    std::string* error) {
  for (std::size_t i = 0; i < arguments.size();) {
    if (arguments[i] != kImportOption) {
      ++i;
      continue;
    }
    if (file) {
      *error = "--import-qif given twice";
      return false;
    }
    if (i + 1 >= arguments.size()) {
      *error = "--import-qif needs a file";
      return false;
    }
    file = arguments[i + 1];
    arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                    arguments.begin() + static_cast<std::ptrdiff_t>(i + 2));
  }
  return true;
}

int RunQifImport(const std::filesystem::path& socket, const std::filesystem::path& file,
                 const ui::ResourceChain& strings, std::ostream& out, std::ostream& err,
                 ConnectLimits limits) {
  ConsoleUi ui(strings, err);
  SocketLink link(socket, limits.call_timeout);
  CCeDBDatabase database(link.client(), std::u16string(store::kDatabaseName), store::kDatabaseType,
                         store::kSortOnKind | store::kSortOnParentId);
  if (const int failure = OpenDeviceConnection(link, database, limits,
                                               sys::ToUtf8(ui.Text(ids::IDS_NO_CONNECTION)))) {
    ui.Message(failure, ui::Buttons::kOk, ui::Icon::kExclamation);
    return ids::kExitConnectionEnded;
  }
  int code = 1;
  if (const auto statement = qif::OpenStatement(file, qif::UserDayOrder(), ui)) {
    const CRemoteTemplates templates = CRemoteTemplates::AtProgramStart();
    CLookupTableCache tables(database, templates);
    if (qif::ImportStatement(database, tables, templates, ui, *statement, {}, false) ==
        qif::ImportOutcome::kImported) {
      out << sys::ToUtf8(
                 ui::FormatText(ui.Text(ids::IDS_QIF_IMPORTED),
                                {sys::FromUtf8(std::to_string(statement->bookings.size()))}))
          << '\n';
      code = 0;
    }
  }
  database.Close();
  link.CeRapiUninit();
  return code;
}

}  // namespace connector
