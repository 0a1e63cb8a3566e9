/*
 * Copies the state of a model window onto its Qt widget, in that direction only. ApplyChange
 * handles one reported change; text and state changes, and item changes of lists and tab strips,
 * end in ApplyContents. ApplyAll brings a whole widget up to date. The static_casts rely on the
 * widget being the one that widget_factory.cpp makes for this window. Signals must be blocked
 * around these calls, or some of the changes would return to the model as the user's input.
 */
#include "platform/ui/qt/widget_sync.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>

#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/edit.h"
#include "platform/ui/frame.h"
#include "platform/ui/list_box.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/qt/button_caption.h"
#include "platform/ui/qt/date_field.h"
#include "platform/ui/qt/grid_view.h"
#include "platform/ui/qt/qt_text.h"
#include "platform/ui/qt/text_fit.h"
#include "platform/ui/qt/top_level_widget.h"
#include "platform/ui/static_control.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/template_window.h"
#include "platform/ui/window_system.h"

namespace ui::qt {
namespace {

QPixmap BitmapPixmap(const WindowSystem& system, int id, QSize room) {
  const BitmapTemplate* bitmap = system.resources().FindBitmap(id);
  // QImage reads the buffer directly, so a bitmap with fewer pixels than its size claims would be
  // read past its end. It gives an empty pixmap, as a missing one does.
  if (!bitmap || bitmap->pixels.size() < std::size_t(bitmap->width) * bitmap->height) return {};
  // The image borrows the model's pixels without copying them. A row takes 4 bytes a pixel, 128
  // bytes for a width of 32.
  const QImage image(reinterpret_cast<const uchar*>(bitmap->pixels.data()), bitmap->width,
                     bitmap->height, bitmap->width * 4, QImage::Format_ARGB32);
  // The proportions are kept: 32 x 16 in a room of 64 x 64 becomes 64 x 32.
  return QPixmap::fromImage(image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void ApplyEdit(const Edit& edit, QWidget& widget) {
  const QString text = ToQString(edit.Text());
  if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
    line->setReadOnly(edit.IsReadOnly());
    if (line->text() == text) return;  // the user's own typing: leave the caret
    line->setText(text);
    // Qt wants a start and a length: a selection from 2 to 5 becomes (2, 3). setText has just
    // dropped the old selection, so this must follow it.
    line->setSelection(edit.selection_start(), edit.selection_end() - edit.selection_start());
  } else if (auto* area = qobject_cast<QPlainTextEdit*>(&widget)) {
    area->setReadOnly(edit.IsReadOnly());
    // setPlainText resets the caret and the undo history, so an equal text is left alone.
    if (area->toPlainText() != text) area->setPlainText(text);
  }
}

// At most one of `combo` and `box` is set, so each step below acts on the one that exists. The
// model's own index is used in the widget, which therefore must have had the earlier changes in
// the same order.
void ApplyListItems(const ListControl& list, QWidget& widget, Change what, int index) {
  auto* combo = qobject_cast<QComboBox*>(&widget);
  auto* box = qobject_cast<QListWidget*>(&widget);
  // Read before `what` is looked at, so ItemString has to accept an index that names no item, such
  // as the -1 from ApplyAll.
  const QString text = ToQString(list.ItemString(index));
  if (what == Change::kItemAdded) {
    if (combo) combo->insertItem(index, text);
    if (box) box->insertItem(index, text);
  } else if (what == Change::kItemRemoved) {
    if (combo) combo->removeItem(index);
    // takeItem gives up ownership, so the item is deleted here. For a row that does not exist it
    // returns null, which delete ignores.
    if (box) delete box->takeItem(index);
  } else if (what == Change::kItemChanged) {
    if (combo) combo->setItemText(index, text);
    if (box && box->item(index)) box->item(index)->setText(text);
  } else {
    // A reset replaces the whole list and does not use `index`. Clearing also loses the selection,
    // which the callers restore through ApplyContents.
    QStringList texts;
    for (const ListControl::Item& item : list.items()) texts << ToQString(item.text);
    if (combo) {
      combo->clear();
      combo->addItems(texts);
    }
    if (box) {
      box->clear();
      box->addItems(texts);
    }
  }
}

void ApplyListSelection(const ListControl& list, QWidget& widget) {
  if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
    combo->setCurrentIndex(list.selection());
    if (combo->isEditable()) {
      // setCurrentIndex puts the item's text in the field, so the model's text has to follow it;
      // it may be typed text that matches no item.
      combo->setEditText(ToQString(list.Text()));
      const auto* model = dynamic_cast<const ComboBox*>(&list);
      // Comes last, because setting the text drops the selection in the field.
      if (model && model->all_text_selected()) combo->lineEdit()->selectAll();
    }
  } else if (auto* box = qobject_cast<QListWidget*>(&widget)) {
    box->setCurrentRow(list.selection());
  }
}

void ApplyTabs(const TabStrip& tabs, QTabBar& bar) {
  while (bar.count() > 0) bar.removeTab(0);
  for (const std::u16string& title : tabs.tabs()) bar.addTab(ToQString(title));
  // The first tab added became current by itself, so the model's selection is set once all tabs
  // exist.
  bar.setCurrentIndex(tabs.selection());
}

// The texts whose lines and font follow the widget's size: a static text's,
// a check box's and a radio button's.
void ApplySizedText(const Window& window, QWidget& widget) {
  const auto* control = dynamic_cast<const Control*>(&window);
  if (!control) return;
  const QString text = ToQString(window.Text());
  if (control->kind() == ControlKind::kCheckBox || control->kind() == ControlKind::kRadio) {
    ShowButtonText(static_cast<QAbstractButton&>(widget), text);
  } else if (control->kind() == ControlKind::kStatic) {
    auto& label = static_cast<QLabel&>(widget);
    label.setText(text);
    // Measures the label's present text and size, so it follows setText, and ApplyRect comes back
    // here after a new geometry.
    FitText(label);
  }
}

// The text and state of `window` (not its geometry or visibility).
void ApplyContents(Window& window, QWidget& widget) {
  const QString text = ToQString(window.Text());
  // A top-level window shows its text as the title and has no other contents to set here.
  if (!window.parent()) {
    widget.setWindowTitle(text);
  } else if (auto* edit = dynamic_cast<Edit*>(&window)) {
    ApplyEdit(*edit, widget);
  } else if (auto* button = dynamic_cast<Button*>(&window)) {
    auto& qt_button = static_cast<QAbstractButton&>(widget);
    if (button->kind() == ControlKind::kButton) {
      qt_button.setText(text);
    } else {
      ApplySizedText(window, widget);
    }
    if (qt_button.isCheckable() || button->kind() != ControlKind::kButton) {
      qt_button.setChecked(button->IsChecked());
    }
    auto* top = dynamic_cast<TemplateWindow*>(window.parent());
    auto* push = qobject_cast<QPushButton*>(&widget);
    // The parent names one default button, so the mark has to be cleared on the others as well as
    // set on that one.
    if (top && push) push->setDefault(top->default_id() == window.id());
  } else if (auto* list = dynamic_cast<ListControl*>(&window)) {
    ApplyListSelection(*list, widget);
  } else if (auto* picker = dynamic_cast<DatePicker*>(&window)) {
    static_cast<DateField&>(widget).ShowValue(*picker);
  } else if (auto* tabs = dynamic_cast<TabStrip*>(&window)) {
    static_cast<QTabBar&>(widget).setCurrentIndex(tabs->selection());
  } else if (auto* progress = dynamic_cast<ProgressBar*>(&window)) {
    auto& bar = static_cast<QProgressBar&>(widget);
    // The range goes first, because QProgressBar ignores a value outside its present one: position
    // 150 would be lost while the range still ended at 100.
    bar.setRange(progress->minimum(), progress->maximum());
    bar.setValue(progress->position());
  } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
    const auto* picture = dynamic_cast<const StaticControl*>(&window);
    if (picture && picture->kind() == ControlKind::kBitmap) {
      // Scaled to the label's size at this moment, so the geometry has to be applied before.
      label->setPixmap(BitmapPixmap(window.system(), picture->bitmap(), label->size()));
    } else {
      ApplySizedText(window, widget);
    }
  } else if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
    group->setTitle(text);
  } else if (auto* grid = dynamic_cast<GridView*>(&widget)) {
    grid->Refresh();
  }
}

void ApplyRect(Window& window, QWidget& widget) {
  const Rect& rect = window.rect();
  if (auto* top = dynamic_cast<TopLevelWidget*>(&widget)) {
    // Only the size is passed on; the position in the model's rectangle is not used for a
    // top-level window.
    top->SetClientSize(rect.width, rect.height);
    return;
  }
  if (!window.parent()) return;  // message boxes and file dialogs size themselves
  int height = rect.height;
  // A combo box's rectangle includes its dropped list; the field keeps its own height.
  if (qobject_cast<QComboBox*>(&widget)) height = std::min(height, widget.sizeHint().height());
  // A combo box with a rectangle 120 high and a size hint of 24 is placed 24 high, while one with
  // a rectangle 20 high stays at 20.
  widget.setGeometry(rect.x, rect.y, rect.width, height);
  ApplySizedText(window, widget);
}

// A frame's command bar: state changes are copied; anything else rebuilds it,
// and the window keeps its client size under the grown bars.
void ApplyCommandBar(Frame& frame, QWidget& widget, Change what) {
  auto* top = dynamic_cast<TopLevelWidget*>(&widget);
  if (!top) return;
  if (what == Change::kItemChanged) {
    top->CopyCommandBarStates(frame);
    return;
  }
  top->ShowCommandBar(frame);
  // The tool bar may have appeared, vanished or changed its height, so the outer size is worked
  // out again.
  ApplyRect(frame, widget);
}

void ApplyVisible(Window& window, QWidget& widget) {
  if (window.parent()) {
    widget.setVisible(window.IsShown());
    return;
  }
  if (!window.IsShown()) {
    widget.hide();
    return;
  }
  // Placed only on the way from hidden to shown, so a repeated change does not pull back a window
  // the user has moved.
  if (!widget.isVisible()) {
    // Runs the layout now, so that the size used for centring is the final one.
    if (widget.layout()) widget.layout()->activate();
    // The main window is not moved, nor is any window while no other one is active.
    if (QWidget* over = window.system().main_window() != &window ? QApplication::activeWindow()
                                                                 : nullptr) {
      // Over an active window at (100, 100) of 400 x 300, the centre is (299, 249); a widget of
      // 200 x 100 has its own at (99, 49) and so goes to (200, 200).
      widget.move(over->geometry().center() - widget.rect().center());
    }
  }
  widget.show();
}

}  // namespace

void ApplyChange(Window& window, QWidget& widget, Change what, int index) {
  switch (what) {
    case Change::kEnabled:
      // A top-level window is kept from input by the modality of the window over it.
      if (window.parent()) widget.setEnabled(window.IsEnabled());
      return;
    case Change::kVisible:
      ApplyVisible(window, widget);
      return;
    case Change::kRect:
      ApplyRect(window, widget);
      return;
    case Change::kFocus:
      widget.setFocus(Qt::OtherFocusReason);
      return;
    case Change::kActive:
      if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        widget.raise();
        widget.activateWindow();
      }
      return;
    case Change::kItemAdded:
    case Change::kItemRemoved:
    case Change::kItemChanged:
    case Change::kItemsReset:
      // For a frame these changes concern its command bar alone, so ApplyContents is not needed.
      if (auto* frame = dynamic_cast<Frame*>(&window)) {
        ApplyCommandBar(*frame, widget, what);
        return;
      }
      if (auto* list = dynamic_cast<ListControl*>(&window)) {
        ApplyListItems(*list, widget, what, index);
      } else if (auto* tabs = dynamic_cast<TabStrip*>(&window)) {
        ApplyTabs(*tabs, static_cast<QTabBar&>(widget));
      }
      // Goes on to ApplyContents, which sets the selection again after the items have changed.
      break;
    case Change::kText:
    case Change::kState:
    case Change::kColumns:
    case Change::kRedraw:
      break;
  }
  ApplyContents(window, widget);
}

void ApplyAll(Window& window, QWidget& widget) {
  if (auto* frame = dynamic_cast<Frame*>(&window)) ApplyCommandBar(*frame, widget, Change::kItemsReset);
  if (auto* list = dynamic_cast<ListControl*>(&window)) {
    ApplyListItems(*list, widget, Change::kItemsReset, -1);
  } else if (auto* tabs = dynamic_cast<TabStrip*>(&window)) {
    ApplyTabs(*tabs, static_cast<QTabBar&>(widget));
  }
  // The rectangle comes before the contents, since pictures are scaled and label fonts chosen for
  // the widget's size. The items above come before both, so that the selection in ApplyContents
  // finds them.
  ApplyRect(window, widget);
  ApplyContents(window, widget);
  // A top-level window is not shown here: that is left to a kVisible change, which also places it.
  if (window.parent()) {
    widget.setEnabled(window.IsEnabled());
    widget.setVisible(window.IsShown());
  }
}

}  // namespace ui::qt
