/*
 * Shows the picture and voice message paths of one booking and lets the user type, choose, open or
 * remove them. Picture and voice share the same code, which takes a Link naming the controls,
 * property and messages to use. ShowAttachments loads the current booking and must run first: it
 * sets shown_booking_, without which the actions do nothing, and the stored copies of both paths.
 * Changes go through WritePath, which updates the database and then the stored copy; when that
 * fails, the form is loaded again so that it shows what the database holds.
 */
#include "device/bookings/attachments_form.h"

#include <fstream>

#include "device/bookings/confirm_dlg.h"
#include "device/bookings/lookup_lists.h"
#include "device/bookings/multimedia_settings_dlg.h"
#include "device/shell/orvendal_base_view.h"
#include "device/shell/program_state.h"
#include "platform/sys/clock.h"
#include "platform/sys/device.h"
#include "platform/sys/shell.h"
#include "platform/ui/dialog.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"
#include "store/budget_record.h"

namespace bookings {
namespace {

using namespace res::multimedia;
namespace field = store::booking;

// The outcome of the load is not returned; callers take an ObjectId of 0 to mean that the booking
// was not found.
store::BudgetRecord LoadBooking(store::BudgetDatabase& database, std::uint32_t booking) {
  store::BudgetRecord record;
  record.LoadRecord(booking, store::LoadBy::ObjectId, database, store::Kind::Booking);
  return record;
}

// The host file of device path `path` when it is a regular file inside the
// device folder that can be read; empty otherwise.
std::filesystem::path ReadableFile(const std::filesystem::path& device, std::u16string_view path) {
  const std::filesystem::path host = sys::HostPath(device, path);
  std::error_code error;
  // The checks run from cheap to costly, each needing the one before. The error_code overload
  // reports a failing query as false instead of throwing, and opening the file shows that it can
  // be read, which its type alone does not.
  if (host.empty() || sys::DevicePathOf(device, host).empty() ||
      !std::filesystem::is_regular_file(host, error) || !std::ifstream(host).is_open()) {
    return {};
  }
  return host;
}

}  // namespace

// What differs between the two attachments. Adding a member means filling it in both kPicture and
// kVoice, whose values are given by position.
template <class Base>
struct AttachmentsForm<Base>::Link {
  int path;
  int show;    // show or play
  int unlink;
  store::PropertyId property;
  int filter;  // the file dialog's filter string
  const char16_t* extension;
  int nothing_linked;  // the message for an empty path
  int confirm_unlink;
  // Points to the form's copy of the path as last loaded or written, which SavePaths compares with
  // the text in the box.
  std::u16string AttachmentsForm::*stored;
};

// Open tells the picture from the voice message by this object's address, so Links must be passed
// on by reference and not copied.
template <class Base>
const typename AttachmentsForm<Base>::Link AttachmentsForm<Base>::kPicture{
    IDC_PICTURE_PATH, IDC_SHOW_PICTURE, IDC_UNLINK_PICTURE,          field::PicturePath,
    res::IDS_FILTER_JPG, u".jpg", res::IDS_FILE_MISSING, res::IDS_CONFIRM_UNLINK_PICTURE,
    &AttachmentsForm::stored_picture_};

template <class Base>
const typename AttachmentsForm<Base>::Link AttachmentsForm<Base>::kVoice{
    IDC_VOICE_PATH, IDC_PLAY_VOICE, IDC_UNLINK_VOICE,                 field::VoicePath,
    res::IDS_FILTER_WAV, u".wav", res::IDS_NO_VOICE_MESSAGE, res::IDS_CONFIRM_UNLINK_VOICE,
    &AttachmentsForm::stored_voice_};

template <class Base>
const ui::MessageMap* AttachmentsForm<Base>::GetMessageMap() const {
  using F = AttachmentsForm<Base>;
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnCommand<&F::OnSelectPicture>(IDC_SELECT_PICTURE),
      ui::OnCommand<&F::OnShowPicture>(IDC_SHOW_PICTURE),
      ui::OnCommand<&F::OnUnlinkPicture>(IDC_UNLINK_PICTURE),
      ui::OnCommand<&F::OnSelectVoice>(IDC_SELECT_VOICE),
      ui::OnCommand<&F::OnPlayVoice>(IDC_PLAY_VOICE),
      ui::OnCommand<&F::OnRecordVoice>(IDC_RECORD_VOICE),
      ui::OnCommand<&F::OnUnlinkVoice>(IDC_UNLINK_VOICE),
      ui::OnNotify<&F::OnPathChanged>(ui::Notify::kChange, IDC_PICTURE_PATH),
      ui::OnNotify<&F::OnPathChanged>(ui::Notify::kChange, IDC_VOICE_PATH),
      ui::OnNotify<&F::OnPathLeft>(ui::Notify::kKillFocus, IDC_PICTURE_PATH),
      ui::OnNotify<&F::OnPathLeft>(ui::Notify::kKillFocus, IDC_VOICE_PATH),
  };
  // Each instantiation has its own map, chained to the map of its own Base.
  static const ui::MessageMap kMap{kEntries, Base::GetMessageMap()};
  return &kMap;
}

template <class Base>
void AttachmentsForm<Base>::ShowAttachments() {
  store::BudgetDatabase& database = context_.database;
  const store::BudgetRecord booking = LoadBooking(database, context_.state.current_booking_id);
  // The id is taken from the record rather than from the program state, so a current id whose
  // booking is gone also ends up as 0.
  shown_booking_ = booking.ObjectId();
  const bool found = shown_booking_ != 0;
  const bool income = booking.GetUInt16(field::IsExpense) == 0;
  // Without a booking the type label keeps its text, since income would then be true only because
  // an empty record answers 0.
  if (found) {
    this->SetItemText(IDC_TYPE_LABEL, this->system().LoadString(income ? res::IDS_LABEL_INCOME_TYPE
                                                                       : res::IDS_LABEL_EXPENSE_TYPE));
  }
  // An empty record answers empty texts and 0 ids, which name no entry.
  this->SetItemText(IDC_DATE, found ? sys::ShortDateText(sys::ToSystemTime(
                                          booking.GetFileTime(field::Date)))
                                    : std::u16string());
  this->SetItemText(IDC_DOCUMENT_NUMBER, booking.GetString(field::DocumentNumber));
  this->SetItemText(IDC_NAME, booking.GetString(field::Name));
  this->SetItemText(IDC_TYPE, EntryText(database, booking.GetUInt32(income ? field::IncomeTypeId
                                                                          : field::ExpenseTypeId)));
  // The copies are renewed together with the boxes, so a path the user leaves untouched compares
  // equal and is not written back.
  stored_picture_ = booking.GetString(field::PicturePath);
  stored_voice_ = booking.GetString(field::VoicePath);
  this->SetItemText(IDC_PICTURE_PATH, stored_picture_);
  this->SetItemText(IDC_VOICE_PATH, stored_voice_);
  UpdateButtons();
}

template <class Base>
void AttachmentsForm<Base>::UpdateButtons() {
  const bool found = shown_booking_ != 0;
  for (int id : {IDC_SELECT_PICTURE, IDC_SELECT_VOICE, IDC_RECORD_VOICE}) this->EnableItem(id, found);
  for (const Link* link : {&kPicture, &kVoice}) {
    // Only the text counts here; whether the file exists is found out when it is opened.
    const bool linked = found && !this->ItemText(link->path).empty();
    this->EnableItem(link->show, linked);
    this->EnableItem(link->unlink, linked);
  }
}

template <class Base>
bool AttachmentsForm<Base>::SavePaths() {
  for (const Link* link : {&kPicture, &kVoice}) {
    const std::u16string path = this->ItemText(link->path);
    // An unchanged path costs no database write. The first failure ends the loop, so if the
    // picture's path cannot be written, a changed voice path is not tried.
    if (shown_booking_ != 0 && path != this->*link->stored && !WritePath(*link, path)) return false;
  }
  return true;
}

template <class Base>
void AttachmentsForm<Base>::OnPathLeft() {
  // The handler is not told which box was left, so both are saved. After a failure both boxes are
  // reloaded, which also drops an unsaved edit in the other one.
  if (!SavePaths()) ShowAttachments();
}

template <class Base>
bool AttachmentsForm<Base>::WritePath(const Link& link, const std::u16string& path) {
  // The booking is read again and only the path is changed in it, so the update does not put back
  // older values of other properties.
  store::BudgetRecord booking = LoadBooking(context_.database, shown_booking_);
  // Evaluation stops at the first failure, so a booking that is gone or a path the record refuses
  // never reaches the update; all three cases give the same message.
  if (booking.ObjectId() == 0 || !booking.SetString(link.property, path) ||
      !context_.database.UpdateRecord(booking)) {
    Warn(res::IDS_CHANGE_FAILED);
    return false;
  }
  // Set only after the update has succeeded. After a failure the copy still holds the old path,
  // and data_changed is left as it was.
  this->*link.stored = path;
  context_.state.data_changed = true;
  return true;
}

template <class Base>
void AttachmentsForm<Base>::Select(const Link& link) {
  if (shown_booking_ == 0) return;
  ui::FileDialog files(this->system(), ui::FileDialog::Mode::kOpen, link.extension, u"",
                       ui::FileDialog::kFileMustExist | ui::FileDialog::kPathMustExist |
                           ui::FileDialog::kHideReadOnly | ui::FileDialog::kNoNetworkButton,
                       this->system().LoadString(link.filter));
  // The root has to be set before the dialog runs, as the paths are device paths below this
  // folder.
  files.SetRootFolder(context_.device);
  if (files.DoModal() != ui::kIdOk) return;
  // The box is filled after the write, when the stored copy already holds the new path, so leaving
  // the box later finds no difference and writes nothing.
  if (WritePath(link, files.path())) {
    this->SetItemText(link.path, files.path());
  } else {
    ShowAttachments();
  }
}

template <class Base>
void AttachmentsForm<Base>::Open(const Link& link) {
  if (shown_booking_ == 0) return;
  const std::u16string path = this->ItemText(link.path);
  // An empty path and a path without a usable file are told apart, as the first has its own
  // message for each attachment.
  if (path.empty()) {
    Warn(link.nothing_linked);
    return;
  }
  const std::filesystem::path file = ReadableFile(context_.device, path);
  if (file.empty()) {
    Warn(res::IDS_FILE_MISSING);
    // Only the show button is switched off; unlinking stays possible, so a path whose file is gone
    // can still be removed. UpdateButtons enables the button again while the box has text.
    this->EnableItem(link.show, false);
    return;
  }
  bool started = false;
  const std::u16string player = SoundProgram(this->system(), context_.profile, kSoundPlayerEntry);
  // Pictures ignore the player setting and open as documents. A voice message does so only when
  // the setting equals the "standard" text; otherwise the setting is taken as the path of a
  // program that gets the file as its one argument.
  if (&link == &kPicture || player == this->system().LoadString(res::IDS_STANDARD)) {
    started = sys::OpenDocument(file);
  } else {
    started = sys::StartProgram(std::filesystem::path(player), {file.string()});
  }
  if (!started) Warn(res::IDS_FILE_MISSING);
}

template <class Base>
void AttachmentsForm<Base>::OnRecordVoice() {
  if (shown_booking_ == 0) return;
  ui::WindowSystem& system = this->system();
  std::u16string recorder = SoundProgram(system, context_.profile, kSoundRecorderEntry);
  // There is no document to open when recording, so the "standard" text has to be replaced by the
  // name of an actual program.
  if (recorder == system.LoadString(res::IDS_STANDARD)) {
    recorder = system.LoadString(res::IDS_STANDARD_RECORDER);
  }
  // The recorder is started without arguments and nothing is linked here; the new file gets into
  // the booking when its path is chosen or typed.
  if (!sys::StartProgram(std::filesystem::path(recorder), {})) Warn(res::IDS_FILE_MISSING);
}

template <class Base>
void AttachmentsForm<Base>::Unlink(const Link& link) {
  if (shown_booking_ == 0) return;
  ui::WindowSystem& system = this->system();
  CConfirmDlg confirm(system, {system.LoadString(res::IDS_INFORMATION_CAPTION),
                               system.LoadString(link.confirm_unlink),
                               system.LoadString(res::IDS_YES), system.LoadString(res::IDS_NO)});
  if (confirm.DoModal() != ui::kIdOk) return;
  // Unlinking stores an empty path in the booking; the file itself is not touched.
  if (WritePath(link, u"")) {
    this->SetItemText(link.path, u"");
  } else {
    ShowAttachments();
  }
}

template <class Base>
void AttachmentsForm<Base>::Warn(int id) {
  ui::ShowMessage(this->system(), id, ui::Buttons::kOk, ui::Icon::kExclamation);
}

// The member definitions stand in this source file, so each Base in use must be instantiated here;
// a form on another Base would fail to link.
template class AttachmentsForm<shell::COrvendalBaseView>;
template class AttachmentsForm<ui::Dialog>;

}  // namespace bookings
