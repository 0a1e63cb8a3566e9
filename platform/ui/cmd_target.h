#pragma once
// Anything a message map belongs to: windows, documents, the application,
// control hooks.
//
// A class declares its map as a table and links it to its base class's map:
//
//   const ui::MessageMap* CEditorDlg::GetMessageMap() const {
//     static constexpr ui::MessageEntry kEntries[] = {
//         ui::OnCommand<&CEditorDlg::OnPost>(1033),
//         ui::OnNotify<&CEditorDlg::OnAmountChange>(ui::Notify::kChange, 1030),
//     };
//     static const ui::MessageMap kMap{kEntries, ui::Dialog::GetMessageMap()};
//     return &kMap;
//   }
//
// Dispatch walks the maps from the most derived class to the base and calls
// the first entry that matches. That is the one dispatch path: commands,
// updates, notifications and messages all go through it.

#include "platform/ui/message_map.h"

namespace ui {

class CmdTarget {
 public:
  CmdTarget() = default;
  CmdTarget(const CmdTarget&) = delete;
  CmdTarget& operator=(const CmdTarget&) = delete;
  virtual ~CmdTarget() = default;

  // Calls the first matching handler; false when no entry matches. With
  // event.probe set, only says whether one matches.
  bool Dispatch(Event& event);

  // Offers a command or command update to each target of this object's route
  // in turn (a view: the view, then its document); true once one handled it.
  virtual bool RouteCommand(Event& event) { return Dispatch(event); }

  // Routes command `command` as a click on a menu item would; false when no
  // target handled it.
  bool SendCommand(int command);

 protected:
  // This class's map, linked to its base class's; nullptr for none.
  virtual const MessageMap* GetMessageMap() const { return nullptr; }
};

}  // namespace ui
