/*
 * Lays out the menu bar, tool bar and client area of a top-level window and passes the user's
 * input through the sink to the model window that the handle names. Sizes travel both ways:
 * SetClientSize takes the model's client size and adds the bars, while the client's resize event
 * reports a new size through ClientResized. The sink's applying() state keeps the first path from
 * feeding the second.
 */
#include "platform/ui/qt/top_level_widget.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/ui/automation/user_steps.h"
#include "platform/ui/frame.h"
#include "platform/ui/qt/key_map.h"
#include "platform/ui/qt/tool_bar_builder.h"
#include "platform/ui/resource_chain.h"
#include "platform/ui/window_system.h"

namespace ui::qt {

// The client area tells its owner when the user resized it.
class TopLevelWidget::Client : public QWidget {
 public:
  explicit Client(TopLevelWidget& owner) : QWidget(&owner), owner_(owner) {}

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    owner_.ClientResized(width(), height());
  }

 private:
  TopLevelWidget& owner_;
};

TopLevelWidget::TopLevelWidget(Handle handle, InputSink& sink, bool resizable)
    : QWidget(nullptr, Qt::Window), handle_(handle), sink_(sink), resizable_(resizable) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (resizable) {
    tool_bar_ = new QToolBar(this);
    tool_bar_->setMovable(false);
    tool_bar_->hide();
    layout->addWidget(tool_bar_);
  }
  client_ = new Client(*this);
  layout->addWidget(client_);
  // The window then always follows the layout's size hint, so fixing the client's size is enough
  // to size the window.
  if (!resizable) layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TopLevelWidget::SetMenuBar(QMenuBar* menu_bar) { layout()->setMenuBar(menu_bar); }

void TopLevelWidget::ShowCommandBar(const Frame& frame) {
  if (!tool_bar_) return;
  const CommandBar& bar = frame.command_bar();
  const Handle handle = handle_;
  // The click names the frame by handle and not by reference, since it arrives long after this
  // call.
  FillToolBar(*tool_bar_, bar, frame.system().resources().FindBitmap(bar.bitmap_id()),
              [this, handle](int command) {
                sink_.Deliver(handle, [command](Window& window) {
                  if (auto* target = dynamic_cast<Frame*>(&window)) target->ExecuteCommand(command);
                });
              });
}

void TopLevelWidget::CopyCommandBarStates(const Frame& frame) {
  if (tool_bar_) CopyToolBarStates(*tool_bar_, frame.command_bar());
}

void TopLevelWidget::SetClientSize(int width, int height) {
  if (resizable_) {
    client_->setMinimumSize(0, 0);
    // The bars take their height from the window, so it is added: a client 400 high with a 22
    // pixel menu bar and a 30 pixel tool bar needs a window 452 high.
    int extra = layout()->menuBar() ? layout()->menuBar()->sizeHint().height() : 0;
    // isHidden() is right even before the window itself is shown, when isVisible() would still be
    // false.
    if (!tool_bar_->isHidden()) extra += tool_bar_->sizeHint().height();
    resize(width, height + extra);
    client_->resize(width, height);
  } else {
    client_->setFixedSize(width, height);
  }
}

void TopLevelWidget::closeEvent(QCloseEvent* event) {
  event->ignore();  // the model decides, and destroys the window when it closes
  sink_.Deliver(handle_, [](Window& window) { window.Close(); });
}

void TopLevelWidget::keyPressEvent(QKeyEvent* event) {
  const Key key = ModelKey(*event);
  if (key != Key::kEnter && key != Key::kEscape) {
    QWidget::keyPressEvent(event);
    return;
  }
  sink_.Deliver(handle_, [key](Window& top) {
    WindowSystem& system = top.system();
    Window* focus = system.FocusWithin(top);
    Status verdict = Status::Ok();
    // A focused control with an id gets the key through the same step that automation uses.
    // Without one there is no id to address, and the window handles the key itself.
    if (focus && focus->id() != kNoId) {
      steps::PressKey(focus->id(), key)(system, verdict);
    } else {
      top.HandleDialogKey(key);
    }
  });
}

void TopLevelWidget::ClientResized(int width, int height) {
  // A resize that comes from applying a model change must not return to the model as the user's.
  if (!resizable_ || sink_.applying()) return;
  sink_.Deliver(handle_, [width, height](Window& window) {
    auto* frame = dynamic_cast<Frame*>(&window);
    const Rect& now = window.rect();
    // An unchanged size is dropped here, so it starts no further round of resizing.
    if (frame && (now.width != width || now.height != height)) frame->Resize(width, height);
  });
}

}  // namespace ui::qt
