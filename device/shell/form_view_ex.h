#pragma once
// The base of every form view of the program: a form from the view table
// with the tab strip (control 1000) listing the table's views. Choosing
// another tab first asks SaveIfModified (false keeps the tab), then asks the
// frame to show that tab's view (message 1137, posted). Ctrl+S (32786) saves.
//
// A view is made for one row of the view table; that row names its class.

#include "platform/ui/form_view.h"

namespace shell {

struct ShellContext;

// Frame messages: switch to the view of row lparam (posted); reload the
// active view's data (sent); run the seeding check (posted at first activation).
inline constexpr std::uint32_t kMsgSwitchView = 1137;
inline constexpr std::uint32_t kMsgReloadData = 1138;
inline constexpr std::uint32_t kMsgSeedTables = 1088;

class CFormViewEx : public ui::FormView {
 public:
  // REQUIRES: `context` outlives the view; `row` is a row of context.views.
  CFormViewEx(ShellContext& context, int row);

  int row() const { return row_; }

  // Stores pending edits; false means the view must not be left.
  virtual bool SaveIfModified() { return true; }
  // Reloads the view's fields from the current record.
  virtual void ShowCurrentRecord() {}

  void OnInitialUpdate() override;

 protected:
  const ui::MessageMap* GetMessageMap() const override;
  ShellContext& context() const { return context_; }

 private:
  void OnTabChanging(ui::Event& event);
  void OnTabChanged();
  void OnSave() { SaveIfModified(); }

  ShellContext& context_;
  int row_;
};

}  // namespace shell
