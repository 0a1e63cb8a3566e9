#include "connector/app/dialog1.h"

#include "connector/app/connector_app.h"
#include "connector/app/connector_ids.h"
#include "connector/app/lookup_load.h"
#include "connector/app/window_operation_ui.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/style.h"
#include "platform/ui/system_time.h"
#include "platform/ui/wait_cursor.h"

namespace connector {

using namespace ids;

CDialog1::CDialog1(CConnectorApp& app)
    : ui::PropertyPage(app.system(), IDD_REPORTS_PAGE), app_(app) {}

CDialog1::~CDialog1() = default;

CDialog1::RecordType CDialog1::record_type() const {
  if (IsChecked(IDC_TRIPS)) return RecordType::kTrips;
  if (IsChecked(IDC_PLANNED)) return RecordType::kPlannedPayments;
  return RecordType::kBookings;
}

bool CDialog1::OnInitDialog() {
  CheckRadioButton(IDC_BOOKINGS, IDC_TRIPS, IDC_BOOKINGS);
  CheckRadioButton(IDC_ALL_EXPENSES, IDC_NOT_DEDUCTIBLE, IDC_ALL_EXPENSES);
  ApplyLayout(RecordType::kBookings);
  const ui::DateTime today = [] {
    ui::DateTime now = ui::FromSystemTime(sys::LocalNow());
    return ui::DateTime{now.year, now.month, now.day};
  }();
  for (int picker : {IDC_DATE_TEXT, IDC_PERIOD_FROM, IDC_PERIOD_TO}) {
    if (auto* control = ItemAs<ui::DatePicker>(picker)) control->SetValue(today);
  }
  // The objects list is only for looking names up: made here, never shown.
  const ui::ControlTemplate objects{.id = IDC_OBJECTS, .kind = ui::ControlKind::kComboBox,
                                    .style = ui::style::kHidden, .rect = {0, 0, 1, 1}};
  CreateControl(objects);
  const auto list = [this](int id, bool with_all) {
    auto* combo = ItemAs<ui::ComboBox>(id);
    return combo ? std::make_unique<ComboLookupList>(*combo, with_all) : nullptr;
  };
  expense_types_ = list(IDC_EXPENSE_TYPE, true);
  income_types_ = list(IDC_INCOME_TYPE, true);
  accounts_ = list(IDC_ACCOUNT, true);
  objects_ = list(IDC_OBJECTS, false);
  trips_ = list(IDC_TRIP, false);
  return true;
}

void CDialog1::ApplyLayout(RecordType type) {
  const bool trips = type == RecordType::kTrips;
  const bool bookings = type == RecordType::kBookings;
  for (int id : {IDC_TRIP_LABEL, IDC_TRIP, IDC_ALL_EXPENSES, IDC_DEDUCTIBLE, IDC_NOT_DEDUCTIBLE})
    ShowItem(id, trips);
  ShowItem(IDC_EXPORT, bookings);
  ShowItem(IDC_EXPORT_TEXT, bookings);
  EnableItem(IDC_INCOME_TYPE, !trips);
  EnableItem(IDC_DOCUMENTS, bookings);
}

void CDialog1::OnRecordType() { ApplyLayout(record_type()); }

void CDialog1::OnConnect() {
  if (!app_.Connect()) {
    app_.EndProgram();
    return;
  }
  EnableItem(IDC_CONNECT, false);
  if (!LoadLists()) {
    app_.Message(IDS_DEVICE_ACCESS_ERROR);
    app_.EndProgram();
  }
}

bool CDialog1::LoadLists() {
  if (!expense_types_ || !income_types_ || !accounts_ || !objects_ || !trips_) return false;
  ui::WaitCursor wait(system());
  Enable(false);
  WindowOperationUi ui(app_);
  const bool loaded =
      LoadLookupLists({*expense_types_, *income_types_, *accounts_, *objects_, *trips_}, ui,
                      app_.database(), app_.tables());
  Enable(true);
  return loaded;
}

void CDialog1::OnOperation() {
  if (!app_.CheckConnection()) return;
  // The operations themselves come with the archive, report and export features.
}

void CDialog1::OnClose() {
  if (app_.Message(IDS_CONFIRM_QUIT, ui::Buttons::kOkCancel, ui::Icon::kQuestion) == ui::kIdOk)
    ui::PropertyPage::OnClose();
}

const ui::MessageMap* CDialog1::GetMessageMap() const {
  using D = CDialog1;
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnCommand<&D::OnConnect>(IDC_CONNECT),
      ui::OnCommandRange<&D::OnRecordType>(IDC_BOOKINGS, IDC_TRIPS),
      ui::OnCommand<&D::OnOperation>(IDC_ARCHIVE),
      ui::OnCommand<&D::OnOperation>(IDC_RESTORE_ARCHIVE),
      ui::OnCommand<&D::OnOperation>(IDC_DELETE),
      ui::OnCommand<&D::OnOperation>(IDC_DOCUMENTS),
      ui::OnCommand<&D::OnOperation>(IDC_REPORT),
      ui::OnCommand<&D::OnOperation>(IDC_EXPORT),
  };
  static const ui::MessageMap kMap{kEntries, ui::PropertyPage::GetMessageMap()};
  return &kMap;
}

}  // namespace connector
