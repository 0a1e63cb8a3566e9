/*
 * Edits which programs record and play sound, keeping one Program per role so that both share the
 * same code. The stored value is shown on opening; after that, each write to an edit, whether by
 * typing, browsing or ticking the box, raises a change notification that sets the role's changed
 * flag. OnOK goes by those flags alone, so code that fills an edit without meaning a change has to
 * clear the flag afterwards.
 */
#include "device/bookings/multimedia_settings_dlg.h"

#include "platform/ui/edit.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"

namespace bookings {
namespace {

using namespace res::multimedia_settings;

constexpr char16_t kSection[] = u"Settings";

std::u16string Trimmed(std::u16string_view text) {
  constexpr std::u16string_view kBlanks = u" \t";
  // For " rec " first is 1 and the last non-blank is 3, so 3 characters are kept from position 1.
  const std::size_t first = text.find_first_not_of(kBlanks);
  // Without this return, a text of blanks alone would make substr throw for a start beyond its
  // end.
  if (first == std::u16string_view::npos) return {};
  return std::u16string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

// The "all files" part of filter string 32800, with a pattern that lists
// every file: programs here carry no extension.
std::u16string EveryFileFilter(ui::WindowSystem& system) {
  // Held in a named string because rest is a view into it.
  const std::u16string programs = system.LoadString(res::IDS_FILTER_PROGRAMS);
  std::u16string_view rest = programs;
  // Drops the first name and its pattern: "Programs|*.x|All|*.*||" leaves "All|*.*||", and the
  // result is "All|*||". A text with fewer bars ends the loop early, and whatever is left supplies
  // the name.
  for (int skip = 0; skip < 2 && rest.find(u'|') != std::u16string_view::npos; ++skip) {
    rest.remove_prefix(rest.find(u'|') + 1);
  }
  return std::u16string(rest.substr(0, rest.find(u'|'))) + u"|*||";
}

}  // namespace

std::u16string SoundProgram(ui::WindowSystem& system, sys::ProfileStore& profile,
                            std::u16string_view entry) {
  // The fallback is the same string OnInitDialog compares with, so a missing entry opens with its
  // box ticked.
  return profile.GetProfileString(kSection, entry, system.LoadString(res::IDS_STANDARD));
}

CMultimediaSettingsDlg::CMultimediaSettingsDlg(ui::WindowSystem& system, sys::ProfileStore& profile)
    : ui::Dialog(system, res::IDD_MULTIMEDIA_SETTINGS),
      profile_(profile),
      recorder_{IDC_RECORDER_PATH, IDC_RECORDER_STANDARD, IDC_RECORDER_BROWSE, kSoundRecorderEntry},
      player_{IDC_PLAYER_PATH, IDC_PLAYER_STANDARD, IDC_PLAYER_BROWSE, kSoundPlayerEntry} {}

const ui::MessageMap* CMultimediaSettingsDlg::GetMessageMap() const {
  using D = CMultimediaSettingsDlg;
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnNotify<&D::OnRecorderChanged>(ui::Notify::kChange, IDC_RECORDER_PATH),
      ui::OnNotify<&D::OnPlayerChanged>(ui::Notify::kChange, IDC_PLAYER_PATH),
      ui::OnCommand<&D::OnRecorderStandard>(IDC_RECORDER_STANDARD),
      ui::OnCommand<&D::OnPlayerStandard>(IDC_PLAYER_STANDARD),
      ui::OnCommand<&D::OnRecorderBrowse>(IDC_RECORDER_BROWSE),
      ui::OnCommand<&D::OnPlayerBrowse>(IDC_PLAYER_BROWSE),
  };
  static const ui::MessageMap kMap{kEntries, ui::Dialog::GetMessageMap()};
  return &kMap;
}

bool CMultimediaSettingsDlg::OnInitDialog() {
  const std::u16string standard = system().LoadString(res::IDS_STANDARD);
  for (Program* program : {&recorder_, &player_}) {
    const std::u16string value = SoundProgram(system(), profile_, program->entry);
    ApplyStandard(*program, value == standard);
    // Needed as well as ApplyStandard, which writes the edit for a ticked box but leaves it alone
    // for a program path.
    SetItemText(program->edit, value);
    program->changed = false;  // showing the stored value is no change
  }
  return true;
}

void CMultimediaSettingsDlg::ApplyStandard(const Program& program, bool standard) {
  Check(program.standard, standard);
  if (auto* edit = ItemAs<ui::Edit>(program.edit)) edit->SetReadOnly(standard);
  EnableItem(program.browse, !standard);
  // This write is also what marks the value changed when the user ticks the box. Clearing the box
  // leaves the word in the edit, so pressing OK without typing a path still stores the standard
  // program.
  if (standard) SetItemText(program.edit, system().LoadString(res::IDS_STANDARD));
}

void CMultimediaSettingsDlg::Browse(const Program& program) {
  ui::FileDialog files(system(), ui::FileDialog::Mode::kOpen, u"", u"",
                       ui::FileDialog::kFileMustExist | ui::FileDialog::kPathMustExist |
                           ui::FileDialog::kHideReadOnly | ui::FileDialog::kNoNetworkButton,
                       EveryFileFilter(system()));
  // No flag is set here; the change notification from the new text does it. A cancelled file
  // dialog leaves edit and flag alone.
  if (files.DoModal() == ui::kIdOk) SetItemText(program.edit, files.path());
}

void CMultimediaSettingsDlg::OnOK() {
  for (const Program* program : {&recorder_, &player_}) {
    // An untouched value is not written, so an entry missing from the profile stays missing.
    if (!program->changed) continue;
    std::u16string value = Trimmed(ItemText(program->edit));
    if (value.empty()) value = system().LoadString(res::IDS_STANDARD);
    if (!profile_.WriteProfileString(kSection, program->entry, value)) {
      ui::ShowMessage(system(), res::IDS_CHANGE_FAILED, ui::Buttons::kOk, ui::Icon::kExclamation);
      // Returning before EndDialog keeps the typed text on screen. If the player's value fails,
      // the recorder's may already be stored; its flag stays set, so the next OK writes it again.
      return;
    }
  }
  EndDialog(ui::kIdOk);
}

}  // namespace bookings
