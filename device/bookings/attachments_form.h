#pragma once
// What the attachments view (form 132) and dialog (183) share: the current
// booking's date, document number, name and type (1013-1016, label 1088:
// 32787 for an expense, 32788 for an income), its picture and voice paths
// (1086, 1087) and seven buttons, all handled here for either base class.
//
// Paths are device paths (\My Documents\ticket.jpg), as backups and the
// connector carry them; a file is found with sys::HostPath under the device
// folder, so a path with ".." or NUL names nothing and an absolute host path
// stays inside the folder; a file reached through a link leading out of the
// folder counts as missing. Nothing outside the device folder is opened.
//
// - Without a current booking (or one that cannot be read) the fields are
//   empty and the seven buttons disabled. Otherwise selecting (1005, 1007)
//   and recording (1008) are enabled, showing (1009) and the picture removal
//   (1011) exactly while 1086 holds a path, playing (1006) and the voice
//   removal (1010) exactly while 1087 does; set again on every path change.
// - Selecting: the file dialog (32796 ".jpg" or 32795 ".wav"; file and path
//   must exist) shows the device folder's files; the chosen path is written
//   into the booking at once and shown.
// - Showing and playing: an empty path gives 32799 (picture) or 1032 (voice);
//   a file that is missing or unreadable gives 32799 and disables the button
//   pressed. A picture is handed to the desktop's opener (never run); a voice
//   message too when "SoundPlay" is "Standard", else the player program
//   starts with the file as its one argument. A start that fails gives 32799.
// - Recording starts "SoundRec" ("Standard": string 32833, the installation's
//   recorder) with no argument; 32799 when it cannot start.
// - Removing asks through the confirmation box (32841, "Oui" 32791, "Non"
//   32792; 32839 or 32840); "Oui" empties the path in the booking and the
//   field. The file stays.
// - A path field whose text differs from what the booking holds is written
//   when it loses the focus or the form is saved. Every write reads the
//   booking afresh; one that is gone gives 1029 and the form shows again.

#include <cstdint>
#include <string>
#include <utility>

#include "device/shell/shell_context.h"
#include "platform/ui/message_map.h"

namespace bookings {

template <class Base>
class AttachmentsForm : public Base {
 public:
  // `base_args` build the base class. REQUIRES: `context` outlives the form.
  template <class... BaseArgs>
  explicit AttachmentsForm(shell::ShellContext& context, BaseArgs&&... base_args)
      : Base(std::forward<BaseArgs>(base_args)...), context_(context) {}

 protected:
  const ui::MessageMap* GetMessageMap() const override;

  // Fills every field from CurrentBookingId and sets the buttons.
  void ShowAttachments();
  // Writes path fields that differ from the booking; false after 1029.
  bool SavePaths();

 private:
  // The picture's or the voice message's controls and property.
  struct Link;
  static const Link kPicture;
  static const Link kVoice;

  void OnSelectPicture() { Select(kPicture); }
  void OnSelectVoice() { Select(kVoice); }
  void OnShowPicture() { Open(kPicture); }
  void OnPlayVoice() { Open(kVoice); }
  void OnUnlinkPicture() { Unlink(kPicture); }
  void OnUnlinkVoice() { Unlink(kVoice); }
  void OnRecordVoice();
  void OnPathChanged() { UpdateButtons(); }
  void OnPathLeft();

  void Select(const Link& link);
  void Open(const Link& link);
  void Unlink(const Link& link);
  void UpdateButtons();
  // Writes `path` into the shown booking's property of `link`; false after 1029.
  bool WritePath(const Link& link, const std::u16string& path);
  // Shows message `id` with the exclamation icon.
  void Warn(int id);

  shell::ShellContext& context_;
  std::uint32_t shown_booking_ = 0;  // 0: none
  std::u16string stored_picture_;    // the paths the booking holds
  std::u16string stored_voice_;
};

}  // namespace bookings
