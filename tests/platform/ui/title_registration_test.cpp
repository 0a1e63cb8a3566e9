// The single-instance rule: a second start finds the first by its title and
// brings its window to the front.

#include "platform/ui/title_registration.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/ui/window_system.h"
#include "tests/platform/ui/frame_fixture.h"

namespace ui_test {
namespace {

using ::testing::ElementsAre;

class uiTitleRegistration : public FrameTest {};

TEST_F(uiTitleRegistration, SecondStartFindsTheFirstAndBringsItToTheFront) {
  const std::string pid = std::to_string(getpid());
  // The process id keeps test runs at the same time from finding each other's title, and the
  // accented letters take the title beyond ASCII.
  const std::u16string title =
      u"Sample " + std::u16string(u"\u00e9t\u00e9 ") + std::u16string(pid.begin(), pid.end());
  std::vector<std::string> activations;
  std::unique_ptr<ui::TitleRegistration> registration;
  StartProgram([&](TestFrame& main) {
    main.on_activate = [&](bool active) { activations.push_back(active ? "on" : "off"); };
  });
  EXPECT_FALSE(ui::AskTitleToFront(title));
  Code([&] {
    registration = ui::TitleRegistration::Claim(frame->system(), title);
    // A title can be claimed once at a time, even within the same process.
    EXPECT_EQ(ui::TitleRegistration::Claim(frame->system(), title), nullptr);
    registration->Attach(*frame);
    frame->system().Deactivate();
  });
  ASSERT_NE(registration, nullptr);
  EXPECT_FALSE(ui::AskTitleToFront(title + u"!"));
  EXPECT_TRUE(ui::AskTitleToFront(title));
  ASSERT_EQ(run.ExpectNone(), ui::Status::Ok());  // any step delivers the request
  // The first "on" comes from the start, "off" from Deactivate and the last "on" from the request.
  // The question with "!" added matched no title and so left no entry.
  EXPECT_THAT(activations, ElementsAre("on", "off", "on"));

  // Giving up the registration frees the title: nobody answers to it any more, and it can be
  // claimed again.
  Code([&] { registration.reset(); });
  EXPECT_FALSE(ui::AskTitleToFront(title));
  Code([&] { registration = ui::TitleRegistration::Claim(frame->system(), title); });
  EXPECT_NE(registration, nullptr);
  Code([&] { registration.reset(); });
}

}  // namespace
}  // namespace ui_test
