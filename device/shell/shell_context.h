#pragma once
// What the application hands to its frame, views and the operations of the
// other features: the run's state and the objects that live for the whole run.
// The application owns every object named here.

#include "platform/sys/profile_store.h"
#include "store/budget_database.h"
#include "store/record_templates.h"

namespace ui {
class WindowSystem;
}

namespace shell {

class ReportFileList;
class ShellOperations;
struct ProgramState;
struct ViewTable;

struct ShellContext {
  ui::WindowSystem& system;
  ProgramState& state;
  store::BudgetDatabase& database;
  const store::RecordTemplates& templates;
  sys::ProfileStore& profile;
  ReportFileList& report_files;
  ShellOperations& operations;
  const ViewTable& views;
};

}  // namespace shell
