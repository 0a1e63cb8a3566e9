#pragma once
// The overview's list: the program's sortable list, except that a click on a
// column heading goes on to the view, which sorts each column its own way.

#include "device/shell/grid_list_ctrl.h"

namespace bookings {

class OverviewGrid : public shell::CGridListCtrl {
 public:
  using CGridListCtrl::CGridListCtrl;

 protected:
  const ui::MessageMap* GetMessageMap() const override {
    static constexpr ui::MessageEntry kEntries[] = {
        ui::OnReflect<&OverviewGrid::PassHeaderClick>(ui::Notify::kColumnClick),
    };
    static const ui::MessageMap kMap{kEntries, CGridListCtrl::GetMessageMap()};
    return &kMap;
  }

 private:
  void PassHeaderClick(ui::Event& event) { event.pass_on = true; }
};

}  // namespace bookings
