#pragma once
// The backend that keeps only the model: it shows nothing, and its input
// comes from an InputChannel (automation). Without a channel, no input ever
// comes: the first loop with nothing to do ends the run.

#include "platform/ui/backend.h"

namespace ui {

class InputChannel;

class HeadlessBackend : public Backend {
 public:
  // REQUIRES: `channel`, when given, outlives this object.
  explicit HeadlessBackend(InputChannel* channel = nullptr) : channel_(channel) {}

  std::string_view Name() const override { return "headless"; }
  void OnCreated(Window&) override {}
  void OnDestroyed(Window&) override {}
  void OnChanged(Window&, Change, int) override {}
  void OnPopupMenu(Menu&, Window&) override {}
  void OnWaitCursor(bool) override {}
  bool WaitForInput() override;
  void Wake() override {}
  // The average character of an 8-point sans-serif font: 6 x 13 pixels.
  int CharWidth() const override { return 6; }
  int CharHeight() const override { return 13; }
  bool SaveScreenshot(const std::filesystem::path& file, std::string* error) override;

 private:
  InputChannel* channel_;
};

}  // namespace ui
