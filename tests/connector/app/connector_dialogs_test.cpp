// The two small dialogs every operation uses: progress (132) and the
// unresolved-value message (131).
#include <gtest/gtest.h>

#include "connector/app/connector_ids.h"
#include "connector/app/connector_resources.h"
#include "connector/app/progress_dlg.h"
#include "connector/app/unresolved_value_dlg.h"
#include "platform/ui/automation/automation.h"
#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/progress_bar.h"

namespace connector {
namespace {

using namespace ids;
using ui::Status;
using ui::steps::Condition;

class ConnectorDialogs : public ::testing::Test {
 protected:
  // The dialogs are created from these resources, so they are linked before a test builds its
  // WindowSystem on the chain.
  void SetUp() override { resources.Link(ConnectorResources()); }
  // Declared in the fixture so that it outlives the window systems and dialogs, which are locals
  // of the tests.
  ui::ResourceChain resources;
};

TEST_F(ConnectorDialogs, TheProgressCounterFollowsPositionAndRange) {
  ui::HeadlessBackend backend;
  ui::WindowSystem system(backend, resources);
  CProgressDlg progress(system);
  // Text and range are set before Create, while there are no controls yet. The dialog has to keep
  // them and show them once its window exists, which the checks after Create confirm.
  progress.SetText(u"Chargement des tables...");
  progress.SetRange(0, 7);
  ASSERT_TRUE(progress.Create());
  auto* bar = progress.ItemAs<ui::ProgressBar>(IDC_PROGRESS_BAR);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(progress.ItemText(IDC_PROGRESS_TEXT), u"Chargement des tables...");
  EXPECT_EQ(progress.ItemText(IDC_PROGRESS_COUNTER), u"( 0 \\ 7 )");
  EXPECT_EQ(progress.Text(), u"Talvero Connector");

  const struct {
    int minimum, maximum, position;  // position -1: only the range is set
    const char16_t* counter;
    int bar;
  } kSteps[] = {{0, 7, 3, u"( 3 \\ 7 )", 3},
                {0, 10, -1, u"( 0 \\ 10 )", 0},
                {5, 8, -1, u"( 5 \\ 8 )", 5},
                {5, 8, 8, u"( 8 \\ 8 )", 8}};
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.position);
    if (step.position < 0) {
      progress.SetRange(step.minimum, step.maximum);
    } else {
      progress.SetPosition(step.position);
    }
    // Lets pending window work run before the counter and the bar are read.
    progress.Pump();
    EXPECT_EQ(progress.ItemText(IDC_PROGRESS_COUNTER), step.counter);
    EXPECT_EQ(bar->position(), step.bar);
  }
  progress.SetText(u"Sauvegarde des voyages...");
  EXPECT_EQ(progress.ItemText(IDC_PROGRESS_TEXT), u"Sauvegarde des voyages...");
}

TEST_F(ConnectorDialogs, WithoutCountOnlyTheTextShows) {
  ui::HeadlessBackend backend;
  ui::WindowSystem system(backend, resources);
  CProgressDlg progress(system);
  progress.SetText(u"Recherche des saisies...");
  // Must come before Create here: the test checks that the bar and the counter are hidden from the
  // start, with no later call to hide them.
  progress.SetShowProgress(false);
  ASSERT_TRUE(progress.Create());
  EXPECT_TRUE(progress.Item(IDC_PROGRESS_TEXT)->IsShown());
  EXPECT_FALSE(progress.Item(IDC_PROGRESS_BAR)->IsShown());
  EXPECT_FALSE(progress.Item(IDC_PROGRESS_COUNTER)->IsShown());
}

// Two unresolved values in one run; the exit code is the suppress flag.
int TwoUnresolvedValues(ui::WindowSystem& system) {
  // Both calls get the same flag by reference. That is how a tick in the first dialog reaches the
  // second call, and it starts as false in each run, so one case cannot silence the next.
  bool suppress = false;
  CUnresolvedValueDlg::Show(system, suppress, u"Compte", u"Essence 12.50");
  CUnresolvedValueDlg::Show(system, suppress, u"Catégorie", u"Repas 8.00");
  return suppress ? 1 : 0;
}

TEST_F(ConnectorDialogs, TickingTheBoxSilencesTheRestOfTheRunWhicheverWayTheBoxCloses) {
  // Ticked rows expect the run to end after one dialog, with exit code 1. The unticked row has to
  // meet the second dialog as well and ends with 0, which shows that Escape alone does not silence
  // anything.
  const struct {
    bool tick;
    ui::Key key;  // Enter presses OK; Escape acts as OK too
    int exit_code;
  } kCases[] = {{true, ui::Key::kEnter, 1}, {true, ui::Key::kEscape, 1}, {false, ui::Key::kEscape, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << c.tick << " " << static_cast<int>(c.key));
    ui::Automation run(resources, std::chrono::seconds(30));
    ASSERT_EQ(run.Start(TwoUnresolvedValues), Status::Ok());
    EXPECT_EQ(run.ExpectDialog(IDD_UNRESOLVED_VALUE), Status::Ok());
    EXPECT_EQ(run.ExpectText(IDC_MESSAGE_TEXT,
                             u"La valeur de la zone \"Compte\" de la saisie \"Essence 12.50\" n'a "
                             u"pas pu être définie. La valeur introuvable est réinitialisée à \"?\"."),
              Status::Ok());
    EXPECT_EQ(run.Expect(IDC_SUPPRESS, Condition::kUnchecked), Status::Ok());
    if (c.tick) ASSERT_EQ(run.Click(IDC_SUPPRESS), Status::Ok());
    // The key goes to the check box, which has the focus of a user who has just ticked it, and not
    // to the OK button. The dialog itself has to turn Enter or Escape into OK.
    ASSERT_EQ(run.Key(IDC_SUPPRESS, c.key), Status::Ok());
    if (!c.tick) {
      EXPECT_EQ(run.ExpectText(IDC_MESSAGE_TEXT,
                               u"La valeur de la zone \"Catégorie\" de la saisie \"Repas 8.00\" n'a "
                               u"pas pu être définie. La valeur introuvable est réinitialisée à "
                               u"\"?\"."),
                Status::Ok());
      // The second dialog needs its own answer; without it the run would stay open and no exit
      // code would come.
      ASSERT_EQ(run.Key(IDC_SUPPRESS, ui::Key::kEscape), Status::Ok());
    }
    EXPECT_EQ(run.ExpectExit(c.exit_code), Status::Ok());
  }
}

}  // namespace
}  // namespace connector
