/*
 * Leaves waiting for input to the channel and refuses screenshots; without a channel WaitForInput
 * answers false at once.
 */
#include "platform/ui/headless/headless_backend.h"

#include "platform/ui/automation/input_channel.h"

namespace ui {

bool HeadlessBackend::WaitForInput() { return channel_ && channel_->WaitAndRun(); }

bool HeadlessBackend::SaveScreenshot(const std::filesystem::path& /*file*/, std::string* error) {
  *error = "the headless backend, which draws nothing (screenshots need the Qt backend)";
  return false;
}

}  // namespace ui
