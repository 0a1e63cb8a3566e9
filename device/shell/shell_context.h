#pragma once
// What the application hands to its frame, views and the operations of the
// other features: the run's state and the objects that live for the whole run.
// The application owns every object named here.

#include <filesystem>

#include "platform/objstore/object_store.h"
#include "platform/sys/profile_store.h"
#include "store/budget_database.h"
#include "store/record_templates.h"

namespace sys {
class ReportFileList;
}
namespace ui {
class WindowSystem;
}

namespace shell {

class ShellOperations;
struct ProgramState;
struct ViewTable;

struct ShellContext {
  ui::WindowSystem& system;
  ProgramState& state;
  store::BudgetDatabase& database;
  const store::RecordTemplates& templates;
  sys::ProfileStore& profile;
  sys::ReportFileList& report_files;  // the run's reports and their folder
  ShellOperations& operations;
  const ViewTable& views;
  // The device's object store (null when it could not be opened) and the
  // device folder, whose files device paths name (sys::HostPath).
  objstore::ObjectStore* object_store = nullptr;
  std::filesystem::path device;
};

}  // namespace shell
