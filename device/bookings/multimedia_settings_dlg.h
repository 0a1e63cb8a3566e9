#pragma once
// The recorder and player settings, dialog 142, over the profile values
// "SoundRec" and "SoundPlay" of section "Settings" (missing = "Standard",
// string 32835). Each program has an edit (1093, 1095), a "Standard" box
// (1100, 1101) and "Parcourir ..." (1094, 1096). A "Standard" value ticks its
// box, makes its edit read-only and disables its "Parcourir ..."; ticking the
// box does the same and puts "Standard" in the edit, clearing it makes the
// edit editable and "Parcourir ..." enabled. "Parcourir ..." picks any host
// file (it adds no extension and lists every file, since programs here have
// none). Typing, choosing a file or ticking marks a value changed; OK writes
// each changed value trimmed of blanks at both ends, an empty one as
// "Standard", and closes (a value the profile store cannot take: message
// 1029, the dialog stays); "Annuler" writes nothing.

#include <string>

#include "platform/sys/profile_store.h"
#include "platform/ui/dialog.h"

namespace bookings {

// The profile entries of the two programs.
inline constexpr char16_t kSoundRecorderEntry[] = u"SoundRec";
inline constexpr char16_t kSoundPlayerEntry[] = u"SoundPlay";

// The program stored under `entry` of "Settings"; "Standard" (string 32835)
// when missing.
std::u16string SoundProgram(ui::WindowSystem& system, sys::ProfileStore& profile,
                            std::u16string_view entry);

class CMultimediaSettingsDlg : public ui::Dialog {
 public:
  // REQUIRES: `profile` (with its registry key set) outlives the dialog.
  CMultimediaSettingsDlg(ui::WindowSystem& system, sys::ProfileStore& profile);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  const ui::MessageMap* GetMessageMap() const override;

 private:
  // One program's controls, its entry and whether it was changed.
  struct Program {
    int edit, standard, browse;
    const char16_t* entry;
    bool changed = false;
  };

  void OnRecorderChanged() { recorder_.changed = true; }
  void OnPlayerChanged() { player_.changed = true; }
  void OnRecorderStandard() { ApplyStandard(recorder_, IsChecked(recorder_.standard)); }
  void OnPlayerStandard() { ApplyStandard(player_, IsChecked(player_.standard)); }
  void OnRecorderBrowse() { Browse(recorder_); }
  void OnPlayerBrowse() { Browse(player_); }

  // Sets the box, the edit's state and "Parcourir ..." for `standard`; a
  // ticked box also puts "Standard" in the edit.
  void ApplyStandard(const Program& program, bool standard);
  void Browse(const Program& program);

  sys::ProfileStore& profile_;
  Program recorder_;
  Program player_;
};

}  // namespace bookings
