/*
 * Builds the run's shared objects, takes the program through start-up and the message loop, and
 * closes it down. The constructor gathers state, database, templates, profile and operations into
 * one context, which the frame, its views and the operations all work through. Run installs the
 * stop handler, lets InitInstance decide whether there is a loop to enter, and turns the outcome
 * into an exit code. A stop signal and the main thread meet only in an atomic flag and a posted
 * quit.
 */
#include "device/shell/orvendal_app.h"

#include "device/shell/shell_operations.h"
#include "platform/sys/device.h"
#include "platform/sys/shell.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/style.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"
#include "store/schema.h"

namespace shell {
namespace {

constexpr char16_t kRegistryKey[] = u"Quorvix\\Talvero";
constexpr char16_t kHelpFile[] = u"Talvero.htp";
constexpr char16_t kConfiguration[] = u"Configuration";
constexpr int kHiddenDatePickerId = 101;
// A portrait handheld screen, in pixels: wide enough for a 155-unit form.
constexpr int kScreenWidth = 272;
constexpr int kScreenHeight = 360;

// The buffer holds 62 characters and one more for a terminator. The string is built from the
// returned length, so a shorter title brings no trailing characters with it.
std::u16string LoadAppName(const ui::WindowSystem& system) {
  char16_t buffer[kMaxTitleLength + 1];
  const int length = system.resources().LoadString(res::IDS_APP_TITLE, buffer, kMaxTitleLength + 1);
  return std::u16string(buffer, length);
}

std::unique_ptr<objstore::ObjectStore> OpenDeviceStore(const std::filesystem::path& device) {
  sys::CreateDeviceFolder(device);  // a failure shows as the store failing to open
  std::string error;
  return objstore::ObjectStore::Open(sys::ObjectStorePath(device), error);
}

}  // namespace

// Members are initialised in the order the class declares them, whatever the order written here.
// The context must therefore stay declared after the members it is built from, and the frame after
// the context and the document. The name is loaded first and needs the resource library already in
// the system's chain.
COrvendalApp::COrvendalApp(ui::WindowSystem& system, const std::filesystem::path& device,
                           ShellOperations& operations, ViewTable views)
    : system_(system),
      app_name_(LoadAppName(system)),
      device_(device),
      views_(std::move(views)),
      object_store_(OpenDeviceStore(device)),
      database_(object_store_.get(), store::kDatabaseName,
                store::kSortOnKind | store::kSortOnParentId, store::kDatabaseType),
      templates_(store::RecordTemplates::AtProgramStart()),
      report_files_(sys::HostPath(device, u"\\temp")),
      profile_(sys::RegistryPath(device)),
      context_{system,        state_,     database_, templates_,           profile_,
               report_files_, operations, views_,    object_store_.get(), device_},
      frame_(context_, document_) {
  system_.SetApplication(this);
  system_.SetAppName(app_name_);
}

// The registration was attached to the frame, so it goes before the frame does. The frame is
// destroyed while the context and database still exist, since members are released only after this
// body. The system outlives this object, so its application pointer is cleared last.
COrvendalApp::~COrvendalApp() {
  title_registration_.reset();
  frame_.Destroy();
  system_.SetApplication(nullptr);
}

int COrvendalApp::Run(sys::StopSignals* stop) {
  if (stop) {
    // The signal arrives on another thread; the loops end on this one, those
    // of the start-up's dialogs too, each as Cancel would end it.
    stop->SetHandler([this] {
      // The flag is set before the quit is posted, so it is already true when a loop ends because
      // of that quit.
      stop_requested_ = true;
      system_.PostFromAnyThread([&system = system_] { system.Quit(0); });
    });
  }
  int exit_code = 0;
  switch (InitInstance()) {
    case Startup::kOtherInstance:
      break;
    case Startup::kFailed:
      exit_code = kExitStartupFailed;
      break;
    case Startup::kDone:
      exit_code = system_.Run();
      break;
  }
  // From here the program ends anyway; a second signal still ends it at once.
  if (stop) stop->SetHandler([] {});
  // The flag is tested rather than the exit code, because a stop during start-up can end in any of
  // the three outcomes. For example, a password prompt ended as Cancel gives kFailed before the
  // frame exists, and CloseWithoutPrompts then returns at once.
  if (stop_requested_) frame_.CloseWithoutPrompts();
  return exit_code;
}

COrvendalApp::Startup COrvendalApp::InitInstance() {
  // The claim comes first and is the lock: of two starts at once, one runs.
  title_registration_ = ui::TitleRegistration::Claim(system_, app_name_);
  // A failed claim alone does not end the start: a window must also have answered to the title.
  // Otherwise start-up goes on without a registration, which is why the pointer is tested again
  // before Attach.
  if (!title_registration_ && ui::AskTitleToFront(app_name_)) return Startup::kOtherInstance;

  // Key and name are set ahead of the first GetProfileInt, so the settings below are read from the
  // program's own place.
  profile_.SetRegistryKey(kRegistryKey);
  profile_.SetApplicationName(app_name_);

  // Opened before the password prompt, the first view and the checks, since all of them receive
  // the context that carries this database.
  database_.OpenOrCreate(store::kSortOnKind);

  ShellOperations& operations = context_.operations;
  // The default of 0 means that a missing setting asks for no password; AskPassword is not called
  // at all then.
  if (profile_.GetProfileInt(kConfiguration, u"PasswordActive", 0) != 0 &&
      !operations.AskPassword(context_)) {
    ui::ShowMessage(system_, res::IDS_WRONG_PASSWORD, ui::Buttons::kOk);
    return Startup::kFailed;
  }

  if (!frame_.CreateWithFirstView(app_name_, kScreenWidth, kScreenHeight)) {
    return Startup::kFailed;
  }
  frame_.Show(true);
  system_.BringToFront(frame_);
  if (title_registration_) title_registration_->Attach(frame_);

  // These checks come after the frame is shown. A missing setting reads as 0 and skips its check.
  if (profile_.GetProfileInt(kConfiguration, u"AlarmExpenseCategorieActive", 0) != 0) {
    operations.CheckExpenseBudgets(context_);
  }
  if (profile_.GetProfileInt(kConfiguration, u"AlarmExpenseTravelActive", 0) != 0) {
    operations.CheckTravelBudgets(context_);
  }
  if (profile_.GetProfileInt(kConfiguration, u"ReminderActive", 0) != 0) {
    operations.RemindDuePayments(context_);
  }

  // Needs the created frame as its parent, so it cannot move ahead of CreateWithFirstView.
  hidden_date_picker_.Create(ui::style::kHidden, ui::Rect{0, 0, 1, 1}, frame_,
                             kHiddenDatePickerId);

  if (!operations.CurrencySettingsExist(context_)) operations.RunCurrencySettings(context_);
  return Startup::kDone;
}

const ui::MessageMap* COrvendalApp::GetMessageMap() const {
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnCommand<&COrvendalApp::OnAbout>(res::ID_APP_ABOUT),
      ui::OnCommand<&COrvendalApp::OnSupport>(res::ID_SUPPORT),
      ui::OnCommand<&COrvendalApp::OnCurrencySettings>(res::ID_CURRENCIES),
      ui::OnCommand<&COrvendalApp::OnHelp>(res::ID_HELP),
      ui::OnCommand<&COrvendalApp::OnExit>(res::ID_APP_EXIT),
  };
  static const ui::MessageMap kMap{kEntries, nullptr};
  return &kMap;
}

void COrvendalApp::OnAbout() {
  ui::Dialog about(system_, res::IDD_ABOUT);
  about.DoModal();
}

void COrvendalApp::OnSupport() {
  ui::ShowMessageText(system_, res::IDS_SUPPORT_NOTICE, system_.LoadString(res::IDS_SUPPORT_NOTICE),
                      system_.LoadString(res::IDS_SUPPORT_TITLE), ui::Buttons::kOk);
}

void COrvendalApp::OnCurrencySettings() { context_.operations.RunCurrencySettings(context_); }

void COrvendalApp::OnHelp() { sys::OpenDocument(device_ / kHelpFile); }

// Goes through the main window's Close instead of quitting the loop directly, and does nothing
// while there is no main window.
void COrvendalApp::OnExit() {
  if (ui::Window* main = system_.main_window()) main->Close();
}

}  // namespace shell
