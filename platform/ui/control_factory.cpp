/*
 * Turns the control kind of a template into a new, not yet created control object of the matching
 * class, owned by the caller. Several kinds can share one class, which then receives the kind to
 * tell them apart.
 */
#include "platform/ui/control_factory.h"

#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_box.h"
#include "platform/ui/list_view.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/static_control.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/up_down.h"

namespace ui {

std::unique_ptr<Control> MakeControl(WindowSystem& system, ControlKind kind) {
  // The switch has no default, so a number outside the listed kinds drops through to the plain
  // StaticControl at the end. The result is therefore never null.
  switch (kind) {
    case ControlKind::kStatic:
    case ControlKind::kBitmap:
    case ControlKind::kGroupBox:
      return std::make_unique<StaticControl>(system, kind);
    case ControlKind::kButton:
    case ControlKind::kCheckBox:
    case ControlKind::kRadio:
      // Push button, check box and radio button differ by the kind passed here, whereas the
      // classes below take just the window system.
      return std::make_unique<Button>(system, kind);
    case ControlKind::kEdit:
      return std::make_unique<Edit>(system);
    case ControlKind::kComboBox:
      return std::make_unique<ComboBox>(system);
    case ControlKind::kListBox:
      return std::make_unique<ListBox>(system);
    case ControlKind::kListView:
      return std::make_unique<ListView>(system);
    case ControlKind::kDatePicker:
      return std::make_unique<DatePicker>(system);
    case ControlKind::kUpDown:
      return std::make_unique<UpDown>(system);
    case ControlKind::kTabStrip:
      return std::make_unique<TabStrip>(system);
    case ControlKind::kProgressBar:
      return std::make_unique<ProgressBar>(system);
  }
  // A kind this model does not know shows as nothing; it keeps its number so
  // that a backend can tell it apart.
  return std::make_unique<StaticControl>(system, kind);
}

}  // namespace ui
