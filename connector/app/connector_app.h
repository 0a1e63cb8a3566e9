#pragma once
// The connector's application object. Run performs the start-up: string
// 1080 "Talvero " becomes the application name (the caption of every message
// box), the sheet "Talvero Connector" shows its two pages (reports and
// export first, then backup and import) without Apply and Help, and once
// the sheet has closed the connection ends and the old name is put back.
// No connection is made at start; the Connect button of the first page asks
// for it.
//
// Connect runs the connection set-up: wait cursor, the watchdog, the remote
// API's initialisation, at most `event_wait` for the device to answer, then
// the database `Talvero` opened (created when missing). Every failure is
// told (1001, or 1002 after ending the remote connection) and answers
// false; the caller then ends the program (EndProgram: 32885, exit code 18).
//
// The application handles the help command (57670): the desktop's opener is
// asked for "TalveroConnector30.hlp".

#include <chrono>
#include <memory>
#include <string>

#include "connector/app/connect_watchdog.h"
#include "connector/app/remote_link.h"
#include "connector/ce_db_database.h"
#include "connector/lookup_table_cache.h"
#include "connector/remote_templates.h"
#include "platform/sys/report_file_list.h"
#include "platform/sys/stop_signals.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"

namespace connector {

struct ConnectLimits {
  std::chrono::milliseconds event_wait{10'000};  // for the device's answer
  WatchdogLimits watchdog;                        // for the initialisation call
  // For each call's answer: past it the device counts as gone.
  std::chrono::milliseconds call_timeout = rapi::RapiClient::kDefaultCallTimeout;
};

class CConnectorApp : public ui::CmdTarget {
 public:
  // REQUIRES: `system` (with the connector's resources in its chain) and
  // `link` outlive the application.
  CConnectorApp(ui::WindowSystem& system, RemoteLink& link, ConnectLimits limits = {});
  ~CConnectorApp() override;

  // Start-up, the sheet, the disconnect; the exit code: 0, or 18 when a
  // failed connection or an operation ended the program. With `stop`, a
  // SIGTERM or SIGINT ends the run as a close would, without asking: open
  // dialogs end as Cancel, the report documents are deleted, exit code 0.
  int Run(sys::StopSignals* stop = nullptr);

  ui::WindowSystem& system() { return system_; }
  bool connected() const { return connected_ != 0; }
  // The connection check every operation starts with: true when connected,
  // else message 32884 and false.
  bool CheckConnection();
  // Connection set-up; true once connected (at once when already).
  bool Connect();
  // Message 32885, then the program ends with exit code 18.
  void EndProgram();
  // Message `string_id` with the application's name as caption.
  int Message(int string_id, ui::Buttons buttons = ui::Buttons::kOk,
              ui::Icon icon = ui::Icon::kExclamation,
              std::initializer_list<std::u16string_view> args = {});

  // The device's database; open once connected.
  CCeDBDatabase& database() { return database_; }
  const CRemoteTemplates& templates() const { return templates_; }
  CLookupTableCache& tables() { return tables_; }
  // "Don't show this message again", for the rest of the run.
  bool& suppress_messages() { return suppress_messages_; }
  // The run's report documents, in the desktop's temporary folder ($TMPDIR,
  // else /tmp); deleted when the application ends, whatever its exit code.
  sys::ReportFileList& report_files() { return report_files_; }

 protected:
  const ui::MessageMap* GetMessageMap() const override;

 private:
  // Ends the remote connection when one was made.
  void Disconnect();
  void OnHelp();

  ui::WindowSystem& system_;
  RemoteLink& link_;
  const ConnectLimits limits_;
  int connected_ = 0;
  bool suppress_messages_ = false;
  CRemoteTemplates templates_;
  CCeDBDatabase database_;
  CLookupTableCache tables_;
  sys::ReportFileList report_files_;
};

}  // namespace connector
