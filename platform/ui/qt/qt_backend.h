#pragma once
// The window model shown with Qt Widgets. Every model window gets a widget
// when it is created (widget_factory.h) and loses it when it is destroyed;
// every change made by code is applied with the widget's signals blocked
// (widget_sync.h), so the only signals the backend hears are the user's, and
// each becomes the model's input (the controls' User... functions) once.
// Dialog units are scaled from the application font's average character.
//
// Input comes from the user through Qt's events, or, when an InputChannel is
// given, from automation, with Qt's events processed between inputs.
//
// REQUIRES: a QApplication exists, on the thread that runs the window system,
// for as long as the backend is used (see qt_run.h).

#include <QPointer>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ui/backend.h"
#include "platform/ui/qt/input_sink.h"

class QMenu;
class QObject;
class QWidget;

namespace ui {
class Control;
class InputChannel;
}

namespace ui::qt {

class QtBackend : public Backend, private InputSink {
 public:
  // REQUIRES: `channel`, when given, outlives this object.
  explicit QtBackend(InputChannel* channel = nullptr);
  ~QtBackend() override;

  QtBackend(const QtBackend&) = delete;
  QtBackend& operator=(const QtBackend&) = delete;

  std::string_view Name() const override { return "qt"; }
  void OnCreated(Window& window) override;
  void OnDestroyed(Window& window) override;
  void OnChanged(Window& window, Change what, int index) override;
  void OnPopupMenu(Menu& menu, Window& owner) override;
  void OnWaitCursor(bool on) override;
  bool WaitForInput() override;
  void Wake() override;
  void Repaint() override;
  int CharWidth() const override;
  int CharHeight() const override;
  // Draws the front-most window (the main window when nothing is open over
  // it) into a PNG file.
  bool SaveScreenshot(const std::filesystem::path& file, std::string* error) override;

  // Gives every window created since the last call its whole state. The
  // backend does it itself before a top-level window shows and before it
  // waits for input.
  void ApplyPending();
  // The widget showing `window`; nullptr when it has none (yet).
  QWidget* WidgetOf(const Window& window) const;
  // The first time the program waits for input, saves a screenshot to `file`
  // and ends the run (WaitForInput false). What happened: screenshot_result.
  void ScreenshotWhenIdle(std::filesystem::path file);
  // nullopt until the screenshot was taken; then empty on success, else why not.
  const std::optional<std::string>& screenshot_result() const { return screenshot_result_; }

 private:
  class KeyFilter;
  class FocusWatcher;

  // InputSink
  void Deliver(Handle handle, const std::function<void(Window&)>& input) override;
  bool applying() const override { return applying_ > 0; }
  WindowSystem& system() const override { return *system_; }

  // Made on first use, on the thread of the window system.
  void EnsureHelpers();
  void MeasureFont() const;
  // Runs `apply` on `widget` with its signals, and its children's, blocked.
  void Applying(QWidget& widget, const std::function<void()>& apply);
  void CloseStalePopup();
  void LogUnknownKind(const Control& control);
  QWidget* ParentArea(const Window& window) const;
  // Links a static text's mnemonic to `control`, the control after it.
  void LinkMnemonic(const Window& control, QWidget& widget);

  InputChannel* channel_;
  WindowSystem* system_ = nullptr;
  mutable int char_width_ = 0;
  mutable int char_height_ = 0;
  int applying_ = 0;
  std::unordered_map<Handle, QPointer<QWidget>> widgets_;
  std::vector<Handle> pending_;  // created, not yet given their full state
  std::set<int> unknown_kinds_logged_;
  std::unique_ptr<FocusWatcher> focus_watcher_;
  std::unique_ptr<KeyFilter> key_filter_;
  QPointer<QMenu> popup_;
  const Menu* popup_menu_ = nullptr;
  std::optional<std::filesystem::path> screenshot_file_;
  std::optional<std::string> screenshot_result_;
};

}  // namespace ui::qt
