/*
 * Picks a Qt widget for a model window by its class or control kind and connects the widget's
 * signals to the model's input methods. MakeWidget leads to MakeTopLevel when there is no parent,
 * to MakeControl for a control, and otherwise to a plain area. Most widgets leave here without
 * text, items or selection, which widget_sync.cpp applies; message boxes and file dialogs are
 * filled here. The handlers keep the window's handle instead of a reference and check its type on
 * delivery.
 */
#include "platform/ui/qt/widget_factory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabBar>

#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/edit.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/frame.h"
#include "platform/ui/list_box.h"
#include "platform/ui/message_box.h"
#include "platform/ui/qt/date_field.h"
#include "platform/ui/qt/grid_view.h"
#include "platform/ui/qt/menu_builder.h"
#include "platform/ui/qt/qt_text.h"
#include "platform/ui/qt/spin_arrows.h"
#include "platform/ui/qt/top_level_widget.h"
#include "platform/ui/static_control.h"
#include "platform/ui/style.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/window_system.h"

namespace ui::qt {
namespace {

// Delivers `input` to the window `handle` as a `Model`.
template <typename Model, typename Input>
void DeliverTo(InputSink& sink, Handle handle, Input input) {
  // `input` is captured by copy, so it does not depend on the handler that made it. A window that
  // is not a `Model` ignores it.
  sink.Deliver(handle, [input](Window& window) {
    if (auto* model = dynamic_cast<Model*>(&window)) input(*model);
  });
}

// The frame must have a menu, which MakeTopLevel checks. The bar is made without a parent, and
// TopLevelWidget::SetMenuBar takes it over.
QMenuBar* MakeMenuBar(Frame& frame, InputSink& sink) {
  auto* bar = new QMenuBar;
  const Handle handle = frame.handle();
  FillMenu(*bar, *frame.menu(), [&sink, handle](int command) {
    DeliverTo<Frame>(sink, handle, [command](Frame& target) { target.ExecuteCommand(command); });
  });
  for (QMenu* menu : bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
    // aboutToShow comes just before a menu opens, so the frame can update its menu and the states
    // are copied before the user sees them.
    QObject::connect(menu, &QMenu::aboutToShow, bar, [&sink, handle, bar] {
      DeliverTo<Frame>(sink, handle, [bar](Frame& target) {
        target.UpdateMenu();
        CopyMenuStates(*bar, *target.menu());
      });
    });
  }
  return bar;
}

// Each answer of the model is looked up in kButtons and becomes a standard button, whose click
// sends the same id back through UserAnswer. An answer that is not in the table adds no button.
QWidget* MakeMessageBox(MessageBox& box, InputSink& sink) {
  static constexpr std::pair<int, QMessageBox::StandardButton> kButtons[] = {
      {kIdOk, QMessageBox::Ok},
      {kIdCancel, QMessageBox::Cancel},
      {kIdYes, QMessageBox::Yes},
      {kIdNo, QMessageBox::No}};
  // Indexed by the value of box.icon(), so the order here must match the model's icon enumeration,
  // with values from 0 to 4.
  static constexpr QMessageBox::Icon kIcons[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                                 QMessageBox::Warning, QMessageBox::Question,
                                                 QMessageBox::Critical};
  auto* widget = new QMessageBox(kIcons[static_cast<int>(box.icon())], ToQString(box.Text()),
                                 ToQString(box.message()));
  // Qt would otherwise guess the format, and a message with something like <b> in it could be
  // shown as rich text.
  widget->setTextFormat(Qt::PlainText);
  widget->setWindowModality(Qt::ApplicationModal);
  for (const int answer : box.answers()) {
    for (const auto& [id, standard] : kButtons) {
      if (id != answer) continue;
      QAbstractButton* button = widget->addButton(standard);
      const Handle handle = box.handle();
      QObject::connect(button, &QAbstractButton::clicked, widget, [&sink, handle, id] {
        DeliverTo<MessageBox>(sink, handle, [id](MessageBox& target) { target.UserAnswer(id); });
      });
    }
  }
  return widget;
}

QWidget* MakeFileDialog(FileDialog& dialog, InputSink& sink) {
  auto* widget = new QFileDialog;
  // Qt's own dialog is used in place of the platform's, and Qt asks nothing about overwriting: the
  // model judges the chosen file in UserChoose.
  widget->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  widget->setWindowModality(Qt::ApplicationModal);
  const bool save = dialog.mode() == FileDialog::Mode::kSave;
  widget->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Only an open dialog with kFileMustExist is limited to existing files; saving, or opening
  // without the flag, accepts any name.
  widget->setFileMode(save || !(dialog.flags() & FileDialog::kFileMustExist)
                          ? QFileDialog::AnyFile
                          : QFileDialog::ExistingFile);
  QStringList filters;
  for (const FileDialog::Filter& filter : dialog.filters()) {
    // Qt wants the patterns in brackets with spaces between them: "Text" with "*.txt;*.csv"
    // becomes "Text (*.txt *.csv)".
    filters << ToQString(filter.description) + " (" +
                   ToQString(filter.patterns).replace(';', ' ') + ")";
  }
  widget->setNameFilters(filters);
  // One leading dot is dropped: ".txt" becomes "txt", and "txt" stays as it is.
  widget->setDefaultSuffix(ToQString(dialog.default_extension()).remove(0, dialog.default_extension().starts_with(u'.') ? 1 : 0));
  if (!dialog.root_folder().empty()) {
    widget->setDirectory(QString::fromStdString(dialog.root_folder().string()));
  }
  if (!dialog.file_name().empty()) widget->selectFile(ToQString(dialog.file_name()));
  const Handle handle = dialog.handle();
  QObject::connect(widget, &QFileDialog::fileSelected, widget, [&sink, handle, widget](const QString& file) {
    DeliverTo<FileDialog>(sink, handle, [widget, file](FileDialog& target) {
      std::string refusal;
      // True means that the model took the file; otherwise `refusal` holds the text to show the
      // user.
      if (target.UserChoose(file.toStdString(), &refusal)) return;
      QMessageBox::warning(widget, widget->windowTitle(), QString::fromStdString(refusal));
      widget->open();
    });
  });
  // Cancel and Escape both arrive here, so the model hears of either as UserCancel.
  QObject::connect(widget, &QFileDialog::rejected, widget, [&sink, handle] {
    DeliverTo<FileDialog>(sink, handle, [](FileDialog& target) { target.UserCancel(); });
  });
  return widget;
}

// The classes with a ready-made Qt dialog are tried first; the rest share TopLevelWidget,
// resizable only for a frame.
QWidget* MakeTopLevel(Window& window, InputSink& sink) {
  if (auto* box = dynamic_cast<MessageBox*>(&window)) return MakeMessageBox(*box, sink);
  if (auto* dialog = dynamic_cast<FileDialog*>(&window)) return MakeFileDialog(*dialog, sink);
  auto* frame = dynamic_cast<Frame*>(&window);
  auto* widget = new TopLevelWidget(window.handle(), sink, frame != nullptr);
  // The menu bar has to be in place before SetClientSize below, which adds its height to the
  // window's.
  if (frame && frame->menu()) widget->SetMenuBar(MakeMenuBar(*frame, sink));
  // Every top-level window but the frame runs over another one, modally.
  if (!frame) widget->setWindowModality(Qt::ApplicationModal);
  widget->SetClientSize(window.rect().width, window.rect().height);
  return widget;
}

QWidget* MakeEdit(Edit& edit, QWidget* parent, InputSink& sink) {
  const Handle handle = edit.handle();
  if (edit.IsMultiLine()) {
    auto* widget = new QPlainTextEdit(parent);
    // QPlainTextEdit has no signal for the user's edits alone: textChanged also comes when code
    // sets the text, so the backend must block signals while it does. The model gets the whole
    // text, not the single edit.
    QObject::connect(widget, &QPlainTextEdit::textChanged, widget, [&sink, handle, widget] {
      const std::u16string text = widget->toPlainText().toStdU16String();
      DeliverTo<Edit>(sink, handle, [text](Edit& target) { target.UserReplaceText(text); });
    });
    return widget;
  }
  auto* widget = new QLineEdit(parent);
  if (edit.IsPassword()) widget->setEchoMode(QLineEdit::Password);
  if (edit.IsDigitsOnly()) {
    // Refuses typed characters other than 0 to 9, while the * still allows an empty field. The
    // widget owns the validator.
    widget->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), widget));
  }
  // Unlike textChanged, textEdited is not sent when code calls setText.
  QObject::connect(widget, &QLineEdit::textEdited, widget, [&sink, handle](const QString& text) {
    const std::u16string typed = text.toStdU16String();
    DeliverTo<Edit>(sink, handle, [typed](Edit& target) { target.UserReplaceText(typed); });
  });
  return widget;
}

// The handler reports only that there was a click, not the checked state. The model works that out
// in UserClick, and ApplyContents later sets the widget from IsChecked().
QWidget* MakeButton(Button& button, QWidget* parent, InputSink& sink) {
  QAbstractButton* widget = nullptr;
  if (button.kind() == ControlKind::kCheckBox) {
    widget = new QCheckBox(parent);
  } else if (button.kind() == ControlKind::kRadio) {
    auto* radio = new QRadioButton(parent);
    // By default Qt unchecks the other radio buttons of the same parent, which would join two
    // groups in one dialog into one.
    radio->setAutoExclusive(false);  // the model keeps the groups
    widget = radio;
  } else {
    auto* push = new QPushButton(parent);
    // The default button is the model's choice, so Qt must not move the mark along with the focus.
    // ApplyContents later sets it from the parent's default_id().
    push->setAutoDefault(false);
    push->setDefault(button.style() & style::kDefault);
    widget = push;
  }
  const Handle handle = button.handle();
  QObject::connect(widget, &QAbstractButton::clicked, widget, [&sink, handle] {
    DeliverTo<Button>(sink, handle, [](Button& target) { target.UserClick(); });
  });
  return widget;
}

QWidget* MakeComboBox(ComboBox& combo, QWidget* parent, InputSink& sink) {
  auto* widget = new QComboBox(parent);
  widget->setEditable(combo.IsEditable());
  // Otherwise Enter in the editable field would add an item that the model does not have.
  widget->setInsertPolicy(QComboBox::NoInsert);
  const Handle handle = combo.handle();
  // activated is sent only for the user's choice, and also when the present item is chosen again;
  // currentIndexChanged would differ in both.
  QObject::connect(widget, &QComboBox::activated, widget, [&sink, handle](int index) {
    DeliverTo<ComboBox>(sink, handle, [index](ComboBox& target) { target.UserChoose(index); });
  });
  // lineEdit() is null unless the combo box is editable, so this has to come after setEditable.
  if (QLineEdit* field = widget->lineEdit()) {
    QObject::connect(field, &QLineEdit::textEdited, widget, [&sink, handle](const QString& text) {
      const std::u16string typed = text.toStdU16String();
      DeliverTo<ComboBox>(sink, handle,
                          [typed](ComboBox& target) { target.UserReplaceText(typed); });
    });
  }
  return widget;
}

QWidget* MakeListBox(ListBox& list, QWidget* parent, InputSink& sink) {
  auto* widget = new QListWidget(parent);
  const Handle handle = list.handle();
  // Also sent when code inserts, clears or selects rows, so such changes need the signals blocked.
  // The row is -1 when none is current.
  QObject::connect(widget, &QListWidget::currentRowChanged, widget, [&sink, handle](int row) {
    DeliverTo<ListBox>(sink, handle, [row](ListBox& target) { target.UserSelect(row); });
  });
  QObject::connect(widget, &QListWidget::itemDoubleClicked, widget,
                   [&sink, handle, widget](QListWidgetItem* item) {
                     // The item belongs to the widget and means nothing to the model, so it is
                     // turned into a row before delivery.
                     const int row = widget->row(item);
                     DeliverTo<ListBox>(sink, handle,
                                        [row](ListBox& target) { target.UserDoubleClick(row); });
                   });
  return widget;
}

QWidget* MakeTabStrip(TabStrip& tabs, QWidget* parent, InputSink& sink) {
  auto* widget = new QTabBar(parent);
  // Tabs keep the width their titles need, and scroll buttons appear when they do not all fit.
  widget->setExpanding(false);
  widget->setUsesScrollButtons(true);
  const Handle handle = tabs.handle();
  // Also sent for changes made by code: the first tab added to an empty bar becomes current at
  // once.
  QObject::connect(widget, &QTabBar::currentChanged, widget, [&sink, handle](int index) {
    DeliverTo<TabStrip>(sink, handle, [index](TabStrip& target) { target.UserSelect(index); });
  });
  return widget;
}

QWidget* MakeStatic(StaticControl& control, QWidget* parent) {
  if (control.kind() == ControlKind::kGroupBox) {
    auto* box = new QGroupBox(parent);
    // Mouse events pass through the box, so controls that lie beneath it in the stacking order can
    // still be clicked.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    return box;
  }
  auto* label = new QLabel(parent);
  // A kBitmap control gets the same kind of label with no alignment set; ApplyContents gives it
  // its picture.
  if (control.kind() == ControlKind::kStatic) {
    Qt::Alignment align = Qt::AlignLeft;
    if (control.style() & style::kCenter) align = Qt::AlignHCenter;
    // Tested last, so kRight wins over kCenter when both are set.
    if (control.style() & style::kRight) align = Qt::AlignRight;
    label->setAlignment(align | Qt::AlignTop);
  }
  return label;
}

QWidget* MakeControl(Control& control, QWidget* parent, InputSink& sink,
                     const UnknownKindLog& log_unknown) {
  // There is no default label, so a compiler that checks switches can point out a new ControlKind.
  // A value without a case falls through to the empty frame at the end.
  switch (control.kind()) {
    case ControlKind::kStatic:
    case ControlKind::kBitmap:
    case ControlKind::kGroupBox:
      // Casting to a reference throws std::bad_cast when the kind and the class disagree, so a
      // mismatch shows up here and not in a later static_cast.
      return MakeStatic(dynamic_cast<StaticControl&>(control), parent);
    case ControlKind::kEdit:
      return MakeEdit(dynamic_cast<Edit&>(control), parent, sink);
    case ControlKind::kButton:
    case ControlKind::kCheckBox:
    case ControlKind::kRadio:
      return MakeButton(dynamic_cast<Button&>(control), parent, sink);
    case ControlKind::kComboBox:
      return MakeComboBox(dynamic_cast<ComboBox&>(control), parent, sink);
    case ControlKind::kListBox:
      return MakeListBox(dynamic_cast<ListBox&>(control), parent, sink);
    case ControlKind::kListView:
      return new GridView(control.handle(), sink, parent);
    case ControlKind::kDatePicker:
      return new DateField(dynamic_cast<DatePicker&>(control), sink, parent);
    case ControlKind::kUpDown:
      return new SpinArrows(control.handle(), sink, parent);
    case ControlKind::kTabStrip:
      return MakeTabStrip(dynamic_cast<TabStrip&>(control), parent, sink);
    case ControlKind::kProgressBar:
      return new QProgressBar(parent);
  }
  log_unknown(control);
  auto* frame = new QFrame(parent);
  frame->setFrameShape(QFrame::Box);
  return frame;
}

}  // namespace

QWidget* MakeWidget(Window& window, QWidget* parent, InputSink& sink,
                    const UnknownKindLog& log_unknown) {
  // The missing parent decides, before the window's class is looked at.
  if (!parent) return MakeTopLevel(window, sink);
  if (auto* control = dynamic_cast<Control*>(&window)) {
    return MakeControl(*control, parent, sink, log_unknown);
  }
  return new QWidget(parent);  // a form view or property page: a plain area
}

}  // namespace ui::qt
