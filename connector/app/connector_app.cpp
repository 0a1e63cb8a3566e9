/*
 * Runs the connector's window session and holds the one device connection that its pages share.
 * Run blocks in the modal sheet, then disconnects and answers the exit code held by the window
 * system. connected_ is the state everything turns on: Connect sets it only after the set-up
 * succeeded, and Disconnect closes the database before the link beneath it, then clears it, so
 * that a repeated call does nothing.
 */
#include "connector/app/connector_app.h"

#include <cstdlib>

#include "connector/app/connector_ids.h"
#include "connector/app/dialog1.h"
#include "connector/app/dialog2.h"
#include "connector/app/device_connection.h"
#include "platform/sys/shell.h"
#include "platform/sys/text.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/wait_cursor.h"
#include "store/schema.h"

namespace connector {

namespace {

// $TMPDIR as it stands (the documents' folder is made when missing), else /tmp.
std::filesystem::path DesktopTemporaryFolder() {
  const char* folder = std::getenv("TMPDIR");
  return folder && *folder ? std::filesystem::path(folder) : std::filesystem::path("/tmp");
}

}  // namespace

// tables_ is built from database_ and templates_, so the header must declare it after both:
// members initialise in declaration order, whatever the order of this list.
CConnectorApp::CConnectorApp(ui::WindowSystem& system, RemoteLink& link, ConnectLimits limits)
    : system_(system),
      link_(link),
      limits_(limits),
      templates_(CRemoteTemplates::AtProgramStart()),
      database_(link.client(), std::u16string(store::kDatabaseName), store::kDatabaseType,
                store::kSortOnKind | store::kSortOnParentId),
      tables_(database_, templates_),
      report_files_(DesktopTemporaryFolder()) {
  system_.SetApplication(this);
}

CConnectorApp::~CConnectorApp() { system_.SetApplication(nullptr); }

int CConnectorApp::Run(sys::StopSignals* stop) {
  if (stop) {
    // The signal arrives on another thread; every loop ends on this one.
    stop->SetHandler([&system = system_] {
      system.PostFromAnyThread([&system] { system.Quit(0); });
    });
  }
  const std::u16string old_name = system_.app_name();
  system_.SetAppName(system_.LoadString(ids::IDS_APP_NAME));
  {
    // The inner scope destroys backup, then reports, then the sheet, all before Disconnect closes
    // the database they can reach through the application.
    ui::PropertySheet sheet(system_, u"Talvero Connector");
    CDialog1 reports(*this);
    CDialog2 backup(*this, reports);
    sheet.AddPage(reports);
    sheet.AddPage(backup);
    sheet.DoModal();
  }
  // From here the program ends anyway; a second signal still ends it at once.
  if (stop) stop->SetHandler([] {});
  Disconnect();
  system_.SetAppName(old_name);
  return system_.exit_code();
}

bool CConnectorApp::CheckConnection() {
  if (connected_ == 0) Message(ids::IDS_NOT_CONNECTED, ui::Buttons::kOk, ui::Icon::kExclamation);
  return connected_ != 0;
}

bool CConnectorApp::Connect() {
  if (connected_ != 0) return true;
  ui::WaitCursor wait(system_);
  // The answer is 0 on success, else the number of the string to show, so one value serves as test
  // and as message. The text passed in is UTF-8, the form the watchdog writes.
  if (const int failure = OpenDeviceConnection(
          link_, database_, limits_, sys::ToUtf8(system_.LoadString(ids::IDS_NO_CONNECTION)))) {
    Message(failure);
    return false;
  }
  connected_ = 1;
  return true;
}

void CConnectorApp::EndProgram() {
  Message(ids::IDS_PROGRAM_ENDS, ui::Buttons::kOk, ui::Icon::kInformation);
  system_.Quit(ids::kExitConnectionEnded);
}

int CConnectorApp::Message(int string_id, ui::Buttons buttons, ui::Icon icon,
                           std::initializer_list<std::u16string_view> args) {
  return ui::ShowMessage(system_, string_id, buttons, icon, args);
}

void CConnectorApp::Disconnect() {
  if (connected_ == 0) return;
  database_.Close();
  link_.CeRapiUninit();
  connected_ = 0;
}

void CConnectorApp::OnHelp() { sys::OpenDocument("TalveroConnector30.hlp"); }

const ui::MessageMap* CConnectorApp::GetMessageMap() const {
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnCommand<&CConnectorApp::OnHelp>(ui::PropertySheet::kHelpCommand),
  };
  // Static, because the caller receives its address.
  static const ui::MessageMap kMap{kEntries, nullptr};
  return &kMap;
}

}  // namespace connector
