#pragma once
// The widget of a top-level window of the model (frame, dialog, property
// sheet): an optional menu bar and, for a frame, its command bar as a tool
// bar (hidden while empty) over a client area that holds the children at
// their model positions. Closing it asks the model (Window::Close); Enter and
// Escape that no control took go to the dialog holding the focus, as the
// model's key input; a frame's user resize becomes Frame::Resize.

#include <QWidget>

#include "platform/ui/qt/input_sink.h"

class QMenuBar;
class QToolBar;

namespace ui {
class Frame;
}

namespace ui::qt {

class TopLevelWidget : public QWidget {
 public:
  // `resizable`: the user may resize it (a frame); else its size is fixed.
  TopLevelWidget(Handle handle, InputSink& sink, bool resizable);

  QWidget* client() const { return client_; }
  // Takes ownership of `menu_bar`.
  void SetMenuBar(QMenuBar* menu_bar);
  // Rebuilds the tool bar from `frame`'s command bar; a click runs the
  // button's command as Frame::ExecuteCommand. Only for a resizable widget.
  void ShowCommandBar(const Frame& frame);
  // Copies the command bar's button states.
  void CopyCommandBarStates(const Frame& frame);
  QToolBar* tool_bar() const { return tool_bar_; }
  // The model's size for the client area (pixels).
  void SetClientSize(int width, int height);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  class Client;
  void ClientResized(int width, int height);

  Handle handle_;
  InputSink& sink_;
  bool resizable_;
  QWidget* client_;
  QToolBar* tool_bar_ = nullptr;
};

}  // namespace ui::qt
