#pragma once
// A property sheet: pages under a tab strip, with OK and Cancel (Apply and
// Help exist, hidden unless asked for). It runs modally; with no main window
// yet it becomes the main window, so closing it ends the run.
//
// OK asks the shown page's OnKillActive, then tells every created page
// OnOK and ends with kIdOk; Cancel tells them OnCancel and ends with
// kIdCancel. A user's choice of another tab asks the shown page's
// OnKillActive, which may refuse it. F1 (the sheet has no menu) routes the
// standard help command, kHelpCommand, from the sheet.

#include <vector>

#include "platform/ui/property_page.h"

namespace ui {

class PropertySheet : public Window {
 public:
  // The sheet's own controls.
  static constexpr int kTabsId = 12320;
  static constexpr int kApplyId = 12321;
  static constexpr int kHelpId = 9;
  static constexpr int kHelpCommand = 57670;

  PropertySheet(WindowSystem& system, std::u16string_view caption);
  ~PropertySheet() override;

  std::string_view KindName() const override { return "property sheet"; }

  // REQUIRES: before DoModal; `page` lives as long as the sheet.
  void AddPage(PropertyPage& page);
  void ShowApplyButton(bool on) { show_apply_ = on; }
  void ShowHelpButton(bool on) { show_help_ = on; }

  // Shows the sheet with its first page over the top window and runs its loop.
  // Returns kIdOk or kIdCancel; -1 when it has no page, a page's template is
  // missing or faulty, or the run is ending.
  int DoModal();
  void EndDialog(int result);

  int page_count() const { return static_cast<int>(pages_.size()); }
  PropertyPage* page(int index) const;
  int active_index() const { return active_; }
  PropertyPage* active_page() const { return page(active_); }
  // Shows page `index` after the shown page's OnKillActive agreed; false when
  // it refused or `index` is out of range.
  bool SetActivePage(int index);

  Window* FindControl(int id) const override;
  // Enter presses OK, Escape Cancel.
  bool HandleDialogKey(Key key) override;

  // Input: the user chooses the tab of page `index`.
  void UserSelectPage(int index);

 protected:
  const MessageMap* GetMessageMap() const override;
  // The close box goes to the shown page (PropertyPage::OnClose).
  void OnClose() override;

 private:
  void PressOk();
  void PressCancel();
  void OnTabChanging(Event& event);
  void OnTabChanged();
  // Creates page `index` when needed, shows it and hides the one shown before.
  void ShowPage(int index);
  void CreateOwnControls(const Rect& page_area);

  std::vector<PropertyPage*> pages_;
  Rect page_area_;  // pixels
  int active_ = -1;
  bool show_apply_ = false;
  bool show_help_ = false;
  bool ended_ = false;
  int result_ = -1;
};

}  // namespace ui
