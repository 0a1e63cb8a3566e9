#include "platform/ui/qt/qt_backend.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QBuffer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

#include <algorithm>
#include <iostream>

#include "platform/sys/file.h"
#include "platform/ui/automation/input_channel.h"
#include "platform/ui/control.h"
#include "platform/ui/frame.h"
#include "platform/ui/list_box.h"
#include "platform/ui/menu.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/qt/key_map.h"
#include "platform/ui/qt/menu_builder.h"
#include "platform/ui/qt/top_level_widget.h"
#include "platform/ui/qt/widget_factory.h"
#include "platform/ui/qt/widget_sync.h"
#include "platform/ui/window_system.h"

namespace ui::qt {
namespace {

// Each widget, and each part of it, knows the model window it shows.
constexpr char kHandleProperty[] = "talvero_handle";

Handle HandleOf(const QObject* object) {
  for (; object; object = object->parent()) {
    const QVariant handle = object->property(kHandleProperty);
    if (handle.isValid()) return handle.toUInt();
  }
  return 0;
}

bool IsUsersFocusMove(Qt::FocusReason reason) {
  return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
         reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

}  // namespace

// A user's focus move into a control becomes the model's focus move.
class QtBackend::FocusWatcher : public QObject {
 public:
  explicit FocusWatcher(QtBackend& backend) : backend_(backend) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::FocusIn || backend_.applying()) return false;
    if (!IsUsersFocusMove(static_cast<QFocusEvent*>(event)->reason())) return false;
    backend_.Deliver(HandleOf(watched), [](Window& window) {
      auto* control = dynamic_cast<Control*>(&window);
      if (control && control->TakesFocus() && window.system().Focus() != control) {
        window.system().SetFocus(*control);
      }
    });
    return false;
  }

 private:
  QtBackend& backend_;
};

// Keys pressed anywhere in a frame go through its accelerators first, as on
// the platform, where the message loop translates them before any control
// sees them. Delete, Up and Down then go to the windows holding the control
// (PreviewKey), before the control gets them, as automation's key step does;
// a list box takes Up and Down as the model's keys.
class QtBackend::KeyFilter : public QObject {
 public:
  explicit KeyFilter(QtBackend& backend) : backend_(backend) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto* key_event = static_cast<const QKeyEvent*>(event);
    // A key an inner widget ignored travels on to its parents: look at it once.
    auto* widget = static_cast<QWidget*>(watched);
    if (key_event == last_ && key_event->timestamp() == last_time_ && widget != last_receiver_ &&
        widget->isAncestorOf(last_receiver_)) {
      return false;
    }
    last_ = key_event;
    last_time_ = key_event->timestamp();
    last_receiver_ = widget;
    const Key key = ModelKey(*key_event);
    if (key == Key::kNone || backend_.applying()) return false;
    const std::uint8_t modifiers = ModelModifiers(*key_event);
    bool taken = false;
    backend_.Deliver(HandleOf(widget->window()),
                     [&taken, key, modifiers](Window& window) {
                       if (auto* frame = dynamic_cast<Frame*>(&window)) {
                         taken = frame->TranslateAccelerator(key, modifiers);
                       } else if (auto* sheet = dynamic_cast<PropertySheet*>(&window);
                                  sheet && key == Key::kF1 && modifiers == kNoModifier) {
                         sheet->SendCommand(PropertySheet::kHelpCommand);
                         taken = true;
                       }
                     });
    if (taken || (key != Key::kDelete && key != Key::kUp && key != Key::kDown)) return taken;
    const Handle handle = HandleOf(watched);
    backend_.Deliver(handle, [&taken, key, handle](Window& window) {
      if (!dynamic_cast<Control*>(&window)) return;
      WindowSystem& system = window.system();
      for (Window* holder = window.parent(); holder; holder = holder->parent()) {
        holder->PreviewKey(key);
      }
      // A holder may have removed the control meanwhile.
      auto* list = dynamic_cast<ListBox*>(system.Find(handle));
      if (list && key != Key::kDelete) {
        list->UserKey(key);
        taken = true;
      }
    });
    return taken;
  }

 private:
  QtBackend& backend_;
  const QKeyEvent* last_ = nullptr;
  quint64 last_time_ = 0;
  QPointer<QWidget> last_receiver_;
};

QtBackend::QtBackend(InputChannel* channel) : channel_(channel) {}

QtBackend::~QtBackend() {
  if (!qApp) return;  // the application went first, and its widgets with it
  if (key_filter_) qApp->removeEventFilter(key_filter_.get());
  for (auto& [handle, widget] : widgets_) {
    if (widget && !widget->parentWidget()) delete widget.data();
  }
}

void QtBackend::EnsureHelpers() {
  if (focus_watcher_) return;
  focus_watcher_ = std::make_unique<FocusWatcher>(*this);
  key_filter_ = std::make_unique<KeyFilter>(*this);
  qApp->installEventFilter(key_filter_.get());
}

void QtBackend::MeasureFont() const {
  if (char_width_ != 0) return;
  const QFontMetrics metrics(QApplication::font());
  // The average width of the Latin letters, rounded, as dialog units are defined.
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  char_width_ = std::max(1, (letters / 26 + 1) / 2);
  char_height_ = std::max(1, metrics.height());
}

int QtBackend::CharWidth() const {
  MeasureFont();
  return char_width_;
}

int QtBackend::CharHeight() const {
  MeasureFont();
  return char_height_;
}

QWidget* QtBackend::WidgetOf(const Window& window) const {
  auto found = widgets_.find(window.handle());
  return found == widgets_.end() ? nullptr : found->second.data();
}

QWidget* QtBackend::ParentArea(const Window& window) const {
  if (!window.parent()) return nullptr;
  QWidget* parent = WidgetOf(*window.parent());
  if (auto* top = dynamic_cast<TopLevelWidget*>(parent)) return top->client();
  return parent;
}

void QtBackend::OnCreated(Window& window) {
  system_ = &window.system();
  EnsureHelpers();
  QWidget* widget = MakeWidget(window, ParentArea(window), *this,
                               [this](const Control& control) { LogUnknownKind(control); });
  widget->setProperty(kHandleProperty, window.handle());
  widget->installEventFilter(focus_watcher_.get());
  for (QWidget* part : widget->findChildren<QWidget*>()) part->installEventFilter(focus_watcher_.get());
  // As in a dialog of the platform, a control lies under those before it in
  // its template (a list covers a button placed behind it).
  if (window.parent()) widget->lower();
  widgets_[window.handle()] = widget;
  pending_.push_back(window.handle());
  LinkMnemonic(window, *widget);
}

void QtBackend::LinkMnemonic(const Window& control, QWidget& widget) {
  const Window* parent = control.parent();
  if (!parent || parent->children().size() < 2) return;
  const Window* before = parent->children()[parent->children().size() - 2];
  auto* label = qobject_cast<QLabel*>(WidgetOf(*before));
  const auto* taking = dynamic_cast<const Control*>(&control);
  if (label && taking && taking->TakesFocus()) label->setBuddy(&widget);
}

void QtBackend::OnDestroyed(Window& window) {
  std::erase(pending_, window.handle());
  auto found = widgets_.find(window.handle());
  if (found == widgets_.end()) return;
  QPointer<QWidget> widget = found->second;
  widgets_.erase(found);
  if (!widget) return;
  // Signals a dying widget still sends (a dialog's rejected) are not the user's.
  widget->blockSignals(true);
  for (QObject* part : widget->findChildren<QObject*>()) part->blockSignals(true);
  widget->hide();
  widget->deleteLater();
}

void QtBackend::Applying(QWidget& widget, const std::function<void()>& apply) {
  // Parts may go while the change is applied (a message box rebuilds its
  // own when shown): only those still there are unblocked again.
  std::vector<std::pair<QPointer<QObject>, bool>> blocked;
  blocked.emplace_back(&widget, widget.blockSignals(true));
  for (QObject* part : widget.findChildren<QObject*>()) {
    blocked.emplace_back(part, part->blockSignals(true));
  }
  ++applying_;
  apply();
  --applying_;
  for (const auto& [part, was_blocked] : blocked) {
    if (part) part->blockSignals(was_blocked);
  }
}

void QtBackend::OnChanged(Window& window, Change what, int index) {
  if (what == Change::kVisible && !window.parent()) ApplyPending();
  if (std::find(pending_.begin(), pending_.end(), window.handle()) != pending_.end()) return;
  QWidget* widget = WidgetOf(window);
  if (!widget) return;
  Applying(*widget, [&] { ApplyChange(window, *widget, what, index); });
}

void QtBackend::ApplyPending() {
  const std::vector<Handle> pending = std::move(pending_);
  pending_.clear();
  for (const Handle handle : pending) {
    Window* window = system_ ? system_->Find(handle) : nullptr;
    QWidget* widget = window ? WidgetOf(*window) : nullptr;
    if (widget) Applying(*widget, [&] { ApplyAll(*window, *widget); });
  }
}

void QtBackend::Deliver(Handle handle, const std::function<void(Window&)>& input) {
  if (applying() || !system_) return;
  Window* window = system_->Find(handle);
  if (!window || !window->TopLevel()->IsEnabled()) return;
  input(*window);
  // The model may have kept its state where the widget went (a refused tab,
  // a box the program ticks itself): show the model's.
  if (Window* still = system_->Find(handle)) OnChanged(*still, Change::kState, -1);
  CloseStalePopup();
}

void QtBackend::LogUnknownKind(const Control& control) {
  const int kind = static_cast<int>(control.kind());
  if (!unknown_kinds_logged_.insert(kind).second) return;
  std::cerr << "Qt backend: control kind " << kind << " (control " << control.id()
            << ") is unknown; it shows as an empty frame\n";
}

void QtBackend::OnPopupMenu(Menu& menu, Window& owner) {
  CloseStalePopup();
  QWidget* owner_widget = WidgetOf(*owner.TopLevel());
  auto* popup = new QMenu(owner_widget);
  FillMenu(*popup, menu, [this, &menu](int command) {
    if (system_->open_popup() == &menu) system_->ChoosePopupItem(command);
  });
  CopyMenuStates(*popup, menu);
  // Closed without a choice: dismissed. The check runs after a choice's own
  // queued call, which comes after the menu hid.
  QObject::connect(popup, &QMenu::aboutToHide, popup, [this, popup, &menu] {
    QMetaObject::invokeMethod(popup, [this, popup, &menu] {
      QMetaObject::invokeMethod(popup, [this, &menu] {
        if (system_->open_popup() == &menu) system_->ChoosePopupItem(0);
      }, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
  });
  popup_ = popup;
  popup_menu_ = &menu;
  // At the button that opened it: the control with the focus.
  Window* focus = system_->FocusWithin(*owner.TopLevel());
  QWidget* at = focus ? WidgetOf(*focus) : nullptr;
  popup->popup(at ? at->mapToGlobal(QPoint(0, at->height())) : QCursor::pos());
}

void QtBackend::CloseStalePopup() {
  if (!popup_ || (system_ && system_->open_popup() == popup_menu_)) return;
  popup_->blockSignals(true);
  popup_->hide();
  popup_->deleteLater();
  popup_ = nullptr;
  popup_menu_ = nullptr;
}

void QtBackend::OnWaitCursor(bool on) {
  if (on) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

bool QtBackend::WaitForInput() {
  // Command update for the command bar whenever the program falls idle.
  if (auto* frame = system_ ? dynamic_cast<Frame*>(system_->main_window()) : nullptr) {
    frame->UpdateCommandBar();
  }
  ApplyPending();
  CloseStalePopup();
  if (screenshot_file_) {
    QCoreApplication::processEvents();
    std::string error;
    screenshot_result_ = SaveScreenshot(*screenshot_file_, &error) ? std::string() : error;
    screenshot_file_.reset();
    return false;
  }
  if (channel_) {
    QCoreApplication::processEvents();
    return channel_->WaitAndRun();
  }
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return true;
}

void QtBackend::Repaint() {
  ApplyPending();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtBackend::Wake() {
  QCoreApplication* application = QCoreApplication::instance();
  QAbstractEventDispatcher* dispatcher =
      application ? QAbstractEventDispatcher::instance(application->thread()) : nullptr;
  if (dispatcher) dispatcher->wakeUp();
}

void QtBackend::ScreenshotWhenIdle(std::filesystem::path file) {
  screenshot_file_ = std::move(file);
  screenshot_result_.reset();
}

bool QtBackend::SaveScreenshot(const std::filesystem::path& file, std::string* error) {
  ApplyPending();
  Window* shown = system_ ? system_->TopWindow() : nullptr;
  QWidget* widget = shown ? WidgetOf(*shown) : nullptr;
  if (!widget) {
    *error = "no window is shown";
    return false;
  }
  const QPixmap image = widget->grab();
  if (image.isNull()) {
    *error = "the window could not be drawn";
    return false;
  }
  // Written owner-only (mode 0600): a picture of the window shows money.
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG") ||
      !sys::WriteFileAtomically(file, std::string_view(png.constData(), static_cast<std::size_t>(png.size())))) {
    *error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace ui::qt
